// Song 15, the Simulator's city street: traffic, shop windows and no time to think.
// Fast and driving in D minor: a horn riff over chugging guitar and a running bass,
// a trumpet tune, a half-time stretch for the strings, and everything at once,
// turning on A back to the riff.
#include <string>
#include <utility>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/song_making.h"
#include "assets/audio/songs/songs.h"
#include "sound/song_numbers.h"

namespace {

constexpr double bar = 4;
constexpr int bars = 36;

// The sections are 8, 8, 8 and 12 bars long, 36 in all. The bar numbers given to `within`, the
// melodies, the drums and the section list all rest on this layout, so moving a chord line means
// moving them too.
std::vector<ChordSpan> harmony() {
    return changes(
        "Dm | % | Bb | C | Dm | % | Bb | A |"                       // riff
        "Dm | F | C | Gm | Dm | F | Bb | A |"                       // trumpets
        "Gm | % | Dm | % | Bb | C | A | % |"                        // half time
        "Dm | % | Bb | C | Dm | F | C | Gm | Bb | C | A | A7",     // everything
        0);
}

constexpr const char* riff = "D4:0.5' D4' A4:1 G4:0.5 F4 E4' C4' | D4:0.5' D4' A4:1 G4:0.5 F4 E4' C4' |"
                             "Bb3:0.5' Bb3' F4:1 E4:0.5 D4 C4:1 | C4:0.5' C4' G4:1 F4:0.5 E4 D4:1 |";
// The first three bars match the riff; the fourth moves to A3, E4 and C#4 because the eighth bar
// of the harmony is A where the fourth is C.
constexpr const char* riffTurn = "D4:0.5' D4' A4:1 G4:0.5 F4 E4' C4' | D4:0.5' D4' A4:1 G4:0.5 F4 E4' C4' |"
                                 "Bb3:0.5' Bb3' F4:1 E4:0.5 D4 C4:1 | A3:0.5' A3' E4:1 C#4:0.5 D4 E4:1 |";
// These four bars fit Dm, F, C, Gm, which occur at bar 8 and again at bar 28, so one tune serves
// both places with a different ending each time.
constexpr const char* tune = "A4:1 D5 F5:1.5 E5:0.5 | F5:1 C5 A4:2 | G4:1 C5 E5:1.5 D5:0.5 | D5:2 Bb4:2 |";
constexpr const char* tuneEnd = "A4:1 D5 F5 A5 | A5:1.5 G5:0.5 F5:1 C5 | D5:1 F5 Bb5:2 | A5:3 r:1 |";
// Written for Bb, C, A, A7: the closing G5 is the seventh of the last chord.
constexpr const char* lastEnd = "Bb5:2 F5:2 | G5:2 E5:2 | E5:1 C#5 A4 C#5 | E5:2 G5:2 |";

void addRhythm(Score& score, const std::vector<ChordSpan>& h) {
    Part guitar{Instrument::Guitar, 0.4f, 0.5f, 0.15f, {}};
    // Power chords, palm-muted: the root and its fifth on every eighth; they join the
    // riff on its second time round and sit out the half time.
    for (const auto& [from, to] : {std::pair{4, 16}, std::pair{24, 36}}) {
        // A pattern word yields a single note, so the two notes of each power chord come from two
        // calls laid over each other. On Dm from 40 up they are 50 and 57.
        add(guitar, bassFigure(within(h, from, to), "R R R R R R R R", 0.5, 40, 0.7f));
        add(guitar, bassFigure(within(h, from, to), "5 5 5 5 5 5 5 5", 0.5, 40, 0.6f));
    }
    // bassFigure makes each eighth 0.45 beats long; this cuts it to about 0.16 for the muted
    // sound.
    for (Note& n : guitar.notes) n.beats *= 0.35;
    score.parts.push_back(guitar);
    Part bass{Instrument::Bass, 0.48f, 0, 0.04f, {}};
    add(bass, bassFigure(within(h, 0, 16), "R R 8 R R 8 5 ^", 0.5, 33, 0.85f));
    // The first R rings through three '-' steps, 0.45 + 3 * 0.5 = 1.95 beats, which thins the bass
    // out for the half time.
    add(bass, bassFigure(within(h, 16, 24), "R - - - R - 5 -", 0.5, 33, 0.6f));
    // The last ^ wraps to the Dm at bar 24, giving 38 - 1 = 37, which leads equally well into the
    // Dm at the top of the song.
    add(bass, bassFigure(within(h, 24, 36), "R R 8 R R 8 5 ^", 0.5, 33, 0.9f));
    score.parts.push_back(bass);
    Part spiccato{Instrument::StringsShort, 0.22f, -0.4f, 0.3f, {}};
    // Sixteenths: a bar holds 16 steps, so the four words go round four times, on Dm as 62, 65,
    // 69, 65.
    add(spiccato, brokenChords(within(h, 8, 16), "0 1 2 1", 0.25, 62, 0.55f));
    add(spiccato, brokenChords(within(h, 24, 36), "0 1 2 1", 0.25, 62, 0.6f));
    score.parts.push_back(spiccato);
}

void addMelodies(Score& score, const std::vector<ChordSpan>& h) {
    Part horns{Instrument::Horns, 0.48f, 0.1f, 0.35f, {}};
    // The std::string is needed because two plain character pointers cannot be joined with +. Riff
    // and turn together fill bars 0 to 7.
    add(horns, melody("f " + std::string(riff) + riffTurn, 0));
    // Only the four-bar riff returns here, ending at bar 28 where the trumpets take up their tune.
    add(horns, melody("f " + std::string(riff), 24 * bar));
    add(horns, sustainedChords(within(h, 16, 24), 53, 69, 3, 0.35f));
    score.parts.push_back(horns);
    Part trumpets{Instrument::Trumpets, 0.34f, -0.15f, 0.38f, {}};
    add(trumpets, melody("f " + std::string(tune) + tuneEnd, 8 * bar));
    add(trumpets, melody("f " + std::string(tune) + lastEnd, 28 * bar));
    score.parts.push_back(trumpets);
    Part strings{Instrument::Strings, 0.28f, -0.25f, 0.5f, {}};
    add(strings, melody("mf G4:4 | Bb4:2 A4:2 | F4:4 | A4:4 | D5:4 | E5:2 C5:2 | C#5:4 | E5:4 |", 16 * bar));
    add(strings, sustainedChords(within(h, 24, 36), 57, 74, 3, 0.55f));
    score.parts.push_back(strings);
}

void addDrums(Score& score) {
    Part kick{Instrument::Kick, 0.45f, 0, 0.04f, {}}, snare{Instrument::Snare, 0.32f, -0.1f, 0.2f, {}},
        toms{Instrument::Tom, 0.34f, 0.25f, 0.25f, {}}, crash{Instrument::Crash, 0.2f, 0.3f, 0.3f, {}},
        swell{Instrument::CymbalSwell, 0.16f, -0.3f, 0.4f, {}};
    add(kick, repeatedHits("x.x...x.x.x...x.", 0, 16, 0.25));
    // Stops a bar short of the section so that the fill on the next line has bar 15 to itself.
    add(snare, repeatedHits("....x.......x...", 0, 15, 0.25));
    add(snare, hits("....x...xoxoxxxx", 15 * bar, 0.25));
    // Half time: the back beat on three.
    add(kick, repeatedHits("x.........x.....", 16, 24, 0.25));
    // The snare leaves bar 23 to the tom fill, while the kick carries on beneath it.
    add(snare, repeatedHits("........x.......", 16, 23, 0.25));
    add(toms, hits("x.x.o.o.x.o.oooo", 23 * bar, 0.25, 43));
    // Two bars long from bar 22, so it ends on the crash at bar 24.
    swell.notes.push_back({22 * bar, 2 * bar, 0, 0.8f});
    add(kick, repeatedHits("x.x...x.x.x...x.", 24, 36, 0.25));
    add(snare, repeatedHits("....x.......x..g", 24, 35, 0.25));
    add(snare, hits("....x...x.x.xxxx", 35 * bar, 0.25));
    // These fall on the last beat of the bar, over the running kick and snare, and push into bars
    // 8 and 32.
    for (int b : {7, 31}) add(toms, hits("............o.oo", b * bar, 0.25, 45));
    // One crash opens each section, softer for the half time, and another marks the tune's return
    // at bar 28.
    for (int b : {0, 8, 16, 24, 28}) crash.notes.push_back({b * bar, 1, 0, b == 16 ? 0.6f : 0.8f});
    // Going through pointers lets the parts be moved; a braced list of the parts themselves would
    // copy them. They are empty shells afterwards, so all hits must be added before this.
    for (Part* p : {&kick, &snare, &toms, &crash, &swell}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song cityStreetSong() {
    Score score{138, bars * bar, {}};
    const std::vector<ChordSpan> h = harmony();
    addRhythm(score, h);
    addMelodies(score, h);
    addDrums(score);
    return makeSong(CityStreetSong, score, {{"riff", 0}, {"trumpets", 8}, {"half time", 16}, {"everything", 24}});
}
