// Byte-level text rules of the system's code page: lead bytes of double-byte characters,
// lower case, and case-blind comparison.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// True for the first byte of a double-byte character; its second byte is never a delimiter.
bool IsLeadByte(unsigned char c);

char LowerByte(char c);

// Lower-cases the text, leaving the second byte of every double-byte character alone.
void LowerText(std::string& text);

bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Starts at 1; per character hash = hash * (character | 0x20) mod modulus, so that it ignores
// the case of letters.
uint32_t CaseBlindHash(std::string_view text, uint32_t modulus);
