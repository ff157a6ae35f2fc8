/*
 * Holds one text handle per numbered prefix and owns it: filling a slot frees the previous handle.
 * Filling expects a number already checked against PrefixCount, while reading answers null for one
 * out of range.
 */
#include "files/prefix_table.h"

#include "files/prefixes.h"

namespace {

Handle prefixes[PrefixCount];

}  // namespace

Handle prefixHandle(uint32_t number) { return number < PrefixCount ? prefixes[number] : nullptr; }

void fillPrefixSlot(uint32_t number, Handle text) {
    if (prefixes[number]) freeHandle(prefixes[number]);
    prefixes[number] = text;
}
