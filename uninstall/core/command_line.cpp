/*
 * Builds and takes apart the uninstaller's command lines as plain text, with no calls to the
 * system. The quoted values that StringsArgument and LogArgument write are the ones
 * CommandLineValue reads back, by searching for the same markers and the quote behind them.
 */
#include "command_line.h"

#include "path_text.h"

std::string FirstStageLogPath(std::string_view line)
{
    size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return "";
    size_t end = line.find_last_not_of(" \t");
    line = line.substr(begin, end - begin + 1);
    // Blanks are trimmed first so that the quotes are outermost here. The size test keeps a lone
    // quote, which is both front and back, from counting as a pair.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    return std::string(line.substr(0, MaxPath - 1));
}

bool HasCommandLineValue(std::string_view line, std::string_view marker)
{
    return line.find(marker) != std::string_view::npos;
}

std::string CommandLineValue(std::string_view line, std::string_view marker)
{
    size_t at = line.find(marker);
    if (at == std::string_view::npos) return "";
    size_t open = line.find('"', at + marker.size());
    if (open == std::string_view::npos) return "";
    size_t close = line.find('"', open + 1);
    // With no closing quote the value runs to the end of the line: /u:"c:\a.log gives c:\a.log.
    std::string_view value = line.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    return std::string(value.substr(0, MaxPath - 1));
}

std::string StringsArgument(std::string_view stringsCopy)
{
    return " " + std::string(StringsMarker) + "\"" + std::string(stringsCopy) + "\"";
}

std::string LogArgument(std::string_view logPath)
{
    return " " + std::string(LogMarker) + "\"" + std::string(logPath) + "\"";
}

std::string ProductName(std::string_view longLogPath)
{
    size_t slash = longLogPath.rfind('\\');
    std::string_view name = slash == std::string_view::npos ? longLogPath : longLogPath.substr(slash + 1);
    // Searched only after the last backslash, so a dot in a folder name does not count:
    // c:\my.app\setup.1.log gives setup.1.
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}
