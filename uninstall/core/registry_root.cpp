/*
 * Splits a key path into a root index and a subkey, which is a view into the caller's text and
 * must not outlive it.
 */
#include "registry_root.h"

#include "text_bytes.h"

RegistryKeyPath SplitRegistryKeyPath(std::string_view path)
{
    RegistryKeyPath result;
    size_t slash = path.find('\\');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return result;
    std::string_view rootText = path.substr(0, slash);
    for (size_t i = 0; i < RegistryRootNames.size(); ++i) {
        // A shortened root matches too: hkey_l\x gives index 2.
        if (rootText.size() <= RegistryRootNames[i].size() &&
            EqualIgnoringCase(rootText, RegistryRootNames[i].substr(0, rootText.size()))) {
            result.root = int(i);
            result.subkey = path.substr(slash + 1);
            return result;
        }
    }
    return result;
}
