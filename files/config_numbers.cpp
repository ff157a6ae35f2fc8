// The number syntax of config values: signs, '$' or 0x for hexadecimal, blanks around.
#include "files/config_records.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Returns -1 for a character that is no digit in this base, which ends the digit loop in
// parseNumber.
int digitValue(char c, uint32_t base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

int32_t parseNumber(const char* text, const char* end, const char** after) {
    const char* p = text;
    bool negative = false;
    uint32_t base = 10;
    // Prefixes may come in any order and each minus flips the sign: "--5" gives 5 and "-$1F" gives
    // -31.
    for (; p < end && (isBlank(*p) || *p == '+' || *p == '-' || *p == '$'); ++p) {
        if (*p == '-') negative = !negative;
        if (*p == '$') base = 16;
    }
    if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    uint32_t value = 0;
    const char* digits = p;
    // Overflow wraps modulo 2^32, so 4294967295 comes out as -1.
    for (int d; p < end && (d = digitValue(*p, base)) >= 0; ++p) value = value * base + static_cast<uint32_t>(d);
    // Reached also by a bare "0x" or a lone sign: without digits, nothing counts as consumed.
    if (p == digits) {
        *after = text;
        return 0;
    }
    while (p < end && isBlank(*p)) ++p;
    *after = p;
    return static_cast<int32_t>(negative ? 0u - value : value);
}
