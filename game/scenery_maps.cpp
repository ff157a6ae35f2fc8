/*
 * Fetches the two maps of the current scene on demand and answers lookups by world pixel. The
 * first lookup loads and locks a map; later ones reuse its pointer until releaseSceneMaps.
 * setDepthMask turns the current view into a start offset and steps for the masked drawing, so it
 * must run again when the view or zoom changes.
 */
#include "files/resource_file.h"
#include "game/scenery.h"

FrameMask depthMask{};

namespace {

constexpr uint32_t FirstDepthMap = 296;
constexpr uint32_t FirstMaterialMap = 307;
constexpr uint32_t DepthMapSize = DepthMapHeader + WorldWidth * WorldHeight;
constexpr uint32_t MaterialMapSize = MaterialMapHeader + WorldWidth / 2 * WorldHeight;

// A map of the current scene, held locked from its first use to its release. One that is
// missing or too short for the world is not used, and not asked for again until the scene
// changes.
struct SceneMap {
    uint32_t resource;  // 0 while none is held
    const uint8_t* bytes;
    bool tried;
};

SceneMap depthMap{}, materialMap{};

const uint8_t* fetch(SceneMap* m, uint32_t first, uint32_t size) {
    if (m->tried) return m->bytes;
    m->tried = true;
    uint32_t number = first + SceneNumber;
    Handle h = getResource(&gameResources, number);
    if (!h) return nullptr;
    if (handleSize(h) < size) {
        releaseResource(&gameResources, number);
        return nullptr;
    }
    // Kept for release, because SceneNumber may already name another scene by then.
    m->resource = number;
    m->bytes = static_cast<const uint8_t*>(lockHandle(h));
    return m->bytes;
}

void release(SceneMap* m) {
    if (m->resource) releaseResource(&gameResources, m->resource);
    *m = SceneMap{};
}

bool inWorld(int32_t x, int32_t y) {
    // A negative coordinate becomes a huge unsigned value (-1 is 4294967295), so one comparison
    // per axis rejects both sides.
    return static_cast<uint32_t>(x) < static_cast<uint32_t>(WorldWidth) &&
           static_cast<uint32_t>(y) < static_cast<uint32_t>(WorldHeight);
}

}  // namespace

void setDepthMask(uint32_t zoom) {
    depthMask.bytes = fetch(&depthMap, FirstDepthMap, DepthMapSize);
    depthMask.size = depthMask.bytes ? DepthMapSize : 0;
    depthMask.pitch = WorldWidth;
    int32_t z = zoom ? static_cast<int32_t>(zoom) : 1;
    depthMask.stepX = depthMask.stepY = 65536u / static_cast<uint32_t>(z);
    // The map offset of screen pixel (0, 0). With ViewX -300, ViewY -200 and zoom 2 it is 8 + 100
    // * 1200 + 150 = 120158.
    depthMask.base = static_cast<int32_t>(DepthMapHeader) - (ViewY / z) * WorldWidth - ViewX / z;
}

void drawShapeDepthMasked(Shape* shape, const Rect* rect, uint32_t depth) {
    drawShapeScaledMasked(shape, rect, &depthMask, depth);
}

uint32_t depthAt(int32_t x, int32_t y) {
    const uint8_t* map = fetch(&depthMap, FirstDepthMap, DepthMapSize);
    if (!map || !inWorld(x, y)) return FarAway;
    return map[DepthMapHeader + static_cast<uint32_t>(y) * WorldWidth + static_cast<uint32_t>(x)];
}

int32_t materialAt(int32_t x, int32_t y) {
    const uint8_t* map = fetch(&materialMap, FirstMaterialMap, MaterialMapSize);
    if (!map) return -1;
    if (!inWorld(x, y)) return 0;
    // World pixel (5, 2) lies in byte 4 + 2 * 600 + 2 = 1206, and as 5 is odd its material is the
    // low half.
    uint8_t pair = map[MaterialMapHeader + static_cast<uint32_t>(y) * (WorldWidth / 2) + static_cast<uint32_t>(x) / 2];
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

void releaseSceneMaps() {
    release(&materialMap);
    release(&depthMap);
    // The mask still points into the depth map just given back, so it is cleared with it.
    depthMask = FrameMask{};
}
