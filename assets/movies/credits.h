// The credits: three full-screen movies over the ranges. The first names the game and
// what it is, the second the free software it is built with, the third the fonts it is
// set in and its thanks, ending the credits. Each is a rendered range seen from a
// visitor's place with its lines fading in and out over it, and each opens and closes
// by fading its own palette from and to black, so that most frames change only the
// colours or the text.
#pragma once
#include <vector>

#include "assets/movies/movie.h"

inline constexpr int creditsWidth = 640, creditsHeight = 480;
inline constexpr int creditsFrameMilliseconds = 100;

// Credits1.flc, Credits2.flc and Credits3.flc.
std::vector<Movie> creditsMovies();
