// A whole screen of text in a 16-pixel proportional font, to set against plain blits of
// the same 640 x 480 area.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/bench_font.h"
#include "bench/graphics_bench.h"
#include "files/resource_file.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "tests/support/internal_path.h"
#include "tools/authoring/resource_writer.h"

namespace {

void ScreenOfText(benchmark::State& state) {
    openBenchDisplay(16);
    // The process id in the name keeps two runs at the same time from writing the same file.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("ranzer-bench-font-" + std::to_string(getpid()) + ".rez");
    authoring::ResourceWriter writer;
    writer.beginGroup(0, 6);
    writer.addStored(benchFontResource());
    writer.writeFile(path.string(), authoring::ByteOrder::Little);
    ResourceFile file{};
    if (openResourceFile(&file, internalPathOf(path.string()).c_str(), 0) != 0) {
        state.SkipWithError("no font file");
        return;
    }
    Font font{};
    // The 6 repeats the number passed to beginGroup above, so the two must change together.
    initFont(&font, &file, 6, screenPalette);
    // Lines of printable text, each a little wider than the frame.
    std::vector<std::string> lines;
    // Whole rows only: a glyph height of 16 gives 30 lines.
    for (uint32_t line = 0; line < 480 / GlyphHeight; ++line) {
        std::string text;
        // The width is tested before each append, so the loop stops at the first glyph that
        // reaches or passes 640. The remainder keeps the codes between FirstCode and FirstCode +
        // GlyphCount - 1, and the 31 moves the starting glyph from line to line.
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
