// Installation log files: the 13-byte header that tells plain from scrambled logs, and the
// lines of the body in their normal form.
#pragma once

#include "log_line.h"

#include <string_view>
#include <vector>

enum LogKind { NotALog = 0, PlainLog = 1, ScrambledLog = 2 };

inline constexpr size_t LogHeaderSize = 13;
inline constexpr std::string_view PlainLogHeader = "zelk benstall";
inline constexpr std::string_view ScrambledLogHeader = "zelkuninstall";

// The kind named by the first 13 bytes of a file, compared ignoring case.
LogKind LogKindOf(std::string_view header);

// The body's entries in file order (the last line last), from the whole file's bytes: the body
// descrambled when the kind asks for it, split at CR and LF, blank lines left out, every line
// normalised.
std::vector<LogEntry> LoadLogEntries(std::string_view file, LogKind kind, const LongPathFunction& longPath);
