/*
 * Writes seeds below the root, making each kind's folder on demand and replacing files of the same
 * name. The damaged copies go through the same exact writer as the seed itself.
 */
#include "seed_folder.h"

#include <fstream>
#include <stdexcept>

void SeedFolder::addExactly(const std::string& kind, const std::string& name, const Bytes& bytes) const {
    const std::filesystem::path folder = root_ / kind;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends up here, since the stream stays failed through the write.
    if (!out.flush()) throw std::runtime_error("cannot write " + (folder / name).string());
}

void SeedFolder::add(const std::string& kind, const std::string& name, const Bytes& bytes) const {
    addExactly(kind, name, bytes);
    if (bytes.size() < 2) return;
    addExactly(kind, name + ".cut", Bytes(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() * 2 / 3)));
    // Byte 6 lies in a size or count field of most headers.
    Bytes head = bytes;
    // Seeds shorter than seven bytes have their last byte changed instead.
    head[std::min<size_t>(6, head.size() - 1)] ^= 0x41;
    addExactly(kind, name + ".head", head);
    Bytes middle = bytes;
    middle[middle.size() / 2] ^= 0xFF;
    addExactly(kind, name + ".middle", middle);
}
