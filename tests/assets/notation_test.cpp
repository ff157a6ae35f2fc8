// The songs' score notation and arranging: melodies, chord symbols, chord changes and
// drum grids read as written, bars that do not add up refused, and chords voiced with
// their own tones by voices that move little.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/audio/songs/arrangement.h"
#include "assets/audio/songs/notation.h"

namespace {

// Each row is a score and the notes it must give, written as start beat, sounding length, pitch
// and velocity. A plain note sounds for 0.9 of its written length, so D5:1.5 sounds 1.35 beats,
// yet the next note still starts at 1.5. The mark ' cuts that share to 0.33 and ~ fills the whole
// length. C4 is 60, so B#4 is 71 + 1 = 72 and Cb4 is 60 - 1 = 59.
TEST(Melody, ReadsPitchesLengthsRestsAndMarks) {
    const struct {
        const char* text;
        std::vector<Note> notes;
    } cases[] = {
        {"C4", {{0, 0.9, 60, 0.7f}}},
        {"D5:1.5 A4:0.5", {{0, 1.35, 74, 0.7f}, {1.5, 0.45, 69, 0.7f}}},
        {"r:1 E4 F#3:2", {{1, 0.9, 64, 0.7f}, {2, 1.8, 54, 0.7f}}},  // the length holds until changed
        {"Bb3:1' Eb5~", {{0, 0.33, 58, 0.7f}, {1, 1.0, 75, 0.7f}}},
        {"B#4 Cb4", {{0, 0.9, 72, 0.7f}, {1, 0.9, 59, 0.7f}}},  // the octave belongs to the letter
        {"p G4 ff G4>", {{0, 0.9, 67, 0.45f}, {1, 0.9, 67, 1.0f}}},
    };
    for (const auto& c : cases) {
        const std::vector<Note> got = melody(c.text, 0);
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.notes.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].beat, c.notes[i].beat) << c.text << " note " << i;
            // Sounding lengths come from a product such as 1.5 times 0.9, so they get a small
            // tolerance.
            EXPECT_NEAR(got[i].beats, c.notes[i].beats, 1e-12) << c.text << " note " << i;
            EXPECT_EQ(got[i].pitch, c.notes[i].pitch) << c.text << " note " << i;
            EXPECT_FLOAT_EQ(got[i].velocity, c.notes[i].velocity) << c.text << " note " << i;
        }
    }
}

// A bar holds four beats here, and a length carries on to the notes after it: in "D4:2 E4" both
// notes last 2 and fill the bar.
TEST(Score, RefusesBarsThatDoNotAddUp) {
    EXPECT_NO_THROW(melody("C4:4 | D4:2 E4 |", 0));
    // The second argument is the beat the score starts on: 2 + 2 reaches the bar line at 4.
    EXPECT_NO_THROW(melody("C4:2 | D4:4 |", 2));  // a pick-up into the bar
    EXPECT_THROW(melody("C4:3 | D4", 0), std::logic_error);
    EXPECT_THROW(melody("D5:1.5 A4:0.5 D5:1 | E5", 0), std::logic_error);
    // There is no bar line here, so it is the unknown letter that must be refused.
    EXPECT_THROW(melody("C4:1 X4", 0), std::logic_error);
    // Spaces take no time: sixteen steps of 0.25 make the four beats. The refused grid below has
    // seven steps, 1.75 beats.
    EXPECT_NO_THROW(hits("x... x... x... x... | x.x. x.x. x.x. x.x. |", 0, 0.25));
    EXPECT_THROW(hits("x... x.. |", 0, 0.25), std::logic_error);
    EXPECT_THROW(changes("Dm:3 |", 0), std::logic_error);
    // A % needs an earlier bar to repeat.
    EXPECT_THROW(changes("% | Dm", 0), std::logic_error);
}

// Root and bass are semitones above C, from 0 to 11, and tones are semitones above the root. A
// slash changes the bass alone: Gm/Bb keeps root 7 and a minor triad over bass 10. An added ninth
// stays at 14 and is not folded down to 2.
TEST(Chords, SymbolsGiveTheirRootBassAndTones) {
    const struct {
        const char* symbol;
        int root, bass;
        std::vector<int> tones;
    } cases[] = {
        {"D", 2, 2, {0, 4, 7}},        {"Dm", 2, 2, {0, 3, 7}},         {"Bb7", 10, 10, {0, 4, 7, 10}},
        {"Gm/Bb", 7, 10, {0, 3, 7}},   {"Asus4", 9, 9, {0, 5, 7}},      {"A7sus4", 9, 9, {0, 5, 7, 10}},
        {"Ebmaj7", 3, 3, {0, 4, 7, 11}}, {"Bdim", 11, 11, {0, 3, 6}},   {"Am7b5", 9, 9, {0, 3, 6, 10}},
        {"Fadd9", 5, 5, {0, 4, 7, 14}}, {"D5", 2, 2, {0, 7}},           {"Cm6", 0, 0, {0, 3, 7, 9}},
        {"F#m7", 6, 6, {0, 3, 7, 10}},  {"Db", 1, 1, {0, 4, 7}},
    };
    for (const auto& c : cases) {
        const Chord got = chord(c.symbol);
        EXPECT_EQ(got.root, c.root) << c.symbol;
        EXPECT_EQ(got.bass, c.bass) << c.symbol;
        EXPECT_EQ(got.tones, c.tones) << c.symbol;
    }
    EXPECT_THROW(chord("Dx"), std::logic_error);
    EXPECT_THROW(chord("H"), std::logic_error);
}

