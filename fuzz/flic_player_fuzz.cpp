// Any bytes as a movie file, played through the player for a few dozen frames with and
// without looping: header checks, chunk sizes, frame offsets and the chunk buffer's growth
// must all hold whatever the file says.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/engine_setup.h"
#include "graphics/flic_player.h"
#include "platform/headless/harness.h"
#include "tests/support/internal_path.h"

namespace {

// The movie file and the debug log of refused movies live in a scratch folder, which
// goes at exit.
std::string scratchFolder;
std::string nativeFile;
std::string gamePath;

void removeScratchFolder() { std::filesystem::remove_all(scratchFolder); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/ranzer-flic-fuzz-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    scratchFolder = folder;
    std::atexit(removeScratchFolder);
    std::filesystem::current_path(scratchFolder);
    nativeFile = scratchFolder + "/movie.flc";
    gamePath = internalPathOf(nativeFile);
    startFuzzMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (std::FILE* f = std::fopen(nativeFile.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    FlicPlayer player{};
    if (openFlic(&player, gamePath.c_str()) != 0) return 0;
    setFlicLooping(&player, size & 1);
    if (startFlic(&player) == 0)
        for (int call = 0; call < 48 && !player.finished; ++call) {
            advanceFlic(&player);
            headless::advanceClock(5000);
        }
    closeFlic(&player);
    return 0;
}
