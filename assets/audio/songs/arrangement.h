// Arranging chord changes for the players: sustained voicings that move as little as
// they can, broken chords, bass figures; and the small edits a score needs (copying a
// passage, shaping its dynamics).
#pragma once
#include <string_view>
#include <vector>

#include "assets/audio/songs/notation.h"

// Chords held for their whole span by `voices` players within [low, high], each chord
// voiced closest to the one before it.
std::vector<Note> sustainedChords(const std::vector<ChordSpan>& changes, int low, int high, int voices, float velocity);

// The patterns below are words separated by spaces, one a step; '.' rests and '-' lets
// the last step ring on, and each pattern starts again with every chord.

// Broken chords: each step names a tone of the chord counted upward from the lowest
// chord tone at or above `low` (0, 1, 2, ...). Each tone rings for `ringSteps` steps.
std::vector<Note> brokenChords(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats,
                               int low, float velocity, double ringSteps = 1);

// A bass figure repeated through every chord: R the chord's bass at or above `low`, 8 an
// octave up, 3 5 7 the chord's third, fifth and seventh above the root, 5, the fifth
// below, ^ a semitone below the next chord's bass (a lead-in).
std::vector<Note> bassFigure(const std::vector<ChordSpan>& changes, std::string_view figure, double stepBeats, int low,
                             float velocity);

// Strummed chords: each step is D (down, strong), d (down), U (up, strong) or u (up).
// A stroke plays the chord's tones from `low` up (`strings` of them), spread over
// `spreadBeats`, low to high going down, high to low coming up (missing the lowest).
// Each stroke rings until the next.
std::vector<Note> strummed(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats, int low,
                           int strings, double spreadBeats, float velocity);

// A chord struck at each of `strokes` (made by `hits` or `repeatedHits`, whose times and
// velocities it takes), voiced by `voices` players within [low, high] closest to the
// stroke before, held `beats`.
std::vector<Note> chordStrokes(const std::vector<ChordSpan>& changes, const std::vector<Note>& strokes, int low, int high,
                               int voices, double beats);

// The chord spans that start within [fromBar, toBar).
std::vector<ChordSpan> within(const std::vector<ChordSpan>& changes, double fromBar, double toBar, double barBeats = 4);

// A grid of strokes (as `hits`) played again and again from bar `fromBar` up to bar `toBar`.
std::vector<Note> repeatedHits(std::string_view grid, double fromBar, double toBar, double stepBeats, double barBeats = 4,
                               double pitch = 0);

// The notes starting within [from, to), moved by `beats` and `semitones`.
std::vector<Note> copied(const std::vector<Note>& notes, double from, double to, double beats, int semitones = 0);
// Velocities scaled from `from` to `to` across [fromBeat, toBeat): crescendo and diminuendo.
void shapeDynamics(std::vector<Note>& notes, double fromBeat, double toBeat, float from, float to);

void add(Part& part, const std::vector<Note>& notes);
