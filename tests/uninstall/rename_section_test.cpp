/*
 * Checks where PlanRenameDeletion puts a NUL= line in the text of an ini file, by applying the
 * planned insertion and comparing the whole result.
 */
#include "rename_section.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Add(std::string content, const std::string& path)
{
    RenameInsertion insertion = PlanRenameDeletion(content, path);
    return content.insert(insertion.offset, insertion.text);
}

TEST(RenameSection, StartsTheSectionAndAppendsEachDeletion)
{
    EXPECT_EQ(Add(Add("", "C:\\TEMP\\A.EXE"), "C:\\TEMP\\B.DAT"), "[Rename]\r\nNUL=C:\\TEMP\\A.EXE\r\nNUL=C:\\TEMP\\B.DAT");
    EXPECT_EQ(Add("[rename]\r\nNUL=C:\\X\r\n", "C:\\Y"), "[rename]\r\nNUL=C:\\X\r\n\r\nNUL=C:\\Y");
    EXPECT_EQ(Add("[Other]\r\nA=1", "C:\\Y"), "[Other]\r\nA=1\r\n[Rename]\r\nNUL=C:\\Y");
}

TEST(RenameSection, KeepsDeletionsInsideTheRenameSectionWhenOthersFollow)
{
    EXPECT_EQ(Add("[Rename]\r\nNUL=C:\\X\r\n\r\n[Other]\r\nA=1\r\n", "C:\\Y"),
              "[Rename]\r\nNUL=C:\\X\r\nNUL=C:\\Y\r\n\r\n[Other]\r\nA=1\r\n");
    // The insertion brings its own leading CR LF and lands before the line break already there, so
    // the old LF now ends the new line.
    EXPECT_EQ(Add("[First]\nB=2\n[Rename]\n[Other]\n", "C:\\Y"), "[First]\nB=2\n[Rename]\r\nNUL=C:\\Y\n[Other]\n");
}

} // namespace
