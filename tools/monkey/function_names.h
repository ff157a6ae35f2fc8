// The names of functions of this program, for telling a reader which screen is meant.
#pragma once
#include <cstdint>
#include <string>

// "drawMap" for the function at that address, without its namespace or parameters; the
// address in hex when the program's symbols cannot be read.
std::string functionName(uintptr_t address);
