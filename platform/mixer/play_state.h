// A sound buffer's play state in one word, so that a mixing pass can write back what it did
// only where the buffer's owner did not change it meanwhile: a position set, or a stop and
// a new play, made during a pass wins over the pass.
//
// Bits 0-47: the next source frame, 16.16 fixed point (buffers hold fewer than 2^32 frames).
// Bits 48-49: playing, looping. Bits 50-56: a count of the owner's status changes, bits
// 57-63 of its position changes, both wrapping; a pass compares them with what it read.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace platform::play_state {

constexpr uint64_t PositionMask = (uint64_t{1} << 48) - 1;
constexpr uint32_t PlayingBit = 48, LoopingBit = 49, StatusCountShift = 50, PositionCountShift = 57;
constexpr uint64_t CountMask = 0x7F;

inline uint64_t position(uint64_t state) { return state & PositionMask; }
inline uint32_t statusCount(uint64_t state) { return static_cast<uint32_t>(state >> StatusCountShift & CountMask); }
inline uint32_t positionCount(uint64_t state) { return static_cast<uint32_t>(state >> PositionCountShift & CountMask); }
inline bool playing(uint64_t state) { return state >> PlayingBit & 1; }
inline bool looping(uint64_t state) { return state >> LoopingBit & 1; }
// SoundPlaying and SoundLooping as the platform reports them.
inline uint32_t status(uint64_t state) { return (playing(state) ? uint32_t{SoundPlaying} : 0u) | (looping(state) ? uint32_t{SoundLooping} : 0u); }

inline uint64_t make(uint64_t position, bool isPlaying, bool isLooping, uint32_t statusChanges, uint32_t positionChanges) {
    return (position & PositionMask) | uint64_t{isPlaying} << PlayingBit | uint64_t{isLooping} << LoopingBit |
           (uint64_t{statusChanges} & CountMask) << StatusCountShift | (uint64_t{positionChanges} & CountMask) << PositionCountShift;
}

// The owner's changes: each counts as one.
inline uint64_t withStatus(uint64_t state, bool isPlaying, bool isLooping) {
    return make(position(state), isPlaying, isLooping, statusCount(state) + 1, positionCount(state));
}
inline uint64_t withPosition(uint64_t state, uint64_t newPosition) {
    return make(newPosition, playing(state), looping(state), statusCount(state), positionCount(state) + 1);
}

// What a pass that read `before` leaves, given the state `now`: its new position unless the
// owner set one since, and its stop (a one-shot that ran out) unless the owner changed the
// status since. The counts stay the owner's.
inline uint64_t afterPass(uint64_t before, uint64_t now, uint64_t passPosition, bool ranOut) {
    const bool statusKept = statusCount(now) == statusCount(before);
    const bool positionKept = positionCount(now) == positionCount(before);
    const bool stopped = ranOut && statusKept;
    return make(positionKept ? passPosition : position(now), stopped ? false : playing(now), stopped ? false : looping(now),
                statusCount(now), positionCount(now));
}

}  // namespace platform::play_state
