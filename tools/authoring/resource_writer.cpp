/*
 * Collects groups of entries in memory and lays them out as one file image: header, fixed-size
 * directory records, names, padding, then the stored bytes. A group has to be begun before entries
 * are added, and compression happens on adding, so build only computes sizes and offsets. It
 * measures first, then writes the directory, then appends the data in the same order, which is
 * what makes the offsets right.
 */
#include "tools/authoring/resource_writer.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace authoring {

namespace {

constexpr uint32_t HeaderSize = 12;
constexpr uint32_t RecordSize = 12;  // a group head or an entry in the directory
constexpr uint32_t OffsetLimit = 1u << 29;

uint32_t reversed(uint32_t w) { return w >> 24 | (w >> 8 & 0xFF00) | (w << 8 & 0xFF0000) | w << 24; }

void putWord(Bytes& out, uint32_t value, ByteOrder order) {
    if (order == ByteOrder::Little) {
        putLe32(out, value);
    } else {
        putBe32(out, value);
    }
}

}  // namespace

Bytes packResource(const Bytes& data) {
    // compressBound gives the worst-case room; compress2 takes it through packedSize and leaves
    // the real length there, so the second resize cuts the unused tail and keeps the 4-byte size
    // word.
    uLongf packedSize = compressBound(static_cast<uLong>(data.size()));
    Bytes out;
    putLe32(out, static_cast<uint32_t>(data.size()));
    out.resize(4 + packedSize);
    if (compress2(out.data() + 4, &packedSize, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not pack a resource");
    out.resize(4 + packedSize);
    return out;
}

void ResourceWriter::beginGroup(uint32_t type, uint32_t first) { groups_.push_back({type, first, {}}); }

void ResourceWriter::addStored(const Bytes& data, const std::string& name, bool fixed) {
    addRaw(data, 0, name, fixed);
}

void ResourceWriter::addCompressed(const Bytes& data, const std::string& name, bool fixed) {
    addRaw(packResource(data), 1, name, fixed);
}

void ResourceWriter::addRaw(const Bytes& stored, uint32_t method, const std::string& name, bool fixed) {
    if (groups_.empty()) throw std::logic_error("resource entry before its group");
    if (method > 3) throw std::invalid_argument("resource methods are 0 to 3");
    groups_.back().entries.push_back({stored, method, fixed, name});
}

Bytes ResourceWriter::build(ByteOrder order) const {
    uint32_t records = 0;
    uint32_t namesSize = 0;
    for (const Group& group : groups_) {
        records += 1 + static_cast<uint32_t>(group.entries.size());
        for (const Entry& entry : group.entries) {
            if (!entry.name.empty()) namesSize += static_cast<uint32_t>(entry.name.size()) + 1;
        }
    }
    uint32_t namesStart = records * RecordSize;
    // An empty writer starts at 0, which equals its own reversal, and ends at 1. A size of 65536
    // reverses to 256 and grows to 65537, which reverses to 0x01000100.
    uint32_t directorySize = namesStart + namesSize;
    while (directorySize >= reversed(directorySize)) ++directorySize;

    Bytes out;
    putText(out, "KVRN");
    putWord(out, static_cast<uint32_t>(groups_.size()), order);
    putWord(out, directorySize, order);
    uint32_t dataAt = HeaderSize + directorySize;
    // Name offsets count from the start of the directory, data offsets from the start of the file.
    // A name lies behind at least one group head and one entry, so its offset is 24 or more and 0
    // is free to mean no name.
    uint32_t nameAt = namesStart;
    Bytes names;
    for (const Group& group : groups_) {
        putWord(out, group.type, order);
        putWord(out, group.first, order);
        putWord(out, static_cast<uint32_t>(group.entries.size()), order);
        for (const Entry& entry : group.entries) {
            // The low 29 bits hold the offset, bits 29 and 30 the method, bit 31 the fixed flag; a
            // larger offset would spill into the method. Offset 100 with method 1 and fixed gives
            // 0xA0000064.
            if (dataAt >= OffsetLimit) throw std::length_error("resource file past 512 MB");
            putWord(out, dataAt | entry.method << 29 | (entry.fixed ? 0x80000000u : 0), order);
            putWord(out, static_cast<uint32_t>(entry.stored.size()), order);
            putWord(out, entry.name.empty() ? 0 : nameAt, order);
            if (!entry.name.empty()) {
                putText(names, entry.name.c_str());
                putByte(names, 0);
                nameAt += static_cast<uint32_t>(entry.name.size()) + 1;
            }
            dataAt += static_cast<uint32_t>(entry.stored.size());
        }
    }
    putBytes(out, names.data(), names.size());
    out.resize(HeaderSize + directorySize, 0);
    for (const Group& group : groups_) {
        for (const Entry& entry : group.entries) putBytes(out, entry.stored.data(), entry.stored.size());
    }
    return out;
}

bool ResourceWriter::writeFile(const std::string& path, ByteOrder order) const {
    Bytes image = build(order);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(file);
}

}  // namespace authoring
