/*
 * Writes the title music as lists of notes and renders them as a loop. A table of one chord per
 * bar drives the strings, bass, guitar, bells and second horn, while the theme and the bridge line
 * are fixed phrases laid over it at a given beat. Each part function returns a filled Part, the
 * drums append theirs directly, and titleSong gathers them all in one Score before rendering.
 * Times are in beats from the start of the song, so bar n begins at beat 4n.
 */
#include "assets/audio/title_song.h"

#include <array>

#include "assets/audio/score.h"
#include "sound/song_numbers.h"

namespace {

// Also used to turn a beat back into a bar number by integer division, as the second horn does.
constexpr int barBeats = 4;

// Pitches of the chords, root first (MIDI numbers around the middle of the keyboard).
struct Chord {
    // Read only by the bass; the other parts that follow the harmony use the tones.
    int root;
    std::array<int, 3> tones;
};
// The tones rise in pitch but need not begin with the root: F starts on 60, its fifth, and A on
// 61, its third. Code that takes tones[0] gets the lowest voice, not the root.
constexpr Chord Dm{50, {62, 65, 69}}, Bb{46, {58, 62, 65}}, F{53, {60, 65, 69}}, C{48, {60, 64, 67}},
    A{45, {61, 64, 69}}, Gm{43, {62, 67, 70}};

// The harmony, one chord a bar: opening, theme, bridge, theme again.
const Chord progression[32] = {
    Dm, Dm, Bb, Bb, C, C, A, A,  //
    Dm, Bb, F, C, Dm, Bb, C, A,  //
    Bb, C, Dm, Dm, Gm, Bb, A, A,  //
    Dm, Bb, F, C, Gm, Bb, A, A,
};

// The beat counts from the start of the phrase, so one table can be placed at several points of
// the song.
struct Phrase {
    double beat, beats;
    int pitch;
};

// The horn theme over eight bars: beat within the phrase, length, pitch.
const Phrase theme[] = {
    {0, 1.5, 74},  {1.5, 0.5, 69}, {2, 1, 74},    {3, 1, 76},                 // Dm
    {4, 1.5, 77},  {5.5, 0.5, 76}, {6, 1, 74},    {7, 1, 72},                 // Bb
    {8, 2, 69},    {10, 1, 72},    {11, 1, 77},                               // F
    {12, 3, 76},                                                              // C
    {16, 1.5, 74}, {17.5, 0.5, 69}, {18, 1, 74},  {19, 1, 77},                // Dm
    {20, 1.5, 79}, {21.5, 0.5, 77}, {22, 1, 74},  {23, 1, 70},                // Bb
    {24, 1, 72},   {25, 1, 76},    {26, 1, 79},   {27, 1, 76},                // C
    {28, 1, 69},   {29, 1, 73},    {30, 2, 76},                               // A
};

// The bridge's answer, for strings and guitar.
const Phrase bridge[] = {
    {0, 2, 77},  {2, 1, 74},  {3, 1, 70},                 // Bb
    {4, 2, 76},  {6, 1, 79},  {7, 1, 76},                 // C
    {8, 1, 77},  {9, 1, 76},  {10, 1, 74}, {11, 1, 69},   // Dm
    {12, 4, 74},                                          // Dm
    {16, 1, 67}, {17, 1, 70}, {18, 1, 74}, {19, 1, 79},   // Gm
    {20, 2, 77}, {22, 1, 74}, {23, 1, 70},                // Bb
    {24, 2, 73}, {26, 1, 76}, {27, 1, 81},                // A
    {28, 1, 79}, {29, 1, 77}, {30, 2, 76},                // A
};

// Each note sounds for 95% of its length, which leaves a small gap before the next: 1.5 beats
// become 1.425.
void addPhrase(Part& part, const Phrase* begin, const Phrase* end, double at, float velocity) {
    for (const Phrase* p = begin; p != end; ++p)
        part.notes.push_back({at + p->beat, p->beats * 0.95, double(p->pitch), velocity});
}

Part strings() {
    Part part{Instrument::Strings, 0.24f, -0.35f, 0.5f, {}};
    // Three held notes per bar, softer during the eight bars of the opening. At 3.92 beats they
    // end just before the next chord.
    for (int bar = 0; bar < 32; ++bar)
        for (int tone : progression[bar].tones)
            part.notes.push_back({double(bar * barBeats), barBeats * 0.98, double(tone), bar < 8 ? 0.55f : 0.7f});
    // Joins the same Part as the chords, so it shares their gain and pan and stands out only by
    // its higher velocity.
    addPhrase(part, std::begin(bridge), std::end(bridge), 16 * barBeats, 0.8f);
    return part;
}

// Roots are moved by octaves into 33 to 44. That range holds twelve notes, so every root has
// exactly one place in it: Dm goes from 50 to 38, while Gm stays at 43.
Part bass() {
    Part part{Instrument::Bass, 0.50f, 0.0f, 0.05f, {}};
    for (int bar = 0; bar < 32; ++bar) {
        // Every root in the octave from A1, so the line moves by small steps.
        int root = progression[bar].root;
        while (root > 44) root -= 12;
        while (root < 33) root += 12;
        const double b = bar * barBeats;
        // The first four bars hold a single long root; the marching figure starts at bar 4,
        // together with the kick.
        if (bar < 4) {
            part.notes.push_back({b, 3.5, double(root), 0.8f});
            continue;
        }
        // A marching figure: root, root, fifth, octave.
        const int figure[8] = {0, 0, 7, 0, 0, 12, 7, 0};
        // Eight half-beat strokes, stronger on the beat. Over Dm the line is 38 38 45 38 38 50 45
        // 38.
        for (int e = 0; e < 8; ++e)
            part.notes.push_back({b + e * 0.5, 0.42, double(root + figure[e]), e % 2 == 0 ? 0.9f : 0.65f});
    }
    return part;
}

Part guitar() {
    Part part{Instrument::Guitar, 0.45f, 0.4f, 0.35f, {}};
    for (int bar = 0; bar < 32; ++bar) {
        if (bar >= 16 && bar < 24) continue;  // the bridge leaves the arpeggio to the strings
        const auto& t = progression[bar].tones;
        // Climbs from the octave below into the written tones and falls back. Dm gives 50 53 57 62
        // 65 57 53 57.
        const int order[8] = {t[0] - 12, t[1] - 12, t[2] - 12, t[0], t[1], t[2] - 12, t[1] - 12, t[2] - 12};
        for (int e = 0; e < 8; ++e)
            part.notes.push_back({bar * barBeats + e * 0.5, 0.5, double(order[e]), e == 0 ? 0.9f : 0.7f});
    }
    return part;
}

Part horns() {
    Part part{Instrument::Brass, 0.55f, 0.1f, 0.35f, {}};
    addPhrase(part, std::begin(theme), std::end(theme), 8 * barBeats, 0.85f);
    addPhrase(part, std::begin(theme), std::end(theme), 24 * barBeats, 0.95f);
    // In the last statement a second horn plays the nearest chord tone at least a minor
    // third below each note of the theme.
    for (const Phrase& p : theme) {
        const double beat = 24 * barBeats + p.beat;
        // The chord comes from the beat within the whole song, not within the phrase, because the
        // last statement has its own harmony: its fifth bar is Gm where the first statement has
        // Dm.
        const Chord& chord = progression[int(beat) / barBeats];
        // The search goes down from three semitones below until it meets a chord tone in any
        // octave, so it always ends within twelve steps. Over Dm, 74 starts at 71 and settles on
        // 69.
        int below = p.pitch - 3;
        auto inChord = [&](int n) {
            // The remainder is compared with zero only, so notes below the chord tone, where it is
            // negative, work as well.
            for (int t : chord.tones)
                if ((n - t) % 12 == 0) return true;
            return false;
        };
        while (!inChord(below)) --below;
        part.notes.push_back({beat, p.beats * 0.95, double(below), 0.6f});
    }
    return part;
}

Part bells() {
    Part part{Instrument::Bell, 0.25f, 0.5f, 0.6f, {}};
    // An octave above the highest chord tone in every second bar of the opening: 81, 77, 79, 81.
    for (int bar : {0, 2, 4, 6})
        part.notes.push_back({double(bar * barBeats), 1, double(progression[bar].tones[2] + 12), 0.8f});
    // In the bridge the bells take the lowest tone instead, again an octave up: 70 over Bb and 74
    // over Gm.
    for (int bar : {16, 20})
        part.notes.push_back({double(bar * barBeats), 1, double(progression[bar].tones[0] + 12), 0.8f});
    return part;
}

Part drums(Instrument kind, float gain, float pan) { return {kind, gain, pan, kind == Instrument::Snare ? 0.25f : 0.1f, {}}; }

// Walks the song bar by bar and adds strokes to six parts at once. Two early exits matter: the
// first four bars skip the march altogether, and fill bars skip its back beats.
void addDrumParts(Score& score) {
    Part kick = drums(Instrument::Kick, 0.55f, 0), snare = drums(Instrument::Snare, 0.38f, -0.1f),
         hat = drums(Instrument::ClosedHat, 0.16f, 0.3f), open = drums(Instrument::OpenHat, 0.12f, 0.3f),
         crash = drums(Instrument::Crash, 0.2f, -0.3f), timpani = drums(Instrument::Timpani, 0.5f, 0);
    for (int bar = 0; bar < 32; ++bar) {
        const double b = bar * barBeats;
        // True for bars 7, 15, 23 and 31, the last of each eight-bar section.
        const bool fillBar = bar % 8 == 7;
        if (bar < 4) {
            timpani.notes.push_back({b, 1, 38, 0.9f});
            timpani.notes.push_back({b + 3, 0.5, 45, 0.5f});
            timpani.notes.push_back({b + 3.5, 0.5, 45, 0.6f});
            hat.notes.push_back({b + 1, 0.1, 0, 0.5f});
            hat.notes.push_back({b + 3, 0.1, 0, 0.5f});
            continue;
        }
        // Falls on bars 8, 16 and 24; bar 0 has already left the loop body above.
        if (bar % 8 == 0) crash.notes.push_back({b, 1, 0, 0.9f});
        kick.notes.push_back({b, 0.5, 0, 1.0f});
        kick.notes.push_back({b + 2, 0.5, 0, 0.9f});
        // From the theme on, an extra kick follows the one on the third beat.
        if (bar >= 8) kick.notes.push_back({b + 2.5, 0.5, 0, 0.6f});
        // Half-beat strokes, accented on the beat. From bar 8 the last one is played on the open
        // hat in place of the closed one, never on both.
        for (int e = 0; e < 8; ++e)
            if (e == 7 && bar >= 8)
                open.notes.push_back({b + e * 0.5, 0.5, 0, 0.6f});
            else
                hat.notes.push_back({b + e * 0.5, 0.1, 0, e % 2 == 0 ? 0.7f : 0.45f});
        if (fillBar) {
            // A snare roll rising into the next section.
            snare.notes.push_back({b + 1, 0.2, 0, 0.9f});
            // Eight strokes from beat 2 to 3.75 of the bar, rising in velocity from 0.45 to 0.94.
            for (int s = 0; s < 8; ++s) snare.notes.push_back({b + 2 + s * 0.25, 0.2, 0, 0.45f + s * 0.07f});
            continue;
        }
        // The march: back beats with a dragged ghost stroke before the fourth.
        snare.notes.push_back({b + 1, 0.2, 0, 0.95f});
        snare.notes.push_back({b + 2.75, 0.2, 0, 0.3f});
        snare.notes.push_back({b + 3, 0.2, 0, 0.95f});
        if (bar >= 8) snare.notes.push_back({b + 3.5, 0.2, 0, 0.35f});
    }
    // Pointers let the parts be moved; a braced list of the parts themselves would hold const
    // copies. The local parts must not be used after this.
    for (Part* p : {&kick, &snare, &hat, &open, &crash, &timpani}) score.parts.push_back(std::move(*p));
}

}  // namespace

Song titleSong() {
    // The length is 128 beats, which has to agree with the 32 bars that the part functions fill.
    Score score{100, 32 * barBeats, {}};
    score.parts.push_back(strings());
    score.parts.push_back(bass());
    score.parts.push_back(guitar());
    score.parts.push_back(horns());
    score.parts.push_back(bells());
    addDrumParts(score);
    return {songFile(TitleSong).text, renderLoop(score)};
}
