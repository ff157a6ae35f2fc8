// Movies played through the game's own player, frame by frame; the pacing is reported, not
// waited for.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/path_conversion.h"
#include "graphics/flic_player.h"
#include "platform/png/png_writer.h"
#include "tools/authoring/picture.h"
#include "tools/media/media_check.h"

namespace {

// Where the two screens that play movies draw their frames, and how much room is left.
struct MovieArea {
    const char* screen;
    uint32_t width, height;
};
// The second area comes to 288 x 467, so a 320 x 200 movie fits the credits but is reported as too
// large for the other screen.
constexpr MovieArea areas[] = {{"the credits", 640, 480}, {"the weapon information screen", 640 - 352, 480 - 13}};

// Numbers are padded to at least four digits, so 1 gives frame-0001.png, and a number above 9999
// simply gets longer.
std::string framePng(const std::string& folder, uint32_t n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04u.png", n);
    return (std::filesystem::path(folder) / name).string();
}

bool writeFrame(const FlicFrame& frame, const std::string& path) {
    const std::vector<uint8_t> rgb = authoring::toRgb(frame.pixels, size_t{frame.width} * frame.height, frame.palette);
    return writeRgbPng(path, frame.width, frame.height, rgb.data());
}

// The palette goes in with the pixels, so two frames with equal indices but different colours
// compare as different.
std::vector<uint8_t> snapshot(const FlicFrame& frame) {
    std::vector<uint8_t> copy(frame.pixels, frame.pixels + size_t{frame.width} * frame.height);
    copy.insert(copy.end(), frame.palette, frame.palette + 768);
    return copy;
}

// The player writes refused movies to the game's debug log in the current folder; the
// tool opens movies from a scratch folder so that it leaves no log behind.
int openWithoutLog(FlicPlayer* player, const char* name) {
    const std::filesystem::path here = std::filesystem::current_path();
    char folder[] = "/tmp/ranzer-media-XXXXXX";
    // mkdtemp fills in the X characters in place, which is why folder is a writable array. If no
    // folder can be made, the movie is opened from the current one.
    const bool moved = mkdtemp(folder) != nullptr;
    if (moved) std::filesystem::current_path(folder);
    const int result = openFlic(player, name);
    if (moved) {
        // The old folder has to be current again before the scratch folder is removed, and before
        // the caller uses a relative output path.
        std::filesystem::current_path(here);
        std::filesystem::remove_all(folder);
    }
    return result;
}

}  // namespace

// Opens the movie, reports its properties, then plays it to the end and counts the frames shown.
// The verdict turns to accepted only if that count is reached; size remarks and PNG files that
// cannot be written do not change it.
Verdict checkMovie(const std::string& path, const std::string& pngFolder) {
    Verdict verdict;
    char* name = internalPath(path.c_str());
    FlicPlayer player{};
    // Emptied first so that an older message is not taken for the reason of this refusal.
    errorBuffer[0] = 0;
    const int opened = name ? openWithoutLog(&player, name) : 1;
    freePointer(name);
    if (opened != 0) {
        std::string message = errorBuffer;
        if (!message.empty() && message.back() == '\n') message.pop_back();
        verdict.lines.push_back("as a movie: refused: " + (message.empty() ? "the file cannot be opened" : message));
        return verdict;
    }
    verdict.lines.push_back("as a movie: " + std::to_string(player.frame.width) + " x " +
                            std::to_string(player.frame.height) + " pixels, " + std::to_string(player.frameCount) +
                            " frames and a ring frame, " + std::to_string(player.speed) + " ms a frame");
    for (const MovieArea& area : areas)
        if (player.frame.width > area.width || player.frame.height > area.height)
            verdict.lines.push_back("  too large for " + std::string(area.screen) + ", which has room for " +
                                    std::to_string(area.width) + " x " + std::to_string(area.height));
    if (startFlic(&player) != 0) {
        verdict.lines.push_back("  not enough memory to play it");
        closeFlic(&player);
        return verdict;
    }
    if (!pngFolder.empty()) std::filesystem::create_directories(pngFolder);
    std::vector<uint8_t> first;
    std::vector<uint8_t> last;
    uint32_t shown = 0;
    // Set only after the real speed has gone into the report above.
    player.speed = 0;  // every frame is due at once
    while (player.playing) {
        const FlicFrame* frame = advanceFlic(&player);
        // A call that yields no frame is not counted; the loop condition decides whether to go on.
        if (!frame) continue;
        ++shown;
        last = snapshot(*frame);
        if (shown == 1) first = last;
        if (!pngFolder.empty() && !writeFrame(*frame, framePng(pngFolder, shown)))
            verdict.lines.push_back("  " + framePng(pngFolder, shown) + ": cannot be written");
    }
    // The ring frame counts as one more: a movie of 20 frames has to show 21, and one that stops
    // after 12 is reported as ending at chunk 13 of 21.
    const uint32_t expected = player.frameCount + 1;
    if (shown < expected) {
        verdict.lines.push_back("  ends early: chunk " + std::to_string(shown + 1) + " of " + std::to_string(expected) +
                                " cannot be read (the file is cut short or a chunk claims more than it holds)");
    } else {
        verdict.accepted = true;
        verdict.lines.push_back("  accepted: every frame and the ring frame play");
        // The last frame shown is the ring frame here, so it should equal the first. A difference
        // is only remarked on, and the movie stays accepted.
        if (last != first) verdict.lines.push_back("  the ring frame does not lead back to the first picture, so a loop jumps");
    }
    closeFlic(&player);
    return verdict;
}
