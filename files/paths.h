// The program's own path syntax: components separated by ':', numbered prefixes
// ("9:Target.Rez"), shorthand characters ('$' system folder, '*' its device, '@' the
// Windows folder), device names (".D2:" is drive C) and volume names (":Label:"), and the
// file operations built on them. Every path result is a pointer block the caller frees
// with freePointer; failures give null (or -1, or 1) and leave the prefixes unchanged.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "platform/platform.h"

constexpr uint32_t PrefixCount = 35;
// Platform paths are built in a buffer of this size and refused when they do not fit.
constexpr uint32_t PlatformPathBuffer = 2048;

int setPrefix(uint32_t number, const char* path);
char* getPrefix(uint32_t number);
void prefixToParent(uint32_t number);
void freeAllPrefixes();
void initStandardPrefixes();
// Prefixes 20 (installed music) and 21 (the music folder of the disc labelled "Dravik"
// when it is present, else the installed one).
void initMusicPrefixes();

char* expandPath(const char* path);
char* nativePath(const char* path);
char* internalPath(const char* platformPath);
char* volumeName(uint32_t drive);
int32_t findVolume(const char* name);

using FileStream = platform::FileStream;

FileStream* openFile(const char* path, const char* mode);
void* loadFile(const char* path, uint32_t* size);
Handle loadFileHandle(const char* path);
int fileExists(const char* path);
uint32_t fileLength(FileStream* stream);
uint32_t readFileWord(FileStream* stream);

// Calendar time of a folder entry, local time.
struct __attribute__((packed)) DateTime {
    uint16_t year;
    uint16_t milliseconds;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
};

struct DirScan {
    uint32_t size;  // 0xFFFFFFFF when the entry's size does not fit in 32 bits
    DateTime created;
    DateTime modified;
    uint8_t isFolder;
    char name[260];
    platform::FindHandle* search;
    uint32_t state;  // 0 closed, 1 first entry pending, 2 iterating
    platform::FindData findData;
};

int openDirScan(DirScan* scan, const char* folder);
int nextDirEntry(DirScan* scan);
void closeDirScan(DirScan* scan);

// Position just after the last '.' of the name, or its end when it has none.
char* fileExtension(char* name);
const char* fileExtension(const char* name);
// Replaces the extension in place (a null or empty one removes it). The buffer holds
// bufferSize bytes; -1 leaves the name unchanged when the result would not fit.
int replaceExtension(char* name, uint32_t bufferSize, const char* extension);

// The id of an IFF chunk as findChunk takes it: its four characters read big-endian.
constexpr uint32_t chunkId(const char (&id)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(id[0])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[2])) << 8 | static_cast<uint8_t>(id[3]);
}
// Finds a chunk in an IFF FORM image by chunkId.
// Null (reported) when absent or when the image is shorter than 20 bytes.
const uint8_t* findChunk(const void* image, uint32_t id, uint32_t imageSize);
constexpr uint32_t byteSwap32(uint32_t word) {
    return word >> 24 | (word >> 8 & 0xFF00) | (word << 8 & 0xFF0000) | word << 24;
}
