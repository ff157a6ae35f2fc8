// Conversion between the program's path syntax and platform paths.
#include "files/path_conversion.h"

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/path_builder.h"
#include "files/prefix_table.h"
#include "files/prefixes.h"
#include "files/volumes.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t FullPathBuffer = 8192;
constexpr uint32_t NoPrefix = 0xFFFFFFFF;
// Paths that name no prefix start from this one.
constexpr uint32_t DefaultPrefix = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDeviceStart(const char* p) { return p[0] == '.' && (p[1] == 'D' || p[1] == 'd'); }

// Splits p into its prefix number (NoPrefix for a full path) and the rest after it.
uint32_t takePrefix(const char* p, const char** rest) {
    *rest = p;
    if (p[0] == ':' || isDeviceStart(p)) return NoPrefix;
    // The ':' after a shorthand character is optional: "$:a" and "$a" both leave "a" as the rest.
    if (p[0] == '$' || p[0] == '*' || p[0] == '@') {
        *rest = p + 1 + (p[1] == ':');
        return p[0] == '$' ? 34 : p[0] == '*' ? 32 : 33;
    }
    if (!isDigit(p[0])) return DefaultPrefix;
    uint32_t number = 0;
    const char* q = p;
    for (; isDigit(*q); ++q) {
        // The number stops growing once it is out of range, so a long run of digits cannot
        // overflow: "999" stays at 99 and is rejected below.
        if (number < PrefixCount) number = number * 10 + static_cast<uint32_t>(*q - '0');
    }
    // Digits count as a prefix only when a ':' or the end follows and the slot exists. Otherwise
    // they belong to an ordinary name, and rest still points at the first digit.
    if ((*q != ':' && *q) || number >= PrefixCount) return DefaultPrefix;
    *rest = *q ? q + 1 : q;
    return number;
}

// Length of the prefix text kept after going up one level per further dot of rest.
uint32_t climb(const char* prefix, uint32_t length, const char** rest) {
    // The first dot keeps the whole prefix and each further one drops a component. With prefix
    // ":Disk:A:B:" and rest "..:C", length goes from 10 to 8 (":Disk:A:") and rest becomes "C".
    const char* r = *rest;
    if (*r != '.') return length;
    ++r;
    for (; *r == '.'; ++r) {
        // Dots beyond the top level are still consumed, so they do not end up in the path.
        if (length == 0) continue;
        uint32_t i = length - 1;  // the final ':'
        while (i > 0 && prefix[i - 1] != ':') --i;
        length = i;
    }
    if (*r == ':') ++r;
    *rest = r;
    return length;
}

}  // namespace

// Joins the kept part of the prefix with the rest and ends any non-empty result with ':', the form
// that prefix slots store and that climb relies on.
char* expandPath(const char* path) {
    const char* p = path ? path : "";
    const char* rest;
    uint32_t number = takePrefix(p, &rest);
    Handle prefix = number == NoPrefix ? nullptr : prefixHandle(number);
    // The stored text includes its NUL, which is not counted. An empty slot keeps 0 characters,
    // and climb then reads no prefix text.
    uint32_t kept = prefix ? handleSize(prefix) - 1 : 0;
    if (number != NoPrefix) kept = climb(deref<char>(prefix), kept, &rest);
    uint32_t restLength = static_cast<uint32_t>(std::strlen(rest));
    uint32_t length = kept + restLength;
    // When the rest is empty, the last character comes from the kept prefix instead.
    bool addColon = length > 0 && (restLength ? rest[restLength - 1] : deref<char>(prefix)[kept - 1]) != ':';
    char* result = static_cast<char*>(allocPointer(length + addColon + 1));
    if (!result) return nullptr;
    // The prefix text is fetched through its handle again because allocating the result may have
    // moved it.
    if (kept) std::memcpy(result, deref<char>(prefix), kept);
    std::memcpy(result + kept, rest, restLength);
    if (addColon) result[length++] = ':';
    result[length] = 0;
    return result;
}

