/*
 * Manages the life of a shape from registration to release. Drawing and pixel reads go through
 * shapeReady, which runs the loader when the pixels are gone or of another depth, and then
 * touchShape. Size queries need only a handle, so they still answer from the remembered fields
 * after a purge. The registry holds plain addresses, so a shape must be freed before its storage
 * goes away.
 */
#include "graphics/shape_internal.h"

namespace {

// Every initialised shape, so that a depth change can make them all purgeable.
constexpr uint32_t MaxShapes = 4096;
Shape* liveShapes[MaxShapes];
uint32_t liveShapeCount = 0;

int32_t findLiveShape(const Shape* shape) {
    for (uint32_t i = 0; i < liveShapeCount; ++i)
        if (liveShapes[i] == shape) return static_cast<int32_t>(i);
    return -1;
}

// A purged shape keeps its handle but not its memory, so the dereferenced pointer is tested.
bool havePixels(const Shape* shape) { return deref(shape->pixels) != nullptr; }

}  // namespace

void initShape(Shape* shape, ShapeLoader loader) {
    shape->pixels = nullptr;
    shape->loader = loader;
    shape->transparent = 0;
    shape->purgeable = 1;
    shape->depth = 0;
    // Beyond the registry a shape still reloads on its own when the depth changes.
    if (findLiveShape(shape) < 0 && liveShapeCount < MaxShapes) liveShapes[liveShapeCount++] = shape;
}

void freeShape(Shape* shape) {
    releaseShapeSource(shape);
    freeHandle(shape->pixels);
    shape->pixels = nullptr;
    shape->loader = nullptr;
    int32_t i = findLiveShape(shape);
    // The last entry fills the gap, so order is not kept: freeing the first of three moves the
    // third into its place.
    if (i >= 0) liveShapes[i] = liveShapes[--liveShapeCount];
}

bool shapeReady(Shape* shape) {
    if ((!havePixels(shape) || shape->depth != pixelDepth) && shape->loader) shape->loader(shape);
    // Checked again because the loader may have failed.
    return havePixels(shape) && shape->depth == pixelDepth;
}

void touchShape(Shape* shape) {
    if (shape->purgeable) setPurgeable(shape->pixels, true);
}

void ensureShapeLoaded(Shape* shape) { shapeReady(shape); }

void getShapeBounds(Shape* shape, Rect* rect) {
    if (!shape->pixels && shape->loader) shape->loader(shape);
    if (!shape->pixels) {
        *rect = Rect{0, 0, 0, 0};
        return;
    }
    *rect = Rect{shape->xOffset, shape->yOffset, shape->xOffset + static_cast<int32_t>(shape->width),
                 shape->yOffset + static_cast<int32_t>(shape->height)};
}

void getShapeSize(Shape* shape, ShapeSize* size) {
    if (!shape->pixels && shape->loader) shape->loader(shape);
    *size = shape->pixels ? ShapeSize{shape->width, shape->height} : ShapeSize{0, 0};
}

uint32_t getShapePixel(Shape* shape, uint32_t x, uint32_t y) {
    if (!shapeReady(shape)) return 0;
    touchShape(shape);
    if (x >= shape->width || y >= shape->height) return 0;
    uint32_t i = y * shape->width + x;
    if (shape->depth == 8) return deref(shape->pixels)[i];
    return deref<uint16_t>(shape->pixels)[i];
}

void makeShapeResident(Shape* shape) {
    // The flag is set even without pixels, so that touchShape leaves those loaded later alone.
    shape->purgeable = 0;
    if (havePixels(shape)) setPurgeable(shape->pixels, false);
}

void makeShapePurgeable(Shape* shape) {
    shape->purgeable = 1;
    if (havePixels(shape)) setPurgeable(shape->pixels, true);
}

void makeEveryShapePurgeable() {
    for (uint32_t i = 0; i < liveShapeCount; ++i) makeShapePurgeable(liveShapes[i]);
}
