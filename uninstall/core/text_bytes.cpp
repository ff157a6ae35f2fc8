/*
 * Byte-wise text rules that ask Windows about its ANSI code page; elsewhere no byte is a lead byte
 * and only ASCII letters are lowered.
 */
#include "text_bytes.h"

#ifdef _WIN32
#include <windows.h>
#endif

bool IsLeadByte(unsigned char c)
{
#ifdef _WIN32
    return IsDBCSLeadByte(c) != 0;
#else
    (void)c;
    return false;
#endif
}

char LowerByte(char c)
{
    if (c >= 'A' && c <= 'Z') return char(c - 'A' + 'a');
#ifdef _WIN32
    if (static_cast<unsigned char>(c) >= 0x80) CharLowerBuffA(&c, 1);
#endif
    return c;
}

void LowerText(std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsLeadByte(static_cast<unsigned char>(text[i]))) {
            // The second byte of a character can have the value of a capital letter, so it must
            // not reach LowerByte.
            ++i;
            continue;
        }
        text[i] = LowerByte(text[i]);
    }
}

uint32_t CaseBlindHash(std::string_view text, uint32_t modulus)
{
    // Starting at 0 would keep every product 0. With modulus 1000, "Ab" gives 97, then 97 * 98 =
    // 9506, so 506.
    uint32_t hash = 1;
    for (char c : text) hash = hash * (static_cast<unsigned char>(c) | 0x20u) % modulus;
    return hash;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerByte(a[i]) != LowerByte(b[i])) return false;
    return true;
}
