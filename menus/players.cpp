/*
 * Holds the roster, the current player and the high scores, and keeps ranks in step with the
 * scores. A roster slot is in use when its first name is not empty. The high scores are one flat
 * array, cut into tables of HighScoreDepth entries sorted best first. Adding or deleting a player
 * changes memory only and leaves saving to the caller, while storing the current player or
 * recording a score also saves the configuration.
 */
#include "menus/players.h"

#include <cstring>

#include "menus/configuration.h"

PlayerRecord roster[RosterSize];
PlayerRecord currentPlayer;
HighScoreEntry highScores[HighScoreEntries];

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

void normaliseName(char* name) {
    // "mcDONALD" becomes "Mcdonald"; characters other than A to Z stay as they are.
    for (char* c = name; *c; ++c) *c = lower(*c);
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 32);
}

bool sameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (lower(*a) != lower(*b)) return false;
    // At least one name has ended here, so the characters match only if both have: "Bob" against
    // "Bobby" compares the terminator with 'b'.
    return *a == *b;
}

bool samePlayerNames(const PlayerRecord& a, const PlayerRecord& b) {
    return std::strcmp(a.FirstName, b.FirstName) == 0 && std::strcmp(a.LastName, b.LastName) == 0 &&
           std::strcmp(a.NickName, b.NickName) == 0;
}

}  // namespace

// Bubble passes until nothing moves: empty entries sink, higher scores rise, equal scores
// keep their order.
void sortHighScoreTable(uint32_t table) {
    HighScoreEntry* t = &highScores[table * HighScoreDepth];
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint32_t k = 0; k + 1 < HighScoreDepth; ++k) {
            bool upperEmpty = isEmptyEntry(t[k]), lowerEmpty = isEmptyEntry(t[k + 1]);
            // The score test must stay strict: swapping equal scores would set swapped on every
            // pass and the loop would never end.
            if ((upperEmpty && !lowerEmpty) || (!upperEmpty && !lowerEmpty && t[k].Score < t[k + 1].Score)) {
                HighScoreEntry swap = t[k];
                t[k] = t[k + 1];
                t[k + 1] = swap;
                swapped = true;
            }
        }
    }
}

const char* displayName(const PlayerRecord* player) {
    return player->NickName[0] ? player->NickName : player->FirstName;
}

void normaliseNames(PlayerRecord* player) {
    normaliseName(player->FirstName);
    normaliseName(player->LastName);
    normaliseName(player->NickName);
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
    // Without a first name the record would look like a free slot.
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
    // Roster names were normalised when added or read, and samePlayerNames compares exactly, so
    // this side must be normalised too.
    normaliseNames(&currentPlayer);
    for (PlayerRecord& slot : roster) {
        if (slot.FirstName[0] && samePlayerNames(slot, currentPlayer)) {
            slot = currentPlayer;
            recomputeRanks();
            saveConfiguration();
            // recomputeRanks may have changed the slot's rank; copying back gives it to
            // currentPlayer.
            currentPlayer = slot;
            return;
        }
    }
}

void deletePlayer(uint32_t slot) {
    if (slot >= RosterSize) return;
    for (uint32_t k = slot; k + 1 < RosterSize; ++k) roster[k] = roster[k + 1];
    // The shift leaves the last player in two slots, so the final one is cleared.
    std::memset(&roster[RosterSize - 1], 0, sizeof roster[0]);
}

int recordHighScore(uint32_t range, uint32_t game, const PlayerRecord* player) {
    if (player->LastScore < 1) return 0;
    int32_t table = highScoreIndex(range, game);
    if (table == NoHighScoreTable) return 0;
    HighScoreEntry& last = highScores[table * HighScoreDepth + HighScoreDepth - 1];
    // A full table still admits a score equal to its last: with 50 there, 50 replaces it and 49 is
    // refused.
    if (!isEmptyEntry(last) && last.Score > player->LastScore) return 0;
    std::memset(&last, 0, sizeof last);
    // The entry was zeroed, so copying one byte less than its size leaves a terminator.
    std::strncpy(last.Name, displayName(player), sizeof last.Name - 1);
    last.Gun = player->Gun;
    last.Score = player->LastScore;
    sortHighScoreTable(static_cast<uint32_t>(table));
    recomputeRanks();
    saveConfiguration();
    return 1;
}

int32_t bestScore(uint32_t range, uint32_t game) {
    int32_t table = highScoreIndex(range, game);
    if (table == NoHighScoreTable) return 0;
    // Relies on the table being sorted, with empty entries at the bottom.
    const HighScoreEntry& first = highScores[table * HighScoreDepth];
    return isEmptyEntry(first) ? 0 : first.Score;
}

void recomputeRanks() {
    for (PlayerRecord& slot : roster) {
        if (slot.FirstName[0] == '\0') continue;
        const char* name = displayName(&slot);
        uint32_t points = 0;
        for (uint32_t t = 0; t < HighScoreTables; ++t)
            for (uint32_t k = 0; k < 3; ++k)
                if (!isEmptyEntry(highScores[t * HighScoreDepth + k]) &&
                    sameIgnoringCase(highScores[t * HighScoreDepth + k].Name, name))
                    points += 3 - k;
        // Five points make a rank, up to 5: two firsts and a second give 8 points, rank 1.
        slot.Rank = points / 5 > 5 ? 5 : points / 5;
    }
}
