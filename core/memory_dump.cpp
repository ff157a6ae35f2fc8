// The memory dump: the used, purged and free lists as tables in the debug log. Pointers and
// sizes print as 8 hex digits, which on 64-bit builds are their low 32 bits (for the
// sentinels' sizes, the low halves of the spans outside the heap).
#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "core/memory_heap.h"

using namespace memory_heap;

namespace {

const char TableHeader[] = "#     Handle    Addr   Attr  ID    Size     Prev     Next\n";

uint32_t low32(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

char* hexField(char* out, uint32_t value, uint32_t digits) {
    out = formatHex(value, out, digits | ZeroPad | NoTerminator);
    *out++ = ' ';
    return out;
}

// One row: number, the record, its first word, the two halves of its third word, its
// second word, prev and next.
void logRow(uint32_t row, const HandleRecord* r, uint32_t thirdWord) {
    char line[64];
    char* out = hexField(line, row, 4);
    out = hexField(out, low32(r), 8);
    out = hexField(out, low32(r->address), 8);
    out = hexField(out, thirdWord & 0xFFFF, 4);
    out = hexField(out, thirdWord >> 16, 4);
    out = hexField(out, static_cast<uint32_t>(r->size), 8);
    out = hexField(out, low32(r->prev), 8);
    out = formatHex(low32(r->next), out, 8 | ZeroPad | NoTerminator);
    std::strcpy(out, "\n");
    logText(line);
}

// Rows from first to last inclusive (none when first is null); free nodes show their owner
// as third word.
void logTable(const char* title, const HandleRecord* first, const HandleRecord* last, bool nodes) {
    logText(title);
    logText(TableHeader);
    uint32_t row = 1;
    for (const HandleRecord* r = first; r; r = r == last ? nullptr : r->next)
        logRow(row++, r, nodes ? low32(r->owner) : r->flags);
}

// The rows of a list closed by its own sentinel, which is not shown.
void logList(const char* title, const HandleRecord* sentinel, bool nodes) {
    bool empty = sentinel->next == sentinel;
    logTable(title, empty ? nullptr : sentinel->next, sentinel->prev, nodes);
}

}  // namespace

void dumpMemory() {
    if (!state.started) return;
    char total[48] = "Total free mem with purging ";
    formatDecimal(static_cast<uint32_t>(freeMemoryWithPurging()), total + std::strlen(total), 0);
    logText(total);
    logTable("\nUsed handle list\n", &state.low, &state.high, false);
    logList("Purged handle list\n", &state.purged, false);
    logList("Free memory list\n", &state.freeList, true);
}
