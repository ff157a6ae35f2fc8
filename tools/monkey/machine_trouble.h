// Now and then the machine fails under the monkey's game, from the same seeded stream: the
// display is taken away (its mode changed, sometimes), or for a few seconds the disk is
// full or read-only or new sound buffers are refused.
#pragma once
#include <cstdint>
#include <random>

class MachineTrouble {
public:
    explicit MachineTrouble(uint64_t seed) : random_(seed) {}
    // One frame: a fault may start, and one that has run its time ends.
    void frame();
    // Everything works again.
    void end();

private:
    std::mt19937_64 random_;
    uint64_t framesLeft_ = 0;  // of the fault on now; 0 when none
};
