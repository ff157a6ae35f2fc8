// The key table that scrambles strings.dat; the uninstaller and the writer of the file use it.
#pragma once

#include "string_file.h"

#include <array>
#include <cstddef>

extern const std::array<unsigned char, CStringFile::KeySize> StringFileKey;

// Scrambling and descrambling are the same XOR with the table, byte i with entry i mod 400.
void ScrambleStrings(unsigned char* bytes, size_t size);
