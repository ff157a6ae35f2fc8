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

// Broken chords: each step of `pattern` names a tone of the chord counted upward from
// the lowest chord tone at or above `low` (0, 1, 2, ...), '.' rests and '-' lets the
// last tone ring on; the pattern starts again with every chord. Each tone rings for
// `ringSteps` steps.
std::vector<Note> brokenChords(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats,
                               int low, float velocity, double ringSteps = 1);

// A bass figure repeated through every chord: R the chord's bass at or above `low`, 8 an
// octave up, 3 5 7 the chord's third, fifth and seventh above the root, 5, the fifth
// below, ^ a semitone below the next chord's bass (a lead-in), '.' a rest, '-' holds on.
std::vector<Note> bassFigure(const std::vector<ChordSpan>& changes, std::string_view figure, double stepBeats, int low,
                             float velocity);

// The notes starting within [from, to), moved by `beats` and `semitones`.
std::vector<Note> copied(const std::vector<Note>& notes, double from, double to, double beats, int semitones = 0);
// Velocities scaled from `from` to `to` across [fromBeat, toBeat): crescendo and diminuendo.
void shapeDynamics(std::vector<Note>& notes, double fromBeat, double toBeat, float from, float to);

void add(Part& part, const std::vector<Note>& notes);
