// One line of an installation log: colon-separated fields, quoted arguments with backslash
// escapes, and the normal form in which the replay compares and uses it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogCommand { None, Delete, DeleteRegistryKey, DeleteRegistryValue, Dependency };

// A loaded line: its sequence key and what it asks for, arguments already unescaped.
struct LogEntry {
    std::string key;
    LogCommand command = LogCommand::None;
    std::string first;  // path of a file, folder or log, or a registry key path
    std::string second; // registry value name
    bool hasFirst = false;
    bool hasSecond = false;
};

// Rewrites a path in place into its long form (left unchanged when it cannot be converted).
using LongPathFunction = std::function<void(std::string&)>;

inline constexpr size_t LogKeySize = 16;
// Longest file path the system's calls take (260 characters with the NUL).
inline constexpr size_t MaxLogPathLength = 259;

// Fields as they stand in the line: split at colons outside double quotes and not escaped.
std::vector<std::string_view> SplitLogFields(std::string_view line);

// The text of a quoted argument: quotes dropped, "\x" read as "x".
std::string UnescapeArgument(std::string_view field);

// The inverse: a backslash before every double quote and backslash.
std::string EscapeArgument(std::string_view text);

// Lower-cases the line except quoted strings whose opening quote follows a '!'.
void LowerLogLine(std::string& line);

// Lower-cases the line and, for file and dependency lines, rewrites the path argument in its
// long form.
void NormaliseLogLine(std::string& line, const LongPathFunction& longPath);

// Parses a normalised line.
LogEntry ParseLogEntry(std::string_view line);

// Compares sequence keys as text over 16 characters, ignoring case.
int CompareLogKeys(std::string_view a, std::string_view b);
