// Song 4, the weapon information screen: a curious, precise piece for looking over a
// firearm, in D minor with major sevenths: a spiccato ostinato over a pulsing bass,
// an inspecting tune on piano and glockenspiel, and the tune again for horns and
// strings with the drums, turning on A back to the ostinato.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

// Beats in a bar. The note, chord and hit calls below take their start in beats, so a bar number
// is multiplied by this first, while the bar ranges given to within and repeatedHits stay in bars.
constexpr double bar = 4;
constexpr int bars = 24;

std::vector<ChordSpan> harmony() {
    // Each row holds eight bars, matching the sections at bars 0, 8 and 16. "Asus4:2 A:2" splits
    // one bar into two halves of two beats, so it still counts as a single bar.
    return changes(
        "Dm | Bbmaj7 | Dm | Bbmaj7 | Gm7 | Bbmaj7 | Gm7 | Asus4:2 A:2 |"  // ostinato
        "Dm | C | Bb | A | Dm | C | Bbmaj7 | Asus4:2 A:2 |"                // the tune
        "Dm | C | Bb | A | Dm | C | Bbmaj7 | Asus4:2 A:2",                 // the tune again
        0);
}

// Eight bars with no dynamic mark of their own, so each user puts one in front, such as "mf " or
// "f ". A change here reaches the piano, glockenspiel, horns and violins together.
constexpr const char* tune = "D5:0.5 E5 F5:1 A5 G5:0.5 F5 | E5:1.5 C5:0.5 G4:2 | D5:0.5 E5 F5:1 Bb5 A5:0.5 G5 |"
                             "E5:1.5 C#5:0.5 A4:2 | D5:0.5 E5 F5:1 A5 D6 | C6:1 G5 E5 C5 | D5:1 F5 A5:2 |"
                             "D5:1 E5 C#5:2 |";

void addOstinato(Score& score, const std::vector<ChordSpan>& h) {
    Part spiccato{Instrument::StringsShort, 0.3f, -0.35f, 0.35f, {}};
    // Eight steps of a quarter beat last two beats, so the figure fits exactly into each half of
    // the split Asus4 and A bar.
    std::vector<Note> figure = brokenChords(h, "0 1 2 1 3 1 2 1", 0.25, 62, 0.55f);
    shapeDynamics(figure, 0, 8 * bar, 1.1f, 1.35f);
    shapeDynamics(figure, 8 * bar, 16 * bar, 0.75f, 0.75f);  // under the piano
    add(spiccato, figure);
    score.parts.push_back(spiccato);
    Part pad{Instrument::Strings, 0.2f, 0.35f, 0.5f, sustainedChords(h, 53, 69, 3, 0.55f)};
    shapeDynamics(pad.notes, 0, 8 * bar, 1.25f, 1.25f);
    shapeDynamics(pad.notes, 16 * bar, 24 * bar, 1.3f, 1.3f);
    score.parts.push_back(pad);
    Part pulse{Instrument::PulseBass, 0.34f, 0, 0.04f, {}};
    // The two ranges meet at bar 16 without overlapping, so no bar gets both bass figures.
    add(pulse, bassFigure(within(h, 0, 16), "R . R R . R R .", 0.5, 33, 0.7f));
    add(pulse, bassFigure(within(h, 16, 24), "R R R R R R R ^", 0.5, 33, 0.8f));
    score.parts.push_back(pulse);
}

void addTune(Score& score) {
    Part piano{Instrument::Piano, 0.45f, 0.2f, 0.4f, melody("mf " + std::string(tune), 8 * bar)};
    add(piano, melody("mp D3:4 | C3:4 | Bb2:4 | A2:4 | D3:4 | C3:4 | Bb2:4 | A2:4 |", 8 * bar));
    score.parts.push_back(piano);
    Part glockenspiel{Instrument::Bell, 0.12f, 0.5f, 0.55f, melody("mp " + std::string(tune), 8 * bar)};
    score.parts.push_back(glockenspiel);
    Part horns{Instrument::Horns, 0.5f, 0.1f, 0.4f, {}};
    // The horns take the tune twelve semitones down, an octave under the violins, who enter on the
    // same beat.
    add(horns, copied(melody("f " + std::string(tune), 16 * bar), 16 * bar, 24 * bar, 0, -12));
    score.parts.push_back(horns);
    Part violins{Instrument::Strings, 0.22f, -0.2f, 0.5f, melody("mf " + std::string(tune), 16 * bar)};
    score.parts.push_back(violins);
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.42f, 0, 0.05f, {}}, snare{Instrument::Snare, 0.28f, -0.15f, 0.2f, {}},
        toms{Instrument::Tom, 0.35f, 0.25f, 0.3f, {}}, crash{Instrument::Crash, 0.2f, 0.3f, 0.3f, {}},
        swell{Instrument::CymbalSwell, 0.16f, -0.3f, 0.4f, {}};
    add(kick, repeatedHits("x.......x.x.....", 0, 16, 0.25));
    add(toms, repeatedHits("................ | ............o.o. |", 0, 16, 0.25, 4, 45));
    add(snare, repeatedHits("........o.......", 8, 16, 0.25));
    // Starts at beat 56 and lasts eight beats, so it ends at beat 64, right where the crash opens
    // the last section.
    swell.notes.push_back({14 * bar, 2 * bar, 0, 0.75f});
    add(kick, repeatedHits("x.....x.x.......", 16, 24, 0.25));
    // Stops a bar early because bar 23 has its own strokes below: one back beat, then the toms
    // from the third beat on.
    add(snare, repeatedHits("....x.......x..g", 16, 23, 0.25));
    add(toms, hits("........o.o.oooo", 23 * bar, 0.25, 41));
    add(snare, hits("....x...........", 23 * bar, 0.25));
    crash.notes.push_back({16 * bar, 1, 0, 0.85f});
    crash.notes.push_back({20 * bar, 1, 0, 0.6f});
    for (Part* p : {&kick, &snare, &toms, &crash, &swell}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song weaponInformationSong() {
    Score score{104, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addOstinato(score, h);
    addTune(score);
    addDrums(score);
    return makeSong(WeaponInfoSong, score, {{"ostinato", 0}, {"the tune", 8}, {"the tune again", 16}});
}
