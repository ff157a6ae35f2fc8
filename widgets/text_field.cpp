/*
 * Edits, draws and hit-tests a single-line text field held in a fixed buffer. Initialise the field
 * first, since setting text and typing both rely on its maxLength. Keys and clicks move one shared
 * cursor, which stays between 0 and length, and edits keep a terminator at text[length] so the
 * buffer can be drawn or returned as a C string.
 */
#include <cstring>

#include "core/ticks.h"
#include "graphics/fills.h"
#include "graphics/fonts.h"
#include "input/key_codes.h"
#include "platform/platform.h"
#include "widgets/widgets.h"

namespace {

void deleteAtCursor(TextField* f) {
    if (f->cursor >= f->length) return;
    // The count includes the terminator: with length 5 and cursor 2, bytes 3 to 5 move down one
    // place.
    std::memmove(f->text + f->cursor, f->text + f->cursor + 1, f->length - f->cursor);
    --f->length;
}

void typeCharacter(TextField* f, char c) {
    if (f->cursor >= f->maxLength) return;
    if (f->insertMode) {
        // Everything from the cursor moves right; what passes maxLength is lost.
        std::memmove(f->text + f->cursor + 1, f->text + f->cursor, f->maxLength - f->cursor - 1);
        f->text[f->cursor] = c;
        if (f->length < f->maxLength) ++f->length;
    } else {
        f->text[f->cursor] = c;
        // Overwriting lengthens the text only when the cursor stands at its end.
        if (f->cursor == f->length) ++f->length;
    }
    ++f->cursor;
    f->text[f->length] = '\0';
}

}  // namespace

void initTextField(TextField* field, Font* font, int32_t x, int32_t y, uint32_t width, uint32_t maxLength) {
    std::memset(field, 0, sizeof *field);
    field->font = font;
    field->x = x;
    field->y = y;
    field->width = width;
    field->insertMode = 1;
    // At most 255 characters, which leaves a byte for the terminator.
    field->maxLength = maxLength < TextFieldCapacity - 1 ? maxLength : TextFieldCapacity - 1;
}

void setTextFieldText(TextField* field, const char* text) {
    uint32_t n = 0;
    while (n < field->maxLength && text[n]) {
        field->text[n] = text[n];
        ++n;
    }
    field->text[n] = '\0';
    field->length = field->cursor = n;
}

const char* textFieldKey(TextField* field, uint32_t key) {
    switch (key) {
        case 0: break;
        case platform::BackspaceCharacter:
            if (field->cursor > 0) {
                // Backspace is a step left followed by a delete, so at position 0 it does nothing.
                --field->cursor;
                deleteAtCursor(field);
            }
            break;
        case DeleteCode: deleteAtCursor(field); break;
        // The pointer is into the field's own buffer, so later edits change what the caller sees.
        case platform::ReturnCharacter: return field->text;
        case RightArrowCode:
            if (field->cursor < field->length) ++field->cursor;
            break;
        case LeftArrowCode:
            if (field->cursor > 0) --field->cursor;
            break;
        case HomeCode: field->cursor = 0; break;
        case EndCode: field->cursor = field->length; break;
        case InsertCode: field->insertMode ^= 1; break;
        default:
            if (key >= 32 && key <= 127) typeCharacter(field, static_cast<char>(key));
            break;
    }
    return nullptr;
}

void drawTextField(TextField* field, bool focused) {
    drawTextAt(field->font, field->x, field->y, field->text);
    if (!focused || !(ticks & 0x10)) return;
    // The caret blinks 16 ticks on, 16 off, under the character at the cursor.
    uint32_t height = field->font->height;
    char under = field->cursor < field->length ? field->text[field->cursor] : ' ';
    uint32_t width = charWidth(field->font, static_cast<uint8_t>(under));
    // A character without width still gets a visible caret, half the font height wide.
    if (width == 0) width = height / 2;
    fillRect(field->x + static_cast<int32_t>(textWidthN(field->font, field->text, field->cursor)),
             field->y + static_cast<int32_t>(height), static_cast<int32_t>(width), 1, CaretColour);
}

int textFieldHitTest(TextField* field, int32_t px, int32_t py) {
    int32_t height = static_cast<int32_t>(field->font->height);
    if (px < field->x || px >= field->x + static_cast<int32_t>(field->width) || py < field->y ||
        py >= field->y + height + 2)
        return 0;
    uint32_t n = 0;
    // Stops at the character under the pointer: with 8-pixel characters, an offset of 20 gives
    // cursor 2. Past the text it gives length. The bounds test above keeps the offset from being
    // negative before the cast.
    while (n < field->length && textWidthN(field->font, field->text, n + 1) <= static_cast<uint32_t>(px - field->x))
        ++n;
    field->cursor = n;
    return 1;
}
