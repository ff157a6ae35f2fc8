/*
 * Pairs a table of resource numbers with an array of shapes by index, so number 10, second in the
 * table, gives shapes[1]. After a release the shapes must be bound again before they can draw.
 */
#include "graphics/shared_shapes.h"

#include "files/resource_file.h"
#include "graphics/shapes.h"

namespace {

// In the order they are bound.
constexpr uint32_t SharedIds[] = {4, 10, 11, 14, 15, 18, 19, 12, 13, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr uint32_t SharedCount = sizeof SharedIds / sizeof SharedIds[0];
Shape shapes[SharedCount];

}  // namespace

Shape* sharedShape(uint32_t id) {
    for (uint32_t i = 0; i < SharedCount; ++i)
        if (SharedIds[i] == id) return &shapes[i];
    return nullptr;
}

void bindSharedShapes() {
    for (uint32_t i = 0; i < SharedCount; ++i) initShapeFromResource(&shapes[i], &gameResources, SharedIds[i]);
}

void releaseSharedShapes() {
    for (Shape& s : shapes) freeShape(&s);
}
