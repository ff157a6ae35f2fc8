/*
 * Bisects between the largest size accepted so far and an upper bound taken as refused, starting
 * at half of size.
 */
#include "core/memory_chunk_search.h"

uint64_t searchReservableSize(uint64_t size, bool (*canReserve)(uint64_t bytes)) {
    uint64_t low = 0;
    uint64_t step = size / 2;
    do {
        if (canReserve(low + step))
            low += step;
        else
            size = low + step;
        step = (size - low) / 2;
    } while (step >= 1024);
    return low;
}
