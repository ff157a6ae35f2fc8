// What 15- and 16-bit displays make of a colour. The game packs a colour by dropping its
// low bits (5 bits a channel, 6 for green in 5-6-5), so most colours come out darker, and
// greys and blue-greys lean green because green loses less. Colours on the 5-bit lattice
// survive both packings: the display shows them as designed, and hue and grey balance
// hold.
#pragma once
#include "assets/image/indexed_picture.h"

// The colour a 5-6-5 display shows for c: each channel truncated, then widened again.
Rgb shownInHighColour(Rgb c);
// The nearest colour both packings keep: each channel rounded to 5 bits and widened.
Rgb onHighColourLattice(Rgb c);
