// The sounds of the asset set: effects (WAVE resources of Target.Rez) and songs (files
// of the Music folder), as 16-bit samples.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int audioRate = 22050;

struct SoundEffect {
    int number = 0;
    std::vector<int16_t> samples;  // mono
    std::string name;              // what it is, for the review
};

// Where a section of a song begins, for the review sheets.
struct SongSection {
    std::string name;
    double seconds = 0;
};

struct Song {
    int number = 0;
    std::string fileName;          // "Song03.Aif"
    std::vector<int16_t> samples;  // stereo, left first; loops from its end to its start
    std::vector<SongSection> sections;
};

std::vector<SoundEffect> stageSoundEffects();
std::vector<Song> stageSongs();

// Floating-point samples (about -1..1) to 16-bit, scaled so that the peak is `peak`.
std::vector<int16_t> toPcm16(const std::vector<float>& samples, float peak);
