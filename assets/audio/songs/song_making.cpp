#include "assets/audio/songs/song_making.h"

#include <cstdio>

Song makeSong(int number, const Score& score, const std::vector<SectionMark>& sections, double barBeats,
              double loudness) {
    Song song;
    song.number = number;
    char name[16];
    std::snprintf(name, sizeof name, "Song%02d.Aif", number % 100);
    song.fileName = name;
    song.samples = renderLoop(score, loudness);
    for (const SectionMark& s : sections) song.sections.push_back({s.name, s.bar * barBeats * 60 / score.tempo});
    return song;
}
