// Song 2, the Skeet and Distance ranges: open country in a lilting six-eight, the
// title's D minor opened out into F major: strummed guitar over a held D, a broad horn
// tune, a lyrical turn for the strings, and the tune again with trumpets, coming to
// rest on A so that the loop falls back onto the held D.
#include <string>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

// The beat is the eighth note; six to the bar.
constexpr double bar = 6;
constexpr int bars = 36;

std::vector<ChordSpan> harmony() {
    return changes(
        "Dm | Bb/D | C/D | Dm |"                                                           // open country
        "F | C/E | Dm | Bb | F/A | Bb | Gm | C | F | C/E | Dm | Bb | Gm | Bb | Asus4 | A |"  // the tune
        "Bb | F | Gm | Dm | Bb | F | Gm:3 C:3 | C |"                                        // strings
        "F | C/E | Dm | Bb | Gm | Bb | Asus4 | A",                                          // the tune again
        0, bar);
}

constexpr const char* tuneFirst = "C5:3 F5:2 E5:1 | D5:2 C5:1 G4:3 | A4:2 D5:1 F5:2 E5:1 | D5:6 |"
                                  "C5:3 A4:2 C5:1 | F5:3 D5:2 Bb4:1 | C5:2 Bb4:1 A4:2 G4:1 | G4:6 |";
constexpr const char* tuneSecond = "C5:3 F5:2 E5:1 | D5:2 C5:1 G5:3 | F5:2 E5:1 D5:2 A4:1 | Bb4:3 D5:3 |"
                                   "C5:2 D5:1 Bb4:2 G4:1 | F5:3 D5:3 | E5:3 D5:3 | C#5:6 |";

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part pad{Instrument::Strings, 0.24f, -0.4f, 0.5f, sustainedChords(h, 53, 72, 3, 0.6f)};
    shapeDynamics(pad.notes, 0, 4 * bar, 0.8f, 1.1f);
    shapeDynamics(pad.notes, 20 * bar, 28 * bar, 0.8f, 0.8f);  // the melody's own strings take over
    score.parts.push_back(pad);
    Part low{Instrument::Strings, 0.18f, 0.35f, 0.45f, {}};
    add(low, melody("p D3:6 | D3:6 | D3:6 | D3:6 |", 0, bar));
    add(low, melody("mp Bb2:6 | A2:6 | G2:6 | F2:6 | G2:6 | A2:6 | Bb2:3 C3:3 | C3:6 |", 20 * bar, bar));
    score.parts.push_back(low);
    Part line{Instrument::Strings, 0.3f, -0.15f, 0.55f, {}};
    add(line, melody("mf D5:3 F5:3 | C5:4 A4:2 | Bb4:3 D5:2 G5:1 | F5:6 | D5:3 F5:2 G5:1 | A5:4 G5:1 F5:1 |"
                     "G5:3 E5:3 | E5:6 |",
                     20 * bar, bar));
    // The violins above the last statement of the tune.
    add(line, melody("mp A5:6 | G5:6 | F5:6 | F5:6 | G5:6 | F5:6 | E5:6 | E5:6 |", 28 * bar, bar));
    score.parts.push_back(line);
}

void addTune(Score& score) {
    Part horns{Instrument::Horns, 0.52f, 0.1f, 0.4f, {}};
    add(horns, melody("mf " + std::string(tuneFirst) + tuneSecond, 4 * bar, bar));
    add(horns, melody("f " + std::string(tuneSecond), 28 * bar, bar));
    score.parts.push_back(horns);
    Part trumpets{Instrument::Trumpets, 0.34f, -0.1f, 0.42f, {}};
    add(trumpets, melody("mf " + std::string(tuneSecond), 28 * bar, bar));
    // A call across the valley before the tune.
    add(trumpets, melody("p r:3 A4:1 D5:2~ | D5:6 |", 2 * bar, bar));
    score.parts.push_back(trumpets);
}

void addGuitarAndBass(Score& score, const std::vector<ChordSpan>& h) {
    Part guitar{Instrument::Guitar, 0.42f, 0.45f, 0.3f, {}};
    add(guitar, strummed(within(h, 0, 4, bar), "D - - d u d", 1, 50, 5, 0.06, 0.55f));
    add(guitar, strummed(within(h, 4, 20, bar), "D . u D u d", 1, 48, 5, 0.06, 0.65f));
    add(guitar, brokenChords(within(h, 20, 28, bar), "0 2 3 4 3 2", 1, 48, 0.5f, 2));
    add(guitar, strummed(within(h, 28, 36, bar), "D . u D u d", 1, 48, 5, 0.06, 0.72f));
    score.parts.push_back(guitar);
    Part bass{Instrument::Bass, 0.5f, 0, 0.05f, {}};
    add(bass, bassFigure(within(h, 0, 4, bar), "R - - - - -", 1, 33, 0.6f));
    add(bass, bassFigure(within(h, 4, 20, bar), "R - 5 8 - 5", 1, 33, 0.8f));
    add(bass, bassFigure(within(h, 20, 28, bar), "R - - 5 - -", 1, 33, 0.65f));
    add(bass, bassFigure(within(h, 28, 36, bar), "R - 5 8 - 5", 1, 33, 0.9f));
    score.parts.push_back(bass);
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.42f, 0, 0.06f, {}}, snare{Instrument::Snare, 0.3f, -0.15f, 0.25f, {}},
        crash{Instrument::Crash, 0.2f, 0.3f, 0.35f, {}}, swell{Instrument::CymbalSwell, 0.18f, -0.3f, 0.45f, {}},
        timpani{Instrument::Timpani, 0.42f, 0, 0.4f, {}};
    // Half-eighths: a skipping ride of the snare on the second half of each bar.
    add(timpani, melody("p D2:6 | r:6 | D2:6 | D2:3 A2:1.5 A2:1.5 |", 0, bar));
    add(kick, repeatedHits("x.....o..... |", 4, 20, 0.5, bar));
    add(snare, repeatedHits("......x...g. |", 4, 19, 0.5, bar));
    add(snare, hits("......x.oooo |", 19 * bar, 0.5, 0, bar));
    add(timpani, melody("p Bb2:6 | F2:6 | G2:6 | D2:6 | Bb2:6 | F2:6 | G2:3 C3:3 | C3:1 C3 C3 C3 C3 C3 |", 20 * bar, bar));
    swell.notes.push_back({26 * bar, 2 * bar, 0, 0.8f});
    add(kick, repeatedHits("x.....x..... |", 28, 36, 0.5, bar));
    add(snare, repeatedHits("......x...go |", 28, 35, 0.5, bar));
    add(snare, hits("......X..... |", 35 * bar, 0.5, 0, bar));
    for (int b : {4, 12, 28}) crash.notes.push_back({b * bar, 2, 0, 0.8f});
    for (Part* p : {&kick, &snare, &crash, &swell, &timpani}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song outdoorRangeSong() {
    Score score{204, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addStrings(score, h);
    addTune(score);
    addGuitarAndBass(score, h);
    addDrums(score);
    return makeSong(FieldRangeSong, score, {{"open country", 0}, {"the tune", 4}, {"strings", 20}, {"the tune again", 28}}, bar);
}
