/*
 * Checks that the configuration survives loading and saving, by comparing the bytes of Target.Cfg
 * in a folder the fixture sets up for each test. Text goes in through loadConfiguration or the
 * fixture's reload and comes out through saveConfiguration; in between it lives in globals such as
 * DropoffMode, controlBindings and highScores, which the fixture first sets from an empty text.
 * The last two tests use fillState to make two different complete files, then disturb saves by
 * failing allocations or killing a child process. Afterwards the file must equal one of the two.
 */
#include <signal.h>
#include <sys/wait.h>

#include <random>

#include "sound/sound_effects.h"
#include "tests/menus/config_fixture.h"

namespace {

// The order of the lines matters, since the saved file is compared with this byte for byte. Each
// line, the last included, ends in a carriage return and a line feed.
const std::string defaultConfig = crlf({"[Config]", "SoundVolume = 255", "MusicVolume = 255",
                                        "TriggerEvent = 257", "SwitchAimEvent = 57", "ReloadEvent = 258",
                                        "FireRateEvent = 33", "BreathEvent = 48", "DropoffMode = 0",
                                        "LowResolutionMode = 0"});

using Configuration = ConfigFolder;

TEST_F(Configuration, FirstRunWritesTheNineDefaultLines) {
    loadConfiguration();
    EXPECT_EQ(countPlayers(), 0u);
    ASSERT_EQ(saveConfiguration(), 1);
    EXPECT_EQ(fileText(), defaultConfig);
    EXPECT_FALSE(std::ifstream(path() + ".new")) << "no temporary file is left behind";
}

TEST_F(Configuration, BindingsOutsideTheValidSetAreReset) {
    struct Case {
        const char* line;
        int32_t trigger;
    } cases[] = {
        {"TriggerEvent = 130", 257}, {"TriggerEvent = 300", 257}, {"TriggerEvent = 1", 1},
        {"TriggerEvent = 259", 259}, {"TriggerEvent = -1", 257},  {"TriggerEvent = 127", 127},
    };
    for (const Case& c : cases) {
        writeFile(crlf({"[Config]", c.line, "SoundVolume = 999"}));
        // Reads through the fixture, because loadConfiguration would not read the file a second
        // time. The case with -1 follows one that bound 259, so its 257 shows that a bad value
        // brings back the default and does not leave the previous binding.
        reload();
        EXPECT_EQ(controlBindings[TriggerBinding], c.trigger) << c.line;
    }
    EXPECT_EQ(getSoundVolume(), 255u) << "999 went to the setter, which clamped it";
    ASSERT_EQ(saveConfiguration(), 1);
    EXPECT_NE(fileText().find("SoundVolume = 255\r\n"), std::string::npos) << "the setter clamped it";
}

TEST_F(Configuration, AFailedSaveKeepsTheOldFileAndSaysSo) {
    writeFile(defaultConfig);
    // A folder where the temporary file must go makes the write fail.
    ASSERT_EQ(mkdir((path() + ".new").c_str(), 0700), 0);
    EXPECT_EQ(saveConfiguration(), 0);
    EXPECT_EQ(fileText(), defaultConfig);
    EXPECT_NE(logFileText().find("Can't save Target.Cfg"), std::string::npos) << "the log says so";
    rmdir((path() + ".new").c_str());
}

TEST_F(Configuration, LoadingTwiceDoesNotReadTheFileAgain) {
    writeFile(crlf({"[Config]", "DropoffMode = 1"}));
    loadConfiguration();
    EXPECT_EQ(DropoffMode, 1);
    // Now memory says 0 and the file still says 1, so a second read of the file would show up as a
    // 1.
    DropoffMode = 0;
    loadConfiguration();
    EXPECT_EQ(DropoffMode, 0);
}

// Two complete states of the file; a save interrupted at any moment must leave one of them.
void fillState(int variant) {
    // Starts from an empty configuration, so that repeated calls give the same state and do not
    // add to the players of the last one.
    applyConfigurationText(nullptr, 0);
    for (uint32_t p = 0; p < RosterSize; ++p) {
        PlayerRecord r{};
        std::snprintf(r.FirstName, sizeof r.FirstName, "player%u", p);
        std::snprintf(r.LastName, sizeof r.LastName, "v%d", variant);
        r.Height = 70;
        r.Weight = 175;
        r.SimRange = 1;
        addPlayer(&r);
    }
    for (uint32_t e = 0; e < HighScoreEntries; ++e) {
        std::snprintf(highScores[e].Name, sizeof highScores[e].Name, "shooter%u", e % 7);
        // Scores fall by one within each run of HighScoreDepth entries and then start again. The
        // variant shifts them all, so the first is 1000 in one state and 1001 in the other.
        highScores[e].Score = static_cast<int32_t>(1000 - e % HighScoreDepth + variant);
    }
    DropoffMode = variant;
}

// Memory running out at any one request of a save, each request in turn: the file is then
// the old text and the save says it failed, or it is the new text and the save succeeded.
TEST_F(Configuration, MemoryRunningOutAtAnyPointOfASaveKeepsTheOldFileWhole) {
    fillState(0);
    ASSERT_EQ(saveConfiguration(), 1);
    const std::string oldText = fileText();
    fillState(1);
    ASSERT_EQ(saveConfiguration(), 1);
    const std::string newText = fileText();
    ASSERT_NE(oldText, newText);
    uint32_t failedSaves = 0;
    for (uint32_t request = 1;; ++request) {
        // The previous round may have saved the new text, so the old one is put back before each
        // try.
        fillState(0);
        ASSERT_EQ(saveConfiguration(), 1);
        fillState(1);
        // Armed after fillState, so that only the requests of the save itself are counted.
        failNthAllocation(request);
        int saved = saveConfiguration();
        // Must be read before the next line disarms the failure. Zero means the chosen request was
        // reached and refused.
        bool struck = allocationsBeforeFailure() == 0;
        failNthAllocation(0);
        if (!struck) break;  // the save made fewer requests: every one has been tried
        std::string now = fileText();
        ASSERT_TRUE(now == oldText || now == newText) << "request " << request << ": " << now.size() << " bytes";
        EXPECT_EQ(saved == 1, now == newText) << "request " << request;
        EXPECT_FALSE(std::ifstream(path() + ".new")) << "request " << request << " left the temporary file";
        if (!saved) ++failedSaves;
    }
    // Guards against a loop that ended early and so proved nothing.
    EXPECT_GT(failedSaves, HighScoreEntries) << "every table of the save needs memory";
}

TEST_F(Configuration, KilledInTheMiddleOfSavesTheFileIsAlwaysWhole) {
    std::string texts[2];
    for (int v = 0; v < 2; ++v) {
        fillState(v);
        ASSERT_EQ(saveConfiguration(), 1);
        texts[v] = fileText();
    }
    ASSERT_GT(texts[0].size(), 5000u);
    std::mt19937 rng(1234);
    for (int round = 0; round < 40; ++round) {
        // The child never leaves its loop, so it cannot run on into the fixture's clean-up or
        // other tests; only the kill ends it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int v = 0;; v ^= 1) {
                fillState(v);
                saveConfiguration();
            }
        }
        // Waits 0.2 to 20 milliseconds. The fixed seed repeats the delays, though not the exact
        // point where the kill lands.
        usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it could still be changing it.
        waitpid(child, nullptr, 0);
        std::string now = fileText();
        ASSERT_TRUE(now == texts[0] || now == texts[1]) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
