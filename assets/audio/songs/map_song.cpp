// Song 5, the map: choosing where to go, expectant and on the move. A horn call over
// trembling strings, a travelling tune for violins with the horns below, an answer
// of trumpets in F, and the call again, which turns on A back to the top.
#include <string>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 24;

std::vector<ChordSpan> harmony() {
    return changes(
        "Dm | % | Bb | C |"                         // the call
        "Dm | F | C | Gm | Dm | F | Bb | A |"        // on the move
        "Bb | F | Gm | Dm | Bb | C | F | A |"        // trumpets
        "Dm | % | Bb | A",                           // the call again
        0);
}

constexpr const char* call = "D4:1 A4 D5:2 | r:1 D5:0.5 E5 F5:1 E5 | D5:3 C5:1 | G4:4 |";
constexpr const char* travel = "A4:1.5 D5:0.5 F5:1 E5 | F5:1 C5 A4:2 | G4:1.5 C5:0.5 E5:1 G5 | F5:2 D5:2 |"
                               "A4:1.5 D5:0.5 F5:1 A5 | A5:1 G5:0.5 F5 C5:2 | D5:1 F5 Bb5 A5:0.5 G5 | A5:3 r:1 |";
constexpr const char* answer = "F5:1 D5 F5 Bb5 | A5:2 F5:2 | G5:1 D5 Bb4 D5 | F5:3 r:1 | F5:1 D5 F5 Bb5 |"
                               "C6:2 G5:2 | A5:1 G5 F5 C5 | E5:2 C#5:2 |";

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part tremolo{Instrument::StringsTremolo, 0.22f, -0.35f, 0.5f, {}};
    add(tremolo, sustainedChords(within(h, 0, 4), 50, 69, 3, 0.5f));
    add(tremolo, sustainedChords(within(h, 12, 24), 53, 72, 3, 0.6f));
    score.parts.push_back(tremolo);
    Part pad{Instrument::Strings, 0.22f, 0.3f, 0.5f, sustainedChords(within(h, 4, 12), 53, 72, 3, 0.6f)};
    score.parts.push_back(pad);
    Part violins{Instrument::Strings, 0.28f, -0.2f, 0.5f, melody("mf " + std::string(travel), 4 * bar)};
    score.parts.push_back(violins);
    Part basses{Instrument::Strings, 0.2f, 0.4f, 0.4f, {}};
    add(basses, melody("p D3:8 | Bb2:4 | C3:4 |", 0));
    add(basses, melody("p D3:8 | Bb2:4 | A2:4 |", 20 * bar));
    score.parts.push_back(basses);
}

void addBrass(Score& score) {
    Part horns{Instrument::Horns, 0.52f, 0.1f, 0.42f, {}};
    add(horns, melody("mf " + std::string(call), 0));
    add(horns, copied(melody("mf " + std::string(travel), 4 * bar), 4 * bar, 12 * bar, 0, -12));
    add(horns, melody("mp " + std::string(call), 20 * bar));
    // The horns hold the chords under the trumpets.
    add(horns, melody("mp D4:4 | C4:4 | Bb3:4 | A3:4 | D4:4 | E4:4 | C4:4 | C#4:4 |", 12 * bar));
    score.parts.push_back(horns);
    Part trumpets{Instrument::Trumpets, 0.34f, -0.1f, 0.42f, melody("mf " + std::string(answer), 12 * bar)};
    score.parts.push_back(trumpets);
}

void addRhythm(Score& score, const std::vector<ChordSpan>& h) {
    Part guitar{Instrument::Guitar, 0.4f, 0.45f, 0.3f, {}};
    add(guitar, brokenChords(within(h, 4, 20), "0 1 2 1 3 1 2 1", 0.5, 50, 0.55f, 2));
    score.parts.push_back(guitar);
    Part bass{Instrument::Bass, 0.48f, 0, 0.05f, {}};
    add(bass, bassFigure(within(h, 4, 12), "R - . R 5 - 8 -", 0.5, 33, 0.8f));
    add(bass, bassFigure(within(h, 12, 20), "R - 5 - 8 - 5 ^", 0.5, 33, 0.8f));
    score.parts.push_back(bass);
    Part kick{Instrument::Kick, 0.4f, 0, 0.05f, {}}, snare{Instrument::Snare, 0.3f, -0.15f, 0.25f, {}},
        crash{Instrument::Crash, 0.2f, 0.3f, 0.35f, {}}, timpani{Instrument::Timpani, 0.42f, 0, 0.4f, {}},
        swell{Instrument::CymbalSwell, 0.18f, -0.3f, 0.45f, {}};
    // The call's timpani: the leap of a fifth that the horns make.
    add(timpani, melody("mp D2:1 A2:1 D2:2 | r:4 | Bb2:2 r:2 | C3:1 C3 C3 C3 |", 0));
    add(timpani, melody("p D2:1 A2:1 D2:2 | r:4 | Bb2:2 r:2 | A2:0.5 A2 A2 A2 A2 A2 A2 A2 |", 20 * bar));
    // On the move: a travelling snare, lighter under the trumpets.
    add(kick, repeatedHits("x.......x.......", 4, 20, 0.25));
    add(snare, repeatedHits("....x..g....x.g.", 4, 11, 0.25));
    add(snare, hits("....x...g.o.xoxo", 11 * bar, 0.25));
    add(snare, repeatedHits("....o.......o...", 12, 19, 0.25));
    add(snare, hits("....o...g.g.oooo", 19 * bar, 0.25));
    swell.notes.push_back({2 * bar, 2 * bar, 0, 0.7f});
    for (int b : {4, 12}) crash.notes.push_back({b * bar, 1, 0, 0.75f});
    for (Part* p : {&kick, &snare, &crash, &timpani, &swell}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song mapSong() {
    Score score{88, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addStrings(score, h);
    addBrass(score);
    addRhythm(score, h);
    return makeSong(MapSong, score, {{"the call", 0}, {"on the move", 4}, {"trumpets", 12}, {"the call again", 20}});
}
