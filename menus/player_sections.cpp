// The players' and high scores' sections of the configuration file, "[PLAYER1]" to
// "[PLAYER8]" and "[HIGH00]" to "[HIGH68]".
#include <cstring>

#include "files/config_records.h"
#include "menus/configuration.h"
#include "menus/players.h"

namespace {

// Staging records the tables read into and write from.
PlayerRecord stagedPlayer;
HighScoreEntry stagedEntry;
char playerSection[] = "[PLAYER1]";
char highSection[] = "[HIGH00]";
const int32_t zeroScores[PreviousScoreCount] = {};

const ConfigRecord playerRecords[] = {
    {"FirstName", StringValue, stagedPlayer.FirstName, ConfigDefault(""), sizeof stagedPlayer.FirstName},
    {"LastName", StringValue, stagedPlayer.LastName, ConfigDefault(""), sizeof stagedPlayer.LastName},
    {"NickName", StringValue, stagedPlayer.NickName, ConfigDefault(""), sizeof stagedPlayer.NickName},
    {"Rank", IntegerValue, &stagedPlayer.Rank, ConfigDefault(0), 0},
    {"Height", IntegerValue, &stagedPlayer.Height, ConfigDefault(70), 0},
    {"Weight", IntegerValue, &stagedPlayer.Weight, ConfigDefault(190), 0},
    {"Gun", IntegerValue, &stagedPlayer.Gun, ConfigDefault(0), 0},
    {"TimePlayed", IntegerValue, &stagedPlayer.TimePlayed, ConfigDefault(0), 0},
    {"SimRange", IntegerValue, &stagedPlayer.SimRange, ConfigDefault(1), 0},
    {"PreviousScore", IntegerListValue, stagedPlayer.PreviousScore, ConfigDefault(zeroScores), PreviousScoreCount},
};
const ConfigTable playerTable = {playerSection, sizeof playerRecords / sizeof playerRecords[0], playerRecords};

const ConfigRecord highScoreRecords[] = {
    {"NickName", StringValue, stagedEntry.Name, ConfigDefault(""), 18},
    {"Gun", IntegerValue, &stagedEntry.Gun, ConfigDefault(0), 0},
    {"HighScore", IntegerValue, &stagedEntry.Score, ConfigDefault(0), 0},
};
const ConfigTable highScoreEntryTable = {highSection, 3, highScoreRecords};

void setPlayerSection(uint32_t slot) { playerSection[7] = static_cast<char>('1' + slot); }

void setHighSection(uint32_t entry) {
    const char* hex = "0123456789ABCDEF";
    highSection[5] = hex[entry >> 4 & 0xF];
    highSection[6] = hex[entry & 0xF];
}
// Like sections of one table: its records are bound to one staging record, which each
// section in turn is read into or written from.
struct SectionSeries {
    const ConfigTable* table;
    uint32_t count;
    void (*address)(uint32_t n);  // names section n in the table
    void* staged;
    uint32_t stagedSize;
};

// Reads every section of the series into the stage, cleared first, and hands it to take.
void readSeries(const SectionSeries& series, const char* text, uint32_t length, void (*take)(uint32_t n)) {
    for (uint32_t n = 0; n < series.count; ++n) {
        std::memset(series.staged, 0, series.stagedSize);
        series.address(n);
        readTable(series.table, text, length);
        take(n);
    }
}

// Writes the sections whose record stage put on the stage; false when one cannot be written.
bool writeSeries(const SectionSeries& series, platform::FileStream* file, bool (*stage)(uint32_t n)) {
    for (uint32_t n = 0; n < series.count; ++n) {
        if (!stage(n)) continue;
        series.address(n);
        if (!writeConfigTable(file, series.table)) return false;
    }
    return true;
}

const SectionSeries playerSeries = {&playerTable, RosterSize, setPlayerSection, &stagedPlayer, sizeof stagedPlayer};
const SectionSeries highScoreSeries = {&highScoreEntryTable, HighScoreEntries, setHighSection, &stagedEntry,
                                       sizeof stagedEntry};

uint32_t clamp(uint32_t v, uint32_t low, uint32_t high) { return v < low ? low : v > high ? high : v; }

// Players fill the roster from its start in the order of their sections.
uint32_t playersRead = 0;

void takePlayer(uint32_t) {
    PlayerRecord& p = stagedPlayer;
    if (p.FirstName[0] == '\0') return;
    p.Height = clamp(p.Height, 48, 84);
    p.Weight = clamp(p.Weight, 90, 300);
    if (p.Gun >= WeaponCount) p.Gun = 17;
    if (p.Rank > 6) p.Rank = 0;
    if (p.SimRange > 15) p.SimRange = 15;
    if (p.SimRange == 0) p.SimRange = 1;
    p.LastRange = p.LastGame = 0;
    p.LastScore = 0;
    roster[playersRead] = p;
    normaliseNames(&roster[playersRead]);
    ++playersRead;
}

void takeHighScore(uint32_t e) {
    if (!isEmptyEntry(stagedEntry)) highScores[e] = stagedEntry;
}

bool stagePlayer(uint32_t slot) {
    if (roster[slot].FirstName[0] == '\0') return false;
    stagedPlayer = roster[slot];
    return true;
}

bool stageHighScore(uint32_t e) {
    if (isEmptyEntry(highScores[e])) return false;
    stagedEntry = highScores[e];
    return true;
}

void readPlayerSections(const char* text, uint32_t length) {
    std::memset(roster, 0, sizeof roster);
    playersRead = 0;
    readSeries(playerSeries, text, length, takePlayer);
    std::memset(highScores, 0, sizeof highScores);
    readSeries(highScoreSeries, text, length, takeHighScore);
    for (uint32_t t = 0; t < HighScoreTables; ++t) sortHighScoreTable(t);
    recomputeRanks();
}

bool writePlayerSections(platform::FileStream* file) {
    return writeSeries(playerSeries, file, stagePlayer) && writeSeries(highScoreSeries, file, stageHighScore);
}

const ConfigSections playerSections = {readPlayerSections, writePlayerSections};

}  // namespace

void keepPlayersInConfiguration() { keepConfigSections(&playerSections); }
