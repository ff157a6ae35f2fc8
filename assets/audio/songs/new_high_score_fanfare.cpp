// Song 9, the new-high-score fanfare: the title's D minor turned to a triumphant D
// major, played until the player clicks. A trumpet fanfare over snare and timpani, a
// march for the brass, a singing trio in G for horns and strings, and a drum roll that
// climbs back into the fanfare.
#include <string>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 20;

std::vector<ChordSpan> harmony() {
    return changes(
        "D | G/D:2 D:2 | D | A:2 A7:2 |"                     // fanfare
        "D | A/C# | Bm | F#m | G | D/F# | Em:2 A:2 | D:2 D7:2 |"  // march
        "G | D/F# | Em | C | Am7:2 D:2 | G:2 A:2 |"            // trio
        "Bm:2 G:2 | A:2 A7:2",                                 // the climb back
        0);
}

constexpr const char* fanfare = "A4:0.5 D5:0.25 F#5 A5:2 F#5:0.5 A5 | B5:1 A5:0.5 G5 F#5:1 D5 |"
                                "A4:0.5 D5:0.25 F#5 A5:1 D6:2 | C#6:1 B5:0.5 A5 E5:1 G5 |";
constexpr const char* march = "F#5:1.5 E5:0.5 D5:1 A4 | E5:1.5 D5:0.5 C#5:1 A4 | D5:1 F#5 B5:2 | A5:1.5 G5:0.5 F#5:2 |"
                              "G5:1 B4 D5 G5 | F#5:1.5 E5:0.5 D5:1 F#5 | E5:1 G5 A5 C#5 | D5:2 r:1 C5:1 |";
constexpr const char* trio = "B4:1.5 D5:0.5 G5:2 | F#5:1.5 E5:0.5 D5:2 | E5:1 G5 B4:2 | C5:1.5 E5:0.5 G5:2 |"
                             "E5:1 C5 D5 F#5 | G5:2 E5:2 |";
constexpr const char* climb = "F#5:1 D5 B4 D5 | E5:1 C#5 A4 G5 |";

void addBrass(Score& score) {
    Part trumpets{Instrument::Trumpets, 0.42f, -0.15f, 0.42f, {}};
    add(trumpets, melody("ff " + std::string(fanfare) + march, 0));
    add(trumpets, melody("f " + std::string(climb), 18 * bar));
    score.parts.push_back(trumpets);
    Part horns{Instrument::Horns, 0.5f, 0.15f, 0.42f, {}};
    // The horns answer the fanfare with its chords, then march an octave under the trumpets.
    add(horns, melody("f D4:2 F#4:2 | G4:2 F#4:2 | D4:2 A4:2 | A4:2 G4:2 |", 0));
    add(horns, copied(melody("f " + std::string(march), 4 * bar), 4 * bar, 12 * bar, 0, -12));
    add(horns, melody("mf " + std::string(trio), 12 * bar));
    add(horns, melody("f D4:2 D4:2 | C#4:2 C#4:2 |", 18 * bar));
    score.parts.push_back(horns);
}

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part pad{Instrument::Strings, 0.24f, -0.4f, 0.5f, sustainedChords(h, 57, 76, 3, 0.7f)};
    score.parts.push_back(pad);
    Part spiccato{Instrument::StringsShort, 0.24f, 0.35f, 0.35f, brokenChords(within(h, 4, 12), "0 1 2 1", 0.5, 62, 0.6f)};
    score.parts.push_back(spiccato);
    Part violins{Instrument::Strings, 0.26f, -0.2f, 0.55f, melody("mf " + std::string(trio), 12 * bar)};
    score.parts.push_back(violins);
    Part bass{Instrument::Bass, 0.48f, 0, 0.05f, {}};
    add(bass, bassFigure(within(h, 0, 12), "R - 5 - 8 - 5 -", 0.5, 33, 0.85f));
    add(bass, bassFigure(within(h, 12, 18), "R - - - 5 - - -", 0.5, 33, 0.7f));
    add(bass, bassFigure(within(h, 18, 20), "R - 5 - R - 5 -", 0.5, 33, 0.85f));
    score.parts.push_back(bass);
    Part glockenspiel{Instrument::Bell, 0.1f, 0.45f, 0.6f, melody("mf " + std::string(fanfare), 0)};
    score.parts.push_back(glockenspiel);
}

void addPercussion(Score& score) {
    Part kick{Instrument::Kick, 0.42f, 0, 0.06f, {}}, snare{Instrument::Snare, 0.34f, -0.1f, 0.25f, {}},
        crash{Instrument::Crash, 0.24f, 0.3f, 0.35f, {}}, timpani{Instrument::Timpani, 0.45f, 0, 0.4f, {}},
        swell{Instrument::CymbalSwell, 0.18f, -0.3f, 0.45f, {}};
    // The fanfare: timpani under the trumpets' call, the snare's ruffs.
    add(timpani, melody("f D2:0.5 D2:0.25 D2 A2:2 D2:1 | G2:2 D2:2 | D2:0.5 D2:0.25 D2 A2:1 D2:2 | A2:2 A2:1 A2 |", 0));
    add(snare, hits("xoox.........oox | x.......x.......| xoox.........oox | x.......x.x.xoxo |", 0, 0.25));
    add(kick, repeatedHits("x.......x.......", 0, 4, 0.25));
    // The march: kick on the beat, snare on the back beat with a ghost before.
    add(kick, repeatedHits("x...o...x...o...", 4, 12, 0.25));
    add(snare, repeatedHits("....x......g.x..", 4, 11, 0.25));
    add(snare, hits("....x...xoxoxoxo", 11 * bar, 0.25));
    // The trio: a soft tread, then the long roll climbing back.
    add(kick, repeatedHits("o.......o.......", 12, 18, 0.25));
    add(snare, repeatedHits("........g.......", 12, 18, 0.25));
    std::vector<Note> roll = hits("oooooooooooooooo | oooooooooooooooo |", 18 * bar, 0.25);
    shapeDynamics(roll, 18 * bar, 20 * bar, 0.6f, 1.6f);
    add(snare, roll);
    std::vector<Note> timpaniRoll = hits("oooooooooooooooo | oooooooooooooooo |", 18 * bar, 0.25, 45);
    shapeDynamics(timpaniRoll, 18 * bar, 20 * bar, 0.5f, 1.4f);
    add(timpani, timpaniRoll);
    swell.notes.push_back({18 * bar, 2 * bar, 0, 0.9f});
    for (int b : {0, 4, 8}) crash.notes.push_back({b * bar, 1, 0, b == 0 ? 1.0f : 0.8f});
    crash.notes.push_back({12 * bar, 1, 0, 0.5f});
    for (Part* p : {&kick, &snare, &crash, &timpani, &swell}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song newHighScoreFanfare() {
    Score score{116, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addBrass(score);
    addStrings(score, h);
    addPercussion(score);
    return makeSong(FanfareSong, score, {{"fanfare", 0}, {"march", 4}, {"trio", 12}, {"the climb back", 18}});
}
