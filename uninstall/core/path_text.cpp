/*
 * Handles path texts without touching the disk itself; only RebuildLongPath asks about real files,
 * through the lookup it is given. FormatTempName and IsTempName share one layout of prefix, eight
 * digits and extension, so a change to one needs the same change in the other.
 */
#include "path_text.h"

#include "text_bytes.h"

#include <cstdio>
#include <vector>

const char* GetPathRoot(const char* path)
{
    if (path[0] == '\\' && path[1] == '\\') {
        const char* server = path + 2;
        const char* slash = server;
        while (*slash != '\0' && *slash != '\\') ++slash;
        if (slash == server || *slash == '\0') return nullptr;
        const char* share = slash + 1;
        const char* end = share;
        while (*end != '\0' && *end != '\\') ++end;
        // The share needs its closing backslash too: \\server\share alone has no root.
        if (end == share || *end == '\0') return nullptr;
        return end + 1;
    }
    if (IsLeadByte(static_cast<unsigned char>(path[0]))) return nullptr;
    char c = path[0];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // The tests run left to right and stop at the first mismatch, so a short path is not read past
    // its NUL.
    return letter && path[1] == ':' && path[2] == '\\' ? path + 3 : nullptr;
}

bool RebuildLongPath(std::string& path, size_t capacity, size_t& needed, const LongNameLookup& lookup)
{
    // The system reads a path only up to a NUL: looking up the part before it would rewrite
    // the path as that shorter one.
    if (path.find('\0') != std::string::npos) return false;
    // Everything before the first backslash, such as "c:", is kept as it stands; a path with no
    // backslash succeeds unchanged.
    size_t first = path.find('\\');
    if (first == std::string::npos) return true;
    std::vector<std::string> components;
    for (size_t start = first + 1; start <= path.size();) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        components.push_back(path.substr(start, end - start));
        start = end + 1;
    }

    // Each kept component with the length of the rebuilt path before it.
    std::string rebuilt = path.substr(0, first);
    std::vector<size_t> starts;
    for (const std::string& component : components) {
        if (component == "." || component.empty()) continue;
        if (component == "..") {
            if (!starts.empty()) {
                // Cuts the text back to where the last kept component began: c:\a\..\b goes from
                // "c:\a" to "c:" to "c:\b". A ".." with nothing left to drop is ignored.
                rebuilt.resize(starts.back());
                starts.pop_back();
            }
            continue;
        }
        if (component.find_first_of("*?") != std::string::npos) return false;
        starts.push_back(rebuilt.size());
        rebuilt += '\\';
        rebuilt += component;
        std::string longName;
        // The parts to the left are already in long form, so each call has only the last component
        // to convert. A folder that a later ".." removes must exist as well.
        if (!lookup(rebuilt, longName)) return false;
        rebuilt.replace(starts.back() + 1, std::string::npos, longName);
    }
    // For "c:\" all components are empty and only "c:" is left, which would mean the drive's
    // current folder, so the backslash is put back.
    if (!path.empty() && path.back() == '\\' && rebuilt.size() == first) rebuilt += '\\';
    if (rebuilt.size() + 1 > capacity) {
        // Counts the NUL. The other failures leave needed untouched.
        needed = rebuilt.size() + 1;
        return false;
    }
    path = rebuilt;
    return true;
}

std::string TempFolderPrefix(std::string_view folder)
{
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() == '\\') prefix.pop_back();
    if (!prefix.empty()) prefix += '\\';
    return prefix;
}

std::string TempExtension(const char* extension)
{
    if (extension == nullptr) return ".tmp";
    if (extension[0] == '\0' || extension[0] == '.') return extension;
    return std::string(".") + extension;
}

uint32_t TempNumber(uint32_t ticks)
{
    // Puts the fast-changing low half first: 0x00012345 becomes 0x23450001.
    return (ticks << 16) | (ticks >> 16);
}

std::string FormatTempName(std::string_view prefix, uint32_t number, std::string_view extension)
{
    // Eight digits hold any 32-bit number, and the ninth place is for the NUL.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", unsigned(number));
    std::string name = std::string(prefix) + digits + std::string(extension);
    if (name.size() > MaxPath - 1) name.resize(MaxPath - 1);
    return name;
}

bool IsTempName(std::string_view path, std::string_view prefix, std::string_view extension)
{
    constexpr size_t Digits = 8;
    // Checked first, so that the cuts below stay within the path.
    if (path.size() != prefix.size() + Digits + extension.size()) return false;
    if (!EqualIgnoringCase(path.substr(0, prefix.size()), prefix)) return false;
    if (!EqualIgnoringCase(path.substr(prefix.size() + Digits), extension)) return false;
    std::string_view digits = path.substr(prefix.size(), Digits);
    return digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

std::string ProgramFolder(std::string_view program)
{
    size_t slash = program.rfind('\\');
    if (slash == std::string_view::npos) return "";
    // c:\setup.exe gives "c:\", as "c:" alone would mean the drive's current folder.
    if (slash == 2 && program[1] == ':') return std::string(program.substr(0, 3));
    return std::string(program.substr(0, slash));
}

std::string LaunchCommandLine(std::string_view program, std::string_view arguments)
{
    if (program.find('"') != std::string_view::npos) return std::string(program) + " " + std::string(arguments);
    return "\"" + std::string(program) + "\" " + std::string(arguments);
}
