// The options of the game and the one file that keeps them with the players and high
// scores, "9:Target.Cfg".
#pragma once
#include <cstdint>

extern int32_t SoundVolume;
extern int32_t MusicVolume;
extern int32_t DropoffMode;
extern int32_t LowResolutionMode;

// The five control bindings, in the order Trigger, SwitchAim, Reload, FireRate, Breath: a
// key number 0..127 or a mouse button 257..259.
enum BindingIndex { TriggerBinding, SwitchAimBinding, ReloadBinding, FireRateBinding, BreathBinding, BindingCount };
extern int32_t controlBindings[BindingCount];
constexpr int32_t MouseButton1 = 257;
constexpr int32_t MouseButton3 = 259;

// Reads the file the first time it is called in a run; later calls do nothing.
void loadConfiguration();
// Sets the options, players and high scores from the file's text (null or empty: defaults).
void applyConfigurationText(const char* text, uint32_t length);
// Rewrites the whole file. The new text goes to a file beside it which then replaces the
// old one, so an interrupted save leaves the previous file whole. 1 on success.
int saveConfiguration();

namespace platform {
struct FileStream;
}
// Writes a formatted table to the configuration file, each line feed as CR LF, then frees
// the text. A null text (formatting ran out of memory) fails, so the save keeps the old file.
bool writeConfigText(platform::FileStream* file, char* text, uint32_t length);
