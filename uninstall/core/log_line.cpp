/*
 * Turns a raw log line into a LogEntry in two steps: NormaliseLogLine fixes its case and path
 * argument, then ParseLogEntry cuts it into fields and unescapes the arguments. Splitting,
 * unescaping and lower-casing must agree on how lead bytes, backslashes and quotes are read, or a
 * separator for one would be text for another. CompareLogKeys then gives the order of the
 * resulting keys.
 */
#include "log_line.h"

#include "text_bytes.h"

namespace {

constexpr size_t CommandField = 1;
constexpr size_t FirstArgumentField = 3;
constexpr size_t SecondArgumentField = 4;

LogCommand CommandOf(std::string_view word)
{
    if (word == "delete") return LogCommand::Delete;
    if (word == "regdeletekey") return LogCommand::DeleteRegistryKey;
    if (word == "regdeletevalue") return LogCommand::DeleteRegistryValue;
    if (word == "dependency") return LogCommand::Dependency;
    return LogCommand::None;
}

bool TakesPath(LogCommand command)
{
    return command == LogCommand::Delete || command == LogCommand::Dependency;
}

} // namespace

std::vector<std::string_view> SplitLogFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        // The next byte is skipped unseen: a trail byte can have the value of a backslash, and an
        // escaped quote or colon must not act as one.
        if (IsLeadByte(c) || c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ':' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // A line ending in a colon gets an empty last field, and an empty line gets one empty field,
    // so ParseLogEntry can read fields[0] without a test.
    fields.push_back(line.substr(start < line.size() ? start : line.size()));
    return fields;
}

std::string UnescapeArgument(std::string_view field)
{
    // For example, !"C:\\Temp" becomes C:\Temp: the mark and the quotes go, and the doubled
    // backslash becomes one.
    std::string text;
    bool quoted = false;
    for (size_t i = 0; i < field.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(field[i]);
        if (IsLeadByte(c) && i + 1 < field.size()) {
            text += field[i];
            text += field[++i];
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < field.size()) text += field[++i];
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!(c == '!' && !quoted && i + 1 < field.size() && field[i + 1] == '"')) {
            // A '!' that marks a case-keeping string is not part of it.
            text += field[i];
        }
    }
    return text;
}

std::string EscapeArgument(std::string_view text)
{
    std::string field;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The pair is copied whole, so a trail byte equal to a backslash gets no escape;
        // UnescapeArgument reads such pairs the same way.
        if (IsLeadByte(c) && i + 1 < text.size()) {
            field += text[i];
            field += text[++i];
            continue;
        }
        if (c == '"' || c == '\\') field += '\\';
        field += text[i];
    }
    return field;
}

void LowerLogLine(std::string& line)
{
    bool quoted = false;
    bool keepCase = false;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (IsLeadByte(c)) {
            ++i;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            // The closing quote clears this again, so the mark covers one string only: !"Run Me"
            // keeps its capitals, "Run Me" does not.
            keepCase = quoted && i > 0 && line[i - 1] == '!';
            continue;
        }
        bool escape = c == '\\';
        // An escaped quote is passed over here and leaves the quoting state as it was.
        if (escape && i + 1 < line.size()) c = static_cast<unsigned char>(line[++i]);
        // An escaped lead byte still has its trail byte behind it, which must not be lower-cased
        // as a letter.
        if (escape && IsLeadByte(c)) {
            ++i;
            continue;
        }
        if (!(quoted && keepCase)) line[i] = LowerByte(char(c));
    }
}

void NormaliseLogLine(std::string& line, const LongPathFunction& longPath)
{
    // The command words are compared in lower case, so this comes before CommandOf.
    LowerLogLine(line);
    std::vector<std::string_view> fields = SplitLogFields(line);
    if (fields.size() <= FirstArgumentField || !TakesPath(CommandOf(fields[CommandField]))) return;

    std::string path = UnescapeArgument(fields[FirstArgumentField]);
    longPath(path);
    // The fields are views into the line, so the position is worked out before the replacement,
    // which can move the text and leave them dangling.
    size_t begin = size_t(fields[FirstArgumentField].data() - line.data());
    size_t length = fields[FirstArgumentField].size();
    line.replace(begin, length, '"' + EscapeArgument(path) + '"');
    // The long form can bring capitals back. The new argument follows a colon, not a '!', so all
    // of it is lowered.
    LowerLogLine(line);
}

LogEntry ParseLogEntry(std::string_view line)
{
    LogEntry entry;
    std::vector<std::string_view> fields = SplitLogFields(line);
    // Cut to the length that CompareLogKeys looks at.
    entry.key = std::string(fields[0].substr(0, LogKeySize));
    if (fields.size() > CommandField) entry.command = CommandOf(fields[CommandField]);
    entry.hasFirst = fields.size() > FirstArgumentField;
    if (entry.hasFirst) entry.first = UnescapeArgument(fields[FirstArgumentField]);
    entry.hasSecond = fields.size() > SecondArgumentField;
    if (entry.hasSecond) entry.second = UnescapeArgument(fields[SecondArgumentField]);
    // The system's calls would read an argument only up to a NUL, or a path only up to its
    // length limit, and so act on something the line does not name: such a line does nothing.
    bool cut = entry.first.find('\0') != std::string::npos || entry.second.find('\0') != std::string::npos;
    // The length limit is for file paths only, not registry keys. The entry is kept with its key,
    // so it still takes its place in the merge order.
    if (cut || (TakesPath(entry.command) && entry.first.size() > MaxLogPathLength)) entry.command = LogCommand::None;
    return entry;
}

int CompareLogKeys(std::string_view a, std::string_view b)
{
    for (size_t i = 0; i < LogKeySize; ++i) {
        // Past its end a key reads as NUL, so a shorter key sorts before a longer one that begins
        // with it: "ab" comes before "abc".
        char x = i < a.size() ? LowerByte(a[i]) : '\0';
        char y = i < b.size() ? LowerByte(b[i]) : '\0';
        // Compared unsigned, so bytes from 0x80 up sort after ASCII whether or not char is signed.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        if (x == '\0') return 0;
    }
    return 0;
}
