// The inspector's commands. Each returns the process exit status and reports on stderr.
#pragma once
#include <cstdint>
#include <string>

#include "files/resource_file.h"

namespace rez {

// Opens a resource file given as a POSIX path with the game's reader; method 1 is
// registered unless raw is set. False (reported) when it cannot be opened.
bool openResource(const std::string& path, bool raw, ResourceFile* file);
// The packed data of an entry, never a loose file named like it; null when it fails.
Handle loadPacked(ResourceFile* file, uint32_t number);

int listResources(ResourceFile* file);
int writeImagePng(ResourceFile* file, uint32_t number, const std::string& out);

}  // namespace rez
