// The settings section the config fuzz target reads and its seeds are written from: one
// record of every value kind, and one with an empty key.
#pragma once
#include <cstdint>

#include "files/config_records.h"

namespace fuzz_config {

inline int32_t number;
inline char text[13];
inline int32_t list[5];
inline const int32_t defaults[5] = {1, 2, 3, 4, 5};
inline char section[] = "[Config]";
inline const ConfigRecord records[] = {
    {"Number", IntegerValue, &number, 7, 0},
    {"Text", StringValue, text, "default", sizeof text},
    {"List", IntegerListValue, list, defaults, 5},
    {"", IntegerValue, &number, 0, 0},
};
inline const ConfigTable table = {section, 4, records};

}  // namespace fuzz_config
