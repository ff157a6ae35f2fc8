// Song 3, the title music: a march-tempo theme in D minor for horns, strings, guitar
// and field drums, 32 bars that loop back to their quiet opening. The sections are set
// apart by what plays: strings and guitar alone, the horn theme with the whole band,
// a bridge for strings over timpani, and the theme again with everyone.
#include <string>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;

constexpr const char* harmonyText =
    "Dm | % | Bb | % | C | % | A | % |"    // opening
    "Dm | Bb | F | C | Dm | Bb | C | A |"  // theme
    "Bb | C | Dm | % | Gm | Bb | A | % |"  // bridge
    "Dm | Bb | F | C | Gm | Bb | A7 | A";  // theme again

constexpr const char* themeOpening = "D5:1.5 A4:0.5 D5:1 E5 | F5:1.5 E5:0.5 D5:1 C5 | A4:2 C5:1 F5 | E5:3 r:1 |";
constexpr const char* themeAnswer = "D5:1.5 A4:0.5 D5:1 F5 | G5:1.5 F5:0.5 D5:1 Bb4 | C5:1 E5 G5 E5 | A4 C#5 E5:2 |";
// The last statement turns to the dominant and waits there, so the loop falls back
// into the opening.
constexpr const char* themeCadence = "G5:1.5 F5:0.5 D5:1 Bb4 | F5:1.5 D5:0.5 Bb4:1 D5 | E5:1 C#5 E5 G5 | E5:3~ r:1 |";
constexpr const char* bridgeLine =
    "F5:2 D5:1 Bb4 | E5:2 G5:1 E5 | F5:1 E5 D5 A4 | D5:4 | G4:1 Bb4 D5 G5 | F5:2 D5:1 Bb4 | C#5:2 E5:1 A5 | G5:1 F5 E5:2 |";

std::vector<ChordSpan> bars(int from, int to) { return within(changes(harmonyText, 0), from, to); }

Part strings() {
    Part part{Instrument::Strings, 0.26f, -0.35f, 0.5f, {}};
    std::vector<Note> pad = sustainedChords(bars(0, 32), 57, 76, 3, 0.7f);
    shapeDynamics(pad, 0, 8 * bar, 0.55f, 0.85f);      // the opening grows
    shapeDynamics(pad, 8 * bar, 16 * bar, 0.9f, 0.9f);
    shapeDynamics(pad, 16 * bar, 24 * bar, 0.75f, 0.75f);
    shapeDynamics(pad, 24 * bar, 32 * bar, 1.05f, 1.05f);
    add(part, pad);
    add(part, melody("mf " + std::string(bridgeLine), 16 * bar));
    // Above the last statement the violins hold a line an octave over the theme's roots.
    add(part, melody("mp A5:4 | Bb5:4 | A5:4 | G5:4 | Bb5:4 | F5:4 | E5:4 | C#5:4 |", 24 * bar));
    return part;
}

Part cellos() {
    Part part{Instrument::Strings, 0.2f, 0.4f, 0.45f, {}};
    // The bridge's bass line, bowed.
    add(part, melody("mp Bb2:4 | C3:4 | D3:4 | F3:2 A3:2 | G2:4 | Bb2:4 | A2:4 | A2:2 E3:2 |", 16 * bar));
    return part;
}

Part bass() {
    Part part{Instrument::Bass, 0.5f, 0.0f, 0.05f, {}};
    add(part, bassFigure(bars(4, 8), "R - - - - - . .", 0.5, 33, 0.6f));
    add(part, bassFigure(bars(8, 16), "R R 5 R R 8 5 R", 0.5, 33, 0.85f));
    add(part, bassFigure(bars(16, 24), "R - - - 5 - - -", 0.5, 33, 0.55f));
    add(part, bassFigure(bars(24, 31), "R R 5 R R 8 5 R", 0.5, 33, 0.95f));
    add(part, bassFigure(bars(31, 32), "R - - - - - - -", 0.5, 33, 0.8f));
    return part;
}

Part guitar() {
    Part part{Instrument::Guitar, 0.5f, 0.45f, 0.35f, {}};
    const char* pattern = "0 1 2 3 4 2 3 1";
    std::vector<Note> opening = brokenChords(bars(0, 8), pattern, 0.5, 50, 0.5f, 2);
    shapeDynamics(opening, 0, 8 * bar, 0.8f, 1.2f);
    add(part, opening);
    add(part, brokenChords(bars(8, 16), pattern, 0.5, 50, 0.7f, 2));
    add(part, brokenChords(bars(24, 32), pattern, 0.5, 50, 0.75f, 2));
    return part;
}

