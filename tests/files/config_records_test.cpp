// Config records: finding keys in sections of raw text, the value kinds, and formatting.
#include "files/config_records.h"

#include <string>

#include "file_tree_fixture.h"

namespace files_test {
namespace {

int32_t soundVolume;
int32_t musicVolume;
// Room for 12 characters and the terminating zero.
char playerName[13];
int32_t scores[35];
int32_t defaultScores[35];

char configSection[] = "[Config]";
// The fourth field is the default, whose form follows the kind: a number, a text or an array. The
// last field is the buffer size in bytes for a string, the element count for a list, and 0 for a
// single integer.
const ConfigRecord configRecords[] = {
    {"SoundVolume", IntegerValue, &soundVolume, 255, 0},
    {"MusicVolume", IntegerValue, &musicVolume, 200, 0},
    {"Name", StringValue, playerName, "Nobody", sizeof playerName},
    {"Scores", IntegerListValue, scores, defaultScores, 35},
};
const ConfigTable configTable = {configSection, 4, configRecords};

void readText(const std::string& text) {
    readTable(&configTable, text.data(), static_cast<uint32_t>(text.size()));
}

class ConfigRecords : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryOnce();
        // Defaults run from 1000 to 1034, apart from the values the list tests write, so a
        // fallback is easy to tell from a parsed list.
        for (int i = 0; i < 35; ++i) defaultScores[i] = 1000 + i;
    }
};

TEST_F(ConfigRecords, KeyLinesOfTheSection) {
    struct Case {
        const char* line;
        int32_t result;
    };
    // Keys match in either case, must start the line and must end where the name ends, which rules
    // out SoundVolumeX and the indented line. Spaces, tabs and an equals sign may separate key and
    // value. Without a number the default 255 is stored.
    const Case cases[] = {
        {"soundvolume=7", 7},
        {"SoundVolume 7", 7},
        {"SoundVolume\t=\t7", 7},
        {"SOUNDVOLUME = 7", 7},
        {"SoundVolumeX = 7", 255},
        {" SoundVolume = 7", 255},
        {"SoundVolume =", 255},
        {"SoundVolume = x", 255},
        {"SoundVolume", 255},
    };
    for (const Case& c : cases) {
        // The empty ending puts the key line at the very end of the text, with no line break to
        // stop at.
        for (const char* lineEnd : {"\n", "\r\n", ""}) {
            readText(std::string("[config]\r\nMusicVolume = 1\n") + c.line + lineEnd);
            EXPECT_EQ(soundVolume, c.result) << c.line;
            EXPECT_EQ(musicVolume, 1);
        }
    }
}

// Keys count from their own section header up to the next one, so the values 3 and 5 are passed
// over. Text after the closing bracket is ignored, the first of two equal keys wins, and a header
// that is merely the start of the name doesn't match.
TEST_F(ConfigRecords, SectionsBoundTheKeys) {
    readText("[Player1]\nSoundVolume = 3\n[Config]\nMusicVolume = 4\n[Other]\nSoundVolume = 5\n");
    EXPECT_EQ(soundVolume, 255);
    EXPECT_EQ(musicVolume, 4);
    readText("[Config] notes after the name\nSoundVolume = 6\nSoundVolume = 9\n");
    EXPECT_EQ(soundVolume, 6);
    readText("[Conf]\nSoundVolume = 6\n");
    EXPECT_EQ(soundVolume, 255);
    readText("");
    EXPECT_EQ(soundVolume, 255);
    EXPECT_STREQ(playerName, "Nobody");
    // A null text gives the defaults even though the length says 10.
    readTable(&configTable, nullptr, 10);
    EXPECT_EQ(scores[34], 1034);
    readText("[Config]");
    EXPECT_EQ(soundVolume, 255);
}

TEST_F(ConfigRecords, NumberSyntax) {
    struct Case {
        const char* text;
        int32_t value;
        size_t end;  // where parsing stopped
    };
    // Signs may repeat with spaces between them, so "- -5" is 5. A prefix or sign without digits
    // gives 0 and leaves the end at the start of the text. Values wrap at 32 bits: 4294967295
    // becomes -1 and 4294967296 becomes 0.
    const Case cases[] = {
        {"0x7F", 127, 4}, {"$7F", 127, 3},     {"127", 127, 3},     {"+127", 127, 4},
        {"-0x10", -16, 5}, {"- -5", 5, 4},     {"0x", 0, 0},        {"0xg", 0, 0},
        {"-", 0, 0},       {"12 ,", 12, 3},    {"4294967295", -1, 10}, {"4294967296", 0, 10},
        {"7f", 7, 1},      {"$ff", 255, 3},    {"\t 42\t", 42, 5},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const char* after = nullptr;
        int32_t value = parseNumber(text.data(), text.data() + text.size(), &after);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(static_cast<size_t>(after - text.data()), c.end) << c.text;
    }
    // A number at the very end of the text is read without looking past it.
    std::string digits = "[Config]\nSoundVolume = 12";
    // A std::string keeps a zero after its characters, which could hide a read past the end; the
    // vector holds just the characters themselves.
    std::vector<char> exact(digits.begin(), digits.end());
    readTable(&configTable, exact.data(), static_cast<uint32_t>(exact.size()));
    EXPECT_EQ(soundVolume, 12);
}

