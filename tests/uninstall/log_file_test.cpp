/*
 * Checks how an uninstall log goes from file bytes to a list of entries. The header decides the
 * kind, the kind decides whether the body is unscrambled with the keystream, and the body is then
 * split into lines and parsed, with a caller's function supplying long paths. The keystream is
 * compared with plain repeated multiplication. The last test sends a description through the
 * separate log tool and reads its output back, so writer and reader have to agree on both kinds.
 */
#include "log_file.h"
#include "log_keystream.h"
#include "path_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace LogKeystream;

// The slow but plain reference for the keystream. The product is taken in 64 bits before the
// modulus, so it cannot overflow, and an exponent of 0 gives 1. The time grows with the exponent,
// so callers reduce it by Period first.
uint32_t Power(uint32_t base, uint32_t exponent)
{
    uint64_t result = 1;
    for (uint32_t i = 0; i < exponent; ++i) result = result * base % Modulus;
    return uint32_t(result);
}

TEST(LogKeystream, ComputesTheRootToThePowerOfTheOffset)
{
    EXPECT_EQ(Hundreds, Power(Root, 100));
    EXPECT_EQ(Tens, Power(Root, 10));
    // The root is primitive: no proper divisor of the period brings it back to 1.
    for (uint32_t factor : {2u, 3u, 5u, 7u, 13u}) EXPECT_NE(Power(Root, Period / factor), 1u) << factor;
    // Carries the power along by one multiplication per step instead of calling Power anew. 2500
    // offsets cover the units, the tens and many hundreds.
    uint64_t expected = 1;
    for (uint32_t k = 0; k < 2500; ++k) {
        EXPECT_EQ(LogKeystreamValue(k), expected) << k;
        expected = expected * Root % Modulus;
    }
    // Offsets around the end of the period, where the value starts over at 1, and the largest a
    // 32-bit offset can be.
    for (uint32_t k : {Period - 1, Period, Period + 13, 3 * Period + 777, 0xFFFFFFFFu})
        EXPECT_EQ(LogKeystreamValue(k), Power(Root, k % Period)) << k;
}

// Only the start of the text counts: what follows a full header is ignored, while one missing
// letter makes it no log.
TEST(LogFile, RecognisesHeadersIgnoringCase)
{
    const std::pair<std::string, LogKind> cases[] = {
        {"zelk benstall", PlainLog},    {"ZELK BENSTALL\r\nrest", PlainLog}, {"zelkuninstall", ScrambledLog},
        {"ZelkUninstall", ScrambledLog}, {"zelk benstal", NotALog},          {"zelk  enstall", NotALog},
        {"", NotALog},
    };
    for (const auto& [header, kind] : cases) EXPECT_EQ(LogKindOf(header), kind) << header;
}

TEST(LogFile, SplitsTheBodySkippingBlankLines)
{
    // The body mixes the line ends CR LF, LF and a lone CR, has blank lines made of spaces and
    // tabs, and ends without a line end. Three entries must still come out, in file order.
    std::string file = std::string(PlainLogHeader) +
                       "\r\n0000000000000001:DELETE:x:\"C:\\\\A\"\r\n  \t \n\n0000000000000002:regdeletekey:x:\"hkey_users\\\\k\"\r"
                       "0000000000000003:dependency:x:\"c:\\\\b.log\"";
    std::vector<LogEntry> entries = LoadLogEntries(file, PlainLog, [](std::string&) {});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "c:\\a");
    EXPECT_EQ(entries[1].command, LogCommand::DeleteRegistryKey);
    EXPECT_EQ(entries[2].key, "0000000000000003");
    // The kind passed in governs: the same text read as NotALog gives no entries. A header without
    // a body gives none either.
    EXPECT_TRUE(LoadLogEntries(file, NotALog, [](std::string&) {}).empty());
    EXPECT_TRUE(LoadLogEntries(PlainLogHeader, PlainLog, [](std::string&) {}).empty());
}

TEST(LogFile, APathWithANulInsideDoesNothing)
{
    // The system's lookup reads the path up to its NUL, and finds what lies before it.
    LongPathFunction longPath = [](std::string& path) {
        size_t needed = 0;
        RebuildLongPath(path, MaxPath, needed, [](const std::string& at, std::string& longName) {
            // c_str() makes the copy stop at the first NUL, as a system call taking the path
            // would. The last part of what is left is returned as the long name, so a path with a
            // NUL could otherwise turn into the shorter one before it.
            std::string seen = at.c_str();
            longName = seen.substr(seen.rfind('\\') + 1);
            return true;
        });
    };
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the text; a plain literal would end there. The character
    // after \0 must not be an octal digit, or it would become part of the escape.
    std::string file = std::string(PlainLogHeader) + "0000000000000001:delete:x:\"c:\\\\game\\\\canary.txt\0junk\"\r\n"s +
                       "0000000000000002:dependency:x:\"c:\\\\game\\\\other.log\0.txt\"\r\n"s +
                       "0000000000000003:regdeletevalue:x:\"hkey_users\\\\k\":\"name\0tail\"\r\n"s;
    std::vector<LogEntry> entries = LoadLogEntries(file, PlainLog, longPath);
    // The lines stay in the list, with their keys, but carry no command to carry out.
    ASSERT_EQ(entries.size(), 3u);
    for (const LogEntry& entry : entries) EXPECT_EQ(entry.command, LogCommand::None) << entry.key;
}

// Opened as binary so that line ends and scrambled bytes arrive unchanged. A file that cannot be
// opened gives an empty string.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFile, ReadsWhatTheLogToolWritesInBothKinds)
{
    auto folder = std::filesystem::temp_directory_path();
    std::string description = (folder / "uninstall_log_description.txt").string();
    for (int kind : {1, 2}) {
        // The stream is a temporary that closes at the end of the statement, so the description is
        // complete on disk before the tool starts. Opening it again for the second kind empties it
        // first.
        std::ofstream(description) << "# a game and its settings\n"
                                      "kind " << kind << "\n"
                                      "0000000000000100 delete \"C:\\Games\\Ranzer\\Game.exe\"\n"
                                      "regdeletevalue \"HKEY_LOCAL_MACHINE\\Software\\Ranzer\" !\"InstallPath\"\n"
                                      "raw   \n"
                                      "dependency \"C:\\Games\\Shared \"Tools\".log\"\n";
        std::string log = (folder / "uninstall_log_tool.log").string();
        std::string command = std::string(UNINSTALL_LOG_TOOL) + " " + description + " " + log;
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::string file = Slurp(log);
        ASSERT_EQ(LogKindOf(file), LogKind(kind));
        if (kind == ScrambledLog) {
            // In the scrambled kind a command word must not be readable in the file.
            EXPECT_EQ(file.find("delete"), std::string::npos);
        }

        std::vector<LogEntry> entries = LoadLogEntries(file, LogKind(kind), [](std::string&) {});
        // The description has four lines after its kind, but the raw one holds only blanks and
        // yields no entry.
        ASSERT_EQ(entries.size(), 3u) << kind;
        EXPECT_EQ(entries[0].key, "0000000000000100");
        EXPECT_EQ(entries[0].first, "c:\\games\\ranzer\\game.exe");
        // A line without a key of its own is given 0000000000000001, even right after one keyed
        // 0000000000000100.
        EXPECT_EQ(entries[1].key, "0000000000000001");
        // The bang in the description keeps the case of the value name, while the paths come back
        // in lower case.
        EXPECT_EQ(entries[1].second, "InstallPath");
        EXPECT_EQ(entries[2].command, LogCommand::Dependency);
    }
}

} // namespace
