/*
 * The constructor of a static object fills the table at start-up; entry 128, for example, becomes
 * 1000 x 7 - 8000 = -1000.
 */
#include "sound/volume_table.h"

#include <cmath>

int16_t volumeTable[256];

namespace {

struct FillVolumeTable {
    FillVolumeTable() {
        volumeTable[0] = -10000;
        for (int i = 1; i < 255; ++i) volumeTable[i] = static_cast<int16_t>(std::trunc(1000.0 * std::log2(i) - 8000.0));
        volumeTable[255] = 0;
    }
} fillVolumeTable;

}  // namespace
