#include <future>

#include "assets/audio/songs/songs.h"

// Each song renders on its own thread: they share nothing, and a song takes seconds.
std::vector<Song> stageSongs() {
    std::vector<std::future<Song>> rendering;
    for (Song (*make)() : {indoorRangeSong, outdoorRangeSong, titleSong, weaponInformationSong, mapSong, highScoreSong,
                           newHighScoreFanfare, gallerySong, storeFrontSong, alleywaySong, warehouseSong, cityStreetSong,
                           airplaneCabinSong})
        rendering.push_back(std::async(std::launch::async, make));
    std::vector<Song> songs;
    for (auto& r : rendering) songs.push_back(r.get());
    return songs;
}
