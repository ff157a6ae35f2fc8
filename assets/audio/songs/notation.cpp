/*
 * Reads compact musical text into timed notes and chord spans. Melodies and chord changes are
 * first cut into words, while a drum grid is read character by character; each reader keeps a
 * running beat that begins at the caller's start beat. Bar lines take no time themselves and serve
 * as checks or boundaries. Text that a reader refuses throws std::logic_error, so the caller gets
 * a whole result or none.
 */
#include "assets/audio/songs/notation.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Words separated by spaces; a bar line is a word of its own even when written against
// its neighbours.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    auto separates = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '|'; };
    size_t at = 0;
    while (at < text.size()) {
        // The word scan below stops at a bar line without moving, so unless it is taken here the
        // loop would never end.
        if (text[at] == '|') out.push_back(text.substr(at++, 1));
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        size_t end = at;
        while (end < text.size() && !separates(text[end])) ++end;
        if (end > at) out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

[[noreturn]] void refuse(const std::string& what, std::string_view where) {
    throw std::logic_error(what + " in the score at \"" + std::string(where) + "\"");
}

// A letter and its accidentals as a pitch class; `at` moves past them.
int pitchClass(std::string_view text, size_t& at) {
    static const int naturals[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') refuse("a note name is missing", text);
    int pc = naturals[text[at++] - 'A'];
    while (at < text.size() && (text[at] == '#' || text[at] == 'b')) pc += text[at++] == '#' ? 1 : -1;
    // Adding 12 before the remainder keeps a flat from going negative: Cb is -1 and becomes 11,
    // while B# is 12 and becomes 0.
    return (pc + 12) % 12;
}

double number(std::string_view text, size_t& at) {
    // strtod needs a terminated string, which a view does not promise, hence the copy. It stops at
    // the first character that cannot belong to the number: from "5:0.5" it takes 5 and leaves
    // `at` on the colon.
    const std::string rest(text.substr(at));
    char* end = nullptr;
    const double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) refuse("a number is missing", text);
    at += size_t(end - rest.c_str());
    return v;
}

// The nudge lets a sum that rounding left just short of the bar, such as 3.9999999999, wrap to
// nearly 0. Beat 3.5 in a bar of 4 leaves 3.5 and fails.
bool onBar(double beat, double barBeats) {
    const double r = std::fmod(beat + 1e-9, barBeats);
    return r < 1e-6;
}

float dynamicLevel(std::string_view token, float current) {
    static const struct {
        std::string_view mark;
        float level;
    } levels[] = {{"pp", 0.32f}, {"p", 0.45f}, {"mp", 0.58f}, {"mf", 0.7f}, {"f", 0.82f}, {"ff", 0.95f}};
    for (const auto& l : levels)
        if (token == l.mark) return l.level;
    return current;
}

}  // namespace

std::vector<Note> melody(std::string_view text, double startBeat, double barBeats) {
    std::vector<Note> out;
    // The length carries over from word to word, rests included: in "A4:0.5 D5:0.25 F#5" the F#5
    // lasts 0.25.
    double beat = startBeat, length = 1;
    float level = 0.7f;
    for (std::string_view token : tokens(text)) {
        if (token == "|") {
            if (!onBar(beat, barBeats)) refuse("a bar does not add up", text);
            continue;
        }
        // No level is negative, so -1 coming back means the word is not a dynamic and must be a
        // note or rest.
        const float marked = dynamicLevel(token, -1);
        if (marked >= 0) {
            level = marked;
            continue;
        }
        size_t at = 0;
        const bool rest = token[0] == 'r';
        int pitch = 0;
        if (rest) {
            ++at;
        } else {
            const int pc = pitchClass(token, at);
            // The octave belongs to the letter: B#4 is C5, Cb4 is B3.
            pitch = 12 * (int(number(token, at)) + 1) + pc;
            if (token[0] == 'B' && pc == 0) pitch += 12;
            if (token[0] == 'C' && pc == 11) pitch -= 12;
        }
        if (at < token.size() && token[at] == ':') {
            ++at;
            length = number(token, at);
        }
        double held = 0.9;
        float velocity = level;
        for (; at < token.size(); ++at) {
            if (token[at] == '\'') held = 0.33;
            else if (token[at] == '~') held = 1.0;
            else if (token[at] == '>') velocity = std::min(1.0f, level + 0.15f);
            else refuse("an unknown mark", token);
        }
        // Only the sounding time is shortened; the beat moves on by the full length. A plain
        // two-beat note sounds for 1.8 beats and the next still starts two beats later.
        if (!rest) out.push_back({beat, length * held, double(pitch), velocity});
        beat += length;
    }
    return out;
}

