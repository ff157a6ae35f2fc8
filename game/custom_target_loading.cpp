// Taking the player's chosen picture as the Indoor face: the picture itself, its score
// mask from the masks folder and its three sounds from beside it.
#include <cstdio>
#include <cstring>

#include "files/file_access.h"
#include "files/file_names.h"
#include "game/custom_target.h"
#include "graphics/image_decoders.h"
#include "graphics/shapes.h"
#include "sound/sound_info.h"

namespace {

// Paths in the targets folder: "9:Targets:" and a name of up to 260 characters, with room
// for the masks folder or a sound's suffix.
constexpr uint32_t PathRoom = 300;

Shape face;

// The mask file's whole bytes, from "9:Targets:Masks:" and the picture's name, else the
// same name with the other extension; null when neither can be read.
uint8_t* loadMaskFile(const char* path, bool isGif, uint32_t* size) {
    constexpr size_t folder = sizeof TargetsFolder - 1;
    if (std::strncmp(path, TargetsFolder, folder) != 0 || path[folder] != ':') return nullptr;
    const char* name = path + folder + 1;
    char maskPath[PathRoom];
    if (std::snprintf(maskPath, sizeof maskPath, "%s%s", MasksFolder, name) >= int(sizeof maskPath)) return nullptr;
    if (auto* bytes = static_cast<uint8_t*>(loadFileUpTo(maskPath, MaxPictureFileBytes, size))) return bytes;
    if (replaceExtension(maskPath, sizeof maskPath, isGif ? "BMP" : "GIF") != 0) return nullptr;
    return static_cast<uint8_t*>(loadFileUpTo(maskPath, MaxPictureFileBytes, size));
}

// A mask counts only when it is 8-bit and of exactly the face's size: one zone a pixel.
Handle loadMask(const char* path, bool isGif, const ShapeSize& faceSize) {
    uint32_t size = 0;
    uint8_t* bytes = loadMaskFile(path, isGif, &size);
    if (!bytes) return nullptr;
    DecodedImage image;
    Handle mask = nullptr;
    if (decodeGif(&image, bytes, size) == 0 || decodeBmp(&image, bytes, size) == 0) {
        if (image.bitsPerPixel == 8 && image.width == faceSize.width && image.height == faceSize.height) {
            uint32_t n = image.width * image.height;
            mask = allocHandle(n, 0);
            if (mask) std::memcpy(deref(mask), image.pixels, n);
        }
        freeDecodedImage(&image);
    }
    freePointer(bytes);
    return mask;
}

// A sound goes into the bank only when its file is of a sane length and holds a sound the
// mixer can play; it is fetched again when it plays.
uint32_t loadSound(const char* soundPath) {
    if (!fileExists(soundPath) || fileSize(soundPath) > MaxCustomSoundBytes) return 0;
    int32_t number = addNamedResource(&customSoundBank, soundPath);
    if (number < 0) return 0;
    uint32_t n = static_cast<uint32_t>(number);
    Handle h = getResource(&customSoundBank, n);
    if (!h) return 0;
    SoundInfo info;
    bool playable = parseSound(&info, lockHandle(h), handleSize(h)) == 0 && info.length != 0;
    releaseResource(&customSoundBank, n);
    return playable ? n : 0;
}

void loadSounds(const char* path) {
    char stem[PathRoom];
    if (std::snprintf(stem, sizeof stem, "%s", path) >= int(sizeof stem)) return;
    replaceExtension(stem, sizeof stem, nullptr);
    for (uint32_t k = 0; k < CustomSoundCount; ++k) {
        char soundPath[PathRoom];
        if (std::snprintf(soundPath, sizeof soundPath, "%s%u.wav", stem, k + 1) >= int(sizeof soundPath)) continue;
        customTarget.sounds[k] = loadSound(soundPath);
    }
}

}  // namespace

void useCustomTarget(const char* path, bool isGif) {
    releaseCustomTarget();
    customTarget.face = &face;
    if (bindPictureFile(&face, path, isGif)) {
        ShapeSize size{};
        getShapeSize(&face, &size);
        customTarget.mask = loadMask(path, isGif, size);
    }
    loadSounds(path);
}
