// Reading installation logs from disk in their normal form.
#pragma once

#include "log_file.h"

#include <string>
#include <vector>

// The path in long form and lower case, as logs are compared and used.
std::string NormalisePath(std::string path);

// Reads a log's entries in file order. False when the file cannot be read, is not a log or
// does not fit in memory.
bool ReadLogEntries(const std::string& path, std::vector<LogEntry>& entries);
