/*
 * Plays short animations where shots strike, in world units so that they follow the zoom.
 * startHitEffect claims a free slot, advanceHitEffects moves its frame on and frees it after the
 * last picture, and drawHitEffects shows whatever is active.
 */
#include "game/ranges/hit_effects.h"

#include "core/frame_state.h"
#include "core/ticks.h"
#include "game/gameplay.h"
#include "game/gameplay_pictures.h"
#include "graphics/shapes.h"

namespace {

constexpr uint32_t HitEffectSlots = 4;
constexpr uint32_t HitEffectFrames = 4;
// Two animations among the hit-effect pictures, after the four bullet holes.
constexpr uint32_t FirstAnimation = 4, SecondAnimation = 8;
constexpr int32_t FramesPerTick = 26214;  // 0.4 in 16.16

struct HitEffect {
    Rect rect;  // world units
    int32_t frame;  // 16.16
    uint32_t firstPicture;
    bool active;
};

HitEffect effects[HitEffectSlots];

}  // namespace

void clearHitEffects() {
    for (HitEffect& e : effects) e = HitEffect{};
}

void startHitEffect(int32_t x, int32_t y, int32_t scale) {
    // With all four slots busy the loop ends without starting anything, and the hit simply shows
    // no effect.
    for (HitEffect& e : effects) {
        if (e.active) continue;
        e.firstPicture = lowMemory || random(&gameRandom, 1) != 0 ? FirstAnimation : SecondAnimation;
        e.frame = 0;
        ShapeSize size{};
        getShapeSize(gameplayPicture(HitEffectPictures, e.firstPicture), &size);
        int32_t w = static_cast<int32_t>((int64_t{size.width} * scale) >> 16);
        int32_t h = static_cast<int32_t>((int64_t{size.height} * scale) >> 16);
        // The far edges are built from the near ones plus the size, so an odd size loses nothing
        // to the halving.
        e.rect = Rect{x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
        e.active = true;
        return;
    }
}

void advanceHitEffects(uint32_t ticks) {
    for (HitEffect& e : effects) {
        if (!e.active) continue;
        e.frame += static_cast<int32_t>(ticks) * FramesPerTick;
        // Ends the effect before a fifth picture could be drawn. At one tick a call, ten ticks
        // reach 262140, just short of 262144, so it ends on the eleventh.
        if (e.frame >= static_cast<int32_t>(HitEffectFrames) << 16) e.active = false;
    }
}

void drawHitEffects(uint32_t zoom) {
    for (const HitEffect& e : effects) {
        if (!e.active) continue;
        Rect screen = worldToScreen(e.rect, zoom);
        // After six ticks frame is 157284, whole part 2, so the second animation shows picture 8 +
        // 2 = 10.
        drawShapeScaled(gameplayPicture(HitEffectPictures, e.firstPicture + (static_cast<uint32_t>(e.frame) >> 16)), &screen);
    }
}
