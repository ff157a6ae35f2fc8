/*
 * Fixed tables for the game's five ranges, with small functions that turn a range, game or scene
 * number into a name, background, song, limit or high-score table. A range or scene number past
 * the end gets a neutral answer (nullptr, 0, false, NoScene or NoHighScoreTable), so callers have
 * to allow for it. Simulator scenes are numbered 0 to 14 straight through three levels of five:
 * the remainder by 5 picks the scene and the quotient the level. The tables are constant, so the
 * functions keep no state and can be called in any order.
 */
#include "game/catalogue.h"

namespace {

const char* const rangeNames[RangeCount] = {"Plinking Range", "Indoor Range", "Skeet Range",
                                            "Distance Range", "Simulator Range"};
// The Simulator's NoScene is never read, because rangeBackground sends that range to
// sceneBackground, whose numbers 2 to 6 fall between the ones here.
const int32_t rangeBackgrounds[RangeCount] = {NoScene, 0, 7, 1, NoScene};
const uint32_t rangeMenuSongs[RangeCount] = {0, 1, 2, 2, 0};

// By range, then game; the three ranges with descriptions offer games 0 to 2.
const GameDescription gameDescriptions[RangeCount][GamesPerRangeMenu] = {
    {},
    {
        {{"Choose a target and fire 20", "shots. Take your time, your",
          "score is based on accuracy and", "target distance."},
         4, 6, 305},
        {{"How quickly and accurately can you", "fire 20 rounds into the target?",
          "Scoring is based on time, accuracy", "and target distance."},
         4, 7, 305},
        {{"How many steel pop-up targets", "can you hit in 60 seconds? Missing",
          "a target penalizes you 5 seconds,", "so don't miss!"},
         4, 8, 305},
    },
    {
        {{"20 pigeon single trapshoot. Your", "score is based on accuracy."}, 2, 7, 335},
        {{"20 pigeon double trapshoot. Your", "score is based on accuracy."}, 2, 8, 335},
        {{"Single stand, 20 pigeon skeet", "shooting."}, 2, 9, 335},
    },
    {
        {{"Shoot at moving rabbit targets.", "Distant targets are worth more",
          "points and will extend your", "play time!"},
         4, 6, 305},
        {{"A target will pop up at 200 feet", "or beyond. You've got one shot.",
          "Make it count!"},
         3, 7, 312},
        {{"How many prairie dog targets can", "you hit in 60 seconds? Scoring",
          "is based on number of hits and", "the distance of the target."},
         4, 8, 305},
    },
    {},
};

const char* const levelNames[SimulatorLevels] = {"Level #1", "Level #2", "Level #3"};
const char* const sceneNames[ScenesPerLevel] = {"Store Front", "Alleyway", "Warehouse",
                                                "City Street", "Airplane Cabin"};
// One row per level, so unlike the names and weapon limits these differ between levels: scene 7 is
// the third of the second row, 900 points.
const uint32_t sceneAdvancePoints[SimulatorScenes] = {600, 800,  800,  500,  800,
                                                      700, 900,  900,  600,  900,
                                                      1100, 1700, 1800, 1000, 1900};
const int32_t scenePistolLimits[ScenesPerLevel] = {175, 240, 255, 200, 255};
const int32_t sceneShotgunLimits[ScenesPerLevel] = {175, 200, 224, 200, 255};
constexpr int32_t FirstSimulatorBackground = 2;

}  // namespace

const char* const highScoreTableNames[HighScoreTables] = {
    "Shoot 'Em Up",      "Time Limit",         "Competition Shoot", "Paper Targets",
    "Under Pressure!",   "Speed Shooting",     "Competition Shoot", "Singles Trapshoot",
    "Doubles Trapshoot", "Single Stand Skeet", "Competition Trap",  "Competition Skeet",
    "Rabbit Shoot",      "One-Shot, One-Hit",  "Varmint Hunter!",   "Competition Shoot",
    "Store Front",       "Alleyway",           "Warehouse",         "City Street",
    "Airplane Cabin",
};
// First table and table count of each range, as indexes into highScoreTableNames. The three tables
// must stay in step: the ranges cover entries 0-2, 3-5, 7-9, 12-14 and 16-20, and highScoreIndex
// never returns the "Competition" entries 6, 10, 11 and 15 between them.
const uint32_t rangeFirstTable[RangeCount] = {0, 3, 7, 12, 16};
const uint32_t rangeTableCount[RangeCount] = {3, 3, 3, 3, 5};

