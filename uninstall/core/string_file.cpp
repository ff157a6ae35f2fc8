/*
 * Loads a file of named strings into one buffer and cuts it up in place. The constructor runs
 * Load, then Parse, and a non-null error stops it at the first failure. The names and values
 * arrays point into the buffer, so their texts last only as long as it does. MapString therefore
 * hands out copies.
 */
#include "string_file.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// End of a line's text: its LF, or the NUL that ends the text.
char* LineEnd(char* line)
{
    while (*line != '\0' && *line != '\n') ++line;
    return line;
}

void ShowPair(const char* name, const char* value)
{
    char text[CStringFile::MessageSize];
    std::snprintf(text, sizeof text, "'%s' = '%s'", name, value);
#ifdef _WIN32
    MessageBoxA(nullptr, text, "", MB_OK);
#else
    std::fprintf(stderr, "%s\n", text);
#endif
}

} // namespace

CStringFile::CStringFile(const char* path, int showEach, const unsigned char* key)
    : fileSize(0), count(0), buffer(nullptr), messageBuffer{}, error(nullptr), names(nullptr), values(nullptr)
{
    Load(path, key);
    // After a failed Load the buffer may be null or lack its closing NUL, which Parse relies on.
    if (error != nullptr) return;
    Parse();
    if (error != nullptr || showEach == 0) return;
    for (uint32_t i = 0; i < count; ++i) ShowPair(names[i], values[i]);
}

CStringFile::~CStringFile()
{
    // Only the arrays are freed, since their entries point into the buffer and are not allocations
    // of their own.
    std::free(names);
    std::free(values);
    std::free(buffer);
}

CStringFile& CStringFile::operator=(const CStringFile& other)
{
    if (this == &other) return *this;
    fileSize = other.fileSize;
    count = other.count;
    buffer = other.buffer;
    std::memcpy(messageBuffer, other.messageBuffer, sizeof messageBuffer);
    // The error text is the copied message, never the other object's buffer.
    error = other.error != nullptr ? messageBuffer : nullptr;
    names = other.names;
    values = other.values;
    return *this;
}

const char* CStringFile::GetError() const
{
    return error;
}

int CStringFile::MapString(const char* name, char** result)
{
    // Clears the message of an earlier call, so GetError afterwards speaks of this lookup.
    error = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        // The comparison minds case, and of two equal names the first in the file wins.
        if (std::strcmp(names[i], name) != 0) continue;
        size_t length = std::strlen(values[i]);
        // The copy comes from malloc and belongs to the caller, who releases it with free. On
        // failure *result is not written.
        char* copy = static_cast<char*>(std::malloc(length + 1));
        if (copy == nullptr) {
            SetError("Error: could not allocate space for string %s during mapping.", name);
            return 0;
        }
        std::memcpy(copy, values[i], length + 1);
        *result = copy;
        return 1;
    }
    SetError("Error: could not find string %s in the strings file.", name);
    return 0;
}

char* CStringFile::FindNextLine(char* text)
{
    char* end = LineEnd(text);
    // Null means the last line has been passed. A text that ends in LF yields one more line, which
    // is empty.
    return *end == '\n' ? end + 1 : nullptr;
}

int CStringFile::IsName(const char* line)
{
    return line[0] == '#' && line[1] == '#';
}

int CStringFile::IsCommented(const char* line)
{
    return line[0] == '/' && line[1] == '/';
}

// Writes a NUL over the first character that is not a letter, digit or underscore, which may be
// the line's own CR or LF.
void CStringFile::TerminateName(char* name)
{
    while (IsNameCharacter(*name)) ++name;
    *name = '\0';
}

