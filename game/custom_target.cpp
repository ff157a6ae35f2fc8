#include "game/custom_target.h"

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