// The pointer is to a constant string, and nullptr for an unknown range must be replaced before
// drawing, as drawStandIn does with "".
const char* rangeName(uint32_t range) { return range < RangeCount ? rangeNames[range] : nullptr; }

int32_t rangeBackground(uint32_t range, uint32_t sceneIndex) {
    if (range == Simulator) return sceneBackground(sceneIndex);
    return range < RangeCount ? rangeBackgrounds[range] : NoScene;
}

uint32_t rangeMenuSong(uint32_t range) { return range < RangeCount ? rangeMenuSongs[range] : 0; }

// The Simulator offers one game per unlocked scene, capped at the 15 that exist, so a count of 20
// gives 15. unlockedScenes has no effect on the other ranges.
uint32_t offeredGameCount(uint32_t range, uint32_t unlockedScenes) {
    if (range == Simulator)
        return unlockedScenes < SimulatorScenes ? unlockedScenes : SimulatorScenes;
    return range == Indoor || range == Skeet || range == Distance ? GamesPerRangeMenu : 0;
}

int32_t highScoreIndex(uint32_t range, uint32_t game) {
    if (range >= RangeCount) return NoHighScoreTable;
    uint32_t n;
    if (range == Plinking) {
        // Game 0 of this range keeps no scores, so the later games move down by one: game 1 uses
        // the range's first table and game 3 its last.
        if (game == 0) return NoHighScoreTable;
        n = game - 1;
    } else if (range == Simulator) {
        // The levels share one table per scene: game 7 gives 7 % 5 = 2, and 16 + 2 = 18 is
        // "Warehouse".
        n = game % ScenesPerLevel;
    } else {
        n = game;
    }
    if (n >= rangeTableCount[range]) return NoHighScoreTable;
    return static_cast<int32_t>(rangeFirstTable[range] + n);
}

const GameDescription* gameDescription(uint32_t range, uint32_t game) {
    if (range >= RangeCount || game >= GamesPerRangeMenu) return nullptr;
    const GameDescription* d = &gameDescriptions[range][game];
    // The ranges left as {} in the table have zeroed entries, so a LineCount of 0 marks a game
    // without a description.
    return d->LineCount ? d : nullptr;
}

const char* simulatorSceneName(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes ? sceneNames[sceneIndex % ScenesPerLevel] : nullptr;
}

const char* simulatorLevelName(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes ? levelNames[sceneIndex / ScenesPerLevel] : nullptr;
}

uint32_t pointsToAdvance(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes ? sceneAdvancePoints[sceneIndex] : 0;
}

// False for scene 14, the last, so that a caller adding one to the index stays within the scenes.
bool unlocksNextScene(uint32_t sceneIndex) { return sceneIndex < SimulatorScenes - 1; }

// Backgrounds repeat on each level: scenes 2, 7 and 12 all give 2 + 2 = 4.
int32_t sceneBackground(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes
               ? FirstSimulatorBackground + static_cast<int32_t>(sceneIndex % ScenesPerLevel)
               : NoScene;
}

// The limit depends on the scene alone, not the level: scene 7 gives 255 here and 224 from
// shotgunLimit.
int32_t pistolLimit(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes ? scenePistolLimits[sceneIndex % ScenesPerLevel] : 0;
}

int32_t shotgunLimit(uint32_t sceneIndex) {
    return sceneIndex < SimulatorScenes ? sceneShotgunLimits[sceneIndex % ScenesPerLevel] : 0;
}
