/*
 * Loads a resource file into memory and walks its table of groups, each a short header followed by
 * its entries, unpacking every entry into one map keyed by number. Malformed input ends in an
 * exception, so a caller gets the full map or none.
 */
#include "generated_set.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assets_test {

std::map<int, StoredResource>* GeneratedSet::resources_ = nullptr;

std::string generatedGameDir() {
#ifdef RANZER_GENERATED_GAME_DIR
    return RANZER_GENERATED_GAME_DIR;
#else
    return {};
#endif
}

Bytes readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::map<int, StoredResource> readResourceFile(const Bytes& file) {
    if (file.size() < 12 || std::string(file.begin(), file.begin() + 4) != "KVRN")
        throw std::runtime_error("not a resource file");
    const uint32_t groups = le32(file, 4);
    size_t at = 12;
    std::map<int, StoredResource> out;
    // le32 reads through at(), so a table cut short throws std::out_of_range.
    for (uint32_t g = 0; g < groups; ++g) {
        // The map's key leaves out the type, so type 5 is shifted: its number 7 becomes 5007.
        const uint32_t type = le32(file, at), first = le32(file, at + 4) + (type == 5 ? 5000 : 0);
        const uint32_t count = le32(file, at + 8);
        at += 12;
        for (uint32_t i = 0; i < count; ++i, at += 12) {
            const uint32_t info = le32(file, at), size = le32(file, at + 4);
            // The low 29 bits are the offset, the next two the method: 0x20000040 gives offset
            // 0x40, method 1.
            const size_t offset = info & 0x1FFFFFFF;
            StoredResource r;
            r.method = (info >> 29) & 3;
            if (offset + size > file.size()) throw std::runtime_error("entry beyond the end of the file");
            if (r.method == 0) {
                r.data.assign(file.begin() + long(offset), file.begin() + long(offset + size));
            } else {
                uLongf unpacked = le32(file, offset);
                r.data.resize(unpacked);
                // uncompress sets unpacked to the bytes it wrote, which exposes a stream shorter
                // than its stated size.
                if (uncompress(r.data.data(), &unpacked, file.data() + offset + 4, size - 4) != Z_OK ||
                    unpacked != r.data.size())
                    throw std::runtime_error("entry does not inflate to its size");
            }
            out[int(first + i)] = std::move(r);
        }
    }
    return out;
}

}  // namespace assets_test
