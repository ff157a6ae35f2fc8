// The shared-file reference counts met during one pass, so that a file named twice is counted
// down twice while the registry is read only once.
#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>

class SharedCountCache {
public:
    struct Record {
        std::string path;
        uint32_t count;
        uint32_t hash;
    };

    Record* Find(std::string_view path);
    Record* Add(std::string_view path, uint32_t count);

    // The case-blind hash modulo 599 of what follows the first ':' (of the whole path when
    // there is none).
    static uint32_t Hash(std::string_view path);

private:
    std::forward_list<Record> records;
};
