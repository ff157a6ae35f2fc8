// The three ways a shape gets its pixels: an image resource, a GIF file or a BMP file.
#include <cstring>

#include "files/byte_order.h"
#include "files/file_access.h"
#include "files/resource_file.h"
#include "graphics/image_decoders.h"
#include "graphics/pixel_formats.h"
#include "graphics/shape_internal.h"

namespace {

// Image resource: 768 bytes of palette, x and y offsets (signed), width and height, then
// the indices, all little-endian.
constexpr uint32_t ImageHeaderSize = 776;

// Clearing the handle at once means that a loader which stops early leaves no pixels, and
// shapeReady then reports the shape as not drawable.
void releasePixels(Shape* shape) {
    freeHandle(shape->pixels);
    shape->pixels = nullptr;
}

void loadFromResource(Shape* shape) {
    releasePixels(shape);
    ResourceFile* file = shape->source.file;
    uint32_t id = shape->resourceId;
    Handle h = getResource(file, id);
    if (!h) return;
    // The lock holds the bytes still while convertIndexedImage allocates its own handle and reads
    // indices and palette from them.
    const auto* data = static_cast<const uint8_t*>(lockHandle(h));
    uint32_t size = handleSize(h);
    // This test must come first: for a shorter resource the subtraction below would wrap to a huge
    // value and the size check would pass. A 10 x 10 image needs at least 876 bytes.
    if (size >= ImageHeaderSize) {
        uint32_t width = le16(data + 772), height = le16(data + 774);
        // A resource too short for its own size is not drawn.
        if (uint64_t{width} * height <= size - ImageHeaderSize) {
            // The offsets are stored as 16-bit two's complement, so the cast keeps the sign:
            // 0xFFFF becomes -1.
            shape->xOffset = static_cast<int16_t>(le16(data + 768));
            shape->yOffset = static_cast<int16_t>(le16(data + 770));
            shape->width = width;
            shape->height = height;
            convertIndexedImage(shape, data + ImageHeaderSize, data);
        }
    }
    // Only the converted image stays in memory.
    discardResource(file, id);
}

using Decoder = int (*)(DecodedImage* image, const uint8_t* fileBytes, uint32_t fileSize);

// A decoder returns 0 on success, and only then is there a decoded image to release. The file's
// bytes are freed on either path.
void loadFromFile(Shape* shape, Decoder decode) {
    releasePixels(shape);
    Handle name = shape->source.fileName;
    if (!name) return;
    // The name must not move while the file layer reads it.
    const char* path = static_cast<const char*>(lockHandle(name));
    uint32_t size = 0;
    auto* bytes = static_cast<uint8_t*>(loadFileUpTo(path, MaxPictureFileBytes, &size));
    unlockHandle(name);
    if (!bytes) return;
    DecodedImage image;
    if (decode(&image, bytes, size) == 0) {
        // Only palette images are shapes; a 24-bit picture stays undrawn.
        if (image.bitsPerPixel == 8) {
            // The size goes in first because convertIndexedImage takes its pixel count from the
            // shape.
            shape->width = image.width;
            shape->height = image.height;
            shape->xOffset = shape->yOffset = 0;
            convertIndexedImage(shape, image.pixels, image.palette);
        }
        freeDecodedImage(&image);
    }
    freePointer(bytes);
}

void loadFromGif(Shape* shape) { loadFromFile(shape, decodeGif); }
void loadFromBmp(Shape* shape) { loadFromFile(shape, decodeBmp); }

// The shape is initialised even when the name could not be allocated; loadFromFile then finds a
// null name and leaves the shape without pixels.
Handle initFromFile(Shape* shape, const char* fileName, ShapeLoader loader) {
    Handle name = newStringHandle(fileName);
    initShape(shape, loader);
    shape->source.fileName = name;
    return name;
}

}  // namespace

void initShapeFromResource(Shape* shape, ResourceFile* file, uint32_t id) {
    initShape(shape, loadFromResource);
    shape->source.file = file;
    shape->resourceId = id;
}

Handle initShapeFromGif(Shape* shape, const char* fileName) { return initFromFile(shape, fileName, loadFromGif); }
Handle initShapeFromBmp(Shape* shape, const char* fileName) { return initFromFile(shape, fileName, loadFromBmp); }

// The loader tells which member of the source union is in use. A resource shape holds a file
// pointer there, which must not be freed as a handle, so freeShape calls this before it clears the
// loader.
void releaseShapeSource(Shape* shape) {
    if (shape->loader != loadFromGif && shape->loader != loadFromBmp) return;
    freeHandle(shape->source.fileName);
    shape->source.fileName = nullptr;
}

// Expects the old pixels to be released already, since the handle is overwritten. An early return
// leaves it as it was, which after releasePixels is null.
void convertIndexedImage(Shape* shape, const uint8_t* indices, const uint8_t* palette) {
    uint64_t n = uint64_t{shape->width} * shape->height;
    uint32_t bytesPerPixel = pixelDepth == 8 ? 1 : 2;
    // The product is formed in 64 bits so that it cannot wrap before this test. A 640 x 480 image
    // in 16 bits takes 614400 bytes.
    if (n == 0 || n * bytesPerPixel > 0xFFFFFFF0u) return;
    Handle h = allocHandle(static_cast<uint32_t>(n * bytesPerPixel), 0);
    if (!h) return;
    uint32_t table[256];
    imageColourTable(table, palette);
    bool transparent = false;
    if (bytesPerPixel == 1) {
        uint8_t* out = deref(h);
        for (uint64_t i = 0; i < n; ++i) {
            out[i] = static_cast<uint8_t>(table[indices[i]]);
            // The converted value decides, not the index: any palette entry that converts to 0
            // makes its pixels transparent.
            transparent |= out[i] == 0;
        }
    } else {
        auto* out = deref<uint16_t>(h);
        for (uint64_t i = 0; i < n; ++i) {
            out[i] = static_cast<uint16_t>(table[indices[i]]);
            transparent |= out[i] == 0;
        }
    }
    shape->pixels = h;
    shape->transparent = transparent;
    shape->depth = pixelDepth;
}
