// The review sheet of the credits (credits.png): frames of each credits movie as the
// screen shows them, each page of lines at its fullest.
#pragma once
#include <string>
#include <vector>

#include "assets/movies/movie.h"

void writeCreditsSheet(const std::string& folder, const std::vector<Movie>& movies);
