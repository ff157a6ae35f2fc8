// The numbered prefixes: folders that paths start from ("9:Target.Rez").
#include "files/prefixes.h"

#include <cstring>

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "files/path_conversion.h"
#include "files/prefix_table.h"

namespace {

bool exitHandlerAdded = false;

}  // namespace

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
        fillPrefixSlot(number, nullptr);
        return 0;
    }
    // Expanded while the old text is still in its slot, so a prefix may be redefined in terms of
    // itself, as in setting 9 to "9:Data".
    char* expanded = expandPath(path);
    if (!expanded) return -1;
    uint32_t length = static_cast<uint32_t>(std::strlen(expanded));
    // A path such as "." expands to nothing when prefix 8 is empty; it clears the slot just as an
    // empty path does.
    if (length == 0) {
        freePointer(expanded);
        fillPrefixSlot(number, nullptr);
        return 0;
    }
    // The NUL is stored too, since expandPath takes the text length as the handle size less one.
    Handle text = allocHandle(length + 1, 0);
    if (text) {
        std::memcpy(deref(text), expanded, length + 1);
        fillPrefixSlot(number, text);
    }
    freePointer(expanded);
    return text ? 0 : -1;
}

char* getPrefix(uint32_t number) {
    if (number >= PrefixCount) {
        reportError("Invalid prefix number\n");
        return nullptr;
    }
    Handle text = prefixHandle(number);
    // An empty slot gives an allocated empty string, so null means only failure and the caller
    // frees the result either way.
    if (!text) return static_cast<char*>(allocPointerZeroed(1));
    uint32_t size = handleSize(text);
    char* copy = static_cast<char*>(allocPointer(size));
    // The copy's allocation may have moved the text: it is read through the handle.
    if (copy) std::memcpy(copy, deref(text), size);
    return copy;
}

void prefixToParent(uint32_t number) {
    char* text = getPrefix(number);
    if (!text) return;
    size_t length = std::strlen(text);
    // Text this short, such as "A:", has no parent, so the prefix is emptied.
    if (length < 3) {
        setPrefix(number, nullptr);
    } else {
        // Cut at the ':' that ends the parent; setPrefix adds the final ':' again.
        size_t cut = length - 2;
        while (cut > 0 && text[cut] != ':') --cut;
        // ":Disk:A:" is cut to ":Disk" and stored as ":Disk:". When no earlier ':' is found the
        // text becomes empty, which empties the prefix.
        text[cut] = 0;
        setPrefix(number, text);
    }
    freePointer(text);
}

void freeAllPrefixes() {
    for (uint32_t n = 0; n < PrefixCount; ++n) fillPrefixSlot(n, nullptr);
}
