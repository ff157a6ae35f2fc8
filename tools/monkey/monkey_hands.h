// The monkey's hands: a seeded stream of keys, typing, clicks, drags and pointer moves, a
// few each second, weighted towards the game's own hot keys and the places its screens
// keep their buttons so that a random walk gets everywhere.
#pragma once
#include <cstdint>
#include <random>
#include <string>

class MonkeyHands {
public:
    explicit MonkeyHands(uint64_t seed);
    // What the hands do in one frame (mostly nothing) on the screen drawn by the function
    // of that name.
    void play(const std::string& screen);
    // Escape, pressed and released.
    void pressEscape();
    // Lets go of every button still held.
    void letGo();
    // True once in n calls, from the same stream.
    bool chance(uint64_t n) { return random_() % n == 0; }

private:
    void key(const char* name, bool down, bool up);
    void click(int x, int y);
    void move(int x, int y);
    void act();
    bool goOnwards(const std::string& screen);  // false when the screen has no way on

    std::mt19937_64 random_;
    int x_ = 320, y_ = 240;
    uint32_t buttons_ = 0;
    uint32_t heldFrames_ = 0;  // frames until a held button is let go
};
