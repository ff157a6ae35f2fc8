// Reads the generated asset set back for the tests: the resource file's entries by
// number (unpacked) and the files beside it, with readers independent of the generator.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace assets_test {

using Bytes = std::vector<uint8_t>;

struct StoredResource {
    uint32_t method = 0;
    Bytes data;  // unpacked
};

// The folder the build generated the set into; empty when the build makes no asset set.
std::string generatedGameDir();
Bytes readWholeFile(const std::string& path);
// Every entry of a resource file by number; throws on a malformed file.
std::map<int, StoredResource> readResourceFile(const Bytes& file);

inline uint32_t le16(const Bytes& b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline uint32_t le32(const Bytes& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
inline uint32_t be16(const Bytes& b, size_t at) { return b.at(at) << 8 | b.at(at + 1); }
inline uint32_t be32(const Bytes& b, size_t at) { return be16(b, at) << 16 | be16(b, at + 2); }

}  // namespace assets_test