void CStringFile::TerminateString(char* value)
{
    if (IsName(value) || IsCommented(value)) {
        *value = '\0';
        return;
    }
    // The value runs over whole lines up to the next name or comment line or the end of the
    // text; the line break that ends it goes, with a CR before it.
    char* line = value;
    for (;;) {
        // For example, "Hello\r\nWorld\r\n##NEXT" gives "Hello\r\nWorld": inner line breaks stay,
        // and only the last one goes.
        char* end = LineEnd(line);
        char* next = *end == '\n' ? end + 1 : nullptr;
        if (next == nullptr || *next == '\0' || IsName(next) || IsCommented(next)) {
            if (end > value && end[-1] == '\r' && *end == '\n') --end;
            *end = '\0';
            return;
        }
        line = next;
    }
}

void CStringFile::SetError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // A message longer than the buffer is cut, still with its NUL.
    std::vsnprintf(messageBuffer, sizeof messageBuffer, format, arguments);
    va_end(arguments);
    error = messageBuffer;
}

void CStringFile::Load(const char* path, const unsigned char* key)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        SetError("File not found");
        return;
    }
    uint32_t size = 0;
    while (std::fgetc(file) != EOF) ++size;
    // The size was found by reading to the end; going back also clears the end-of-file state for
    // the second read.
    std::fseek(file, 0, SEEK_SET);
    fileSize = size;

    // The extra byte holds the NUL, so even an empty file gives a valid empty text.
    buffer = static_cast<char*>(std::malloc(size_t(size) + 1));
    if (buffer == nullptr) {
        SetError("Could not allocate strfile size of %d bytes.", int(size));
        std::fclose(file);
        return;
    }
    size_t read = std::fread(buffer, 1, size, file);
    std::fclose(file);
    if (read < size) {
        SetError("Couldn't read strfile data the second time around.");
        return;
    }
    buffer[size] = '\0';
    // The key repeats every KeySize bytes; a null key leaves the text as read. The closing NUL
    // lies outside the loop's range and stays.
    if (key != nullptr)
        for (uint32_t i = 0; i < size; ++i) buffer[i] = char(buffer[i] ^ key[i % KeySize]);
}

void CStringFile::Parse()
{
    // The first pass only counts. Each name line fills at most one slot in the second pass, so the
    // arrays cannot overflow.
    uint32_t nameLines = 0;
    for (char* line = buffer; line != nullptr; line = FindNextLine(line))
        if (IsName(line)) ++nameLines;
    if (nameLines == 0) {
        SetError("Error: strings file has no string names.");
        return;
    }
    names = static_cast<char**>(std::calloc(nameLines, sizeof *names));
    values = static_cast<char**>(std::calloc(nameLines, sizeof *values));
    if (names == nullptr || values == nullptr) {
        SetError("Could not allocate strfile size of %d bytes.", int(fileSize));
        return;
    }

    for (char* line = buffer; line != nullptr; line = FindNextLine(line)) {
        if (!IsName(line)) continue;
        char* name = line;
        // The name starts at the first letter, so ##_1Title is stored as Title. The search stops
        // at the line's end and so cannot take a name from the next line.
        char* end = LineEnd(line);
        while (name < end && !std::isalpha(static_cast<unsigned char>(*name))) ++name;
        if (name == end) {
            SetError("Error: unspecified name in strings file.");
            return;
        }
        char* value = FindNextLine(line);
        // Names standing directly under each other share the text that follows: ##A, ##B, Hello
        // gives both A and B the value Hello.
        while (value != nullptr && *value != '\0' && (IsName(value) || IsCommented(value)))
            value = FindNextLine(value);
        if (value == nullptr || *value == '\0') {
            // Ends the name so that the message shows it alone; parsing stops here, so cutting the
            // text does not disturb later lines.
            TerminateName(name);
            SetError("Error reading string data for the string by the name of %s.", name);
            return;
        }
        names[count] = name;
        values[count] = value;
        ++count;
    }
    // Done only after all lines are found, because the NULs written here would stop FindNextLine
    // early. A value shared by two names is ended twice at the same place, which changes nothing.
    for (uint32_t i = 0; i < count; ++i) {
        TerminateName(names[i]);
        TerminateString(values[i]);
    }
}
