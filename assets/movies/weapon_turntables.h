// Every weapon's movie for the information screen: the weapon turning once round in the
// screen's display case, lit by the studio light, its shadow on the case's floor. Each
// frame is drawn over the screen's own art beneath the movie, so its soft edges and
// shadow take their true colours; colour 0 is clear everywhere else. The movie loops from
// its second frame back round to its first.
#pragma once
#include <vector>

#include "assets/art/picture_pipeline.h"
#include "assets/movies/movie.h"

constexpr int turntableFrameCount = 36;
constexpr int turntableFrameMilliseconds = 80;
constexpr int turntableReviewStep = 6;  // every sixth frame goes on the review sheets

// The movie of every catalogue row, named by its MovieName.
std::vector<Movie> weaponTurntables(const PictureSet& pictures);
