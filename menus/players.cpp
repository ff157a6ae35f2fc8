#include "menus/players.h"

#include <cstring>

#include "files/config_records.h"
#include "menus/configuration.h"

PlayerRecord roster[RosterSize];
PlayerRecord currentPlayer;
HighScoreEntry highScores[HighScoreEntries];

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
const ConfigTable highScoreTable_ = {highSection, 3, highScoreRecords};

void setPlayerSection(uint32_t slot) { playerSection[7] = static_cast<char>('1' + slot); }

void setHighSection(uint32_t entry) {
    const char* hex = "0123456789ABCDEF";
    highSection[5] = hex[entry >> 4 & 0xF];
    highSection[6] = hex[entry & 0xF];
}

uint32_t clamp(uint32_t v, uint32_t low, uint32_t high) { return v < low ? low : v > high ? high : v; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

void normaliseName(char* name) {
    for (char* c = name; *c; ++c) *c = lower(*c);
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
}

bool sameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    return *a == *b;
}

bool isEmpty(const HighScoreEntry& e) { return e.Name[0] == '\0'; }

// Bubble passes until nothing moves: empty entries sink, higher scores rise, equal scores
// keep their order.
void sortTable(uint32_t table) {
    HighScoreEntry* t = &highScores[table * HighScoreDepth];
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint32_t k = 0; k + 1 < HighScoreDepth; ++k) {
            bool upperEmpty = isEmpty(t[k]), lowerEmpty = isEmpty(t[k + 1]);
            if ((upperEmpty && !lowerEmpty) || (!upperEmpty && !lowerEmpty && t[k].Score < t[k + 1].Score)) {
                HighScoreEntry swap = t[k];
                t[k] = t[k + 1];
                t[k + 1] = swap;
                swapped = true;
            }
        }
    }
}

bool samePlayerNames(const PlayerRecord& a, const PlayerRecord& b) {
    return std::strcmp(a.FirstName, b.FirstName) == 0 && std::strcmp(a.LastName, b.LastName) == 0 &&
           std::strcmp(a.NickName, b.NickName) == 0;
}

}  // namespace

const char* displayName(const PlayerRecord* player) {
    return player->NickName[0] ? player->NickName : player->FirstName;
}

void normaliseNames(PlayerRecord* player) {
    normaliseName(player->FirstName);
    normaliseName(player->LastName);
    normaliseName(player->NickName);
}

void readPlayers(const char* text, uint32_t length) {
    std::memset(roster, 0, sizeof roster);
    uint32_t next = 0;
    for (uint32_t n = 0; n < RosterSize; ++n) {
        std::memset(&stagedPlayer, 0, sizeof stagedPlayer);
        setPlayerSection(n);
        readTable(&playerTable, text, length);
        if (stagedPlayer.FirstName[0] == '\0') continue;
        PlayerRecord& p = stagedPlayer;
        p.Height = clamp(p.Height, 48, 84);
        p.Weight = clamp(p.Weight, 90, 300);
        if (p.Gun >= WeaponCount) p.Gun = 17;
        if (p.Rank > 6) p.Rank = 0;
        if (p.SimRange > 15) p.SimRange = 15;
        if (p.SimRange == 0) p.SimRange = 1;
        p.LastRange = p.LastGame = 0;
        p.LastScore = 0;
        roster[next] = p;
        normaliseNames(&roster[next]);
        ++next;
    }
}

bool writePlayers(platform::FileStream* file) {
    for (uint32_t i = 0; i < RosterSize; ++i) {
        if (roster[i].FirstName[0] == '\0') continue;
        stagedPlayer = roster[i];
        setPlayerSection(i);
        uint32_t length = 0;
        char* text = writeTable(&playerTable, &length);
        if (!writeConfigText(file, text, length)) return false;
    }
    return true;
}

void readHighScores(const char* text, uint32_t length) {
    std::memset(highScores, 0, sizeof highScores);
    for (uint32_t e = 0; e < HighScoreEntries; ++e) {
        std::memset(&stagedEntry, 0, sizeof stagedEntry);
        setHighSection(e);
        readTable(&highScoreTable_, text, length);
        if (!isEmpty(stagedEntry)) highScores[e] = stagedEntry;
    }
    for (uint32_t t = 0; t < HighScoreTables; ++t) sortTable(t);
    recomputeRanks();
}

bool writeHighScores(platform::FileStream* file) {
    for (uint32_t e = 0; e < HighScoreEntries; ++e) {
        if (isEmpty(highScores[e])) continue;
        stagedEntry = highScores[e];
        setHighSection(e);
        uint32_t length = 0;
        char* text = writeTable(&highScoreTable_, &length);
        if (!writeConfigText(file, text, length)) return false;
    }
    return true;
}

uint32_t countPlayers() {
    loadConfiguration();
    uint32_t n = 0;
    for (const PlayerRecord& p : roster)
        if (p.FirstName[0]) ++n;
    return n;
}

void addPlayer(const PlayerRecord* record) {
    PlayerRecord p = *record;
    normaliseNames(&p);
    if (p.FirstName[0] == '\0') return;
    loadConfiguration();
    for (PlayerRecord& slot : roster) {
        if (slot.FirstName[0] == '\0') {
            slot = p;
            return;
        }
    }
}

void storeCurrentPlayer() {
    normaliseNames(&currentPlayer);
    for (PlayerRecord& slot : roster) {
        if (slot.FirstName[0] && samePlayerNames(slot, currentPlayer)) {
            slot = currentPlayer;
            recomputeRanks();
            saveConfiguration();
            currentPlayer = slot;
            return;
        }
    }
}

void deletePlayer(uint32_t slot) {
    if (slot >= RosterSize) return;
    for (uint32_t k = slot; k + 1 < RosterSize; ++k) roster[k] = roster[k + 1];
    std::memset(&roster[RosterSize - 1], 0, sizeof roster[0]);
}

int recordHighScore(uint32_t range, uint32_t game, const PlayerRecord* player) {
    if (player->LastScore < 1) return 0;
    int32_t table = highScoreIndex(range, game);
    if (table == NoHighScoreTable) return 0;
    HighScoreEntry& last = highScores[table * HighScoreDepth + HighScoreDepth - 1];
    if (!isEmpty(last) && last.Score > player->LastScore) return 0;
    std::memset(&last, 0, sizeof last);
    std::strncpy(last.Name, displayName(player), sizeof last.Name - 1);
    last.Gun = player->Gun;
    last.Score = player->LastScore;
    sortTable(static_cast<uint32_t>(table));
    recomputeRanks();
    saveConfiguration();
    return 1;
}

int32_t bestScore(uint32_t range, uint32_t game) {
    int32_t table = highScoreIndex(range, game);
    if (table == NoHighScoreTable) return 0;
    const HighScoreEntry& first = highScores[table * HighScoreDepth];
    return isEmpty(first) ? 0 : first.Score;
}

void recomputeRanks() {
    for (PlayerRecord& slot : roster) {
        if (slot.FirstName[0] == '\0') continue;
        const char* name = displayName(&slot);
        uint32_t points = 0;
        for (uint32_t t = 0; t < HighScoreTables; ++t)
            for (uint32_t k = 0; k < 3; ++k)
                if (!isEmpty(highScores[t * HighScoreDepth + k]) &&
                    sameIgnoringCase(highScores[t * HighScoreDepth + k].Name, name))
                    points += 3 - k;
        slot.Rank = points / 5 > 5 ? 5 : points / 5;
    }
}
