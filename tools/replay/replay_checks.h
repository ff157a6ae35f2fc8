// What a replay script checks of the running game: the frame shown, the text on it, what
// the game saved and the song it plays. Each check gives "" when it holds, else what it
// found instead.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ReplayChecks {
public:
    // Remembers the frame shown now for expect-changed and expect-unchanged.
    void mark();
    std::string pixel(int x, int y, uint32_t rgb) const;
    std::string hash(uint64_t want) const;
    // The box from (x1, y1) to (x2, y2), right and bottom exclusive, against the marked frame.
    std::string region(int x1, int y1, int x2, int y2, bool changed) const;
    std::string text(uint32_t font, const std::string& text, bool shown) const;
    // A line of the file (in the game's folder) that reads exactly so, line ends aside.
    std::string line(const std::string& file, const std::string& text, bool present) const;
    std::string song(uint32_t want) const;
    // Whether a voice plays sound number n now.
    std::string sound(uint32_t n, bool playing) const;

private:
    std::vector<uint8_t> marked_;
    uint32_t markedWidth_ = 0, markedHeight_ = 0;
};
