// Any bytes as what a player may put in the targets folder: a picture (GIF or BMP), its mask
// (under its own name or the other extension) and its three sounds. The whole path runs: the
// folder scanned and the thumbnail drawn on the custom-target screen, the picture chosen,
// face, mask and sounds loaded, the face drawn and shot at on the Indoor range, its sounds
// played and mixed, and everything let go. Nothing may be read or written out of bounds,
// and nothing may be left behind: the memory manager holds as many blocks after each input
// as before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/screen_stack.h"
#include "files/prefixes.h"
#include "fuzz/custom_target_input.h"
#include "fuzz/engine_setup.h"
#include "game/custom_target.h"
#include "game/gameplay.h"
#include "game/ranges/indoor.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "platform/headless/harness.h"
#include "sound/sound_effects.h"
#include "tests/support/held_memory.h"

namespace {

namespace fs = std::filesystem;
using namespace custom_target_input;

fs::path programFolder;

void removeProgramFolder() { fs::remove_all(programFolder); }

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder as the input describes it: T.gif or T.bmp, its mask, T1.wav to T3.wav.
const char* writeTargets(const Parts& parts) {
    const fs::path targets = programFolder / "Targets";
    fs::remove_all(targets);
    fs::create_directories(targets);
    const bool gif = parts.choices & PictureIsGif;
    const char* picture = gif ? "T.gif" : "T.bmp";
    const char* mask = (parts.choices & MaskUnderOwnName) ? picture : gif ? "T.BMP" : "T.GIF";
    const char* names[] = {picture, nullptr, "T1.wav", "T2.wav", "T3.wav"};
    for (size_t k = 0; k < parts.files.size(); ++k)
        writeFile(k == 1 ? targets / "Masks" / mask : targets / names[k], parts.files[k]);
    return gif ? "9:Targets:T.gif" : "9:Targets:T.bmp";
}

// The face on the Indoor range: drawn, and shot at on a grid across its rectangle and just
// beyond it, which reads the mask at every spot.
void shootAtTheFace(uint32_t zoom) {
    lockFrame();
    drawIndoorTarget(zoom);
    const Rect r = TargetRect;
    for (int32_t i = -1; i <= 5; ++i)
        for (int32_t j = -1; j <= 5; ++j) {
            int32_t x = r.left + (r.right - r.left) * i / 4, y = r.top + (r.bottom - r.top) * j / 4;
            hitIndoorTarget(FixPoint{x * 65536 + 32768, y * 65536 + 32768});
        }
}

void runOnce(const Parts& parts) {
    uint32_t depth = (parts.choices & EightBitDisplay) ? 8 : 16;
    if (pixelDepth != depth) {
        openDisplay(640, 480, depth, FullScreen);
        installFillRoutine(pixelDepth);
    }
    const char* path = writeTargets(parts);
    openCustomTargets();
    drawPass();
    useCustomTarget(path, parts.choices & PictureIsGif);
    popScreen();
    currentPlayer.LastGame = 0;
    DistanceCode = 20 + parts.files.size() * 30;
    TargetX = 605 << 16;
    TargetY = 280 << 16;
    HoleCount = 0;
    ViewX = (parts.choices & Telescope) ? -1500 : -280;
    ViewY = (parts.choices & Telescope) ? -600 : -60;
    shootAtTheFace((parts.choices & Telescope) ? 3 : 1);
    for (uint32_t s = 0; s < CustomSoundCount; ++s) playCustomTargetSound(static_cast<CustomTargetSound>(s));
    headless::advanceClock(700);
    headless::clearMixedAudio();  // the backend keeps what it mixes
    serviceVoices(0);
    releaseCustomTarget();
}

HeldMemory baseline;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char folder[] = "/tmp/ranzer-targets-fuzz-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    programFolder = folder;
    std::atexit(removeProgramFolder);
    fs::current_path(programFolder);
    startFuzzMemory();
    headless::reset();
    headless::setProgramFolder(folder);
    initStandardPrefixes();
    platform::createWindow("WinGameClass", "custom target fuzz");
    resetScreenStack();
    startSoundEffects();
    CurrentRange = Indoor;
    setCurrentWeapon(weaponAt(17));
    // Whatever the first run leaves loaded for good is the baseline.
    runOnce(split(reinterpret_cast<const uint8_t*>("\x01"), 1));
    baseline = heldMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runOnce(split(data, size));
    if (heldMemory().blocks != baseline.blocks) std::abort();  // something was left behind
    return 0;
}
