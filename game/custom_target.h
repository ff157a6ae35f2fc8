// A picture of the player's own that takes the paper face's place on the Indoor range in
// games 0 and 1, with its score mask and its sounds. The custom-target screen fills these
// in; the firing line only reads them. With no face chosen the standard faces are used.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "files/resource_file.h"

struct Shape;

enum TargetMotion : uint32_t { StillTarget = 0, MovingTarget = 1, PausingTarget = 2 };
enum CustomTargetSound : uint32_t { StartSound = 0, HitSound = 1, MissSound = 2, CustomSoundCount };

struct CustomTargetSettings {
    Shape* face;    // null: no custom face
    Handle mask;    // face width x height zone bytes, row by row; null: opaque pixels count 1
    uint32_t motion;  // TargetMotion, used with or without a custom face
    uint32_t sounds[CustomSoundCount];  // numbers in customSoundBank; 0 when absent
};

extern CustomTargetSettings customTarget;
// The never-opened resource file that holds the custom sounds as named loose files.
extern ResourceFile customSoundBank;

// Plays one of the custom sounds from the custom sound bank; false when there is none.
bool playCustomTargetSound(CustomTargetSound which);
