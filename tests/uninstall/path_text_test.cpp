/*
 * Checks the text helpers for paths, command lines and messages, mostly through tables of input
 * and expected output. No file is touched: the long-name rebuild gets its directory answers from a
 * lookup callback over a map. The command line tests build the arguments with the same helpers
 * that a second stage needs, then read the values back by marker. Many rows pin down limits, such
 * as cutting to MaxPath - 1 characters, and input that has to come back unchanged.
 */
#include "command_line.h"
#include "path_text.h"
#include "text_format.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(PathText, FindsTheRootOfDrivesAndShares)
{
    // The number is the offset just past the root's backslash, or -1 for a null result. For
    // \\server\share\dir that is 2 + 6 + 1 + 5 + 1 = 15; a share with no backslash after it has no
    // root.
    const std::pair<std::string, int> cases[] = {
        {"c:\\game\\a.exe", 3}, {"Z:\\", 3}, {"c:game", -1},     {"1:\\x", -1},
        {"\\\\server\\share\\dir", 15}, {"\\\\server\\share", -1}, {"\\\\server", -1}, {"\\\\\\share\\x", -1},
        {"\\single", -1}, {"", -1},
    };
    for (const auto& [path, offset] : cases) {
        const char* root = GetPathRoot(path.c_str());
        EXPECT_EQ(root == nullptr ? -1 : int(root - path.c_str()), offset) << path;
    }
}

TEST(PathText, RebuildsTheLongFormComponentByComponent)
{
    // Keys hold the path as rebuilt so far plus the next component, so the game folder is found
    // under c:\Program Files and not under c:\progra~1.
    const std::map<std::string, std::string> files = {
        {"c:\\progra~1", "Program Files"},
        {"c:\\Program Files\\game", "Game"},
        {"c:\\Program Files\\data", "Data"},
        {"c:\\game", "game"},
        {"c:\\game\\uninst~1.log", "Uninstall Game.log"},
    };
    LongNameLookup lookup = [&](const std::string& path, std::string& longName) {
        auto found = files.find(path);
        if (found == files.end()) return false;
        longName = found->second;
        return true;
    };
    // A component is looked up even when a later .. drops it: the unknown name "missing" leaves
    // the whole path as it was, short parts included.
    const std::pair<std::string, std::string> cases[] = {
        {"c:\\progra~1\\game\\..\\data", "c:\\Program Files\\Data"},
        {"c:\\progra~1\\.\\game", "c:\\Program Files\\Game"},
        {"c:\\game\\uninst~1.log", "c:\\game\\Uninstall Game.log"},
        {"c:\\progra~1\\missing\\..\\data", "c:\\progra~1\\missing\\..\\data"},
        {"c:\\progra~1\\gam*", "c:\\progra~1\\gam*"},
        {"c:\\", "c:\\"},
        {"relative", "relative"},
    };
    for (const auto& [path, expected] : cases) {
        std::string text = path;
        size_t needed = 0;
        RebuildLongPath(text, MaxPath, needed, lookup);
        EXPECT_EQ(text, expected) << path;
    }
    std::string text = "c:\\progra~1";
    size_t needed = 0;
    // The long form has 16 characters and does not fit a limit of 10. The text then stays
    // untouched, and needed reports 17, the terminator counted.
    EXPECT_FALSE(RebuildLongPath(text, 10, needed, lookup));
    EXPECT_EQ(text, "c:\\progra~1");
    EXPECT_EQ(needed, std::string("c:\\Program Files").size() + 1);
}