// Expands the path first, then turns its start into a drive or server and each remaining ':' into
// a backslash. ".D2:Games:x" becomes "C:\Games\x".
char* nativePath(const char* path) {
    char* expanded = expandPath(path);
    if (!expanded) return nullptr;
    char* buffer = static_cast<char*>(allocPointer(PlatformPathBuffer));
    if (!buffer) {
        freePointer(expanded);
        return nullptr;
    }
    PathBuilder out{buffer, PlatformPathBuffer};
    buffer[0] = 0;
    const char* remaining = expanded;
    bool refused = false;
    if (expanded[0] == ':') {
        const char* end = std::strchr(expanded + 1, ':');
        // The volume name is looked up with both colons, so ":Label:a:" passes ":Label:". Without
        // a second ':' the path is refused.
        uint32_t nameLength = end ? static_cast<uint32_t>(end - expanded) + 1 : 0;
        char* volume = end ? static_cast<char*>(allocPointer(nameLength + 1)) : nullptr;
        refused = !volume;
        int32_t drive = -1;
        if (volume) {
            std::memcpy(volume, expanded, nameLength);
            volume[nameLength] = 0;
            drive = findVolume(volume);
            freePointer(volume);
        }
        if (drive >= 0) {
            out.add(static_cast<char>('A' + drive));
            out.add(":\\");
            remaining = end + 1;
        } else {
            // The leading ':' is still in remaining and supplies the second backslash, so
            // ":Server:a:" becomes "\\Server\a".
            out.add('\\');  // the volume name becomes a network server name
        }
    } else if (isDeviceStart(expanded)) {
        const char* q = expanded + 2;
        uint32_t drive = 0;
        // Stops as soon as the number passes 25, which prevents overflow; for "300" it stops at
        // 30, and the digit left over causes the refusal below.
        for (; isDigit(*q) && drive < 26; ++q) drive = drive * 10 + static_cast<uint32_t>(*q - '0');
        if (*q == ':') {
            if (drive > 25) {
                refused = true;  // no such drive letter
            } else {
                out.add(static_cast<char>('A' + drive));
                out.add(":\\");
                remaining = q + 1;
            }
        } else if (isDigit(*q)) {
            refused = true;
        }
    }
    // The final ':' of the expanded path ends it and becomes no trailing backslash.
    const char* stop = remaining + std::strlen(remaining);
    if (stop > remaining && stop[-1] == ':') --stop;
    for (const char* c = remaining; c < stop; ++c) out.add(*c == ':' ? '\\' : *c);
    freePointer(expanded);
    // Overflow is tested once here, because the builder drops what does not fit and only remembers
    // that it did.
    if (refused || out.overflow) {
        freePointer(buffer);
        return nullptr;
    }
    return buffer;
}

// The reverse of nativePath, for an absolute form of the given path; null or empty means the
// current folder. "C:\Games" becomes ".D2:Games:" and "\\Server\a" becomes ":Server:a:".
char* internalPath(const char* platformPath) {
    char full[FullPathBuffer];
    char built[FullPathBuffer + 8];
    const char* q = platformPath && *platformPath ? platformPath : ".";
    uint32_t length = static_cast<uint32_t>(platform::fullPathName(q, full, sizeof full));
    if (length == 0) return nullptr;
    PathBuilder out{built, sizeof built};
    built[0] = 0;
    const char* tail;
    if (full[0] == '\\' && full[1] == '\\') {
        out.add(':');
        tail = full + 2;
    } else {
        char letter = full[0];
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z' || full[1] != ':') return nullptr;
        char digits[4];
        // The drive number is at most 25, so its two digits and the NUL fit.
        formatDecimal(static_cast<uint32_t>(letter - 'A'), digits, 0);
        out.add(".D");
        out.add(digits);
        out.add(':');
        tail = full + (full[2] == '\\' ? 3 : 2);
    }
    for (const char* c = tail; *c; ++c) out.add(*c == '\\' ? ':' : *c);
    if (out.last() != ':') out.add(':');
    if (out.overflow) return nullptr;
    char* result = static_cast<char*>(allocPointer(out.length + 1));
    if (result) std::memcpy(result, built, out.length + 1);
    return result;
}
