// Song 12, the Simulator's store front: a street in daylight where anyone might step
// out of a doorway. A tense groove in C minor on a pulsing synthesiser bass with
// spiccato strings and horn stabs; a terse horn motif; a break on the Neapolitan D flat
// with trembling strings; and the motif again for trumpets, turning on G to the top.
#include <string>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 32;

std::vector<ChordSpan> harmony() {
    return changes(
        "Cm | % | Ab | G |"                              // pulse
        "Cm | Ab | Fm | G | Cm | Ab | Db | G |"          // groove
        "Cm | Ab | Fm | G | Cm | Eb/Bb | Ab | G7 |"      // motif
        "Db | % | Cm | G |"                              // break
        "Cm | Ab | Fm | G | Cm | Ab | Db | G",           // motif again
        0);
}

constexpr const char* motif = "C5:1.5 Eb5:0.5 D5:1 G4 | C5:1.5 Eb5:0.5 F5:1 Eb5 | F5:1 Ab5 G5 F5 | D5:2 B4:2 |";
constexpr const char* answer = "C5:1.5 Eb5:0.5 D5:1 G4 | Bb4:1.5 Eb5:0.5 G5:2 | Ab5:1.5 G5:0.5 F5:1 Eb5 | D5:2 F5:1 B4 |";

void addPulse(Score& score, const std::vector<ChordSpan>& h) {
    Part pulse{Instrument::PulseBass, 0.36f, 0, 0.03f, {}};
    add(pulse, bassFigure(within(h, 0, 20), "R . R R R . R R", 0.25, 36, 0.7f));
    // Through the break the bass holds C under the D flat, the rub the break is made of.
    add(pulse, melody("mp C2:0.25 r C2 C2 C2 r C2 C2 C2 r C2 C2 C2 r C2 C2 |", 20 * bar));
    add(pulse, melody("mp C2:0.25 r C2 C2 C2 r C2 C2 C2 r C2 C2 C2 r C2 C2 |", 21 * bar));
    add(pulse, bassFigure(within(h, 22, 32), "R . R R R . R R", 0.25, 36, 0.8f));
    score.parts.push_back(pulse);
    Part pad{Instrument::Pad, 0.2f, -0.3f, 0.45f, sustainedChords(h, 51, 67, 3, 0.55f)};
    shapeDynamics(pad.notes, 0, 4 * bar, 1.4f, 1.4f);  // alone with the bass at first
    score.parts.push_back(pad);
}

void addStrings(Score& score, const std::vector<ChordSpan>& h) {
    Part spiccato{Instrument::StringsShort, 0.26f, -0.4f, 0.35f, {}};
    std::vector<Note> entry = brokenChords(within(h, 0, 4), ". 0 . . . 0 . .", 0.5, 60, 0.45f);
    shapeDynamics(entry, 0, 4 * bar, 0.8f, 1.3f);
    add(spiccato, entry);
    add(spiccato, brokenChords(within(h, 4, 20), ". 0 . 1 . 0 . 2", 0.5, 60, 0.6f));
    add(spiccato, brokenChords(within(h, 24, 32), ". 0 . 1 . 0 . 2", 0.5, 60, 0.7f));
    score.parts.push_back(spiccato);
    Part tremolo{Instrument::StringsTremolo, 0.24f, 0.35f, 0.5f, {}};
    std::vector<Note> rise = sustainedChords(within(h, 20, 24), 56, 77, 4, 0.5f);
    shapeDynamics(rise, 20 * bar, 24 * bar, 0.6f, 1.4f);
    add(tremolo, rise);
    score.parts.push_back(tremolo);
}

void addBrass(Score& score, const std::vector<ChordSpan>& h) {
    Part stabs{Instrument::Horns, 0.36f, 0.25f, 0.35f, {}};
    add(stabs, chordStrokes(h, repeatedHits("x..x..x.........", 4, 12, 0.25), 55, 70, 3, 0.3));
    add(stabs, chordStrokes(h, repeatedHits("x..x..x.........", 24, 32, 0.25), 55, 70, 3, 0.3));
    score.parts.push_back(stabs);
    Part horns{Instrument::Horns, 0.5f, 0.05f, 0.4f, {}};
    add(horns, melody("mf " + std::string(motif) + answer, 12 * bar));
    score.parts.push_back(horns);
    Part trumpets{Instrument::Trumpets, 0.34f, -0.15f, 0.4f, {}};
    add(trumpets, melody("f " + std::string(motif) + motif, 24 * bar));
    score.parts.push_back(trumpets);
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.45f, 0, 0.05f, {}}, snare{Instrument::Snare, 0.3f, -0.15f, 0.2f, {}},
        toms{Instrument::Tom, 0.36f, 0.2f, 0.3f, {}}, crash{Instrument::Crash, 0.2f, 0.3f, 0.3f, {}},
        timpani{Instrument::Timpani, 0.4f, 0, 0.4f, {}}, swell{Instrument::CymbalSwell, 0.16f, -0.3f, 0.45f, {}};
    add(kick, repeatedHits("x.......x.......", 0, 4, 0.25));
    add(kick, repeatedHits("x.....x.x.....x.", 4, 20, 0.25));
    add(snare, repeatedHits("....x.......x...", 4, 20, 0.25));
    for (int b : {11, 19}) add(toms, hits("........o.o.xoxo", b * bar, 0.25, 43));
    add(timpani, hits("oooooooooooooooo | oooooooooooooooo | oooooooooooooooo | oooooooooooooooo |", 20 * bar, 0.25, 44));
    shapeDynamics(timpani.notes, 20 * bar, 24 * bar, 0.35f, 1.1f);
    swell.notes.push_back({22 * bar, 2 * bar, 0, 0.85f});
    add(kick, repeatedHits("x.....x.x.....x.", 24, 32, 0.25));
    add(snare, repeatedHits("....x.......x..g", 24, 31, 0.25));
    add(snare, hits("....x...x.x.xxxx", 31 * bar, 0.25));
    for (int b : {4, 12, 24}) crash.notes.push_back({b * bar, 1, 0, 0.8f});
    for (Part* p : {&kick, &snare, &toms, &crash, &timpani, &swell}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song storeFrontSong() {
    Score score{120, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addPulse(score, h);
    addStrings(score, h);
    addBrass(score, h);
    addDrums(score);
    return makeSong(StoreFrontSong, score, {{"pulse", 0}, {"groove", 4}, {"motif", 12}, {"break", 20}, {"motif again", 24}});
}
