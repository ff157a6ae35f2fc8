// The roster of player profiles and the high-score tables, kept in the configuration file.
#pragma once
#include <cstdint>

#include "game/catalogue.h"

constexpr uint32_t RosterSize = 8;
constexpr uint32_t PreviousScoreCount = 35;
constexpr uint32_t HighScoreDepth = 5;
constexpr uint32_t HighScoreEntries = HighScoreTables * HighScoreDepth;

struct PlayerRecord {
    char FirstName[13];
    char LastName[15];
    char NickName[18];
    uint32_t Rank;
    uint32_t Height;
    uint32_t Weight;
    uint32_t LastRange;
    uint32_t LastGame;
    uint32_t SimRange;
    uint32_t Gun;
    uint32_t TimePlayed;
    int32_t LastScore;
    int32_t PreviousScore[PreviousScoreCount];
};

struct HighScoreEntry {
    char Name[20];
    uint32_t Gun;
    int32_t Score;
};

extern PlayerRecord roster[RosterSize];
extern PlayerRecord currentPlayer;
extern HighScoreEntry highScores[HighScoreEntries];

// The nickname when there is one, else the first name.
const char* displayName(const PlayerRecord* player);
// Lower case, then the first letter of each name upper case.
void normaliseNames(PlayerRecord* player);

// The players' and high scores' sections become part of the configuration file, read at
// every load and written at every save; start-up makes them so before the file is read.
void keepPlayersInConfiguration();

inline bool isEmptyEntry(const HighScoreEntry& entry) { return entry.Name[0] == '\0'; }
// Empty entries last, higher scores first, equal scores in the order they came.
void sortHighScoreTable(uint32_t table);

uint32_t countPlayers();
void addPlayer(const PlayerRecord* record);
void storeCurrentPlayer();
void deletePlayer(uint32_t slot);
int recordHighScore(uint32_t range, uint32_t game, const PlayerRecord* player);
int32_t bestScore(uint32_t range, uint32_t game);
void recomputeRanks();
