/*
 * Drives a text field through key presses, direct text setting and clicks, and checks the text,
 * cursor and length it ends up with. The fixture builds a small font in memory and sets the field
 * up at (100, 50), 200 pixels wide, with room for 12 characters. The font must outlive the field's
 * use of it, so the fixture owns both and declares the font first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory.h"
#include "graphics/fonts.h"
#include "tools/authoring/byte_writer.h"
#include "widgets/widgets.h"

namespace {

// A font of printable characters 10 rows high: 'i' is 2 pixels wide, every other 6.
class FakeFont {
public:
    FakeFont() {
        const uint32_t count = 95;
        std::vector<uint8_t> bytes = {10, 0, count, 0, 32, 0};
        for (uint32_t c = 32; c < 32 + count; ++c) bytes.push_back(c == 'i' ? 2 : 6);
        // Offsets from the table's start: every glyph shares one blank bitmap, then the colours.
        uint32_t table = 2 * (count + 1);
        // The 95 offsets are equal, so each glyph draws from the same 30 bytes: 10 rows of 6
        // pixels, at two pixels a byte.
        for (uint32_t k = 0; k < count; ++k) authoring::putLe16(bytes, table);
        uint32_t colours = table + 30;
        authoring::putLe16(bytes, colours);
        // Appends the blank bitmap and one zero byte for an empty colour list.
        bytes.resize(bytes.size() + 30 + 1, 0);
        font_ = Font{};
        font_.data = allocHandle(static_cast<uint32_t>(bytes.size()), 0);
        std::memcpy(deref(font_.data), bytes.data(), bytes.size());
        font_.height = 10;
        font_.first = 32;
        font_.count = count;
        // The table follows the 6-byte header and the 95 widths, at byte 101.
        font_.offsetTablePosition = 6 + count;
        font_.resourceId = 1;
    }
    ~FakeFont() { freeHandle(font_.data); }
    Font* get() { return &font_; }

private:
    Font font_;
};

constexpr uint32_t Backspace = 8, Return = 13, Right = 21, Left = 150, Home = 145, End = 147, Insert = 149,
                   Delete = 151;

class TextFields : public ::testing::Test {
protected:
    void SetUp() override { initTextField(&field, font.get(), 100, 50, 200, 12); }
    void keys(std::initializer_list<uint32_t> ks) {
        for (uint32_t k : ks) textFieldKey(&field, k);
    }
    void type(const std::string& s) {
        for (char c : s) textFieldKey(&field, static_cast<uint8_t>(c));
    }
    FakeFont font;
    TextField field;
};

TEST_F(TextFields, EditingKeys) {
    struct Case {
        const char* start;
        std::vector<uint32_t> keys;
        const char* text;
        uint32_t cursor;
    } cases[] = {
        {"abc", {Backspace}, "ab", 2},
        {"abc", {Home, Backspace}, "abc", 0},
        {"abc", {Delete}, "abc", 3},
        {"abc", {Home, Delete}, "bc", 0},
        {"abc", {Left, Left, 'X'}, "aXbc", 2},
        {"abc", {Left, Left, Insert, 'X'}, "aXc", 2},
        {"abc", {Insert, 'X', 'Y'}, "abcXY", 5},
        {"abc", {Home, Right, Right, Right, Right, End, Left}, "abc", 2},
        {"abc", {200, 31, 0}, "abc", 3},
    };
    for (const Case& c : cases) {
        // Starts each case from a newly set up field, so that neither text nor overwrite mode
        // carries over from the case before.
        initTextField(&field, font.get(), 100, 50, 200, 12);
        setTextFieldText(&field, c.start);
        for (uint32_t k : c.keys) textFieldKey(&field, k);
        EXPECT_STREQ(field.text, c.text) << c.start;
        EXPECT_EQ(field.cursor, c.cursor) << c.text;
        EXPECT_EQ(field.length, std::strlen(c.text));
    }
}

TEST_F(TextFields, AFullFieldKeepsItsLength) {
    type("abcdefghijkl");
    EXPECT_EQ(field.length, 12u);
    type("m");
    EXPECT_STREQ(field.text, "abcdefghijkl") << "a thirteenth character at the end changes nothing";
    keys({Home});
    type("Z");
    EXPECT_STREQ(field.text, "Zabcdefghijk") << "inserting at the front drops the last character";
    EXPECT_EQ(field.cursor, 1u);
    keys({Insert});
    type("Y");
    EXPECT_STREQ(field.text, "ZYbcdefghijk") << "overwrite replaces";
}

TEST_F(TextFields, ReturnHandsBackTheText) {
    type("Ann");
    // Return yields the field's own buffer, not a copy, so the pointers themselves are compared.
    EXPECT_EQ(textFieldKey(&field, Return), field.text);
    EXPECT_EQ(textFieldKey(&field, 'x'), nullptr);
    setTextFieldText(&field, "a much too long name for it");
    EXPECT_STREQ(field.text, "a much too l");
    EXPECT_EQ(field.cursor, 12u);
}

TEST_F(TextFields, AClickPutsTheCaretBetweenCharacters) {
    // From x = 100 the caret positions lie at 100, 106, 108 and 114. A click within a character
    // puts the caret before it: 113 is inside 'n' and gives 2, while 114 gives 3.
    setTextFieldText(&field, "ain");  // widths 6, 2, 6
    struct Case {
        int32_t x, y;
        int hit;
        uint32_t cursor;
    } cases[] = {
        {100, 50, 1, 0}, {105, 55, 1, 0}, {106, 55, 1, 1}, {107, 55, 1, 1}, {108, 61, 1, 2},
        {113, 50, 1, 2}, {114, 50, 1, 3}, {299, 50, 1, 3}, {300, 50, 0, 3}, {99, 50, 0, 3},
        {150, 49, 0, 3}, {150, 62, 0, 3},
    };
    for (const Case& c : cases) {
        // Puts the cursor back at the end, so that a miss can be seen to leave it alone.
        field.cursor = 3;
        EXPECT_EQ(textFieldHitTest(&field, c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(field.cursor, c.cursor) << c.x << "," << c.y;
    }
}

}  // namespace
