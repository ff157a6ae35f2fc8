// The shapes every screen shares: the mouse cursor (resource 4) and the common buttons
// (resources 10 to 27), bound once at start-up and loaded when first drawn.
#pragma once
#include <cstdint>

struct Shape;

// The shared shape of that resource number; null for any other number.
Shape* sharedShape(uint32_t id);
void bindSharedShapes();
void releaseSharedShapes();
