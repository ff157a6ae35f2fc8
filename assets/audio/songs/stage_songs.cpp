#include <future>

#include "assets/audio/songs/songs.h"

// Each song renders on its own thread: they share nothing, and a song takes seconds.
std::vector<Song> stageSongs() {
    std::vector<std::future<Song>> rendering;
    for (Song (*make)() : {titleSong})
        rendering.push_back(std::async(std::launch::async, make));
    std::vector<Song> songs;
    for (auto& r : rendering) songs.push_back(r.get());
    return songs;
}
