/*
 * Checks CStringFile, which reads named texts from a strings file, and the text table filled from
 * it. Most tests write a small file to the temporary folder, construct the object on it and then
 * look names up with MapString. Problems in the file show in GetError right after construction,
 * and a failed lookup sets the error as well. The last two tests pass the object to MapTextTable,
 * which fills global text pointers that FreeTextTable releases.
 */
#include "string_file.h"
#include "string_key.h"
#include "text_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// Binary mode keeps the bytes as given; text mode could turn LF into CR LF on Windows and spoil
// the line break cases. A later call with the same name overwrites the earlier file.
std::string WriteFile(const std::string& name, const std::string& bytes)
{
    std::string path = (std::filesystem::temp_directory_path() / ("uninstall_strings_" + name)).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// MapString hands out a malloc'ed text that the caller owns, so it is copied and freed here. A
// result of 0 means the name was not found, and then there is nothing to free.
std::string Map(CStringFile& strings, const char* name)
{
    char* text = nullptr;
    if (strings.MapString(name, &text) == 0) return "<missing>";
    std::string value = text;
    std::free(text);
    return value;
}

struct ParseCase {
    const char* what;
    std::string file;
    std::map<std::string, std::string> values;
};

TEST(StringFile, ParsesNamesCommentsAndValues)
{
    // The break that ends a value is dropped, and breaks inside it stay as written: one, CR LF,
    // two, LF, three keeps both. A comment line is skipped before a value but closes one that has
    // begun, so "rest" belongs to no name.
    const ParseCase cases[] = {
        {"plain LF lines", "##szA\nalpha\n##szB\nbeta\n", {{"szA", "alpha"}, {"szB", "beta"}}},
        {"CR LF lines lose the CR of the break that ends a value", "##szA\r\nalpha\r\n##szB\r\nbeta\r\n",
         {{"szA", "alpha"}, {"szB", "beta"}}},
        {"text before the first name is ignored", "preamble\n##szA\nalpha", {{"szA", "alpha"}}},
        {"a comment between name and value is skipped", "##szA\n// note\nalpha\n", {{"szA", "alpha"}}},
        {"a comment ends a value", "##szA\nalpha\n// note\nrest\n##szB\nbeta", {{"szA", "alpha"}, {"szB", "beta"}}},
        {"a value over three lines keeps its inner breaks", "##szA\none\r\ntwo\nthree\n##szB\nx",
         {{"szA", "one\r\ntwo\nthree"}, {"szB", "x"}}},
        {"two name lines share the following value", "##szA\n##szB\nshared\n", {{"szA", "shared"}, {"szB", "shared"}}},
        {"the name starts at the first letter and stops at other characters", "## \t szName_2 trailing words\nv\n",
         {{"szName_2", "v"}}},
        {"an empty line is a value of its own", "##szA\n\n##szB\nb\n", {{"szA", ""}, {"szB", "b"}}},
        {"a format in a value is only text", "##szA\n%s %n %d\n", {{"szA", "%s %n %d"}}},
    };
    for (const ParseCase& c : cases) {
        CStringFile strings(WriteFile("parse", c.file).c_str(), 0, nullptr);
        ASSERT_EQ(strings.GetError(), nullptr) << c.what << ": " << strings.GetError();
        for (const auto& [name, value] : c.values) EXPECT_EQ(Map(strings, name.c_str()), value) << c.what;
    }
}

TEST(StringFile, ReportsEachFailure)
{
    // One bad name fails the file even if earlier entries were good: "## 123 _" has no letter to
    // start a name. A name at the end of the file with no value line, or with just a comment after
    // it, is an error too.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Error: strings file has no string names."},
        {"just text\nno names\n", "Error: strings file has no string names."},
        {"##szA\nalpha\n## 123 _\nbeta\n", "Error: unspecified name in strings file."},
        {"##szA\nalpha\n##szLast\n// nothing after it\n", "Error reading string data for the string by the name of szLast."},
        {"##szLast", "Error reading string data for the string by the name of szLast."},
    };
    for (const auto& [file, message] : cases) {
        CStringFile strings(WriteFile("fail", file).c_str(), 0, nullptr);
        ASSERT_NE(strings.GetError(), nullptr) << file;
        EXPECT_EQ(std::string(strings.GetError()), message) << file;
    }
    CStringFile missing("/nonexistent/folder/strings.dat", 0, nullptr);
    EXPECT_STREQ(missing.GetError(), "File not found");
}

