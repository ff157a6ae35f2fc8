/*
 * Recognises an installation log by its header and turns its body into entries. LoadLogEntries
 * takes the kind LogKindOf found, unscrambles a copy of the body, then cuts, normalises and parses
 * it line by line.
 */
#include "log_file.h"

#include "log_keystream.h"
#include "text_bytes.h"

#include <string>

namespace {

bool IsBlank(std::string_view line)
{
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\v' && c != '\f') return false;
    return true;
}

} // namespace

LogKind LogKindOf(std::string_view header)
{
    if (header.size() < LogHeaderSize) return NotALog;
    header = header.substr(0, LogHeaderSize);
    if (EqualIgnoringCase(header, PlainLogHeader)) return PlainLog;
    if (EqualIgnoringCase(header, ScrambledLogHeader)) return ScrambledLog;
    return NotALog;
}

std::vector<LogEntry> LoadLogEntries(std::string_view file, LogKind kind, const LongPathFunction& longPath)
{
    std::vector<LogEntry> entries;
    if (kind == NotALog || file.size() <= LogHeaderSize) return entries;
    std::string body(file.substr(LogHeaderSize));
    // The keystream is counted from the start of the file, so the body begins at offset 13, not 0.
    if (kind == ScrambledLog)
        ScrambleLogBody(reinterpret_cast<unsigned char*>(body.data()), uint32_t(body.size()), LogHeaderSize);

    size_t start = 0;
    while (start <= body.size()) {
        // A CR LF pair leaves an empty line between its two characters, which the blank test
        // drops.
        size_t end = body.find_first_of("\r\n", start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        start = end + 1;
        if (IsBlank(line)) continue;
        // Must precede parsing, which knows the command words only in lower case.
        NormaliseLogLine(line, longPath);
        entries.push_back(ParseLogEntry(line));
    }
    return entries;
}
