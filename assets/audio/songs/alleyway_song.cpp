// Song 13, the Simulator's alleyway: night, wet brick, something moving behind the
// bins. Slow and sparse in E Phrygian, the F above the E the source of the unease: a
// drone and a heartbeat under a few high piano notes, then creeping spiccato and low
// horns as the footsteps come nearer, and the drone alone again.
#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 20;

std::vector<ChordSpan> harmony() {
    return changes(
        "Em | F/E | Em | F/E | Am/E | F/E | Em | F/E |"   // shadows
        "Em | C | Am | B7 | Em | F | Dm | B7 |"           // footsteps
        "Em | F/E | Em | F/E",                            // alone
        0);
}

void addDrone(Score& score, const std::vector<ChordSpan>& h) {
    Part drone{Instrument::Pad, 0.24f, 0, 0.5f, {}};
    add(drone, melody("mp E2:16~ | E2:16~ |", 0));
    add(drone, melody("mp B2:16~ | B2:16~ |", 0));
    add(drone, melody("mp E2:16~ |", 16 * bar));
    score.parts.push_back(drone);
    // Trembling strings close in and draw back, two bars at a time.
    Part tremolo{Instrument::StringsTremolo, 0.2f, 0.4f, 0.55f, {}};
    for (int b : {2, 6, 17}) {
        std::vector<Note> swell = melody("pp F4:1 F4 F4 F4 | F4:1 F4 F4 F4 |", b * bar);
        const std::vector<Note> upper = melody("pp A4:1 A4 A4 A4 | A4:1 A4 A4 A4 |", b * bar);
        swell.insert(swell.end(), upper.begin(), upper.end());
        shapeDynamics(swell, b * bar, b * bar + 5, 0.7f, 1.8f);
        shapeDynamics(swell, b * bar + 5, (b + 2) * bar, 1.6f, 0.6f);
        add(tremolo, swell);
    }
    add(tremolo, sustainedChords(within(h, 8, 16), 52, 71, 3, 0.42f));
    score.parts.push_back(tremolo);
}

void addVoices(Score& score) {
    Part piano{Instrument::Piano, 0.42f, 0.3f, 0.7f, {}};
    add(piano, melody("mp r:2 B5:1 C6 | B5:4 | r:3 G5:0.5 F5 | E5:4 | r:2 E6:1 F6 | E6:2 C6:2 | r:2 B5:1 A5:0.5 G5 |"
                      "F5:4 |",
                      0));
    add(piano, melody("p r:2 B5:1 C6 | B5:4 | r:3 G5:0.5 F5 | E5:4 |", 16 * bar));
    score.parts.push_back(piano);
    Part spiccato{Instrument::StringsShort, 0.28f, -0.35f, 0.4f, {}};
    for (int b = 8; b < 16; b += 2)
        add(spiccato, melody("mp E3:0.5' E3' F3' E3' G3' F3' E3' D3' | E3:0.5' E3' F3' E3' B3' A3' G3' F3' |", b * bar));
    shapeDynamics(spiccato.notes, 8 * bar, 16 * bar, 0.7f, 1.3f);
    score.parts.push_back(spiccato);
    Part horns{Instrument::Horns, 0.4f, 0.1f, 0.45f, {}};
    add(horns, melody("p B3:4 | C4:4 | A3:4 | B3:4 | mp G3:4 | A3:4 | A3:4 | B3:2 D#4:2 |", 8 * bar));
    score.parts.push_back(horns);
}

void addPercussion(Score& score) {
    Part heart{Instrument::BassDrum, 0.17f, 0, 0.25f, {}};
    // A heartbeat, quickening as the footsteps come.
    add(heart, repeatedHits("o..g....o..g....", 0, 8, 0.25));
    add(heart, repeatedHits("x..ox..ox..ox..o", 8, 16, 0.25));
    add(heart, repeatedHits("o..g....o..g....", 16, 20, 0.25));
    score.parts.push_back(heart);
    // Far-off metal in the dark, now and then.
    Part metal{Instrument::Anvil, 0.12f, -0.6f, 0.8f,
               {{3 * bar + 2.5, 0.5, 64, 0.6f}, {7 * bar + 1, 0.5, 65, 0.5f}, {13 * bar + 3, 0.5, 64, 0.7f},
                {18 * bar + 2, 0.5, 65, 0.5f}}};
    score.parts.push_back(metal);
    Part timpani{Instrument::Timpani, 0.38f, 0, 0.45f, {}};
    add(timpani, melody("p E2:4 | C3:4 | A2:4 | B2:2 B2:0.5 B2 B2 B2 | E2:4 | F2:4 | D2:4 | B2:0.5 B2 B2 B2 B2 B2 B2 B2 |",
                        8 * bar));
    score.parts.push_back(timpani);
}

}  // namespace

Song alleywaySong() {
    Score score{72, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addDrone(score, h);
    addVoices(score);
    addPercussion(score);
    return makeSong(AlleywaySong, score, {{"shadows", 0}, {"footsteps", 8}, {"alone", 16}});
}
