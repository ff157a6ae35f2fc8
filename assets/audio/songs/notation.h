// Scores written as text, parsed into notes: melodies, chord changes and drum grids.
// A mistake in a score (a bar that does not add up, an unknown chord) stops the
// generator with the offending text, so no miscounted bar reaches a song.
#pragma once
#include <string_view>
#include <vector>

#include "assets/audio/score.h"

// A melody: tokens separated by spaces.
//   D5 Bb4 F#3   a pitch: letter, # or b, octave (C4 is 60)
//   r            a rest
//   :1.5         after a pitch or rest, its length in beats; left out, the last length holds
//   '  > ~       after that: staccato (held a third), accent, tied (held its whole length)
//   |            a bar line: the bars must be whole, counted from beat 0 of the song
//   pp p mp mf f ff   the dynamic from here on
// Notes are held nine tenths of their length unless marked.
std::vector<Note> melody(std::string_view text, double startBeat, double barBeats = 4);

struct Chord {
    int root = 0;            // pitch class, C = 0
    int bass = 0;            // pitch class of the lowest note: the root unless written "/E"
    std::vector<int> tones;  // semitones above the root, 0 first
};

// "D", "Dm", "Bb7", "Gm/Bb", "Asus4", "A7sus4", "Ebmaj7", "Bdim", "Fadd9", "Cm6", "D5", "Am7b5".
Chord chord(std::string_view symbol);

struct ChordSpan {
    double beat, beats;
    Chord chord;
};

// Chord changes bar by bar: "Dm | Bb C | A7:3 A:1 | % |". Chords without a length share
// what their bar leaves; % repeats the bar before.
std::vector<ChordSpan> changes(std::string_view text, double startBeat, double barBeats = 4);

// A drum grid, one step per character: X full, x strong, o medium, g ghost, . rest;
// spaces are for reading, and bar lines are checked as in a melody.
std::vector<Note> hits(std::string_view grid, double startBeat, double stepBeats, double pitch = 0,
                       double barBeats = 4);
