// Shapes: the game's drawable images, converted to the current pixel depth when they
// load, loaded lazily at first use, purgeable, and reloaded (from a resource, a GIF file
// or a BMP file) whenever their pixels were purged or the depth changed. Pixel value 0 is
// transparent.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "graphics/display.h"

struct ResourceFile;
struct Shape;

// (Re)creates a shape's pixels: releases the old ones, sets size, offsets and transparent
// and stores the new handle; leaves pixels null when the source cannot be read.
using ShapeLoader = void (*)(Shape* shape);

struct Shape {
    Handle pixels;  // width x height pixels of the depth below, rows top to bottom
    ShapeLoader loader;
    uint32_t transparent;  // some pixel is 0
    uint32_t width, height;
    int32_t xOffset, yOffset;  // added to the draw position
    uint32_t purgeable;
    union {
        ResourceFile* file;  // resource shapes
        Handle fileName;     // GIF and BMP shapes: the file's path, owned by the shape
    } source;
    uint32_t resourceId;
    uint32_t depth;  // pixelDepth at conversion; pixels of another depth are reloaded
};

// A shape is known by its address from initShape to freeShape (so that a depth change can
// reach every one): it is not copied or moved meanwhile.

struct ShapeSize {
    uint32_t width, height;
};

void initShape(Shape* shape, ShapeLoader loader);
void initShapeFromResource(Shape* shape, ResourceFile* file, uint32_t id);
// Return the handle holding the copied file name (null when it could not be allocated).
Handle initShapeFromGif(Shape* shape, const char* fileName);
Handle initShapeFromBmp(Shape* shape, const char* fileName);
// Releases the pixels (and a file shape's name); the shape must be initialised again.
void freeShape(Shape* shape);
void ensureShapeLoaded(Shape* shape);

void drawShape(Shape* shape, int32_t x, int32_t y);
// Stretches the whole image onto rect, clipped to the frame (not to clipRect).
void drawShapeScaled(Shape* shape, const Rect* rect);

// A byte map laid under the frame: frame pixel (x, y) reads
// bytes[base + ((y * stepY) >> 16) * pitch + ((x * stepX) >> 16)], steps in 16.16.
struct FrameMask {
    const uint8_t* bytes;
    uint32_t size;  // bytes in the map
    uint32_t pitch;
    uint32_t stepX, stepY;
    int32_t base;
};
// drawShapeScaled writing only the pixels whose map byte is at least threshold. Without a
// map, or with one that does not lie under the whole drawn part, the draw is unmasked.
void drawShapeScaledMasked(Shape* shape, const Rect* rect, const FrameMask* mask, uint32_t threshold);
// From the remembered fields; loads only a shape that was never loaded. Zeros when it
// cannot be loaded.
void getShapeBounds(Shape* shape, Rect* rect);
void getShapeSize(Shape* shape, ShapeSize* size);
// The stored value at (x, y), reloading purged pixels; 0 outside the image.
uint32_t getShapePixel(Shape* shape, uint32_t x, uint32_t y);
void makeShapeResident(Shape* shape);
void makeShapePurgeable(Shape* shape);
// Every initialised shape, for a depth change.
void makeEveryShapePurgeable();

// The loaders' common last step: width x height pixels from indices through the image's
// palette, in the current depth.
void convertIndexedImage(Shape* shape, const uint8_t* indices, const uint8_t* palette);
