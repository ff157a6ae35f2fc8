/*
 * Checks the handling of one uninstall log line, a key, a command, a further field and quoted
 * arguments parted by colons. Normalising lowers the line and replaces the path in file and
 * dependency lines by its long form; parsing then splits the fields, undoes the escapes and yields
 * a command with up to two arguments. Splitting, lowering and unescaping must agree on where a
 * quoted text ends, so each is tried with escaped quotes. The tests need no files, as the long
 * path lookup is passed in.
 */
#include "log_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// A colon parts fields only outside quotes and when no backslash stands before it. In "a\":b" the
// escaped quote does not close the text, so its colon stays inside. Fields keep their quotes and
// escapes, and colons with nothing between them give empty fields.
TEST(LogLine, SplitsFieldsOutsideQuotesAndEscapes)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"k:delete:x:\"c:\\\\a\"", {"k", "delete", "x", "\"c:\\\\a\""}},
        {"k:regdeletevalue:x:\"hkey_users\\\\s\":!\"Na:me\"", {"k", "regdeletevalue", "x", "\"hkey_users\\\\s\"", "!\"Na:me\""}},
        {"k:delete:x:\"a\\\":b\"", {"k", "delete", "x", "\"a\\\":b\""}},
        {"k:a\\:b:c", {"k", "a\\:b", "c"}},
        {"k::", {"k", "", ""}},
        {"nothing", {"nothing"}},
    };
    for (const auto& [line, fields] : cases) {
        std::vector<std::string> split;
        for (std::string_view field : SplitLogFields(line)) split.emplace_back(field);
        EXPECT_EQ(split, fields) << line;
    }
}

// A backslash is dropped and the character after it kept, whatever it is, so a\zb gives azb. A
// bang before the quote is skipped, and a missing closing quote or a lone backslash at the end
// does no harm.
TEST(LogLine, EscapesRoundTrip)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\"c:\\\\program files\\\\a.exe\"", "c:\\program files\\a.exe"},
        {"\"say \\\"hi\\\"\"", "say \"hi\""},
        {"\"a\\zb\"", "azb"},
        {"!\"Keep\"", "Keep"},
        {"\"trailing\\", "trailing"},
    };
    for (const auto& [field, text] : cases) EXPECT_EQ(UnescapeArgument(field), text) << field;
    // EscapeArgument does not add the quotes, so they are put round its result before it is read
    // back.
    for (const std::string text : {"c:\\a\\b", "q\"q", "plain", ""})
        EXPECT_EQ(UnescapeArgument("\"" + EscapeArgument(text) + "\""), text);
}

// The bang counts only directly before a quoted text: in "A!" it is part of the text and protects
// nothing. Escaped quotes do not end the protection, the closing quote does, and the next field is
// lowered again.
TEST(LogLine, LowerCasesAllButQuotedTextAfterABang)
{
    const std::pair<std::string, std::string> cases[] = {
        {"KEY:DELETE:X:\"C:\\\\GAME\"", "key:delete:x:\"c:\\\\game\""},
        {"K:REGDELETEVALUE:X:\"HKEY_USERS\\\\S\":!\"CamelCase\"", "k:regdeletevalue:x:\"hkey_users\\\\s\":!\"CamelCase\""},
        {"K:R:X:\"A!\":\"Low\"", "k:r:x:\"a!\":\"low\""},
        {"K:R:X:!\"KEEP \\\"QUOTED\\\" TOO\":\"NOT\"", "k:r:x:!\"KEEP \\\"QUOTED\\\" TOO\":\"not\""},
    };
    for (const auto& [line, lowered] : cases) {
        std::string text = line;
        LowerLogLine(text);
        EXPECT_EQ(text, lowered) << line;
    }
}