Chord chord(std::string_view symbol) {
    size_t at = 0;
    Chord c;
    c.root = pitchClass(symbol, at);
    std::string_view rest = symbol.substr(at);
    const size_t slash = rest.find('/');
    std::string_view quality = rest.substr(0, slash);
    c.bass = c.root;
    if (slash != std::string_view::npos) {
        size_t b = 0;
        c.bass = pitchClass(rest.substr(slash + 1), b);
    }
    auto take = [&](std::string_view prefix) {
        if (quality.substr(0, prefix.size()) != prefix) return false;
        quality.remove_prefix(prefix.size());
        return true;
    };
    // Longer names are tried before their own prefixes: with dim first, dim7 would leave a 7 that
    // adds 10 instead of 9. The maj test keeps Ebmaj7 from being read as minor with "aj7" left
    // over.
    if (take("dim7")) c.tones = {0, 3, 6, 9};
    else if (take("dim")) c.tones = {0, 3, 6};
    else if (take("aug")) c.tones = {0, 4, 8};
    else if (take("sus4")) c.tones = {0, 5, 7};
    else if (take("sus2")) c.tones = {0, 2, 7};
    else if (take("5")) c.tones = {0, 7};
    else if (quality.substr(0, 3) != "maj" && take("m")) c.tones = {0, 3, 7};
    else c.tones = {0, 4, 7};
    // Extends the triad chosen above: Am7b5 starts as 0 3 7, has its fifth lowered to 6 and gains
    // 10, giving 0 3 6 10.
    if (take("maj7")) c.tones.push_back(11);
    else if (take("7b5")) {
        c.tones[2] = 6;
        c.tones.push_back(10);
    } else if (take("7")) c.tones.push_back(10);
    else if (take("6")) c.tones.push_back(9);
    else if (take("9")) c.tones.insert(c.tones.end(), {10, 14});
    if (take("sus4")) c.tones[1] = 5;  // a seventh chord with its third raised: A7sus4
    if (take("add9")) c.tones.push_back(14);
    if (!quality.empty()) refuse("an unknown chord", symbol);
    return c;
}

std::vector<ChordSpan> changes(std::string_view text, double startBeat, double barBeats) {
    std::vector<ChordSpan> out;
    std::vector<std::string_view> bar;
    std::vector<ChordSpan> previousBar;
    double beat = startBeat;
    // Turns the gathered words into spans and moves on one bar. An empty bar does nothing, so a
    // closing bar line followed by the final call adds no time.
    auto closeBar = [&] {
        if (bar.empty()) return;
        std::vector<ChordSpan> spans;
        if (bar.size() == 1 && bar[0] == "%") {
            if (previousBar.empty()) refuse("% with no bar before it", text);
            // The copied spans become the previous bar in turn, so one % can follow another.
            for (ChordSpan s : previousBar) spans.push_back({s.beat - previousBar[0].beat + beat, s.beats, s.chord});
        } else {
            double given = 0;
            int open = 0;
            for (std::string_view t : bar) {
                const size_t colon = t.find(':');
                if (colon == std::string_view::npos) {
                    ++open;
                    continue;
                }
                size_t at = colon + 1;
                given += number(t, at);
            }
            // In a bar of 4, "Bb C" gives 2 beats each and "A7:3 A" leaves 1 for the A. A negative
            // share means the written lengths already overrun the bar; with no open chord they
            // must fill it.
            const double share = open ? (barBeats - given) / open : 0;
            if (share < 0 || (!open && std::fabs(given - barBeats) > 1e-9)) refuse("a bar of chords does not add up", text);
            double b = beat;
            for (std::string_view t : bar) {
                const size_t colon = t.find(':');
                double beats = share;
                if (colon != std::string_view::npos) {
                    size_t at = colon + 1;
                    beats = number(t, at);
                }
                spans.push_back({b, beats, chord(t.substr(0, colon))});
                b += beats;
            }
        }
        out.insert(out.end(), spans.begin(), spans.end());
        previousBar = spans;
        beat += barBeats;
        bar.clear();
    };
    for (std::string_view token : tokens(text)) {
        if (token == "|") closeBar();
        else bar.push_back(token);
    }
    // The text may end without a bar line, so the last bar is closed here.
    closeBar();
    return out;
}

std::vector<Note> hits(std::string_view grid, double startBeat, double stepBeats, double pitch, double barBeats) {
    std::vector<Note> out;
    double beat = startBeat;
    for (char c : grid) {
        float v = 0;
        switch (c) {
            case 'X': v = 1.0f; break;
            case 'x': v = 0.8f; break;
            case 'o': v = 0.55f; break;
            case 'g': v = 0.3f; break;
            case '.': break;
            // This continues the loop over the grid, so a space takes no time, whereas a rest only
            // leaves the switch and still advances one step.
            case ' ': continue;
            case '|':
                if (!onBar(beat, barBeats)) refuse("a bar of strokes does not add up", grid);
                continue;
            default: refuse("an unknown stroke", grid);
        }
        if (v > 0) out.push_back({beat, stepBeats, pitch, v});
        beat += stepBeats;
    }
    return out;
}
