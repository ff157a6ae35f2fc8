// Appends to a fixed text buffer and remembers when something did not fit, so a path is
// refused instead of written past its buffer.
#pragma once
#include <cstdint>
#include <cstring>

struct PathBuilder {
    char* text;
    uint32_t size;  // bytes of the buffer, the NUL included
    uint32_t length = 0;
    bool overflow = false;

    void add(char c) {
        if (length + 1 < size) {
            text[length++] = c;
            text[length] = 0;
        } else {
            overflow = true;
        }
    }
    void add(const char* s) {
        while (*s) add(*s++);
    }
    char last() const { return length ? text[length - 1] : 0; }
};