TEST(LogLine, NormalisesPathsOfFileAndDependencyLinesOnly)
{
    std::vector<std::string> asked;
    // Stands in for the system's lookup. It matches only the lowered path with single backslashes,
    // so the line must be lowered and unescaped before the question is asked. The answer comes in
    // mixed case and must be lowered and escaped again on its way into the line.
    LongPathFunction longPath = [&](std::string& path) {
        asked.push_back(path);
        if (path == "c:\\progra~1\\game.exe") path = "C:\\Program Files\\Game.exe";
    };
    std::string line = "0000000000000001:DELETE:x:\"C:\\\\PROGRA~1\\\\GAME.EXE\"";
    NormaliseLogLine(line, longPath);
    EXPECT_EQ(line, "0000000000000001:delete:x:\"c:\\\\program files\\\\game.exe\"");
    LogEntry entry = ParseLogEntry(line);
    EXPECT_EQ(entry.command, LogCommand::Delete);
    EXPECT_EQ(entry.first, "c:\\program files\\game.exe");

    std::string registry = "0000000000000002:regdeletekey:x:\"HKEY_USERS\\\\S\"";
    NormaliseLogLine(registry, longPath);
    // Still one question, the one for the delete line: a registry path is not a file and must not
    // be looked up.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(registry, "0000000000000002:regdeletekey:x:\"hkey_users\\\\s\"");
}

TEST(LogLine, ParsesCommandsAndRefusesLinesThatWouldNameSomethingElse)
{
    struct Case {
        std::string line;
        LogCommand command;
        std::string first, second;
    };
    // The length limit is seen from both sides: 3 + 256 = 259 characters pass, 3 + 260 = 263 do
    // not. A path with a NUL or an unknown or empty command gives None, so such a line does
    // nothing.
    const Case cases[] = {
        {"a:delete:x:\"c:\\\\f\"", LogCommand::Delete, "c:\\f", ""},
        {"a:dependency:x:\"c:\\\\l.log\"", LogCommand::Dependency, "c:\\l.log", ""},
        {"a:regdeletekey:x:\"hkey_users\\\\k\"", LogCommand::DeleteRegistryKey, "hkey_users\\k", ""},
        {"a:regdeletevalue:x:\"hkey_users\\\\k\":!\"Value\"", LogCommand::DeleteRegistryValue, "hkey_users\\k", "Value"},
        {"a:deletefile:x:\"c:\\\\f\"", LogCommand::None, "c:\\f", ""},
        {"a::x:\"c:\\\\f\"", LogCommand::None, "c:\\f", ""},
        {"a:delete", LogCommand::Delete, "", ""},
        {"a:delete:x:\"c:\\\\f\0\\\\g\""s, LogCommand::None, "", ""},
        {"a:delete:x:\"c:\\\\" + std::string(260, 'p') + "\"", LogCommand::None, "", ""},
        {"a:delete:x:\"c:\\\\" + std::string(256, 'p') + "\"", LogCommand::Delete, "c:\\" + std::string(256, 'p'), ""},
    };
    for (const Case& c : cases) {
        LogEntry entry = ParseLogEntry(c.line);
        EXPECT_EQ(entry.command, c.command) << c.line;
        EXPECT_EQ(entry.key, "a");
        // The first argument is compared only where a command was recognised; for lines with None
        // the key and the command are what counts.
        if (c.command != LogCommand::None && !c.first.empty()) {
            EXPECT_EQ(entry.first, c.first) << c.line;
        }
        if (!c.second.empty()) {
            EXPECT_EQ(entry.second, c.second) << c.line;
        }
    }
    // Tells a missing argument from an empty one, as both leave the text empty.
    EXPECT_FALSE(ParseLogEntry("a:delete").hasFirst);
}

// Characters beyond the sixteenth are ignored, so the endings xyz and abc compare equal. A digit
// sorts before a letter, and a key that is the start of a longer one sorts before it.
TEST(LogLine, ComparesKeysOverSixteenCharactersIgnoringCase)
{
    EXPECT_EQ(CompareLogKeys("000000000000000A", "000000000000000a"), 0);
    EXPECT_LT(CompareLogKeys("0000000000000009", "000000000000000a"), 0);
    EXPECT_GT(CompareLogKeys("0000000000000010", "0000000000000009"), 0);
    EXPECT_EQ(CompareLogKeys("0000000000000001xyz", "0000000000000001abc"), 0);
    EXPECT_LT(CompareLogKeys("00001", "0000100"), 0);
}

} // namespace
