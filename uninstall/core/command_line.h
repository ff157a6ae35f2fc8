// The uninstaller's two command lines: the first stage's log path, and the working stage's
// "/s:" and "/u:" values.
#pragma once

#include <string>
#include <string_view>

// The whole command line is the log's path; blanks around it and one pair of surrounding
// double quotes are not part of it.
std::string FirstStageLogPath(std::string_view line);

// The value after the marker: from the double quote that follows it to the next double quote
// (or the end of the line); empty when the marker or its quote is missing. Cut to 259.
std::string CommandLineValue(std::string_view line, std::string_view marker);
bool HasCommandLineValue(std::string_view line, std::string_view marker);

// " /s:\"strings\"" (when there is a strings copy) followed by " /u:\"log\"".
std::string StringsArgument(std::string_view stringsCopy);
std::string LogArgument(std::string_view logPath);

// The file name of the log's long path without its extension.
std::string ProductName(std::string_view longLogPath);

inline constexpr std::string_view StringsMarker = "/s:";
inline constexpr std::string_view LogMarker = "/u:";
