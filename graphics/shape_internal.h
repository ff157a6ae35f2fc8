// What the shape files share among themselves.
#pragma once

#include "graphics/shapes.h"

// Loads the pixels when they are missing or of another depth; false when the shape has
// none.
bool shapeReady(Shape* shape);
// Moves purgeable pixels to the recently used end of the purge list.
void touchShape(Shape* shape);
// Frees what the loader keeps (a file shape's name).
void releaseShapeSource(Shape* shape);
