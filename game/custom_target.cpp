#include "game/custom_target.h"

#include "graphics/shapes.h"
#include "sound/sound_effects.h"

CustomTargetSettings customTarget{};
ResourceFile customSoundBank{};

bool playCustomTargetSound(CustomTargetSound which) {
    uint32_t sound = customTarget.sounds[which];
    if (sound == 0) return false;
    ResourceFile* was = soundFile;
    soundFile = &customSoundBank;
    // The hit and miss sounds cut themselves short when shots come fast.
    playSound(which == StartSound ? sound : sound | Restart);
    soundFile = was;
    return true;
}

void releaseCustomTarget() {
    if (customTarget.face) freeShape(customTarget.face);
    customTarget.face = nullptr;
    freeHandle(customTarget.mask);
    customTarget.mask = nullptr;
    // A sound still playing holds its samples in the bank: it stops before they go.
    stopSoundsOf(&customSoundBank);
    closeResourceFile(&customSoundBank);
    for (uint32_t& s : customTarget.sounds) s = 0;
}

bool bindPictureFile(Shape* shape, const char* path, bool isGif) {
    (isGif ? initShapeFromGif : initShapeFromBmp)(shape, path);
    ShapeSize size{};
    getShapeSize(shape, &size);
    if (size.width != 0) return true;
    freeShape(shape);
    initShape(shape, nullptr);
    return false;
}