TEST_F(ConfigRecords, StringValues) {
    struct Case {
        const char* value;
        const char* result;
    };
    // A value needs both its opening and closing quote, or the default is used. Inside, a doubled
    // quote stands for one and a tab turns into a space.
    const Case cases[] = {
        {"\"Annie\"", "Annie"},
        {"\"\"", ""},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},
        {"\"a\tb\"", "a b"},
        {"\"Bartholomew Jones\"", "Bartholomew "},  // 12 characters kept
        {"Annie", "Nobody"},
        {"\"unterminated", "Nobody"},
        {"\"", "Nobody"},
    };
    for (const Case& c : cases) {
        readText(std::string("[Config]\nName = ") + c.value);
        EXPECT_STREQ(playerName, c.result) << c.value;
    }
}

TEST_F(ConfigRecords, IntegerLists) {
    std::string all, missingLast, missingComma;
    for (int i = 0; i < 35; ++i) all += (i ? ", " : "") + std::to_string(i);
    for (int i = 0; i < 34; ++i) missingLast += (i ? "," : "") + std::to_string(i);
    // Replaces the leading "0, 1" with "1 2", so the list still has 35 numbers and lacks just one
    // comma.
    missingComma = "1 2" + all.substr(4);
    readText("[Config]\nScores = " + all + " trailing");
    EXPECT_EQ(scores[0], 0);
    EXPECT_EQ(scores[34], 34);
    readText("[Config]\nScores = " + missingLast);
    // Lists are taken whole or not at all: 34 numbers out of 35 put the default back even in the
    // first element.
    EXPECT_EQ(scores[0], 1000);
    EXPECT_EQ(scores[34], 1034);
    // Fills the array with good values first, so the 1001 checked below must have been stored by
    // the failed read.
    readText("[Config]\nScores = " + all);
    readText("[Config]\nScores = " + missingComma);
    EXPECT_EQ(scores[1], 1001);
}

// Integers are written unsigned, so -1 goes out as 4294967295 and wraps back to -1 when read. The
// tab is the exception to an unchanged round trip: it is written as a space and comes back as one.
TEST_F(ConfigRecords, WrittenTablesReadBackUnchanged) {
    soundVolume = -1;
    musicVolume = 0;
    std::strcpy(playerName, "Q\"uo\tte");
    for (int i = 0; i < 35; ++i) scores[i] = i * 3;
    uint32_t length = 0;
    char* text = writeTable(&configTable, &length);
    ASSERT_NE(text, nullptr);
    // The text is copied by its length, then the block, which belongs to the caller, is freed.
    std::string written(text, length);
    freePointer(text);
    EXPECT_EQ(written.substr(0, 68),
              "[Config]\nSoundVolume = 4294967295\nMusicVolume = 0\nName = \"Q\"\"uo te\"\n");
    EXPECT_EQ(written.substr(written.size() - 8), ",99,102\n");
    std::strcpy(playerName, "x");
    readText(written);
    EXPECT_EQ(soundVolume, -1);
    EXPECT_STREQ(playerName, "Q\"uo te");
    EXPECT_EQ(scores[34], 102);
}

TEST_F(ConfigRecords, LongTablesGrowTheirBuffer) {
    // 300 records of about 21 bytes pass the first 4096 bytes, and long strings of doubled
    // quotes pass the 100 bytes of room kept for each record.
    static int32_t values[300];
    static char quotes[300];
    std::memset(quotes, '"', sizeof quotes - 1);
    quotes[sizeof quotes - 1] = 0;
    static std::vector<std::string> keys;
    std::vector<ConfigRecord> records;
    for (int i = 0; i < 300; ++i) {
        keys.push_back("Key" + std::to_string(i));
        values[i] = 1000000 + i;
    }
    // Taking the key pointers in a second loop matters: while keys is still growing, a
    // reallocation would move its strings and leave earlier pointers dangling.
    for (int i = 0; i < 300; ++i) {
        records.push_back({keys[i].c_str(), IntegerValue, &values[i], 0, 0});
        if (i % 50 == 0) records.push_back({"Quotes", StringValue, quotes, "", sizeof quotes});
    }
    char section[] = "[Long]";
    ConfigTable table{section, static_cast<uint32_t>(records.size()), records.data()};
    uint32_t length = 0;
    char* text = writeTable(&table, &length);
    ASSERT_NE(text, nullptr);
    std::string written(text, length);
    freePointer(text);
    EXPECT_GT(written.size(), 8192u);
    EXPECT_EQ(written.substr(written.size() - 17), "Key299 = 1000299\n");
    // Wipes the targets so that the checks below see values that came from the text.
    for (int32_t& v : values) v = 0;
    quotes[0] = 0;
    readTable(&table, written.data(), length);
    EXPECT_EQ(values[0], 1000000);
    EXPECT_EQ(values[299], 1000299);
    EXPECT_EQ(std::strlen(quotes), 299u);
}

}  // namespace
}  // namespace files_test
