// Writes resource files: a "KVRN" header, a directory of groups, entries and names, and
// the entries' data, stored as is or packed as zlib streams. The header and directory are
// written in either byte order; the data never change with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/authoring/byte_writer.h"

namespace authoring {

enum class ByteOrder { Little, Big };

class ResourceWriter {
public:
    // Starts a group; entries added after it get the numbers first, first + 1, ... (a
    // group of type 5 is read with 5000 added to its first number).
    void beginGroup(uint32_t type, uint32_t first);
    // Method 0: the data as they are.
    void addStored(const Bytes& data, const std::string& name = {}, bool fixed = false);
    // Method 1: the unpacked size (32-bit little-endian), then the data as a zlib stream.
    void addCompressed(const Bytes& data, const std::string& name = {}, bool fixed = false);
    // Exactly these stored bytes, marked with any method 0 to 3.
    void addRaw(const Bytes& stored, uint32_t method, const std::string& name = {}, bool fixed = false);

    // The whole file. Directory sizes whose byte-reversed value is not larger would be read
    // as the other byte order, so the name area is padded with NULs until it is.
    Bytes build(ByteOrder order) const;
    bool writeFile(const std::string& path, ByteOrder order) const;

private:
    struct Entry {
        Bytes stored;
        uint32_t method;
        bool fixed;
        std::string name;
    };
    struct Group {
        uint32_t type;
        uint32_t first;
        std::vector<Entry> entries;
    };
    std::vector<Group> groups_;
};

// The packed form of method 1: size word and zlib stream (best compression).
Bytes packResource(const Bytes& data);

}  // namespace authoring
