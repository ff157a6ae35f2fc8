// A whole screen of text in a 16-pixel proportional font, to set against plain blits of
// the same 640 x 480 area.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/graphics_bench.h"
#include "files/resource_file.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "tests/support/internal_path.h"
#include "tools/authoring/byte_writer.h"
#include "tools/authoring/resource_writer.h"

namespace {

constexpr uint32_t GlyphHeight = 16, FirstCode = 32, GlyphCount = 95;

// Glyphs 6 to 10 pixels wide with about half their pixels transparent, 15 colours.
authoring::Bytes fontResource() {
    authoring::Bytes b, bitmaps;
    authoring::putLe16(b, GlyphHeight);
    authoring::putLe16(b, GlyphCount);
    authoring::putLe16(b, FirstCode);
    std::vector<uint32_t> widths, offsets;
    uint32_t state = 99;
    for (uint32_t i = 0; i < GlyphCount; ++i) {
        widths.push_back(6 + i % 5);
        b.push_back(static_cast<uint8_t>(widths.back()));
    }
    for (uint32_t i = 0; i < GlyphCount; ++i) {
        offsets.push_back(2 * (GlyphCount + 1) + static_cast<uint32_t>(bitmaps.size()));
        for (uint32_t row = 0; row < GlyphHeight * ((widths[i] + 1) / 2); ++row) {
            state = state * 1103515245u + 12345u;
            uint32_t hi = (state >> 16) % 30, lo = (state >> 24) % 30;
            bitmaps.push_back(static_cast<uint8_t>((hi < 15 ? hi + 1 : 0) << 4 | (lo < 15 ? lo + 1 : 0)));
        }
    }
    offsets.push_back(2 * (GlyphCount + 1) + static_cast<uint32_t>(bitmaps.size()));
    for (uint32_t o : offsets) authoring::putLe16(b, o);
    b.insert(b.end(), bitmaps.begin(), bitmaps.end());
    b.push_back(16);
    for (uint32_t i = 0; i < 48; ++i) b.push_back(static_cast<uint8_t>(i * 5));
    return b;
}

void ScreenOfText(benchmark::State& state) {
    openBenchDisplay(16);
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("ranzer-bench-font-" + std::to_string(getpid()) + ".rez");
    authoring::ResourceWriter writer;
    writer.beginGroup(0, 6);
    writer.addStored(fontResource());
    writer.writeFile(path.string(), authoring::ByteOrder::Little);
    ResourceFile file{};
    if (openResourceFile(&file, internalPathOf(path.string()).c_str(), 0) != 0) {
        state.SkipWithError("no font file");
        return;
    }
    Font font{};
    initFont(&font, &file, 6, screenPalette);
    // Lines of printable text, each a little wider than the frame.
    std::vector<std::string> lines;
    for (uint32_t line = 0; line < 480 / GlyphHeight; ++line) {
        std::string text;
        for (uint32_t i = 0; textWidth(&font, text.c_str()) < 640; ++i) text += static_cast<char>(FirstCode + (line * 31 + i * 7) % GlyphCount);
        lines.push_back(text);
    }
    for (auto _ : state) {
        for (uint32_t line = 0; line < lines.size(); ++line)
            drawTextAt(&font, 0, static_cast<int32_t>(line * GlyphHeight), lines[line].c_str());
        benchmark::DoNotOptimize(frameBase);
        benchmark::ClobberMemory();
    }
    releaseFont(&font);
    closeResourceFile(&file);
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(ScreenOfText);
