// The keystream that scrambles the body of kind-2 installation logs.
#pragma once

#include <cstdint>

namespace LogKeystream {
// q = s^(k mod p) mod m, built from steps of h = s^100 and t = s^10 so that long offsets stay
// cheap. m is prime and s a primitive root of it, so the stream only repeats after p bytes.
inline constexpr uint32_t Modulus = 65521;     // m, the largest prime below 2^16
inline constexpr uint32_t Period = Modulus - 1; // p
inline constexpr uint32_t Root = 17;           // s
inline constexpr uint32_t Hundreds = 35648;    // h = 17^100 mod 65521
inline constexpr uint32_t Tens = 4421;         // t = 17^10 mod 65521
}

// The keystream value for the byte at offset k of the file; its low byte scrambles that byte.
uint32_t LogKeystreamValue(uint32_t offset);

// XORs bytes that start at file offset firstOffset with the keystream (both directions).
void ScrambleLogBody(unsigned char* bytes, uint32_t size, uint32_t firstOffset);
