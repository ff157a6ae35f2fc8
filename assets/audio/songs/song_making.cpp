/*
 * Renders a score into a numbered song and turns section bars into seconds: at tempo 120 with
 * four-beat bars, bar 12 falls at 24 seconds.
 */
#include "assets/audio/songs/song_making.h"

#include "sound/song_numbers.h"

Song makeSong(uint32_t number, const Score& score, const std::vector<SectionMark>& sections, double barBeats,
              double loudness) {
    Song song;
    song.number = int(number);
    song.fileName = songFile(number).text;
    song.samples = renderLoop(score, loudness);
    for (const SectionMark& s : sections) song.sections.push_back({s.name, s.bar * barBeats * 60 / score.tempo});
    return song;
}
