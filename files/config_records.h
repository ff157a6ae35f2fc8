// Sectioned settings text: a consumer declares a ConfigTable (a section header and records
// that bind keys to variables by value kind); readTable finds each key of the section in
// the raw file text, writeTable formats the section anew.
#pragma once
#include <cstdint>

enum ConfigMode : uint32_t {
    Parse = 0,       // read a value at text into the target
    Format = 1,      // write the value at text
    SetDefault = 2,  // copy the default into the target
};

struct ConfigRecord;

// Parse: returns the position after the value, or text itself when nothing parsed; the
// text ends at end. Format: writes at most up to end and returns the position after the
// written characters, or null when the value does not fit. SetDefault: result unused.
using ConfigHandler = char* (*)(char* text, char* end, const ConfigRecord* record, uint32_t mode);

union ConfigDefault {
    int32_t number;
    const void* pointer;
    constexpr ConfigDefault(int32_t value) : number(value) {}
    constexpr ConfigDefault(const void* value) : pointer(value) {}
};

struct ConfigRecord {
    const char* key;
    ConfigHandler handler;
    void* target;
    ConfigDefault defaultValue;  // the number, the default text or the array of numbers
    uint32_t limit;  // string buffer size with its NUL, or list length; 0 for a number
};

struct ConfigTable {
    char* section;  // "[Name]", writable so callers can address one of several like sections
    uint32_t count;
    const ConfigRecord* records;
};

// The value kinds: a number, a quoted string, a list of numbers, and a number that another
// module keeps, whose target is an IntegerAccessor: what is read (or the default) goes to
// its setter, what is written comes from its getter.
char* IntegerValue(char* text, char* end, const ConfigRecord* record, uint32_t mode);
char* StringValue(char* text, char* end, const ConfigRecord* record, uint32_t mode);
char* IntegerListValue(char* text, char* end, const ConfigRecord* record, uint32_t mode);
char* IntegerAccessorValue(char* text, char* end, const ConfigRecord* record, uint32_t mode);

struct IntegerAccessor {
    int32_t (*get)();
    void (*set)(int32_t value);
};

void readTable(const ConfigTable* table, const char* text, uint32_t length);
// A pointer block with the formatted section (freed by the caller with freePointer), or
// null and a length of 0 when memory runs out.
char* writeTable(const ConfigTable* table, uint32_t* length);
// The number syntax of the integer kinds; *after is text when no number was found.
int32_t parseNumber(const char* text, const char* end, const char** after);
