/*
 * Compares what the running game shows, saves and plays with what a script expects. Each check
 * returns an empty string when the expectation holds, or else a message that ReplayRunner prints
 * and counts as a failure. The frame checks read the last shown frame from the headless platform;
 * region also needs the copy that an earlier mark took, and refuses when there is none or its size
 * differs.
 */
#include "tools/replay/replay_checks.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/headless/harness.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "tools/replay/text_probe.h"

namespace {

// 0xRRGGBB of a pixel of the last shown frame; 0 outside it or before the first frame.
uint32_t shownPixel(int x, int y) {
    const uint8_t* rgb = headless::shownFrameRgb();
    int w = static_cast<int>(headless::shownFrameWidth()), h = static_cast<int>(headless::shownFrameHeight());
    if (!rgb || x < 0 || y < 0 || x >= w || y >= h) return 0;
    // Rows follow one another without padding, three bytes a pixel: in a frame 800 wide, pixel (5,
    // 2) starts at byte (2 * 800 + 5) * 3 = 4815.
    const uint8_t* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
    return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

void ReplayChecks::mark() {
    const uint8_t* rgb = headless::shownFrameRgb();
    // With no frame shown yet both sizes are 0, so assign copies nothing from the null pointer and
    // marked_ is left empty, which region reports.
    markedWidth_ = rgb ? headless::shownFrameWidth() : 0;
    markedHeight_ = rgb ? headless::shownFrameHeight() : 0;
    marked_.assign(rgb, rgb + size_t{markedWidth_} * markedHeight_ * 3);
}

std::string ReplayChecks::pixel(int x, int y, uint32_t want) const {
    uint32_t got = shownPixel(x, y);
    if (got == want) return "";
    char text[96];
    std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", x, y, got, want);
    return text;
}

std::string ReplayChecks::hash(uint64_t want) const {
    return headless::shownFrameHash() == want ? "" : "frame hash differs";
}

std::string ReplayChecks::region(int x1, int y1, int x2, int y2, bool changed) const {
    const uint8_t* rgb = headless::shownFrameRgb();
    if (marked_.empty() || !rgb || headless::shownFrameWidth() != markedWidth_ ||
        headless::shownFrameHeight() != markedHeight_)
        return "no marked frame to compare with";
    int w = static_cast<int>(markedWidth_), h = static_cast<int>(markedHeight_);
    // Right and bottom are exclusive, so x2 may equal the width; an empty or reversed box is
    // refused too.
    if (x1 < 0 || y1 < 0 || x2 > w || y2 > h || x1 >= x2 || y1 >= y2) return "the box lies outside the frame";
    bool same = true;
    for (int y = y1; y < y2 && same; ++y) {
        size_t start = (static_cast<size_t>(y) * w + x1) * 3;
        same = std::memcmp(rgb + start, marked_.data() + start, static_cast<size_t>(x2 - x1) * 3) == 0;
    }
    if (same != changed) return "";
    return changed ? "the box has not changed since the mark" : "the box has changed since the mark";
}

std::string ReplayChecks::text(uint32_t font, const std::string& text, bool shown) const {
    TextSearch found = findShownText(font, text);
    // A font that is not loaded fails expect-no-text as well, or the absence of the text would
    // prove nothing.
    if (found == TextSearch::NoFont) return "font " + std::to_string(font) + " is not loaded";
    if ((found == TextSearch::Found) == shown) return "";
    return (shown ? "not shown in font " : "shown in font ") + std::to_string(font) + ": " + quoted(text);
}

std::string ReplayChecks::line(const std::string& file, const std::string& text, bool present) const {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be read has no such line, which is what expect-no-line asks for.
    if (!in) return present ? "cannot read " + file : "";
    bool found = false;
    for (std::string l; !found && std::getline(in, l);) {
        // Binary mode keeps the carriage return of a CR LF line end on every system, so one is
        // dropped before comparing.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        found = l == text;
    }
    if (found == present) return "";
    return file + (present ? " has no line " : " has the line ") + quoted(text);
}

std::string ReplayChecks::song(uint32_t want) const {
    uint32_t got = currentSong();
    return got == want ? "" : "song " + std::to_string(got) + " plays, expected " + std::to_string(want);
}

std::string ReplayChecks::sound(uint32_t n, bool playing) const {
    if ((isSoundPlaying(n) != 0) == playing) return "";
    return "sound " + std::to_string(n) + (playing ? " is not playing" : " is playing");
}
