// Path texts of the system: roots, long forms, temporary names and the command line that
// starts a program. Pure text; the file system is asked through the lookup given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr size_t MaxPath = 260;

// Where the part after the root begins: after "x:\" or after "\\server\share\"; null when the
// path has no such root.
const char* GetPathRoot(const char* path);

// The file system's name for the last component of an existing path; false when it is missing.
using LongNameLookup = std::function<bool(const std::string& path, std::string& longName)>;

// Rebuilds the path from the left with the long name of each component, dropping "." and
// resolving "..". Returns false and leaves the path alone when a component is missing or holds
// a wildcard, when the path holds a NUL, or when the result needs more than capacity characters (needed is set then).
bool RebuildLongPath(std::string& path, size_t capacity, size_t& needed, const LongNameLookup& lookup);

// The folder part of a temporary name: no trailing backslash doubled, one added when not empty.
std::string TempFolderPrefix(std::string_view folder);
// Null gives ".tmp", "" gives none, ".x" stays, "x" gets its dot.
std::string TempExtension(const char* extension);
// The tick count with its 16-bit halves swapped.
uint32_t TempNumber(uint32_t ticks);
// prefix, eight lower-case hexadecimal digits, extension; cut to 259 characters.
std::string FormatTempName(std::string_view prefix, uint32_t number, std::string_view extension);

// True when the path is a name FormatTempName makes: the prefix, eight hexadecimal digits and
// the extension, ignoring case.
bool IsTempName(std::string_view path, std::string_view prefix, std::string_view extension);

// The folder a program starts in: its path up to the last backslash, keeping the backslash
// for a drive's root ("c:\").
std::string ProgramFolder(std::string_view program);
// "\"program\" arguments", or without the quotes when the path holds a double quote already.
std::string LaunchCommandLine(std::string_view program, std::string_view arguments);
