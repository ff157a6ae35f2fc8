// Opening, testing and loading files named in the program's path syntax.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "platform/platform.h"

using FileStream = platform::FileStream;

FileStream* openFile(const char* path, const char* mode);
void* loadFile(const char* path, uint32_t* size);
// loadFile of a file of at most limit bytes; a longer one is refused (and reported) unread.
void* loadFileUpTo(const char* path, uint32_t limit, uint32_t* size);
Handle loadFileHandle(const char* path);
int fileExists(const char* path);
// The length of a file that can be opened; 0 when it cannot, or when it is 4 GB or more.
uint32_t fileSize(const char* path);
uint32_t fileLength(FileStream* stream);
uint32_t readFileWord(FileStream* stream);
