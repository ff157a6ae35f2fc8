// The newest-first order in which the lines of several logs are replayed.
#pragma once

#include "log_line.h"

#include <functional>
#include <vector>

// Each log is a stack of entries with its last line on top (at the back). The log whose top
// key is greatest is replayed while its top key is at least the greatest top key of the other
// logs; then the log that supplied that bound takes over. Logs are emptied as they go.
void MergeNewestFirst(std::vector<std::vector<LogEntry>>& logs, const std::function<void(const LogEntry&)>& replay);
