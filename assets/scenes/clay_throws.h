// The Skeet range's throws as the firing line flies and draws them, for the art that must
// agree with them: each way the game throws, at the middle and the ends of its spread, and
// where its clay shows in the scene's picture tick by tick, in the clays' own perspective.
#pragma once
#include <cstddef>
#include <vector>

enum class Thrower { HighHouse, LowHouse, Trap };

struct ClayThrow {
    Thrower from;
    double x, y, z, vx;  // where it leaves and its sideways speed, in the game's units
};

// The clay's centre in the world picture, its box's size there, and its distance.
struct ClayShown {
    double x, y, width, height, z;
};

// Every throw of every thrower, the middles of the spreads first: the high house's, the low
// house's, and the trap's straight away, to the right and to the left; then every corner
// of each spread.
std::vector<ClayThrow> clayThrows();
constexpr size_t middleThrows = 5;
// The clay of `t` at each tick from its launch, while it flies.
std::vector<ClayShown> clayFlight(const ClayThrow& t);
// Where its path first crosses into the picture (by its centre): through the left edge
// from the high house, the right edge from the low house, the bottom edge from the trap.
ClayShown whereItComesIn(const ClayThrow& t);