// Chords without lengths share their bar equally, so Bb and C get two beats each. The % copies
// both spans of the bar before it, moved on four beats: 8 becomes 12 and 11 becomes 15.
TEST(Chords, ChangesShareTheirBarsAndRepeatWithPercent) {
    const std::vector<ChordSpan> got = changes("Dm | Bb C | A7:3 A:1 | % |", 0);
    const struct {
        double beat, beats;
        int root;
    } expected[] = {{0, 4, 2}, {4, 2, 10}, {6, 2, 0}, {8, 3, 9}, {11, 1, 9}, {12, 3, 9}, {15, 1, 9}};
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].beat, expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(got[i].beats, expected[i].beats) << i;
        EXPECT_EQ(got[i].chord.root, expected[i].root) << i;
    }
    // A7 and A share root 9, so the roots alone could not show that the seventh was kept.
    EXPECT_EQ(got[5].chord.tones.size(), 4u) << "the repeated bar keeps its A7";
}

// The grid starts at beat 8 in steps of 0.25. The dot uses a step without a stroke, which puts x
// at 8.5, while the space uses none, so g follows o directly at 9.
TEST(Drums, GridsGiveStrokesAndTheirWeights) {
    const std::vector<Note> got = hits("X.xo g", 8, 0.25, 45);
    const struct {
        double beat;
        float velocity;
    } expected[] = {{8, 1.0f}, {8.5, 0.8f}, {8.75, 0.55f}, {9, 0.3f}};
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].beat, expected[i].beat) << i;
        EXPECT_FLOAT_EQ(got[i].velocity, expected[i].velocity) << i;
        EXPECT_EQ(got[i].pitch, 45) << i;
    }
    // The pattern lasts 4 times 0.25, one beat, so eight strokes mean eight passes.
    EXPECT_EQ(repeatedHits("x...", 2, 4, 0.25).size(), 8u) << "one stroke a beat over two bars";
}

// Octaves are ignored: pitch 65 over Dm leaves 65 - 2 - 3 = 60, a multiple of 12, so it is the
// third. A slash bass outside the tones does not count.
bool isChordTone(const Chord& c, double pitch) {
    for (int t : c.tones)
        if (((int(pitch) - c.root - t) % 12 + 12) % 12 == 0) return true;
    return false;
}

TEST(Arrangement, SustainedChordsUseTheirTonesAndMoveLittle) {
    const std::vector<ChordSpan> h = changes("Dm | Bb | F | C | Gm | A7 | Dm | Asus4:2 A:2", 0);
    const std::vector<Note> notes = sustainedChords(h, 55, 74, 3, 0.6f);
    // Three notes per chord, in chord order, let the loop find voice v of chord k at 3 * k + v.
    ASSERT_EQ(notes.size(), 3 * h.size());
    std::vector<double> previous;
    for (size_t k = 0; k < h.size(); ++k) {
        std::vector<double> voicing, classes;
        for (size_t v = 0; v < 3; ++v) {
            const Note& n = notes[3 * k + v];
            EXPECT_DOUBLE_EQ(n.beat, h[k].beat);
            EXPECT_GE(n.pitch, 55);
            EXPECT_LE(n.pitch, 74);
            EXPECT_TRUE(isChordTone(h[k].chord, n.pitch)) << "chord " << k << " pitch " << n.pitch;
            voicing.push_back(n.pitch);
            classes.push_back(double(int(n.pitch) % 12));
        }
        // std::unique drops equal neighbours only, so the pitch classes are sorted first. Three
        // must remain: no voice may double another, even an octave away.
        std::sort(classes.begin(), classes.end());
        EXPECT_EQ(std::unique(classes.begin(), classes.end()) - classes.begin(), 3) << "chord " << k << " lacks a tone";
        // Voices are compared by height, lowest with lowest, whatever order the notes came in. The
        // first chord has nothing to be compared with.
        std::sort(voicing.begin(), voicing.end());
        if (!previous.empty()) {
            for (size_t v = 0; v < 3; ++v) EXPECT_LE(std::fabs(voicing[v] - previous[v]), 5) << "chord " << k << " leaps";
        }
        previous = voicing;
    }
}

// Each figure is one beat long and starts from the first root at or above 33: D at 38, B at 35.
// The mark ^ leads into the next chord from a semitone below, and the last chord leads back to the
// first, 38 - 1 = 37, so the line can loop.
TEST(Arrangement, BassFiguresFollowTheChordsAndLeadIn) {
    const std::vector<ChordSpan> h = changes("Dm | G/B", 0);
    const std::vector<Note> notes = bassFigure(h, "R 5 8 ^", 1, 33, 0.8f);
    const std::vector<double> expected{38, 45, 50, 34,   // D, its fifth, its octave, a semitone under the B below
                                       35, 50, 47, 37};  // B (the slash bass), G's fifth, B's octave, under D
    ASSERT_EQ(notes.size(), expected.size());
    for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].pitch, expected[i]) << i;
}

}  // namespace
