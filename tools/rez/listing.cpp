// The listing: each group, then its entries with number, offset, stored and unpacked size,
// method, fixed flag and name.
#include <cstdio>
#include <vector>

#include "files/byte_order.h"
#include "files/resource_directory.h"
#include "rez.h"

namespace rez {

namespace {

// Holds copies of the entry and its name, so printing does not depend on pointers handed out
// during the walk.
struct Row {
    uint32_t number;
    ResourceEntry entry;
    std::string name;
};

// The unpacked size of a compressed entry is the little-endian word in front of its data.
int64_t unpackedSize(ResourceFile* file, const ResourceEntry& entry) {
    // The shift binds tighter than the mask, so this takes the two method bits, 0 to 3. Method 0
    // means the entry is stored as it is and both sizes agree.
    uint32_t method = entry.info >> ResourceMethodShift & 3;
    if (method == 0) return entry.size;
    uint8_t word[4];
    uint32_t offset = entry.info & ResourceOffsetMask;
    // The end of the word is computed in 64 bits so that the sum cannot wrap past the stream size.
    // An entry too short for the word, or a failed seek or read, gives -1 and not an error.
    if (entry.size < 4 || uint64_t{offset} + 4 > file->streamSize ||
        !platform::seekStream(file->stream, offset, platform::SeekFrom::Start) ||
        platform::readStream(file->stream, word, 4) != 4)
        return -1;
    return le32(word);
}

}  // namespace

int listResources(ResourceFile* file) {
    std::vector<std::pair<ResourceGroup, std::vector<Row>>> groups;
    walkResourceGroups(file, [&](ResourceGroup* group, ResourceEntry* entries) {
        std::vector<Row> rows;
        for (uint32_t i = 0; i < group->count; ++i) {
            const char* name = resourceEntryName(file, entries + i);
            // An entry without a name yields null, which must not reach the std::string
            // constructor, so it becomes an empty name.
            rows.push_back({group->first + i, entries[i], name ? name : ""});
        }
        groups.push_back({*group, rows});
        return false;
    });
    std::printf("%u groups\n", file->groupCount);
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& [group, rows] = groups[g];
        std::printf("group %zu: first %u, %u entries\n", g, group.first, group.count);
        std::printf("%8s %10s %10s %10s %6s %5s  %s\n", "number", "offset", "stored", "unpacked", "method",
                    "fixed", "name");
        for (const Row& row : rows) {
            int64_t unpacked = unpackedSize(file, row.entry);
            // The question mark stays when the size is unknown (-1), and the listing carries on
            // with the next entry.
            char unpackedText[24] = "?";
            if (unpacked >= 0) std::snprintf(unpackedText, sizeof unpackedText, "%lld", static_cast<long long>(unpacked));
            std::printf("%8u %10u %10u %10s %6u %5s  %s\n", row.number, row.entry.info & ResourceOffsetMask,
                        row.entry.size, unpackedText, row.entry.info >> ResourceMethodShift & 3,
                        row.entry.info & ResourceFixedBit ? "yes" : "no", row.name.c_str());
        }
    }
    return 0;
}

}  // namespace rez
