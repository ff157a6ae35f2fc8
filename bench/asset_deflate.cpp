// The peer of the asset generation: zlib packing the same bytes the generator packs. Every
// entry of a resource file is read unpacked with the game's reader, then all of them are
// packed as the generator packs them (authoring::packResource, zlib's best compression) on
// THREADS threads taking entries in turn, RUNS times. Prints the median time, the unpacked
// and packed sizes.
// Usage: asset_deflate TARGET.REZ [THREADS (2)] [RUNS (3)]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "files/resource_directory.h"
#include "tools/authoring/resource_writer.h"
#include "tools/rez/rez.h"

namespace {

std::vector<authoring::Bytes> unpackedEntries(ResourceFile* file) {
    std::vector<uint32_t> numbers;
    forEachResourceEntry(file, [&](ResourceEntry*, uint32_t number) { numbers.push_back(number); });
    std::vector<authoring::Bytes> entries;
    for (uint32_t number : numbers) {
        Handle h = rez::loadPacked(file, number);
        if (!h) continue;
        const uint8_t* data = deref(h);
        entries.emplace_back(data, data + handleSize(h));
        discardResource(file, number);
    }
    return entries;
}

// Seconds to pack every entry on `threads` threads; the packed bytes in total.
double packAll(const std::vector<authoring::Bytes>& entries, unsigned threads, size_t* packed) {
    std::atomic<size_t> next{0}, total{0};
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < entries.size();) total += authoring::packResource(entries[i]).size();
        });
    for (std::thread& w : workers) w.join();
    *packed = total;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TARGET.REZ [THREADS] [RUNS]\n", argv[0]);
        return 2;
    }
    unsigned threads = argc > 2 ? static_cast<unsigned>(std::max(1, std::atoi(argv[2]))) : 2;
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    ResourceFile file{};
    if (!rez::openResource(argv[1], false, &file)) return 1;
    std::vector<authoring::Bytes> entries = unpackedEntries(&file);
    closeResourceFile(&file);
    size_t unpacked = 0, packed = 0;
    for (const authoring::Bytes& e : entries) unpacked += e.size();
    std::vector<double> seconds;
    for (int r = 0; r < runs; ++r) seconds.push_back(packAll(entries, threads, &packed));
    std::sort(seconds.begin(), seconds.end());
    double median = runs % 2 ? seconds[runs / 2] : (seconds[runs / 2 - 1] + seconds[runs / 2]) / 2;
    std::printf("%.3f %zu %zu %zu\n", median, entries.size(), unpacked, packed);
    return 0;
}
