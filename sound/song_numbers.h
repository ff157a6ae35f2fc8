// The songs by where they play, and the name of a song's file, read by the game and the
// asset generator alike. Every song is selected looping.
#pragma once
#include <cstdint>

constexpr uint32_t NoSong = 0;  // silence (the Simulator's range menu; also "stop")
constexpr uint32_t IndoorSong = 1;  // the Indoor range menu and firing line
constexpr uint32_t FieldRangeSong = 2;  // the Skeet and Distance range menus and firing lines
constexpr uint32_t TitleSong = 3;  // from the start-up pictures through the title menu
constexpr uint32_t WeaponInfoSong = 4;
constexpr uint32_t MapSong = 5;
constexpr uint32_t HighScoreSong = 6;
constexpr uint32_t FanfareSong = 9;  // a new high score at the end of a round
constexpr uint32_t GallerySong = 11;
// The Simulator's firing line, one song per scene.
constexpr uint32_t StoreFrontSong = 12;
constexpr uint32_t AlleywaySong = 13;
constexpr uint32_t WarehouseSong = 14;
constexpr uint32_t CityStreetSong = 15;
constexpr uint32_t AirplaneCabinSong = 16;

// "SongNN.Aif", NN = the song number modulo 100 in two digits, with its terminator.
struct SongFileName {
    char text[11];
};
constexpr SongFileName songFile(uint32_t n) {
    return {{'S', 'o', 'n', 'g', static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10), '.', 'A',
             'i', 'f', '\0'}};
}
