// Replaying installation logs: collecting a log with every log it depends on, and undoing
// their lines newest first in a trial or a real pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum EntryStatus { StatusRemovable = 0, StatusInUse = 7, StatusNotRemovable = 10, StatusMissing = 13 };

// What the per-entry callback learns about a line before it is acted on.
struct ReplayEntry {
    uint32_t count;   // the shared count, 0 when the file has none
    int status;       // an EntryStatus
    const char* name; // the normalised path of a file or folder; null for registry lines
    int skip;         // set by the callback to leave the entry alone
};

using ReplayCallback = void (*)(ReplayEntry* entry, int real, void* user);

// The named log and every log reachable through its dependency lines, each once, normalised.
std::vector<std::string> CollectLogs(const char* path);

// With real 0 nothing is deleted or written; the callback still hears every entry.
void ReplayLogs(const std::vector<std::string>& logs, ReplayCallback callback, void* user, int real);
