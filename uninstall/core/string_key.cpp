#include "string_key.h"

namespace {

// The table is the top bytes of the first 400 outputs of a 32-bit xorshift generator
// (shifts 13, 17, 5) seeded with 0x52616E7A. Changing the seed or the rule makes every
// existing strings.dat unreadable, so both stay fixed.
constexpr std::array<unsigned char, CStringFile::KeySize> MakeKey()
{
    std::array<unsigned char, CStringFile::KeySize> key{};
    unsigned state = 0x52616E7Au;
    for (auto& byte : key) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return key;
}

} // namespace

constinit const std::array<unsigned char, CStringFile::KeySize> StringFileKey = MakeKey();

void ScrambleStrings(unsigned char* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i) bytes[i] ^= StringFileKey[i % CStringFile::KeySize];
}
