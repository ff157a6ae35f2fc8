// The fixed catalogue of the game: the ranges, the games each offers and their high-score
// tables, the Simulator's levels and scenes, and the 22 firearms. Read-only data that lives
// for the whole run; the asset generator reads it too, so this header needs nothing but the
// standard integer types.
#pragma once
#include <cstdint>

// ---- Ranges and games ----

// The number stored as a player's `LastRange`. Range 0 is offered nowhere but keeps its
// slot in every per-range table so that stored scores keep their numbering.
enum RangeId : uint32_t { Plinking, Indoor, Skeet, Distance, Simulator, RangeCount };

constexpr int32_t NoScene = -1;
constexpr uint32_t GamesPerRangeMenu = 3;  // Indoor, Skeet and Distance offer games 0 to 2

// The range's name, or null for a number that is no range.
const char* rangeName(uint32_t range);
// The range's background scene (the Simulator's depends on the scene index), or NoScene.
int32_t rangeBackground(uint32_t range, uint32_t sceneIndex);
// The song its range menu plays: 0 (silence) for the Simulator and for range 0, which has
// no menu.
uint32_t rangeMenuSong(uint32_t range);
// How many games its menu offers; the Simulator offers one per unlocked scene.
uint32_t offeredGameCount(uint32_t range, uint32_t unlockedScenes);

constexpr uint32_t HighScoreTables = 21;
constexpr int32_t NoHighScoreTable = -1;

// The table names by table index. Tables of games that are never offered keep their place
// (the high-score file has a section for every table) and stay empty.
extern const char* const highScoreTableNames[HighScoreTables];
// The first table of each range and how many it has.
extern const uint32_t rangeFirstTable[RangeCount];
extern const uint32_t rangeTableCount[RangeCount];

// The high-score table of a game: for range 0 the game number less one (game 0 has none),
// for the Simulator the scene index modulo 5, for the rest the game number; NoHighScoreTable
// when that falls outside the range's tables.
int32_t highScoreIndex(uint32_t range, uint32_t game);

// What a range menu shows for its selected game: up to four lines from x 179, 14 pixels
// apart from the first row, beside a picture from the menu's own pictures.
constexpr int32_t DescriptionLeft = 179;
constexpr int32_t DescriptionLineSpacing = 14;
constexpr uint32_t DescriptionMaxLines = 4;

struct GameDescription {
    const char* Lines[DescriptionMaxLines];
    uint32_t LineCount;
    uint32_t Picture;
    int32_t FirstRow;
};

// Null for range 0, the Simulator (its menu shows scene and level names) and games no menu
// offers.
const GameDescription* gameDescription(uint32_t range, uint32_t game);

// ---- The Simulator ----

// Three levels of five scenes; a scene index is level × 5 + scene.
constexpr uint32_t SimulatorLevels = 3;
constexpr uint32_t ScenesPerLevel = 5;
constexpr uint32_t SimulatorScenes = SimulatorLevels * ScenesPerLevel;

// Each takes a scene index 0 to 14; beyond it names are null, the background NoScene and
// figures 0. The scene name, background and limits depend only on the scene within its
// level, so all three levels share them.
const char* simulatorSceneName(uint32_t sceneIndex);
const char* simulatorLevelName(uint32_t sceneIndex);
// Points needed in the scene to unlock the next index. The last scene's figure is never
// used: there is nothing after it to unlock.
uint32_t pointsToAdvance(uint32_t sceneIndex);
bool unlocksNextScene(uint32_t sceneIndex);
int32_t sceneBackground(uint32_t sceneIndex);
// The farthest a pistol or a shotgun reaches in the scene while bullet drop is on.
int32_t pistolLimit(uint32_t sceneIndex);
int32_t shotgunLimit(uint32_t sceneIndex);

// ---- Firearms ----

enum WeaponAction : int32_t {
    SelfLoading = 0,
    BoltAction = 1,    // the bolt is worked after each shot (sound 156)
    SlideAction = 2,   // the slide is pumped after each shot (sound 235)
    HammerAction = 3,  // the hammer is cocked after each shot (sound 188)
};

enum FirearmClass : int32_t { RifleOrMachinegun = 0, Shotgun = 1, Pistol = 2 };

constexpr uint32_t MuzzleGridSize = 5;

// Sixty cells in a fixed order: text cells point at constant strings (native pointer width
// here), the rest are 32-bit integers and single-precision floats.
struct WeaponRecord {
    const char* FullName;  // title of the information screen
    const char* ShortName;  // high-score lists and the weapon choice
    const char* Category;
    const char* Caliber;
    const char* Action;
    const char* FireMode;
    const char* RateOfFire;
    const char* CyclicRate;  // "" when the weapon has none
    float MuzzleVelocity;    // m/s
    float MuzzleEnergy;      // J
    const char* MagazineText;
    float WeightEmpty;   // kg
    float WeightLoaded;  // kg, never below WeightEmpty
    float Length;        // cm
    float BarrelLength;  // cm
    const char* Availability;
    const char* Users;
    float InfoFigure;      // shown bare on the information screen; gameplay never reads it
    float SwayAmplitudeX;  // world units
    float SwayAmplitudeY;
    int32_t SwaySpeedX;  // phase steps per tick, 2048 to a cycle
    int32_t SwaySpeedY;
    float AimRateX;  // world units of aim per pixel of mouse movement
    float AimRateY;
    int32_t ScopeZoom;  // 2 or 3
    int32_t Capacity;   // rounds per magazine
    const char* MovieName;
    int32_t FireSound;
    int32_t EmptySound;  // the trigger pulled on an empty magazine
    int32_t ReloadSound;
    int32_t CartridgeIcon;  // picture 0 to 13 beside the round count; 0 and 1 are shells
    WeaponAction ActionKind;
    int32_t UnreadRows[2][5];  // never read
    int32_t MuzzleX[MuzzleGridSize];  // screen x of the muzzle per column of the held-weapon grid
    int32_t MuzzleY[MuzzleGridSize];  // screen y of the muzzle per row of that grid
    int32_t SightX;  // where the aim point sits in the telescopic view
    int32_t SightY;
    int32_t UnreadOne;   // always 1, never read
    int32_t FlashGroup;  // which muzzle-flash pictures follow a shot
    FirearmClass WeaponClass;
    int32_t CasingFlag;    // nonzero: a spent case is heard after each shot
    float RecoilDamping;   // applied to the recoil displacement every tick
    float RecoilKick;      // world units upward per shot
};

constexpr uint32_t WeaponCount = 22;

// The records in catalogue order (the movies are numbered by it) and the choice list, whose
// position is a player's `Gun`.
extern const WeaponRecord weaponRecords[WeaponCount];
extern const WeaponRecord* const weaponChoices[WeaponCount];

// The record at a position of the choice list, or null beyond it.
const WeaponRecord* weaponAt(uint32_t position);
// Whether the record fires shot: its cartridge is a shotgun shell.
bool firesShot(const WeaponRecord* weapon);

// The record the gameplay screen took when it was last created (null before the first);
// a weapon change takes effect only through a new gameplay screen.
const WeaponRecord* currentWeapon();
void setCurrentWeapon(const WeaponRecord* weapon);

// Rules keyed by the position in the choice list rather than by the record.
constexpr bool switchesAutomaticFire(uint32_t position) { return position == 17 || position == 18; }
constexpr bool alwaysAutomatic(uint32_t position) { return position == 21; }
// The four shotguns at the head of the list.
constexpr bool neverRicochets(uint32_t position) { return position <= 3; }
