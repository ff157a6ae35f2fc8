// Reading a config table from raw file text and formatting it anew.
#include <cstring>

#include "core/memory.h"
#include "files/config_records.h"
#include "files/letter_case.h"

namespace {

constexpr uint32_t BufferStep = 4096;
constexpr uint32_t WorkingMargin = 100;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// The start of the line after the next line break, or null when the text ends first.
const char* nextLine(const char* p, const char* end) {
    while (p < end && !isLineBreak(*p)) ++p;
    return p < end ? p + 1 : nullptr;
}

// The value of the record's key in the table's section, or null when there is none.
const char* findValue(const char* section, const char* key, const char* text, const char* end) {
    const size_t sectionLength = std::strlen(section);
    const size_t keyLength = std::strlen(key);
    const char* line = text;
    while (line && static_cast<size_t>(end - line) > sectionLength && !sameStartIgnoringCase(line, section, sectionLength))
        line = nextLine(line, end);
    if (!line || static_cast<size_t>(end - line) <= sectionLength) return nullptr;
    for (line = nextLine(line + sectionLength, end); line; line = nextLine(line, end)) {
        if (keyLength >= static_cast<size_t>(end - line) || *line == '[') return nullptr;
        char after = line[keyLength];
        if (sameStartIgnoringCase(line, key, keyLength) && (after == ' ' || after == '=' || after == '\t')) break;
    }
    if (!line) return nullptr;
    const char* p = line + keyLength;
    while (p < end && isBlank(*p)) ++p;
    if (p < end && *p == '=') {
        ++p;
        while (p < end && isBlank(*p)) ++p;
    }
    return p < end ? p : nullptr;
}

void readRecord(const ConfigTable* table, const ConfigRecord& record, const char* text, const char* end) {
    const char* value = text ? findValue(table->section, record.key, text, end) : nullptr;
    // Parse mode only reads the text.
    char* at = const_cast<char*>(value);
    if (!value || record.handler(at, const_cast<char*>(end), &record, Parse) == at)
        record.handler(nullptr, nullptr, &record, SetDefault);
}

// The growing output of writeTable. Growth is a new block with the text copied over.
struct Output {
    char* text = nullptr;
    uint32_t size = 0;
    uint32_t length = 0;

    bool grow() {
        char* bigger = static_cast<char*>(allocPointer(size + BufferStep));
        if (!bigger) return false;
        if (text) {
            std::memcpy(bigger, text, length);
            freePointer(text);
        }
        text = bigger;
        size += BufferStep;
        return true;
    }
    // Appends raw text; false when it does not fit.
    bool put(const char* s, size_t n) {
        if (size - length < n) return false;
        std::memcpy(text + length, s, n);
        length += static_cast<uint32_t>(n);
        return true;
    }
    // Appends one record line; false when it does not fit (the output is then unchanged).
    bool putRecord(const ConfigRecord& record) {
        uint32_t start = length;
        bool fits = put(record.key, std::strlen(record.key)) && put(" = ", 3);
        char* after = fits ? record.handler(text + length, text + size, &record, Format) : nullptr;
        if (after) length = static_cast<uint32_t>(after - text);
        if (after && put("\n", 1)) return true;
        length = start;
        return false;
    }
};

}  // namespace

void readTable(const ConfigTable* table, const char* text, uint32_t length) {
    const char* end = text ? text + length : nullptr;
    for (uint32_t i = 0; i < table->count; ++i) {
        const ConfigRecord& record = table->records[i];
        if (!text || length == 0) {
            record.handler(nullptr, nullptr, &record, SetDefault);
        } else {
            readRecord(table, record, text, end);
        }
    }
}

char* writeTable(const ConfigTable* table, uint32_t* length) {
    *length = 0;
    Output out;
    bool ok = out.grow();
    while (ok && !(out.put(table->section, std::strlen(table->section)) && out.put("\n", 1))) {
        out.length = 0;
        ok = out.grow();
    }
    for (uint32_t i = 0; ok && i < table->count; ++i) {
        if (out.length >= out.size - WorkingMargin) ok = out.grow();
        // A record longer than the margin grows the buffer until it fits.
        while (ok && !out.putRecord(table->records[i])) ok = out.grow();
    }
    if (!ok) {
        if (out.text) freePointer(out.text);
        return nullptr;
    }
    *length = out.length;
    return out.text;
}
