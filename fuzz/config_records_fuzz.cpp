// Reads arbitrary text as a config file through every value kind, then writes it back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/config_records.h"
#include "fuzz/engine_setup.h"

namespace {

int32_t number;
char text[13];
int32_t list[5];
const int32_t defaults[5] = {1, 2, 3, 4, 5};
char section[] = "[Config]";
const ConfigRecord records[] = {
    {"Number", IntegerValue, &number, 7, 0},
    {"Text", StringValue, text, "default", sizeof text},
    {"List", IntegerListValue, list, defaults, 5},
    {"", IntegerValue, &number, 0, 0},
};
const ConfigTable table = {section, 4, records};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startFuzzMemory();
    // An exact copy, so reading one byte past the text is caught.
    std::vector<char> copy(data, data + size);
    readTable(&table, copy.data(), static_cast<uint32_t>(copy.size()));
    const char* after;
    parseNumber(copy.data(), copy.data() + copy.size(), &after);
    uint32_t length = 0;
    if (char* written = writeTable(&table, &length)) freePointer(written);
    return 0;
}
