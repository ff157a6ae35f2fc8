/*
 * Moves the options between the variables that hold them and one text file. configRecords ties
 * each key of the [Config] section to a variable or an accessor, and both directions go through
 * configTable. Sections registered with keepConfigSections are read and written along with it.
 * Register them before the load and before any save, since a save rewrites the whole file and
 * would drop sections it has no writer for.
 */
#include "menus/configuration.h"

#include <cstring>

#include "core/errors.h"
#include "core/memory.h"
#include "files/config_records.h"
#include "files/file_access.h"
#include "files/path_conversion.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"

int32_t DropoffMode = 0;
int32_t LowResolutionMode = 0;
// Starts with the same values as defaultBindings, so the bindings are valid even before a load.
int32_t controlBindings[BindingCount] = {257, 57, 258, 33, 48};

namespace {

constexpr const char* ConfigPath = "9:Target.Cfg";
constexpr int32_t defaultBindings[BindingCount] = {257, 57, 258, 33, 48};
char configSection[] = "[Config]";

// The volumes are the sound layer's; a volume read goes straight to its setter, which
// clamps it to 255 and switches the output off at 0.
IntegerAccessor soundVolumeAccess = {[] { return static_cast<int32_t>(getSoundVolume()); },
                                     [](int32_t v) { setSoundVolume(static_cast<uint32_t>(v)); }};
IntegerAccessor musicVolumeAccess = {[] { return static_cast<int32_t>(getMusicVolume()); },
                                     [](int32_t v) { setMusicVolume(static_cast<uint32_t>(v)); }};

const ConfigRecord configRecords[] = {
    {"SoundVolume", IntegerAccessorValue, &soundVolumeAccess, ConfigDefault(255), 0},
    {"MusicVolume", IntegerAccessorValue, &musicVolumeAccess, ConfigDefault(255), 0},
    {"TriggerEvent", IntegerValue, &controlBindings[TriggerBinding], ConfigDefault(defaultBindings[0]), 0},
    {"SwitchAimEvent", IntegerValue, &controlBindings[SwitchAimBinding], ConfigDefault(defaultBindings[1]), 0},
    {"ReloadEvent", IntegerValue, &controlBindings[ReloadBinding], ConfigDefault(defaultBindings[2]), 0},
    {"FireRateEvent", IntegerValue, &controlBindings[FireRateBinding], ConfigDefault(defaultBindings[3]), 0},
    {"BreathEvent", IntegerValue, &controlBindings[BreathBinding], ConfigDefault(defaultBindings[4]), 0},
    {"DropoffMode", IntegerValue, &DropoffMode, ConfigDefault(0), 0},
    {"LowResolutionMode", IntegerValue, &LowResolutionMode, ConfigDefault(0), 0},
};
const ConfigTable configTable = {configSection, sizeof configRecords / sizeof configRecords[0], configRecords};

// Only the pointer is kept, so the structure must outlive every later load and save.
const ConfigSections* keptSections = nullptr;

bool loaded = false;

bool validBinding(int32_t b) { return (b >= 0 && b <= 127) || (b >= MouseButton1 && b <= MouseButton3); }

// The new file is written beside the old one under this name, then renamed over it.
char* temporaryPathFor(const char* path) {
    static const char suffix[] = ".new";
    size_t n = std::strlen(path);
    // sizeof suffix counts the terminating zero: a path of 10 characters takes 15 bytes. The
    // caller frees the result.
    char* temp = static_cast<char*>(allocPointer(static_cast<uint32_t>(n + sizeof suffix)));
    if (!temp) return nullptr;
    std::memcpy(temp, path, n);
    std::memcpy(temp + n, suffix, sizeof suffix);
    return temp;
}

bool writeWholeFile(platform::FileStream* file) {
    return writeConfigTable(file, &configTable) && (!keptSections || keptSections->write(file));
}

bool writeLines(platform::FileStream* file, const char* text, uint32_t length) {
    uint32_t start = 0;
    // Runs up to k == length so that a last line without a line feed is written too: a, line feed,
    // b has length 3 and goes out as a, CR LF, b.
    for (uint32_t k = 0; k <= length; ++k) {
        if (k < length && text[k] != '\n') continue;
        if (platform::writeStream(file, text + start, k - start) != k - start) return false;
        if (k < length && platform::writeStream(file, "\r\n", 2) != 2) return false;
        start = k + 1;
    }
    return true;
}

}  // namespace

void keepConfigSections(const ConfigSections* sections) { keptSections = sections; }

bool writeConfigTable(platform::FileStream* file, const ConfigTable* table) {
    uint32_t length = 0;
    char* text = writeTable(table, &length);
    // A table that could not be formatted would be missing from the new file.
    if (!text) return false;
    bool written = writeLines(file, text, length);
    freePointer(text);
    return written;
}

void applyConfigurationText(const char* text, uint32_t length) {
    readTable(&configTable, text, length);
    // The file can hold any integer. A binding of 200 is neither a key nor a mouse button, so it
    // alone returns to its default while the others keep what was read.
    for (int b = 0; b < BindingCount; ++b)
        if (!validBinding(controlBindings[b])) controlBindings[b] = defaultBindings[b];
    if (keptSections) keptSections->read(text, length);
}

void loadConfiguration() {
    if (loaded) return;
    // Set before the read, so a missing file is not tried again and a later call cannot overwrite
    // options changed since.
    loaded = true;
    uint32_t size = 0;
    char* text = static_cast<char*>(loadFile(ConfigPath, &size));
    applyConfigurationText(text, text ? size : 0);
    freePointer(text);
}

bool saveConfiguration() {
    char* path = nativePath(ConfigPath);
    char* temp = path ? temporaryPathFor(path) : nullptr;
    bool saved = false;
    if (temp) {
        if (platform::FileStream* file = platform::openStream(temp, "wb")) {
            // The data is synced before the rename, or a crash could leave the real name on an
            // incomplete file. A failed step skips replaceFile, and the temporary file is deleted.
            saved = writeWholeFile(file) && platform::syncStream(file);
            platform::closeStream(file);
            saved = saved && platform::replaceFile(temp, path);
            if (!saved) platform::deleteFile(temp);
        }
    }
    freePointer(temp);
    freePointer(path);
    // The callers play on; the log tells the player why what changed is gone after a restart.
    if (!saved) logText("Can't save Target.Cfg: the file keeps what was last saved\n");
    return saved;
}
