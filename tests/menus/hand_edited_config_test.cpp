// A Target.Cfg edited by hand, the one the hand-edited flow of examples/ plays with: saved
// once it reads back as it was saved, so nothing a player typed into it grows or drifts.
#include "tests/menus/config_fixture.h"

namespace {

using HandEditedConfig = ConfigFolder;

TEST_F(HandEditedConfig, SavedOnceItReadsBackAsItWasSaved) {
    writeFile(readFileText(std::string(RANZER_EXAMPLES_DIR) + "/hand-edited.cfg"));
    reload();
    ASSERT_EQ(saveConfiguration(), 1);
    const std::string first = fileText();
    reload();
    ASSERT_EQ(saveConfiguration(), 1);
    EXPECT_EQ(fileText(), first);
    EXPECT_EQ(countPlayers(), 7u) << "the empty first name is no player, and a ninth section is not read";
    EXPECT_STREQ(roster[0].LastName, "\"\"\"");
    EXPECT_STREQ(roster[0].NickName, "Quote\"me");
    EXPECT_EQ(roster[1].Height, 84u);
    EXPECT_EQ(roster[1].Gun, 17u);
    EXPECT_STREQ(roster[2].FirstName, "Zo\xc3\xab") << "bytes above 127 are kept as they were";
    EXPECT_EQ(first.find("Unclosed"), std::string::npos) << "a name without its closing quote is no name";
}

}  // namespace
