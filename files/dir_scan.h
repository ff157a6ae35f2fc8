// Folder scans: the entries of a folder named in the program's path syntax, one by one.
#pragma once
#include <cstdint>

#include "platform/platform.h"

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
