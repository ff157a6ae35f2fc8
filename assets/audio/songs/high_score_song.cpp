// Song 6, the high-score table: a proud, reflective slow piece in F, the title's key
// brightened to its relative major: a piano alone, a horn singing over guitar and
// strings, the strings swelling to the top of the piece, and a quiet close on C that
// leads back to the piano's F.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 20;

// The sections last 4, 8, 4 and 4 bars. Patterns start again on each chord, so the two-beat chords
// such as Bb:2 C:2 play only the first four words of an eight-step figure.
std::vector<ChordSpan> harmony() {
    return changes(
        "F | C/E | Dm | Bb:2 C:2 |"                         // piano
        "F | Am/E | Dm | Bb | Gm | C | F/A | Bb:2 C:2 |"    // horn
        "Dm | Bb | F/C | C |"                               // swell
        "Bb | F/A | Gm7 | C:2 C7:2",                        // close
        0);
}

void addPiano(Score& score, const std::vector<ChordSpan>& h) {
    Part piano{Instrument::Piano, 0.56f, 0.15f, 0.45f, {}};
    add(piano, melody("mp C5:1.5 A4:0.5 F4:2 | G4:1.5 E4:0.5 C5:2 | A4:1.5 F4:0.5 D5:2 | D5:2 E5:2 |", 0));
    add(piano, melody("mp D5:2 C5:1 Bb4 | A4:2 C5:2 | Bb4:1 A4 G4:2 | G4:2 Bb4:2 |", 16 * bar));
    // On F the eight steps are 41, 48, 53, 57, 53, 48, 45, 48. Each rings three steps, 1.5 beats,
    // so neighbouring notes overlap as if pedalled.
    std::vector<Note> left = brokenChords(h, "0 2 3 4 3 2 1 2", 0.5, 41, 0.45f, 3);
    // Equal ends give a flat scaling rather than a slope. The shaping has to come before `add`,
    // which copies the notes into the part.
    shapeDynamics(left, 4 * bar, 12 * bar, 0.65f, 0.65f);   // the guitar takes over the motion
    shapeDynamics(left, 12 * bar, 16 * bar, 0.9f, 1.2f);
    add(piano, left);
    score.parts.push_back(piano);
}

void addHornAndStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part horn{Instrument::Horns, 0.5f, 0.05f, 0.45f, {}};
    add(horn, melody("mf A4:1 C5 F5:2 | E5:1.5 D5:0.5 C5:2 | D5:1 E5 F5:2 | F5:1.5 E5:0.5 D5:2 |"
                     "Bb4:1.5 A4:0.5 G4:1 Bb4 | C5:3 G4:1 | A4:1 C5 F5:1.5 E5:0.5 | D5:2 E5:2 |",
                     4 * bar));
    add(horn, melody("mp A4:4 | F4:4 | F4:4 | E4:4 |", 12 * bar));
    score.parts.push_back(horn);

    // Voiced in one call from bar 4 to the end, so the chords stay close across the section
    // borders; the loudness of each section is then set on the finished notes.
    Part pad{Instrument::Strings, 0.22f, -0.35f, 0.5f, sustainedChords(within(h, 4, 20), 53, 72, 3, 0.55f)};
    // Rises from 0.66 towards 0.825, still below the cap of 1. The range excludes its end, so the
    // chord at bar 16 is scaled only by the next line.
    shapeDynamics(pad.notes, 12 * bar, 16 * bar, 1.2f, 1.5f);
    shapeDynamics(pad.notes, 16 * bar, 20 * bar, 0.9f, 0.7f);
    score.parts.push_back(pad);
    Part violins{Instrument::Strings, 0.3f, -0.2f, 0.55f, {}};
    std::vector<Note> swell = melody("mf F5:2 A5:2 | Bb5:3 A5:0.5 G5 | A5:2 F5:1 C5 | E5:2 G5:2 |", 12 * bar);
    shapeDynamics(swell, 12 * bar, 16 * bar, 0.85f, 1.2f);
    add(violins, swell);
    score.parts.push_back(violins);
    Part cellos{Instrument::Strings, 0.2f, 0.4f, 0.45f, {}};
    // This line follows the bass of every chord from bar 4 on, E2 under Am/E and A2 under F/A for
    // instance. No separate bass part plays here, so a change to the harmony has to be made here
    // as well.
    add(cellos, melody("p F2:4 | E2:4 | D2:4 | Bb2:4 | G2:4 | C3:4 | A2:4 | Bb2:2 C3:2 |"
                       "mf D3:4 | Bb2:4 | C3:4 | C3:4 | p Bb2:4 | A2:4 | G2:4 | C3:4 |",
                       4 * bar));
    score.parts.push_back(cellos);

    // Covers just the horn section, where the piano's left hand is turned down. Each note rings
    // two steps, one beat.
    Part guitar{Instrument::Guitar, 0.36f, 0.5f, 0.35f, brokenChords(within(h, 4, 12), "0 1 2 3 4 3 2 1", 0.5, 48, 0.5f, 2)};
    score.parts.push_back(guitar);
}

void addPercussion(Score& score) {
    // Bar 13 is silent; the repeated C3 in bar 15, a half note and four eighths, drives into the
    // close.
    Part timpani{Instrument::Timpani, 0.38f, 0, 0.45f, melody("p D2:4 | r:4 | C3:4 | C3:2 C3:0.5 C3 C3 C3 |", 12 * bar)};
    // Runs from beat 40 to 48, where the crash below lands with the start of the swell section.
    Part swell{Instrument::CymbalSwell, 0.16f, -0.3f, 0.5f, {{10 * bar, 2 * bar, 0, 0.7f}}};
    Part crash{Instrument::Crash, 0.14f, 0.3f, 0.45f, {{12 * bar, 1, 0, 0.6f}}};
    for (Part* p : {&timpani, &swell, &crash}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song highScoreSong() {
    Score score{72, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addPiano(score, h);
    addHornAndStrings(score, h);
    addPercussion(score);
    return makeSong(HighScoreSong, score, {{"piano", 0}, {"horn", 4}, {"swell", 12}, {"close", 16}});
}
