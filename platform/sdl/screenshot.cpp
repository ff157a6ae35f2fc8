// Print Screen, which the game's own keys never use, saves the frame on show as a PNG.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/sdl/screenshot_names.h"
#include "platform/posix/files_drives.h"
#include "platform/posix/pictures_folder.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/software/frame_conversion.h"

namespace platform {

namespace {

// The player's pictures folder, else the game's own folder.
std::filesystem::path screenshotFolder() {
    std::string pictures = picturesFolder();
    if (!pictures.empty()) return pictures;
    return std::filesystem::path(drives::programFile()).parent_path();
}

// A folder that cannot be opened gives an empty list rather than an exception.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) names.push_back(entry.path().filename());
    return names;
}

}  // namespace

// Until a frame has been shown there is nothing to save, and no message is posted.
void sdl::saveScreenshot() {
    const FrameView* frame = lastShownFrame();
    if (!frame) return;
    const std::filesystem::path folder = screenshotFolder();
    std::error_code error;
    // The error is left unread: without the folder, the write below fails and is reported there.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / nextScreenshotName(namesIn(folder));
    // Three bytes a pixel, rows packed end to end: 640 by 480 takes 921600 bytes, and row y starts
    // at y * 1920. size_t leads each product so that the whole of it is computed in that type.
    std::vector<uint8_t> rgb(size_t{frame->width} * frame->height * 3);
    for (uint32_t y = 0; y < frame->height; ++y) frameRowToRgb(*frame, y, rgb.data() + size_t{y} * frame->width * 3);
    if (!writeRgbPng(path.string(), frame->width, frame->height, rgb.data())) {
        std::fprintf(stderr, "Ranzer: cannot save a picture of the screen as %s\n", path.c_str());
        return;
    }
    std::fprintf(stderr, "Ranzer: saved a picture of the screen as %s\n", path.c_str());
    // Posted only once the file is written; a failed write has already returned with just its line
    // on stderr.
    postMessage(ScreenshotSavedMessage, 0, 0);
}

}  // namespace platform
