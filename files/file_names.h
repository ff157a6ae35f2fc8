// Extensions of file names.
#pragma once
#include <cstdint>

// Position just after the last '.' of the name, or its end when it has none.
char* fileExtension(char* name);
const char* fileExtension(const char* name);
// Replaces the extension in place (a null or empty one removes it). The buffer holds
// bufferSize bytes; -1 leaves the name unchanged when the result would not fit.
int replaceExtension(char* name, uint32_t bufferSize, const char* extension);
