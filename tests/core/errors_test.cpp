/*
 * Checks number formatting into a caller's buffer, then error reporting through errorBuffer and
 * the log file. The reporting tests run in a temporary folder and read the log back from it. Those
 * that must survive a report call setErrorsFatal(0) first, because a fatal one ends the process
 * with code 55.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/exit_handlers.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_folder.h"

namespace {

// Each test logs into a folder of its own: ctest runs the tests of this program side by side.
using Errors = TempFolderTest;
using ErrorsDeathTest = TempFolderTest;

TEST(NumberFormatting, Table) {
    struct Case {
        bool hex;
        // The low bits of flags give a width, and 0 sets no limit. A width keeps only the last
        // digits: 1005 at width 3 leaves 005, printed as "5" unless ZeroPad keeps the zeros.
        uint32_t value, flags;
        const char* text;
    } cases[] = {
        {false, 1234, 0, "1234"},
        {false, 0, 0, "0"},
        {false, 7, 2 | ZeroPad, "07"},
        {false, 4294967295u, 0, "4294967295"},
        {false, 4294967295u, 11, "4294967295"},
        {false, 123456, 3, "456"},
        {false, 1005, 3, "5"},
        {false, 1005, 3 | ZeroPad, "005"},
        {true, 255, 4 | ZeroPad, "00FF"},
        {true, 255, 0, "FF"},
        {true, 0xDEADBEEF, 0, "DEADBEEF"},
        {true, 0xDEADBEEF, 4, "BEEF"},
        {true, 0, 8 | ZeroPad, "00000000"},
    };
    for (const Case& c : cases) {
        char buffer[16];
        // The filler makes a missing terminator show up as trailing # characters.
        std::memset(buffer, '#', sizeof buffer);
        char* end = c.hex ? formatHex(c.value, buffer, c.flags) : formatDecimal(c.value, buffer, c.flags);
        EXPECT_STREQ(buffer, c.text) << c.value;
        EXPECT_EQ(end, buffer + std::strlen(c.text));
    }
}

TEST(NumberFormatting, NoTerminatorLeavesTheNextByte) {
    char name[] = "Song##.Aif";
    // The digits replace the two # at offsets 4 and 5; a terminator at offset 6 would cut off
    // ".Aif".
    char* end = formatDecimal(7, name + 4, 2 | ZeroPad | NoTerminator);
    EXPECT_STREQ(name, "Song07.Aif");
    EXPECT_EQ(end, name + 6);
}

TEST_F(Errors, QuietReportsLeaveTheLogAlone) {
    setErrorsFatal(0);
    reportError("Out of memory, I need %ld bytes\n", 4096L);
    EXPECT_STREQ(errorBuffer, "Out of memory, I need 4096 bytes\n");
    EXPECT_EQ(logFileText(), "");
    logText("");
    EXPECT_EQ(logFileText(), "") << "an empty message writes nothing";
}

TEST_F(Errors, LongMessagesAreCutToTheBuffer) {
    setErrorsFatal(0);
    std::string huge(2000, 'x');
    reportError("%s", huge.c_str());
    // The last byte is left for the terminator.
    EXPECT_EQ(std::strlen(errorBuffer), sizeof errorBuffer - 1);
}

TEST_F(ErrorsDeathTest, FatalReportExitsWith55AndLogsTheMessageLast) {
    logText("earlier line\n");
    // The exit happens in a child process, so this test lives on to read the log it left.
    EXPECT_EXIT(
        {
            setErrorsFatal(1);
            reportError("Out of memory, I need %ld bytes\n", 4096L);
        },
        ::testing::ExitedWithCode(55), "");
    EXPECT_EQ(lastLine(logFileText()), "Out of memory, I need 4096 bytes");
}

TEST_F(ErrorsDeathTest, FatalErrorInsideAFatalErrorReturns) {
    EXPECT_EXIT(
        {
            addExitHandler([] {
                // Runs while the first fatal error is exiting; this nested call returns and logs
                // nothing, so the handler reaches its next line.
                fatalError("second\n");
                logText("handler went on\n");
            });
            fatalError("first\n");
        },
        ::testing::ExitedWithCode(55), "");
    EXPECT_EQ(logFileText(), "first\nhandler went on\n");
}

}  // namespace
