// The root of a registry key path as logs write it ("hkey_local_machine\software\...").
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 6> RegistryRootNames = {
    "hkey_classes_root", "hkey_current_user", "hkey_local_machine",
    "hkey_users", "hkey_current_config", "hkey_dyn_data",
};

struct RegistryKeyPath {
    int root = -1;             // index into RegistryRootNames, -1 when none agrees
    std::string_view subkey;   // the text after the first backslash
};

// The first root name that agrees, ignoring case, with the text before the first backslash over
// that text's length. A path without a backslash, with nothing before it or with nothing after
// it names no key that may be touched, and gets no root.
RegistryKeyPath SplitRegistryKeyPath(std::string_view path);
