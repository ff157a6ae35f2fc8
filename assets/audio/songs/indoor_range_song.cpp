// Song 1, the Indoor range: a steady, concentrated groove in D minor with a Dorian lift
// (G over D), made to sit under the firing line for as long as the player shoots:
// a muted-guitar groove, a horn tune with the band, a short break for piano and
// strings, and the groove again with a string line, turning on A back to the top.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 24;

std::vector<ChordSpan> harmony() {
    return changes(
        "Dm7 | G/D | Dm7 | G/D | Bb | C | Dm | Asus4:2 A:2 |"  // groove
        "Dm | Bb | F | C | Gm | Bb | Asus4 | A |"              // horn tune
        "Bbmaj7 | C | Am7 | Asus4:2 A7:2 |"                    // break
        "Dm7 | G/D | Bb:2 C:2 | A",                            // groove again
        0);
}

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part pad{Instrument::Strings, 0.22f, -0.4f, 0.5f, sustainedChords(h, 55, 74, 3, 0.6f)};
    shapeDynamics(pad.notes, 8 * bar, 16 * bar, 1.2f, 1.2f);
    shapeDynamics(pad.notes, 16 * bar, 20 * bar, 1.3f, 1.3f);
    score.parts.push_back(pad);
    Part line{Instrument::Strings, 0.24f, -0.2f, 0.5f, {}};
    add(line, melody("mf A5:4 | G5:4 | E5:2 A5:2 | G5:2 E5:2 |", 16 * bar));
    add(line, melody("mf F5:2 E5:1 D5 | D5:2 B4:2 | D5:2 E5:2 | C#5:4 |", 20 * bar));
    score.parts.push_back(line);
}

void addGuitarAndBass(Score& score, const std::vector<ChordSpan>& h) {
    Part guitar{Instrument::Guitar, 0.5f, 0.45f, 0.25f, {}};
    // Muted eighths in the groove, ringing broken chords under the tune.
    add(guitar, brokenChords(within(h, 0, 8), "0 0 1 0 2 0 1 0", 0.5, 50, 0.65f, 0.45));
    add(guitar, brokenChords(within(h, 8, 16), "0 1 2 3 4 3 2 1", 0.5, 50, 0.6f, 2));
    add(guitar, brokenChords(within(h, 20, 24), "0 0 1 0 2 0 1 0", 0.5, 50, 0.7f, 0.45));
    score.parts.push_back(guitar);

    Part bass{Instrument::Bass, 0.5f, 0, 0.05f, {}};
    add(bass, bassFigure(within(h, 0, 8), "R - . R . R 5 8", 0.5, 36, 0.75f));
    add(bass, bassFigure(within(h, 8, 16), "R R 5 R 8 R 5 ^", 0.5, 33, 0.85f));
    add(bass, bassFigure(within(h, 16, 20), "R - - - - - 5 -", 0.5, 33, 0.6f));
    add(bass, bassFigure(within(h, 20, 24), "R - . R . R 5 8", 0.5, 36, 0.8f));
    score.parts.push_back(bass);
}

void addTuneAndBreak(Score& score) {
    Part horns{Instrument::Horns, 0.5f, 0.1f, 0.38f, {}};
    add(horns, melody("mf r:0.5 A4:0.5 D5:1 E5:0.5 F5:1.5 | F5:1 E5:0.5 D5:0.5 Bb4:2 | C5:1.5 A4:0.5 C5:1 F5 |"
                      "E5:3 D5:0.5 C5 | r:0.5 Bb4 D5:1 G5 F5 | F5:1.5 D5:0.5 Bb4:2 | D5:1.5 E5:0.5 D5:1 A4 | C#5:3 r:1 |",
                      8 * bar));
    score.parts.push_back(horns);
    Part piano{Instrument::Piano, 0.42f, 0.25f, 0.4f, {}};
    add(piano, melody("mp D5:1 F5 A5:2 | G5:1 E5 C5:2 | C5:1 E5 G5 A5 | A5:2 G5:2 |", 16 * bar));
    add(piano, melody("p Bb3:4 | C4:4 | A3:4 | A3:4 |", 16 * bar));
    add(piano, melody("p F4:4 | E4:4 | E4:4 | E4:2 C#4:2 |", 16 * bar));
    score.parts.push_back(piano);
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.45f, 0, 0.05f, {}}, snare{Instrument::Snare, 0.3f, -0.15f, 0.2f, {}},
        crash{Instrument::Crash, 0.2f, 0.3f, 0.3f, {}}, swell{Instrument::CymbalSwell, 0.18f, -0.3f, 0.4f, {}},
        timpani{Instrument::Timpani, 0.4f, 0, 0.35f, {}};
    // The groove: a low kick and a snare kept under the guitar.
    add(kick, repeatedHits("o.....o.o.......", 0, 8, 0.25));
    add(snare, repeatedHits("....o......g.o..", 0, 8, 0.25));
    // The tune: the full back beat, a fill into the break.
    add(kick, repeatedHits("x.....x.x...o...", 8, 15, 0.25));
    add(snare, repeatedHits("....x......g.x.g", 8, 15, 0.25));
    add(kick, hits("x.....x.x.......", 15 * bar, 0.25));
    add(snare, hits("....x...gogoxoxX", 15 * bar, 0.25));
    crash.notes.push_back({8 * bar, 1, 0, 0.8f});
    // The break: timpani on the roots, the cymbal rising into the groove.
    add(timpani, melody("p Bb2:4 | C3:4 | A2:4 | A2:2 A2:1 A2:1 |", 16 * bar));
    swell.notes.push_back({18 * bar, 2 * bar, 0, 0.8f});
    add(kick, repeatedHits("x.....x.x.......", 20, 24, 0.25));
    add(snare, repeatedHits("....x......g.x..", 20, 23, 0.25));
    add(snare, hits("....x...x.x.xooo", 23 * bar, 0.25));
    crash.notes.push_back({20 * bar, 1, 0, 0.7f});
    for (Part* p : {&kick, &snare, &crash, &swell, &timpani}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song indoorRangeSong() {
    Score score{96, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addStrings(score, h);
    addGuitarAndBass(score, h);
    addTuneAndBreak(score);
    addDrums(score);
    return makeSong(IndoorSong, score, {{"groove", 0}, {"horn tune", 8}, {"break", 16}, {"groove again", 20}});
}
