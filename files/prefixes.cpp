// The numbered prefixes: folders that paths start from ("9:Target.Rez").
#include "files/prefixes.h"

#include <cstring>

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "files/path_conversion.h"
#include "files/prefix_table.h"

namespace {

Handle prefixes[PrefixCount];
bool exitHandlerAdded = false;

void clearSlot(uint32_t number) {
    if (prefixes[number]) freeHandle(prefixes[number]);
    prefixes[number] = nullptr;
}

}  // namespace

Handle prefixHandle(uint32_t number) { return number < PrefixCount ? prefixes[number] : nullptr; }

int setPrefix(uint32_t number, const char* path) {
    if (!exitHandlerAdded) {
        exitHandlerAdded = true;
        addExitHandler(freeAllPrefixes);
    }
    if (number >= PrefixCount) {
        reportError("Invalid prefix number\n");
        return -1;
    }
    if (!path || !*path) {
        clearSlot(number);
        return 0;
    }
    char* expanded = expandPath(path);
    if (!expanded) return -1;
    uint32_t length = static_cast<uint32_t>(std::strlen(expanded));
    if (length == 0) {
        freePointer(expanded);
        clearSlot(number);
        return 0;
    }
    Handle text = allocHandle(length + 1, 0);
    if (text) {
        std::memcpy(deref(text), expanded, length + 1);
        clearSlot(number);
        prefixes[number] = text;
    }
    freePointer(expanded);
    return text ? 0 : -1;
}

char* getPrefix(uint32_t number) {
    if (number >= PrefixCount) {
        reportError("Invalid prefix number\n");
        return nullptr;
    }
    if (!prefixes[number]) return static_cast<char*>(allocPointerZeroed(1));
    uint32_t size = handleSize(prefixes[number]);
    char* copy = static_cast<char*>(allocPointer(size));
    if (copy) std::memcpy(copy, deref(prefixes[number]), size);
    return copy;
}

void prefixToParent(uint32_t number) {
    char* text = getPrefix(number);
    if (!text) return;
    size_t length = std::strlen(text);
    if (length < 3) {
        setPrefix(number, nullptr);
    } else {
        // Cut at the ':' that ends the parent; setPrefix adds the final ':' again.
        size_t cut = length - 2;
        while (cut > 0 && text[cut] != ':') --cut;
        text[cut] = 0;
        setPrefix(number, text);
    }
    freePointer(text);
}

void freeAllPrefixes() {
    for (uint32_t n = 0; n < PrefixCount; ++n) clearSlot(n);
}
