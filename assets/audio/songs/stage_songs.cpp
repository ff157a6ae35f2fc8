#include "assets/audio/songs/songs.h"
#include "assets/work/parallel_jobs.h"

// Each song is a job of its own: they share nothing, and a song takes seconds.
std::vector<Song> stageSongs() {
    const std::vector<Song (*)()> makers{titleSong,      indoorRangeSong, outdoorRangeSong, weaponInformationSong,
                                         mapSong,        highScoreSong,   newHighScoreFanfare, gallerySong,
                                         storeFrontSong, alleywaySong,    warehouseSong,    cityStreetSong,
                                         airplaneCabinSong};
    std::vector<Song> songs(makers.size());
    runJobs(makers.size(), [&](size_t i) { songs[i] = makers[i](); });
    return songs;
}