TEST(PathText, FormsTemporaryNames)
{
    EXPECT_EQ(TempFolderPrefix("c:\\temp\\"), "c:\\temp\\");
    EXPECT_EQ(TempFolderPrefix("c:\\temp"), "c:\\temp\\");
    EXPECT_EQ(TempFolderPrefix(""), "");
    // A null extension means the default, while an empty one means no extension at all.
    EXPECT_EQ(TempExtension(nullptr), ".tmp");
    EXPECT_EQ(TempExtension(""), "");
    EXPECT_EQ(TempExtension("exe"), ".exe");
    EXPECT_EQ(TempExtension(".dat"), ".dat");
    // The two 16-bit halves change places: 1234 5678 becomes 5678 1234.
    EXPECT_EQ(TempNumber(0x12345678u), 0x56781234u);
    EXPECT_EQ(FormatTempName("c:\\temp\\", 0xABCu, ".exe"), "c:\\temp\\00000abc.exe");
    EXPECT_EQ(FormatTempName(std::string(300, 'f'), 1, ".exe").size(), MaxPath - 1);

    // A match takes exactly eight hex digits directly inside the folder, with case ignored
    // throughout. Seven digits, a letter such as g or a subfolder in between rule the name out.
    const std::pair<std::string, bool> names[] = {
        {"C:\\Temp\\0a1B2c3D.dat", true}, {"c:\\temp\\00000abc.DAT", true}, {"c:\\temp\\00000abc.exe", false},
        {"c:\\temp\\0000abc.dat", false}, {"c:\\temp\\0000abcg.dat", false}, {"c:\\game\\00000abc.dat", false},
        {"c:\\temp\\sub\\00000abc.dat", false}, {"c:\\temp\\strings.dat", false},
    };
    for (const auto& [path, made] : names) EXPECT_EQ(IsTempName(path, "c:\\temp\\", ".dat"), made) << path;
}

TEST(PathText, FormsTheLaunchOfAProgram)
{
    EXPECT_EQ(ProgramFolder("c:\\temp\\1234.exe"), "c:\\temp");
    // A file in the root keeps the backslash, since c: alone would mean the drive's current
    // folder.
    EXPECT_EQ(ProgramFolder("c:\\1234.exe"), "c:\\");
    EXPECT_EQ(ProgramFolder("1234.exe"), "");
    EXPECT_EQ(LaunchCommandLine("c:\\my temp\\u.exe", "/u:\"x\""), "\"c:\\my temp\\u.exe\" /u:\"x\"");
    EXPECT_EQ(LaunchCommandLine("\"c:\\u.exe\"", "args"), "\"c:\\u.exe\" args");
}

TEST(CommandLine, ReadsBothStages)
{
    std::string line = StringsArgument("c:\\temp\\0001.dat") + LogArgument("c:\\game\\Uninstall Game.log");
    EXPECT_EQ(line, " /s:\"c:\\temp\\0001.dat\" /u:\"c:\\game\\Uninstall Game.log\"");
    EXPECT_TRUE(HasCommandLineValue(line, LogMarker));
    EXPECT_EQ(CommandLineValue(line, StringsMarker), "c:\\temp\\0001.dat");
    EXPECT_EQ(CommandLineValue(line, LogMarker), "c:\\game\\Uninstall Game.log");
    // Without a closing quote the value runs to the end of the line.
    EXPECT_EQ(CommandLineValue(" /u:\"c:\\open ended", LogMarker), "c:\\open ended");
    EXPECT_EQ(CommandLineValue(" /u:", LogMarker), "");
    EXPECT_EQ(CommandLineValue(" /s:\"x\"", LogMarker), "");
    EXPECT_FALSE(HasCommandLineValue("c:\\game\\install.log", LogMarker));
    EXPECT_EQ(CommandLineValue(" /u:\"" + std::string(400, 'p') + "\"", LogMarker).size(), MaxPath - 1);

    EXPECT_EQ(FirstStageLogPath("c:\\game\\install.log"), "c:\\game\\install.log");
    EXPECT_EQ(FirstStageLogPath("  \"c:\\my game\\install.log\" "), "c:\\my game\\install.log");
    EXPECT_EQ(FirstStageLogPath("   "), "");
}

TEST(CommandLine, NamesTheProductAfterTheLog)
{
    EXPECT_EQ(ProductName("c:\\game\\Uninstall Game.log"), "Uninstall Game");
    // Just the last extension goes; an earlier dot belongs to the name.
    EXPECT_EQ(ProductName("c:\\game\\Ranzer.v1.log"), "Ranzer.v1");
    EXPECT_EQ(ProductName("c:\\game\\install"), "install");
}

TEST(TextFormat, FillsOnlyTheProductName)
{
    EXPECT_EQ(FillProductName("Remove %s and %s?", "Ranzer"), "Remove Ranzer and Ranzer?");
    EXPECT_EQ(FillProductName("%n %d %x %", "P"), "%n %d %x %");
    EXPECT_EQ(FillProductName("", "P"), "");
    // Inserted text is not scanned again, so a %s inside the product name survives.
    EXPECT_EQ(FillProductName("%s", "50%s"), "50%s");
    // The first line alone decides, whatever follows the break.
    EXPECT_TRUE(IsBlankText(" \t\r\nnot this line"));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_FALSE(IsBlankText("  x"));
}

} // namespace
