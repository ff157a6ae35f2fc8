// Song 16, the Simulator's airplane cabin: rows of seats, no way out, and every shot
// must count. G minor over the engines' drone: the cabin's hum with a slow heartbeat,
// unrest as the heart and a pulsing bass quicken, a confrontation with the horns on
// the Neapolitan A flat, and a descent that settles back onto the hum.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 28;

std::vector<ChordSpan> harmony() {
    return changes(
        "Gm | % | Eb | % | Cm | % | D | % |"         // hum
        "Gm | Eb | Cm | D | Gm | Bb | Eb | D7 |"     // unrest
        "Gm | F | Eb | D | Gm | F | Ab | D |"        // confrontation
        "Eb | Cm | D | D7",                         // descent
        0);
}

void addEngines(Score& score, const std::vector<ChordSpan>& h) {
    // Two engines a hair apart: a held G and D that beat slowly against each other.
    Part drone{Instrument::Pad, 0.26f, 0, 0.4f, {}};
    for (int b = 0; b < bars; b += 4) {
        add(drone, melody("mp G2:16~ |", b * bar));
        add(drone, melody("p D3:16~ |", b * bar));
    }
    score.parts.push_back(drone);
    Part tremolo{Instrument::StringsTremolo, 0.22f, -0.35f, 0.5f, {}};
    std::vector<Note> hum = sustainedChords(within(h, 0, 8), 55, 74, 3, 0.6f);
    shapeDynamics(hum, 0, 8 * bar, 0.7f, 1.2f);
    add(tremolo, hum);
    add(tremolo, sustainedChords(within(h, 16, 28), 55, 77, 4, 0.55f));
    score.parts.push_back(tremolo);
}

void addUnrest(Score& score, const std::vector<ChordSpan>& h) {
    Part pulse{Instrument::PulseBass, 0.36f, 0, 0.04f, bassFigure(within(h, 8, 24), "R R R R R R R ^", 0.5, 31, 0.85f)};
    score.parts.push_back(pulse);
    Part spiccato{Instrument::StringsShort, 0.32f, 0.4f, 0.35f, {}};
    std::vector<Note> figure = brokenChords(within(h, 8, 16), "0 1 0 2 0 1 0 3", 0.5, 55, 0.7f);
    shapeDynamics(figure, 8 * bar, 16 * bar, 0.8f, 1.3f);
    add(spiccato, figure);
    score.parts.push_back(spiccato);
    Part piano{Instrument::Piano, 0.5f, 0.2f, 0.5f, {}};
    add(piano, melody("mp G2:4 | Eb2:4 | C2:4 | D2:4 | G2:4 | Bb2:4 | Eb2:4 | D2:4 |", 8 * bar));
    score.parts.push_back(piano);
}

void addConfrontation(Score& score, const std::vector<ChordSpan>& h) {
    Part horns{Instrument::Horns, 0.52f, 0.05f, 0.42f, {}};
    add(horns, melody("f G4:1.5 Bb4:0.5 D5:2 | C5:1.5 A4:0.5 F4:2 | G4:1 Bb4 Eb5:1.5 D5:0.5 | D5:2 F#4:2 |"
                      "G4:1.5 Bb4:0.5 D5:1 G5 | F5:1.5 Eb5:0.5 C5:2 | Eb5:1 C5 Ab4:2 | A4:2 F#4:2 |",
                      16 * bar));
    // The descent: the horns hold the last chords, falling away.
    std::vector<Note> fall = melody("mf G4:4 | Eb4:4 | D4:4 | C4:4 |", 24 * bar);
    shapeDynamics(fall, 24 * bar, 28 * bar, 1.0f, 0.6f);
    add(horns, fall);
    score.parts.push_back(horns);
    Part stabs{Instrument::Trumpets, 0.26f, -0.2f, 0.35f, {}};
    add(stabs, chordStrokes(h, repeatedHits("x.....x.....x...", 16, 24, 0.25), 58, 72, 3, 0.35));
    score.parts.push_back(stabs);
}

void addPercussion(Score& score) {
    Part heart{Instrument::Kick, 0.36f, 0, 0.06f, {}};
    add(heart, repeatedHits("x..o............", 0, 8, 0.25));
    add(heart, repeatedHits("x..o....x..o....", 8, 16, 0.25));
    add(heart, repeatedHits("x..ox..ox..ox..o", 16, 24, 0.25));
    add(heart, repeatedHits("o..g....o..g....", 24, 28, 0.25));
    score.parts.push_back(heart);
    Part snare{Instrument::Snare, 0.28f, -0.1f, 0.25f, repeatedHits("....x.......x...", 16, 24, 0.25)};
    score.parts.push_back(snare);
    Part timpani{Instrument::Timpani, 0.42f, 0, 0.45f, {}};
    std::vector<Note> roll = hits("oooooooooooooooo | oooooooooooooooo |", 14 * bar, 0.25, 43);
    shapeDynamics(roll, 14 * bar, 16 * bar, 0.4f, 1.1f);
    add(timpani, roll);
    add(timpani, melody("p G2:4 | C3:4 | D2:4 | D2:1 D2 D2 D2 |", 24 * bar));
    score.parts.push_back(timpani);
    Part toms{Instrument::Tom, 0.32f, 0.3f, 0.3f, {}};
    for (int b : {19, 23}) add(toms, hits("............o.oo", b * bar, 0.25, 43));
    score.parts.push_back(toms);
    Part crash{Instrument::Crash, 0.2f, 0.3f, 0.35f, {{16 * bar, 1, 0, 0.85f}, {24 * bar, 1, 0, 0.6f}}};
    Part swell{Instrument::CymbalSwell, 0.16f, -0.3f, 0.45f, {{14 * bar, 2 * bar, 0, 0.8f}}};
    score.parts.push_back(crash);
    score.parts.push_back(swell);
}

}  // namespace

Song airplaneCabinSong() {
    Score score{108, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addEngines(score, h);
    addUnrest(score, h);
    addConfrontation(score, h);
    addPercussion(score);
    return makeSong(AirplaneCabinSong, score, {{"hum", 0}, {"unrest", 8}, {"confrontation", 16}, {"descent", 24}});
}
