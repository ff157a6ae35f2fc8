// A picture of the player's own that takes the paper face's place on the Indoor range in
// games 0 and 1, with its score mask and its sounds. The custom-target screen chooses one;
// the firing line only reads the settings. With no face chosen the standard faces are used.
//
// The pictures lie in "9:Targets" and are the player's: anything may be there. A picture
// or mask is read only up to MaxPictureFileBytes and MaxPictureSide on each side, a sound
// only up to MaxCustomSoundBytes; whatever cannot be read is simply not used.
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

constexpr char TargetsFolder[] = "9:Targets";
constexpr char MasksFolder[] = "9:Targets:Masks:";
constexpr uint32_t MaxCustomSoundBytes = 16u << 20;

// Plays one of the custom sounds from the custom sound bank; false when there is none.
bool playCustomTargetSound(CustomTargetSound which);

// Makes the picture at path ("9:Targets:" and its name) the custom face, with the mask of
// the same name in the masks folder (or the same name with the other extension) when it
// is 8-bit and of exactly the face's size, and the sounds beside it named after it with
// 1, 2 and 3 (start, hit, miss) and ".wav". A picture that cannot be read gives an empty
// face. Releases the target used before.
void useCustomTarget(const char* path, bool isGif);
// Back to the standard faces: the face, its mask and its sounds are freed.
void releaseCustomTarget();

// Binds shape to a GIF or BMP picture file and loads it now; a picture that cannot be read
// leaves the shape empty for good (drawing nothing, 0 x 0), so that it is not read again at
// every use. False then.
bool bindPictureFile(Shape* shape, const char* path, bool isGif);
