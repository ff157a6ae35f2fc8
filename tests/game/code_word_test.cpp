// The code word the map listens for: only the nine letters typed in order complete it.
#include <gtest/gtest.h>

#include <string>

#include "game/code_word.h"

namespace {

// How many times the typed keys completed the code word.
int completions(const std::string& typed) {
    int n = 0;
    for (unsigned char c : typed) n += static_cast<int>(matchCodeKey(c));
    return n;
}

TEST(CodeWord, OnlyTheWholeWordInOrderCompletesIt) {
    struct Case {
        const char* typed;
        int completions;
    } cases[] = {
        {"PurpleOwl", 1},
        {"purpleowl", 0},            // the match is case-sensitive
        {"PurxpleOwl", 0},           // a wrong letter anywhere starts over
        {"PurxPurpleOwl", 1},        // and the next P begins a new attempt
        {"PurPurpleOwl", 0},         // the P that broke the match is not a new start
        {"xxPurpleOwlPurpleOwl", 2},
        {"PurpleOw", 0},
    };
    for (const Case& c : cases) {
        matchCodeKey('x');  // nothing left over from the case before
        uint32_t before = codeMode;
        EXPECT_EQ(completions(c.typed), c.completions) << c.typed;
        EXPECT_EQ(codeMode, before ^ static_cast<uint32_t>(c.completions & 1)) << c.typed << " toggles the code mode";
    }
}

TEST(CodeWord, KeyZeroIsIgnoredAndKeepsTheMatch) {
    matchCodeKey('x');
    EXPECT_EQ(completions("Purple"), 0);
    EXPECT_EQ(matchCodeKey(0), 0u);
    EXPECT_EQ(completions("Owl"), 1);
}

}  // namespace
