// Song 14, the Simulator's warehouse: steel racks, crates and a loading bay. Heavy and
// mechanical in A minor, its rhythm the three-three-two of machinery: struck steel and
// drums under a low brass ostinato, bowed strings filling the space between the
// crates, and a horn tune over the whole works, turning on E back to the machines.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 24;

std::vector<ChordSpan> harmony() {
    return changes(
        "Am | % | F | E | Am | % | Bb | E |"       // machinery
        "Am | F | Dm | E | Am | F | Bb | E7 |"     // crates
        "Am | G | F | E | Am | G | Bb | E",        // the works
        0);
}

void addMachinery(Score& score) {
    Part steel{Instrument::Anvil, 0.16f, -0.45f, 0.45f, {}};
    add(steel, repeatedHits("x..o..o.x..o..o.", 0, 24, 0.25, 4, 57));
    add(steel, repeatedHits("............o...", 0, 24, 0.25, 4, 64));
    score.parts.push_back(steel);
    Part drum{Instrument::BassDrum, 0.32f, 0, 0.25f, repeatedHits("x..o..o.", 0, 24, 0.5)};
    score.parts.push_back(drum);
    Part toms{Instrument::Tom, 0.34f, 0.3f, 0.3f, {}};
    add(toms, repeatedHits("........ | ....o.oo |", 0, 16, 0.5, 4, 45));
    add(toms, repeatedHits("..o..o.. | o.o.o.oo |", 16, 24, 0.5, 4, 41));
    score.parts.push_back(toms);
    Part snare{Instrument::Snare, 0.28f, -0.1f, 0.25f, {}};
    add(snare, repeatedHits("....x.......x...", 8, 24, 0.25));
    score.parts.push_back(snare);
    Part crash{Instrument::Crash, 0.18f, 0.3f, 0.35f, {{8 * bar, 1, 0, 0.7f}, {16 * bar, 1, 0, 0.85f}}};
    score.parts.push_back(crash);
}

void addOstinato(Score& score, const std::vector<ChordSpan>& h) {
    Part low{Instrument::Horns, 0.4f, 0.15f, 0.3f, bassFigure(h, "R R 3 R 5 R 8 5", 0.5, 45, 0.75f)};
    for (Note& n : low.notes) n.beats *= 0.4;  // short, hard strokes
    score.parts.push_back(low);
    Part pad{Instrument::Pad, 0.18f, -0.2f, 0.45f, sustainedChords(within(h, 0, 8), 52, 67, 3, 0.55f)};
    score.parts.push_back(pad);
}

void addStringsAndHorns(Score& score, const std::vector<ChordSpan>& h) {
    Part strings{Instrument::Strings, 0.22f, -0.35f, 0.5f, sustainedChords(within(h, 8, 24), 55, 74, 3, 0.6f)};
    score.parts.push_back(strings);
    Part spiccato{Instrument::StringsShort, 0.22f, 0.4f, 0.35f, brokenChords(within(h, 8, 24), "0 1 2 1", 0.25, 57, 0.5f)};
    score.parts.push_back(spiccato);
    Part cellos{Instrument::Strings, 0.22f, 0.35f, 0.45f, {}};
    add(cellos, melody("mf A3:2 C4:2 | F3:2 A3:2 | D4:2 F4:2 | E4:2 G#3:2 | A3:2 E4:2 | F4:2 C4:2 | D4:2 Bb3:2 | B3:2 G#3:2 |",
                       8 * bar));
    score.parts.push_back(cellos);
    Part horns{Instrument::Horns, 0.5f, 0.05f, 0.42f, {}};
    add(horns, melody("f A4:1.5 C5:0.5 B4:1 E4 | D5:1.5 B4:0.5 G4:2 | C5:1 A4 F5 E5 | E5:2 G#4:2 |"
                      "A4:1.5 C5:0.5 E5:1 A5 | G5:1.5 F5:0.5 D5:2 | F5:1 D5 Bb4:2 | B4:2 G#4:2 |",
                      16 * bar));
    score.parts.push_back(horns);
}

}  // namespace

Song warehouseSong() {
    Score score{100, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addMachinery(score);
    addOstinato(score, h);
    addStringsAndHorns(score, h);
    return makeSong(WarehouseSong, score, {{"machinery", 0}, {"crates", 8}, {"the works", 16}});
}
