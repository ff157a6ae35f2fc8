#include "menus/configuration.h"

#include <cstring>

#include "core/memory.h"
#include "files/config_records.h"
#include "files/paths.h"
#include "menus/players.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/sound_effects.h"

int32_t SoundVolume = 255;
int32_t MusicVolume = 255;
int32_t DropoffMode = 0;
int32_t LowResolutionMode = 0;
int32_t controlBindings[BindingCount] = {257, 57, 258, 33, 48};

namespace {

constexpr const char* ConfigPath = "9:Target.Cfg";
constexpr int32_t defaultBindings[BindingCount] = {257, 57, 258, 33, 48};
char configSection[] = "[Config]";

const ConfigRecord configRecords[] = {
    {"SoundVolume", IntegerValue, &SoundVolume, ConfigDefault(255), 0},
    {"MusicVolume", IntegerValue, &MusicVolume, ConfigDefault(255), 0},
    {"TriggerEvent", IntegerValue, &controlBindings[TriggerBinding], ConfigDefault(defaultBindings[0]), 0},
    {"SwitchAimEvent", IntegerValue, &controlBindings[SwitchAimBinding], ConfigDefault(defaultBindings[1]), 0},
    {"ReloadEvent", IntegerValue, &controlBindings[ReloadBinding], ConfigDefault(defaultBindings[2]), 0},
    {"FireRateEvent", IntegerValue, &controlBindings[FireRateBinding], ConfigDefault(defaultBindings[3]), 0},
    {"BreathEvent", IntegerValue, &controlBindings[BreathBinding], ConfigDefault(defaultBindings[4]), 0},
    {"DropoffMode", IntegerValue, &DropoffMode, ConfigDefault(0), 0},
    {"LowResolutionMode", IntegerValue, &LowResolutionMode, ConfigDefault(0), 0},
};
const ConfigTable configTable = {configSection, sizeof configRecords / sizeof configRecords[0], configRecords};

bool loaded = false;

bool validBinding(int32_t b) { return (b >= 0 && b <= 127) || (b >= MouseButton1 && b <= MouseButton3); }

// The new file is written beside the old one under this name, then renamed over it.
char* temporaryPathFor(const char* path) {
    static const char suffix[] = ".new";
    size_t n = std::strlen(path);
    char* temp = static_cast<char*>(allocPointer(static_cast<uint32_t>(n + sizeof suffix)));
    if (!temp) return nullptr;
    std::memcpy(temp, path, n);
    std::memcpy(temp + n, suffix, sizeof suffix);
    return temp;
}

bool writeWholeFile(platform::FileStream* file) {
    uint32_t length = 0;
    char* text = writeTable(&configTable, &length);
    return writeConfigText(file, text, length) && writePlayers(file) && writeHighScores(file);
}

}  // namespace

bool writeConfigText(platform::FileStream* file, char* text, uint32_t length) {
    // A table that could not be formatted would be missing from the new file.
    if (!text) return false;
    bool ok = true;
    uint32_t start = 0;
    for (uint32_t k = 0; k <= length && ok; ++k) {
        if (k == length || text[k] == '\n') {
            ok = platform::writeStream(file, text + start, k - start) == k - start;
            if (ok && k < length) ok = platform::writeStream(file, "\r\n", 2) == 2;
            start = k + 1;
        }
    }
    freePointer(text);
    return ok;
}

void applyConfigurationText(const char* text, uint32_t length) {
    readTable(&configTable, text, length);
    setSoundVolume(static_cast<uint32_t>(SoundVolume));
    setMusicVolume(static_cast<uint32_t>(MusicVolume));
    readPlayers(text, length);
    readHighScores(text, length);
    for (int b = 0; b < BindingCount; ++b)
        if (!validBinding(controlBindings[b])) controlBindings[b] = defaultBindings[b];
    recomputeRanks();
}

void loadConfiguration() {
    if (loaded) return;
    loaded = true;
    uint32_t size = 0;
    char* text = static_cast<char*>(loadFile(ConfigPath, &size));
    applyConfigurationText(text, text ? size : 0);
    freePointer(text);
}

int saveConfiguration() {
    SoundVolume = static_cast<int32_t>(getSoundVolume());
    MusicVolume = static_cast<int32_t>(getMusicVolume());
    char* path = nativePath(ConfigPath);
    char* temp = path ? temporaryPathFor(path) : nullptr;
    bool ok = false;
    if (temp) {
        if (platform::FileStream* file = platform::openStream(temp, "wb")) {
            ok = writeWholeFile(file) && platform::syncStream(file);
            platform::closeStream(file);
            ok = ok && platform::replaceFile(temp, path);
            if (!ok) platform::deleteFile(temp);
        }
    }
    freePointer(temp);
    freePointer(path);
    return ok ? 1 : 0;
}
