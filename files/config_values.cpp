// The value kinds of config records: a number, a quoted string, a list of numbers, and a
// number kept by its owner.
#include <cstddef>
#include <cstring>

#include "core/errors.h"
#include "files/config_records.h"

namespace {

// The largest unsigned 32-bit value, 4294967295, has ten digits.
constexpr uint32_t MaxDecimalDigits = 10;

// Unsigned decimal of the 32-bit value; null when it does not fit before end.
char* formatNumber(char* text, char* end, int32_t value) {
    // Asks for the full ten bytes whatever the value, so even a 7 is refused when nine are left.
    if (end - text < static_cast<ptrdiff_t>(MaxDecimalDigits)) return nullptr;
    // A value of -1 is written as 4294967295, which parseNumber wraps back to -1.
    return formatDecimal(static_cast<uint32_t>(value), text, NoTerminator);
}

}  // namespace

char* IntegerValue(char* text, char* end, const ConfigRecord* record, uint32_t mode) {
    auto* target = static_cast<int32_t*>(record->target);
    if (mode == Parse) {
        const char* after;
        int32_t value = parseNumber(text, end, &after);
        // Without a number the target keeps its value, and returning text makes readTable's side
        // apply the default.
        if (after != text) *target = value;
        return const_cast<char*>(after);
    }
    if (mode == Format) return formatNumber(text, end, *target);
    *target = record->defaultValue.number;
    return text;
}

char* IntegerAccessorValue(char* text, char* end, const ConfigRecord* record, uint32_t mode) {
    // The target is a pair of functions here, so values pass through set and get and the record
    // itself stores nothing.
    const auto* access = static_cast<const IntegerAccessor*>(record->target);
    if (mode == Parse) {
        const char* after;
        int32_t value = parseNumber(text, end, &after);
        if (after != text) access->set(value);
        return const_cast<char*>(after);
    }
    if (mode == Format) return formatNumber(text, end, access->get());
    access->set(record->defaultValue.number);
    return text;
}

char* StringValue(char* text, char* end, const ConfigRecord* record, uint32_t mode) {
    auto* target = static_cast<char*>(record->target);
    const uint32_t limit = record->limit;
    // Such a buffer has no room even for the NUL, so no mode may touch it.
    if (limit == 0) return text;
    if (mode == Parse) {
        // Emptied before the value is checked; a failed parse therefore loses the old string, and
        // the default is expected to follow.
        target[0] = 0;
        if (text >= end || *text != '"') return text;
        uint32_t kept = 0;
        char* p = text + 1;
        for (; p < end; ++p) {
            char c = *p;
            if (c == '"') {
                if (p + 1 < end && p[1] == '"') {
                    ++p;  // a doubled quote stands for one
                } else {
                    break;
                }
            }
            // Characters past the limit are dropped but the scan goes on to the closing quote:
            // with a limit of 4, "abcdef" is kept as abc and still counts as parsed.
            if (kept < limit - 1) target[kept++] = c == '\t' ? ' ' : c;
        }
        target[kept] = 0;
        // Without its closing quote the value does not count.
        return p < end ? p : text;
    }
    if (mode == Format) {
        // Bounded by limit, so a target without a NUL is not read past its buffer.
        size_t length = strnlen(target, limit);
        char* out = text;
        if (out >= end) return nullptr;
        *out++ = '"';
        for (size_t i = 0; i < length; ++i) {
            char c = target[i] == '\t' ? ' ' : target[i];
            // A quote inside the string is doubled and needs two bytes; the closing quote gets its
            // own check after the loop.
            if (end - out < (c == '"' ? 2 : 1)) return nullptr;
            if (c == '"') *out++ = '"';
            *out++ = c;
        }
        if (out >= end) return nullptr;
        *out++ = '"';
        return out;
    }
    const char* fallback = static_cast<const char*>(record->defaultValue.pointer);
    // One byte stays free for the NUL, and a null default gives an empty string.
    size_t length = fallback ? strnlen(fallback, limit - 1) : 0;
    if (length) std::memcpy(target, fallback, length);
    target[length] = 0;
    return text;
}

char* IntegerListValue(char* text, char* end, const ConfigRecord* record, uint32_t mode) {
    auto* target = static_cast<int32_t*>(record->target);
    const uint32_t count = record->limit;
    if (mode == Parse) {
        const char* p = text;
        // All count numbers must be present: "1,2" fails for a count of 3, though the first two
        // are already stored by then. Numbers beyond count are left unread. Blanks around commas
        // are fine, as parseNumber skips them on both sides.
        for (uint32_t i = 0; i < count; ++i) {
            if (i > 0) {
                if (p >= end || *p != ',') return text;
                ++p;
            }
            const char* after;
            int32_t value = parseNumber(p, end, &after);
            if (after == p) return text;
            target[i] = value;
            p = after;
        }
        // A list of no numbers reports that nothing was parsed.
        return count ? const_cast<char*>(p) : text;
    }
    if (mode == Format) {
        char* out = text;
        for (uint32_t i = 0; i < count; ++i) {
            if (i > 0) {
                if (out >= end) return nullptr;
                *out++ = ',';
            }
            out = formatNumber(out, end, target[i]);
            if (!out) return nullptr;
        }
        return out;
    }
    const auto* defaults = static_cast<const int32_t*>(record->defaultValue.pointer);
    // Covers the whole list, so it also replaces the elements a failed parse had stored.
    for (uint32_t i = 0; i < count; ++i) target[i] = defaults ? defaults[i] : 0;
    return text;
}
