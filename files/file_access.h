// Opening, testing and loading files named in the program's path syntax.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "platform/platform.h"

using FileStream = platform::FileStream;

FileStream* openFile(const char* path, const char* mode);
void* loadFile(const char* path, uint32_t* size);
Handle loadFileHandle(const char* path);
int fileExists(const char* path);
uint32_t fileLength(FileStream* stream);
uint32_t readFileWord(FileStream* stream);
