// The one file that keeps the options, the players and the high scores, "9:Target.Cfg",
// and the options of its [Config] section. The sound and music volumes it keeps are the
// sound layer's own.
#pragma once
#include <cstdint>

struct ConfigTable;
namespace platform {
struct FileStream;
}

extern int32_t DropoffMode;
extern int32_t LowResolutionMode;

// The five control bindings, in the order Trigger, SwitchAim, Reload, FireRate, Breath: a
// key number 0..127 or a mouse button 257..259.
enum BindingIndex { TriggerBinding, SwitchAimBinding, ReloadBinding, FireRateBinding, BreathBinding, BindingCount };
extern int32_t controlBindings[BindingCount];
constexpr int32_t MouseButton1 = 257;
constexpr int32_t MouseButton3 = 259;

// The sections after [Config], which another module keeps (the players and high scores).
struct ConfigSections {
    // Sets the module's state from the file's text (null or empty: its defaults).
    void (*read)(const char* text, uint32_t length);
    // Appends the module's sections; false when one cannot be formatted or written.
    bool (*write)(platform::FileStream* file);
};
// Makes the sections part of every later load and save.
void keepConfigSections(const ConfigSections* sections);

// Reads the file the first time it is called in a run; later calls do nothing.
void loadConfiguration();
// Sets the options and the kept sections from the file's text (null or empty: defaults).
void applyConfigurationText(const char* text, uint32_t length);
// Rewrites the whole file. The new text goes to a file beside it which then replaces the
// old one, so a save that fails or is interrupted leaves the previous file whole.
bool saveConfiguration();
// Formats a table into the file, each line feed as CR LF; false when it cannot be
// formatted (out of memory) or written.
bool writeConfigTable(platform::FileStream* file, const ConfigTable* table);