Part horns() {
    Part part{Instrument::Horns, 0.55f, 0.1f, 0.38f, {}};
    // A far-off hint of the theme in the opening.
    add(part, melody("pp A3:1.5 E3:0.5 A3:1 C#4 | E4:4 |", 6 * bar));
    add(part, melody("mf " + std::string(themeOpening) + themeAnswer, 8 * bar));
    add(part, melody("f " + std::string(themeOpening) + themeCadence, 24 * bar));
    // The second horn's harmony in the last statement, mostly a third or sixth below.
    add(part, melody("mf F4:1.5 F4:0.5 F4:1 A4 | D4:1.5 C4:0.5 Bb3:1 F4 | F4:2 A4:1 C5 | C5:3 r:1 |"
                     "D4:1.5 D4:0.5 Bb3:1 G3 | D4:1.5 Bb3:0.5 F3:1 Bb3 | C#4:1 A3 C#4 E4 | C#4:3~ r:1 |",
                     24 * bar));
    return part;
}

Part bells() {
    Part part{Instrument::Bell, 0.2f, 0.55f, 0.6f, {}};
    add(part, melody("p A5:4 | r:4 | F5:4 | r:4 | G5:4 | r:4 | E5:4 | r:4 |", 0));
    add(part, melody("p D6:4 | r:4 | r:4 | r:4 | Bb5:4 |", 16 * bar));
    return part;
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.5f, 0, 0.08f, {}}, snare{Instrument::Snare, 0.36f, -0.1f, 0.25f, {}},
        crash{Instrument::Crash, 0.22f, -0.3f, 0.3f, {}}, swell{Instrument::CymbalSwell, 0.2f, 0.3f, 0.4f, {}},
        timpani{Instrument::Timpani, 0.45f, 0, 0.35f, {}};
    // The opening: timpani alone, then a snare far away growing into the theme.
    for (int b : {0, 2}) add(timpani, melody("p D2:3 A2:0.5 A2:0.5 | r:4 |", b * bar));
    add(timpani, melody("mp C3:3 G2:0.5 G2:0.5 | C3:4 | A2:2 A2:1 A2:1 | A2:1 r:3 |", 4 * bar));
    std::vector<Note> approach = hits("g...g...o...g.g. | g.g.o.g.g.g.o.gg | o.o.o.oooooooooo |", 5 * bar, 0.25);
    shapeDynamics(approach, 5 * bar, 8 * bar, 0.6f, 1.3f);
    add(snare, approach);
    add(swell, {{6 * bar, 2 * bar, 0, 0.8f}, {22 * bar, 2 * bar, 0, 0.9f}});
    // The march: kick on one and three, back beats, and a dragged ghost before four;
    // the eighths are the guitar's, so no hat ticks on top.
    auto march = [&](int from, int to, float level) {
        for (int b = from; b < to; ++b) {
            std::vector<Note> k = hits("x...o...x.o.....", b * bar, 0.25), s = hits("....x.....g.x.g.", b * bar, 0.25);
            if (b % 4 == 3) s = hits("....x...gogooxox", b * bar, 0.25);
            shapeDynamics(k, b * bar, (b + 1) * bar, level, level);
            shapeDynamics(s, b * bar, (b + 1) * bar, level, level);
            add(kick, k);
            add(snare, s);
        }
    };
    march(8, 16, 0.85f);
    march(24, 31, 1.0f);
    add(kick, hits("X...............", 31 * bar, 0.25));
    for (int b : {8, 12, 24, 28}) crash.notes.push_back({b * bar, 1, 0, b >= 24 ? 1.0f : 0.8f});
    crash.notes.push_back({31 * bar, 1, 0, 0.7f});
    // The bridge: soft timpani on the roots, rising to a roll.
    add(timpani, melody("p Bb2:4 | C3:4 | D2:4 | D2:4 | G2:4 | Bb2:4 |", 16 * bar));
    std::vector<Note> roll = hits("oooooooooooooooo | oooooooooooooooo |", 22 * bar, 0.25, 45);
    shapeDynamics(roll, 22 * bar, 24 * bar, 0.5f, 1.4f);
    add(timpani, roll);
    std::vector<Note> snareRoll = hits("gggggggggggggggg | oooooooooooooooo |", 22 * bar, 0.25);
    shapeDynamics(snareRoll, 22 * bar, 24 * bar, 0.7f, 2.0f);
    add(snare, snareRoll);
    // The last statement's timpani, and the dominant dying away into the loop.
    add(timpani, melody("mf D2:4 | Bb2:4 | F2:4 | C3:4 | G2:4 | Bb2:4 | A2:4 |", 24 * bar));
    std::vector<Note> fade = hits("xxxxxxxxxxxxxxxx", 31 * bar, 0.25, 45);
    shapeDynamics(fade, 31 * bar, 32 * bar, 0.9f, 0.25f);
    add(timpani, fade);
    for (Part* p : {&kick, &snare, &crash, &swell, &timpani}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song titleSong() {
    Score score{100, 32 * bar, {}};
    score.parts.push_back(strings());
    score.parts.push_back(cellos());
    score.parts.push_back(bass());
    score.parts.push_back(guitar());
    score.parts.push_back(horns());
    score.parts.push_back(bells());
    addDrums(score);
    return makeSong(TitleSong, score, {{"opening", 0}, {"theme", 8}, {"bridge", 16}, {"theme again", 24}});
}
