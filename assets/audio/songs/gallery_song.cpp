// Song 11, the picture gallery: turning the pages of an album, gentle and a little
// wistful. D minor round the circle of fifths: fingerpicked guitar alone, a piano
// tune, the strings singing a second tune over the guitar, and the guitar again on A
// leading back to the top. No drums.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 22;

std::vector<ChordSpan> harmony() {
    return changes(
        "Dm | Bbmaj7 | Gm7 | A7sus4:2 A7:2 |"                                 // guitar
        "Dm | Gm7 | C | Fmaj7 | Bbmaj7 | Em7b5 | A7 | Dm |"                    // piano
        "Bbmaj7 | C | Am7 | Dm | Gm7 | C | Fmaj7:2 Bb:2 | Em7b5:2 A7:2 |"      // strings
        "Dm | A7sus4:2 A7:2",                                                  // guitar again
        0);
}

void addGuitar(Score& score, const std::vector<ChordSpan>& h) {
    Part guitar{Instrument::Guitar, 0.46f, 0.4f, 0.4f, {}};
    // The thumb on the bass strings, the fingers on the top three.
    add(guitar, bassFigure(h, "R - - - 5 - - -", 0.5, 40, 0.6f));
    std::vector<Note> fingers = brokenChords(h, ". 1 2 3 . 1 2 1", 0.5, 52, 0.45f, 3);
    shapeDynamics(fingers, 4 * bar, 12 * bar, 0.8f, 0.8f);  // under the piano
    add(guitar, fingers);
    score.parts.push_back(guitar);
}

void addPiano(Score& score, const std::vector<ChordSpan>& h) {
    Part piano{Instrument::Piano, 0.5f, 0.1f, 0.45f, {}};
    add(piano, melody("mf A4:1 D5 E5 F5 | F5:1.5 E5:0.5 D5:2 | G4:1 C5 E5 G5 | F5:3 E5:1 |"
                      "D5:1 F5 A5:1.5 G5:0.5 | G5:1 E5 Bb4:2 | C#5:1 E5 G5 F5 | D5:3 r:1 |",
                      4 * bar));
    // Under the strings it plays the chords, softly.
    add(piano, sustainedChords(within(h, 12, 20), 53, 67, 3, 0.3f));
    add(piano, melody("mp D5:4 | E5:2 C#5:2 |", 20 * bar));
    score.parts.push_back(piano);
}

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part pad{Instrument::Strings, 0.16f, -0.35f, 0.55f, sustainedChords(within(h, 4, 22), 55, 72, 3, 0.5f)};
    score.parts.push_back(pad);
    Part violins{Instrument::Strings, 0.28f, -0.2f, 0.55f, {}};
    std::vector<Note> tune = melody("mf F5:2 D5:1 A5 | G5:2 E5:1 C5 | E5:1.5 G5:0.5 C6:2 | A5:4 |"
                                    "Bb5:1.5 A5:0.5 G5:1 F5 | E5:2 G5:2 | A5:2 F5:2 | G5:2 E5:1 C#5 |",
                                    12 * bar);
    shapeDynamics(tune, 12 * bar, 16 * bar, 0.85f, 1.05f);
    add(violins, tune);
    score.parts.push_back(violins);
    Part bass{Instrument::Bass, 0.38f, 0, 0.08f, bassFigure(within(h, 4, 20), "R - - - 5 - - -", 0.5, 33, 0.6f)};
    score.parts.push_back(bass);
    Part swell{Instrument::CymbalSwell, 0.12f, 0.3f, 0.6f, {{10 * bar, 2 * bar, 0, 0.6f}}};
    score.parts.push_back(swell);
}

}  // namespace

Song gallerySong() {
    Score score{80, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addGuitar(score, h);
    addPiano(score, h);
    addStrings(score, h);
    return makeSong(GallerySong, score, {{"guitar", 0}, {"piano", 4}, {"strings", 12}, {"guitar again", 20}});
}
