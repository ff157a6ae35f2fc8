// A full-screen 16-bit picture (640 x 480 x 2 bytes) stored with method 1 in a resource
// file: getResource reads it in 64 KB chunks through the method-1 decompressor into a new
// handle; the peer reads the same packed bytes whole and inflates them with uncompress.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/decompression.h"
#include "files/resource_file.h"
#include "platform/headless/file_tree.h"
#include "bench/ratio_reporter.h"
#include "tools/authoring/resource_writer.h"

namespace {

constexpr uint32_t PictureBytes = 640 * 480 * 2;

std::filesystem::path folder;
// Opened once in prepare and kept open through all the passes.
ResourceFile resources;
// Where the bare zlib stream lies in the file and how long it is, for the peer, which reads it
// without the resource functions.
uint32_t packedOffset;
uint32_t packedSize;

// Smooth gradients with a little noise, so the stream packs about as well as game art.
authoring::Bytes picture() {
    authoring::Bytes bytes(PictureBytes);
    uint32_t noise = 7;
    for (uint32_t y = 0; y < 480; ++y) {
        for (uint32_t x = 0; x < 640; ++x) {
            noise = noise * 1103515245 + 12345;
            // Five bits of x / 20, six of y / 8 and five of a diagonal ramp with noise of 0 to 3,
            // wrapped at 32. At (100, 80) without noise: 5 << 11 | 10 << 5 | 4 = 10564.
            uint32_t pixel = (x / 20) << 11 | (y / 8) << 5 | ((x + y) / 40 + (noise >> 30)) % 32;
            bytes[(y * 640 + x) * 2] = static_cast<uint8_t>(pixel);
            bytes[(y * 640 + x) * 2 + 1] = static_cast<uint8_t>(pixel >> 8);
        }
    }
    return bytes;
}

// The steps depend on each other: the file tree has to be in place before the file is written and
// opened by its game path, and the decompressor registered before the first load. The process id
// in the folder's name keeps runs at the same time apart.
void prepare() {
    folder = std::filesystem::temp_directory_path() / ("ranzer-files-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    headless::useFileTree(folder.c_str(), "bench", (folder / "Ranzer").c_str());
    authoring::ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addCompressed(picture());
    writer.writeFile((folder / "Target.Rez").string(), authoring::ByteOrder::Little);
    openResourceFile(&resources, ".D25:Target.Rez", 0);
    registerDecompressor(&resources, 1, inflateResourceChunk);
    ResourceEntry* entry = findResourceEntry(&resources, 1);
    // The entry's data begins with four bytes that are not part of the zlib stream, so the offset
    // moves past them and the size shrinks by as many.
    packedOffset = (entry->info & ResourceOffsetMask) + 4;
    packedSize = entry->size - 4;
}

void ChunkedInflate(benchmark::State& state) {
    for (auto _ : state) {
        Handle h = getResource(&resources, 1);
        benchmark::DoNotOptimize(deref(h));
        releaseResource(&resources, 1);
        // Drops the loaded picture, so that the next pass has to read and inflate it again.
        discardResource(&resources, 1);
    }
    // Both benchmarks count unpacked bytes, which makes their throughputs comparable.
    state.SetBytesProcessed(int64_t{state.iterations()} * PictureBytes);
}

void OneShotUncompress(benchmark::State& state) {
    // Both buffers are made before the clock starts, while getResource has to provide a new handle
    // in each pass.
    std::vector<uint8_t> packed(packedSize);
    std::vector<uint8_t> out(PictureBytes);
    for (auto _ : state) {
        std::FILE* file = std::fopen((folder / "Target.Rez").c_str(), "rb");
        std::fseek(file, packedOffset, SEEK_SET);
        size_t got = std::fread(packed.data(), 1, packed.size(), file);
        std::fclose(file);
        // uncompress reads this as the room in the buffer and overwrites it with the size
        // produced, so it is set anew in each pass.
        uLongf length = PictureBytes;
        int result = uncompress(out.data(), &length, packed.data(), static_cast<uLong>(got));
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t{state.iterations()} * PictureBytes);
}

BENCHMARK(ChunkedInflate)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneShotUncompress)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    superChunkSize = uint64_t{64} << 20;
    setErrorsFatal(0);
    startMemoryManager();
    prepare();
    RatioReporter reporter;
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per load, medians of the repetitions [fastest-slowest]; below 1: ours is faster\n");
    // Adding the 4 back gives the entry's whole size in the file.
    reporter.printRatio("a 640x480 16-bit picture packed with method 1 (" + std::to_string(packedSize + 4) + " bytes, " +
                            std::to_string(PictureBytes) + " unpacked): getResource's 64 KB chunked read and inflate into a new handle,"
                            " against fread of the packed bytes and zlib's one-shot uncompress into a ready buffer",
                        "ChunkedInflate", "OneShotUncompress");
    closeResourceFile(&resources);
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return 0;
}