TEST(StringFile, MapStringMatchesExactlyAndKeepsTheReceiverOnFailure)
{
    CStringFile strings(WriteFile("map", "##szOK\nOK\n##szOKAY\nokay\n").c_str(), 0, nullptr);
    // A literal serves as a marker: a failed lookup has to leave the pointer alone, so nothing may
    // free or write through it here.
    char* text = const_cast<char*>("untouched");
    EXPECT_EQ(strings.MapString("szok", &text), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_STREQ(strings.GetError(), "Error: could not find string szok in the strings file.");
    // szO is the beginning of both names in the file, but a partial match does not count.
    EXPECT_EQ(strings.MapString("szO", &text), 0);
    EXPECT_EQ(Map(strings, "szOK"), "OK");
    // The successful lookup just before has cleared the error left by the failed ones.
    EXPECT_EQ(strings.GetError(), nullptr);
    EXPECT_EQ(Map(strings, "szOKAY"), "okay");
}

TEST(StringFile, LongNamesInMessagesAreCutToTheBuffer)
{
    // The name alone is meant to overfill the message buffer, so the message ends up at
    // MessageSize - 1 characters plus the terminator.
    std::string name(3000, 'n');
    CStringFile strings(WriteFile("long", "##szA\na\n").c_str(), 0, nullptr);
    char* text = nullptr;
    EXPECT_EQ(strings.MapString(name.c_str(), &text), 0);
    EXPECT_EQ(std::string(strings.GetError()).size(), CStringFile::MessageSize - 1);
}

TEST(StringFile, DescramblesWithTheKeyTable)
{
    std::string plain = "// texts\n##szA\n" + std::string(900, 'x') + "\n##szB\nlast";
    std::string scrambled = plain;
    // Scrambling works in place and keeps the length; reading with the same key table gives the
    // plain text back.
    ScrambleStrings(reinterpret_cast<unsigned char*>(scrambled.data()), scrambled.size());
    EXPECT_NE(scrambled, plain);
    CStringFile strings(WriteFile("key", scrambled).c_str(), 0, StringFileKey.data());
    ASSERT_EQ(strings.GetError(), nullptr);
    EXPECT_EQ(Map(strings, "szA"), std::string(900, 'x'));
    EXPECT_EQ(Map(strings, "szB"), "last");
    // Read without the key, the same bytes yield no entry named szB.
    CStringFile unkeyed(WriteFile("key", scrambled).c_str(), 0, nullptr);
    EXPECT_EQ(Map(unkeyed, "szB"), "<missing>");
}

TEST(StringFile, AssignmentSharesTheTextAndKeepsItsOwnError)
{
    CStringFile* source = new CStringFile(WriteFile("assign", "##szA\nalpha\n").c_str(), 0, nullptr);
    CStringFile failed("/nonexistent/strings.dat", 0, nullptr);
    CStringFile copyOfFailure("/nonexistent/strings.dat", 0, nullptr);
    copyOfFailure = failed;
    EXPECT_STREQ(copyOfFailure.GetError(), "File not found");
    // Equal messages at different addresses: each object keeps its error in storage of its own, so
    // neither pointer depends on the other object.
    EXPECT_NE(copyOfFailure.GetError(), failed.GetError());

    // Only one of two sharing objects may be destroyed: release the source's memory through
    // the target alone.
    CStringFile* holder = new CStringFile("/nonexistent/strings.dat", 0, nullptr);
    *holder = *source;
    ::operator delete(source);
    // The assignment also replaced the holder's own "File not found" state with the source's clean
    // one.
    EXPECT_EQ(holder->GetError(), nullptr);
    EXPECT_EQ(Map(*holder, "szA"), "alpha");
    delete holder;
}

TEST(StringFile, ShippedFileNamesEveryText)
{
    // The path comes from the build as a macro, and the file is read with the key table.
    CStringFile strings(UNINSTALL_STRINGS_DAT, 0, StringFileKey.data());
    ASSERT_EQ(strings.GetError(), nullptr) << strings.GetError();
    MapTextTable(strings);
    for (const TextSlot& slot : TextTable) EXPECT_NE(*slot.text, nullptr) << slot.name;
    // FillProductName puts the product name in place of %s, so the question would not name the
    // product without it.
    EXPECT_NE(std::string(szDeleteQ).find("%s"), std::string::npos);
    FreeTextTable();
}

TEST(TextTable, BlankOrMissingValuesLeaveTheTextNull)
{
    // A first line of blanks makes the value count as blank, even with "more" on the next line.
    // Leading spaces before real text are kept.
    CStringFile strings(WriteFile("table", "##szOK\n   \t \nmore\n##szWarning\n\n##szInformation\n  Info\n").c_str(), 0,
                        nullptr);
    ASSERT_EQ(strings.GetError(), nullptr);
    MapTextTable(strings);
    EXPECT_EQ(szOK, nullptr);
    EXPECT_EQ(szWarning, nullptr);
    EXPECT_STREQ(szInformation, "  Info");
    EXPECT_EQ(szDeleteQ, nullptr);
    FreeTextTable();
    // Freeing also resets the pointers, so no global is left pointing at released memory.
    EXPECT_EQ(szInformation, nullptr);
}

} // namespace
