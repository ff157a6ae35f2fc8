// The sound resources of Target.Rez by what plays them, read by the game and the asset
// generator alike. A series is played as first + random(count - 1); a number with a second
// use is named once and the second use refers to it.
#pragma once
#include <cstdint>

struct SoundSeries {
    uint32_t first;
    uint32_t count;
    constexpr uint32_t last() const { return first + count - 1; }
};

// ---------------------------------------------------------------- weapons

// Fire.
constexpr uint32_t RimfireAutoFireSound = 146;
constexpr uint32_t BoltRifleFireSound = 147;  // both bolt-action rifles
constexpr uint32_t Revolver44FireSound = 148;
constexpr uint32_t GasAssaultFireSound = 154;
constexpr uint32_t RevolverSaFireSound = 155;
constexpr uint32_t Heavy50FireSound = 172;
constexpr uint32_t SelectiveRifleFireSound = 193;
constexpr uint32_t BeltFedFireSound = 197;
constexpr uint32_t PistolFireSound = 218;  // Service .45, Revolver .38, both 9 mm pistols
constexpr uint32_t RifleFireSound = 230;   // the battle rifles and the Slide Rifle
constexpr uint32_t ShotgunFireSound = 236;

// Trigger pulled with no rounds.
constexpr uint32_t BoltRifleEmptySound = 149;
constexpr uint32_t GasAssaultEmptySound = 152;
constexpr uint32_t HeavyPistolEmptySound = 170;  // Service .45 and Heavy .50
constexpr uint32_t BeltFedEmptySound = 173;
constexpr uint32_t RifleEmptySound = 192;    // Selective Rifle and the battle rifles
constexpr uint32_t PistolEmptySound = 216;   // the revolvers and both 9 mm pistols
constexpr uint32_t ShotgunEmptySound = 233;  // the shotguns, Rimfire Auto and Slide Rifle

// Loading; the sound's length is the loading time.
constexpr uint32_t BoltRifleReloadSound = 150;
constexpr uint32_t GasAssaultReloadSound = 153;
constexpr uint32_t PistolReloadSound = 171;  // Service .45, Heavy .50, both 9 mm pistols
constexpr uint32_t RifleReloadSound = 194;   // Selective Rifle and the battle rifles
constexpr uint32_t BeltFedReloadSound = 196;
constexpr uint32_t RevolverReloadSound = 217;
constexpr uint32_t ShotgunReloadSound = 234;  // the shotguns, Rimfire Auto and Slide Rifle

// The action cycled after a shot; the sound's length limits the rate of fire.
constexpr uint32_t BoltCycleSound = 156;
constexpr uint32_t HammerCockSound = 188;
constexpr uint32_t SlideCycleSound = 235;

constexpr SoundSeries spentCaseSounds{231, 2};
constexpr uint32_t AutoFireToggleSound = 238;

// ---------------------------------------------------------------- the shooter

constexpr uint32_t OutOfBreathSound = 174;
constexpr uint32_t TelescopeOffSound = 186;
constexpr uint32_t TelescopeOnSound = 187;
constexpr uint32_t HoldBreathSound = 191;

// ---------------------------------------------------------------- rounds and targets

constexpr uint32_t PigeonBreakSound = 157;
constexpr uint32_t InnocentHitSound = 158;
constexpr uint32_t RoundStartSound = 159;
constexpr uint32_t RoundEndSound = 160;
// A bystander's reaction to a ricochet, the code word completed, a code-mode target hit.
constexpr SoundSeries reactionSounds{161, 3};
// The steel plate's ring and the hit of a field target; the first alone in low memory.
constexpr SoundSeries targetHitSounds{205, 8};
constexpr uint32_t PigeonThrownSound = 237;
constexpr uint32_t TargetGoneSound = 239;
// The Indoor target's distance steps, quieter the farther it is.
constexpr uint32_t NearerSound = 241;
constexpr uint32_t FartherSound = 242;

// ---------------------------------------------------------------- impacts on scenery

// By material of the world pixel hit; the first alone in low memory.
constexpr SoundSeries material1ImpactSounds{198, 4};  // also materials 4 and 8
constexpr SoundSeries material2ImpactSounds{181, 5};
constexpr SoundSeries material3ImpactSounds{213, 3};
constexpr SoundSeries material5ImpactSounds{244, 4};
constexpr SoundSeries material6ImpactSounds{164, 4};
constexpr SoundSeries material7ImpactSounds{227, 2};
constexpr SoundSeries material9ImpactSounds{168, 2};
// Also the sample of the options' sound-volume slider.
constexpr SoundSeries ricochetSounds{219, 8};

// ---------------------------------------------------------------- menus

// The ordinary click, which menu buttons play themselves (the second of
// material5ImpactSounds too).
constexpr uint32_t ClickSound = 245;
constexpr uint32_t GameChosenSound = BeltFedEmptySound;
constexpr uint32_t SceneRefusedSound = material6ImpactSounds.last();
constexpr uint32_t HighScorePageSound = SelectiveRifleFireSound;
constexpr uint32_t PlayerDeletedSound = SelectiveRifleFireSound;
