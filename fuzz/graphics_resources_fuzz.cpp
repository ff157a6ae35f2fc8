// Any bytes as a font resource and as an image resource of the resource file: loading,
// drawing (clipped, at the edges, stretched) and measuring must stay inside the resource
// and the frame, in every depth.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/resource_file.h"
#include "fuzz/engine_setup.h"
#include "graphics/display.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "scratch_folder.h"
#include "tools/authoring/resource_writer.h"

namespace {

void prepare() {
    startFuzzMemory();
    fuzz_scratch::scratchFolder("Fuzz.Rez");
}

// 8 bits full screen, 15 bits in a window, 16 bits full screen with a frame buffer.
void openDepth(uint32_t choice) {
    static const uint32_t asked[] = {8, 16, 16}, flags[] = {FullScreen, 0, FullScreen | SystemFrameBuffer};
    static uint32_t open = 3;
    if (open != choice) openDisplay(640, 480, asked[choice], flags[choice]);
    open = choice;
    lockFrame();
}

void drawFont(ResourceFile* file) {
    Font font{};
    initFont(&font, file, 6, screenPalette);
    char text[256];
    for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
    text[255] = 0;
    for (const Rect& clip : {Rect{0, 0, 640, 480}, Rect{3, 5, 17, 29}}) {
        clipRect = clip;
        drawTextAt(&font, -7, -3, text);
        drawTextCentred(&font, 320, 470, text);
        drawTextAt(&font, 630, 200, text);
        drawNumber(&font, -2147483647 - 1);
    }
    textWidthN(&font, text, 300);
    releaseFont(&font);
}

void drawImage(ResourceFile* file) {
    Shape shape;
    initShapeFromResource(&shape, file, 10);
    for (const Rect& clip : {Rect{0, 0, 640, 480}, Rect{100, 100, 101, 300}}) {
        clipRect = clip;
        drawShape(&shape, -5, -5);
        drawShape(&shape, 630, 470);
    }
    for (const Rect& r : {Rect{-50, -20, 700, 500}, Rect{600, 400, 601, 1000}, Rect{0, 0, 1, 1}}) drawShapeScaled(&shape, &r);
    Rect bounds;
    getShapeBounds(&shape, &bounds);
    getShapePixel(&shape, 0, 0);
    getShapePixel(&shape, 65535, 65535);
    freeShape(&shape);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepare();
    if (size == 0) return 0;
    openDepth(data[0] % 3);
    authoring::Bytes entry(data + 1, data + size);
    authoring::ResourceWriter writer;
    writer.beginGroup(0, 6);
    writer.addStored(entry);
    writer.beginGroup(0, 10);
    writer.addStored(entry);
    if (!writer.writeFile(fuzz_scratch::folder + "/Fuzz.Rez", authoring::ByteOrder::Little)) return 0;
    ResourceFile file{};
    if (openResourceFile(&file, ".D25:Fuzz.Rez", 0) != 0) return 0;
    drawFont(&file);
    drawImage(&file);
    closeResourceFile(&file);
    return 0;
}
