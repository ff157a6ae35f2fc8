// Reads arbitrary text as a config file through every value kind, then writes it back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/config_records.h"
#include "fuzz/engine_setup.h"
#include "fuzz/sample_config_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startFuzzMemory();
    // An exact copy, so reading one byte past the text is caught.
    std::vector<char> copy(data, data + size);
    readTable(&fuzz_config::table, copy.data(), static_cast<uint32_t>(copy.size()));
    const char* after;
    parseNumber(copy.data(), copy.data() + copy.size(), &after);
    uint32_t length = 0;
    if (char* written = writeTable(&fuzz_config::table, &length)) freePointer(written);
    return 0;
}
