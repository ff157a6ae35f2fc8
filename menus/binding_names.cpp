/*
 * Turns a binding code into display text by direct lookup in two constant tables, one for keys and
 * one for mouse buttons. The result points to a string literal, so callers must neither free nor
 * change it, and an unknown code gives an empty string, not null.
 */
#include "menus/binding_names.h"

#include "menus/configuration.h"

namespace {

// By key number; a number without a key of its own shows as hexadecimal.
const char* const keyNames[128] = {
    "0x00",       "ESCAPE",     "1",          "2",          "3",           "4",          "5",          "6",
    "7",          "8",          "9",          "0",          "-",          "=",           "BACKSPACE",  "TAB",
    "Q",          "W",          "E",          "R",          "T",          "Y",           "U",          "I",
    "O",          "P",          "[",          "]",          "RETURN",     "LEFT CTRL",   "A",          "S",
    "D",          "F",          "G",          "H",          "J",          "K",           "L",          ":",
    "'",          "~",          "LEFT SHIFT", "\\",         "Z",          "X",           "C",          "V",
    "B",          "N",          "M",          ",",          ".",          "/",           "RIGHT SHIFT", "PAD *",
    "LEFT ALT",   "SPACE",      "CAPSLOCK",   "F1",         "F2",         "F3",          "F4",         "F5",
    "F6",         "F7",         "F8",         "F9",         "F10",        "NUM LOCK",    "SCROLL LOCK", "PAD 7",
    "PAD 8",      "PAD 9",      "PAD -",      "PAD 4",      "PAD 5",      "PAD 6",       "PAD +",      "PAD 1",
    "PAD 2",      "PAD 3",      "PAD 0",      "PAD .",      "0x54",       "0x55",        "0x56",       "F11",
    "F12",        "0x59",       "0x5A",       "0x5B",       "0x5C",       "0x5D",        "0x5E",       "0x5F",
    "HOME",       "UP ARROW",   "PAGE UP",    "LEFT ARROW", "RIGHT ARROW", "END",        "DOWN ARROW", "PAGE DOWN",
    "INSERT",     "DELETE",     "PAD ENTER",  "RIGHT CTRL", "PAD /",      "PRINT",       "PAUSE",      "RIGHT ALT",
    "0x70",       "0x71",       "0x72",       "0x73",       "0x74",       "0x75",        "0x76",       "0x77",
    "0x78",       "0x79",       "0x7A",       "0x7B",       "0x7C",       "0x7D",        "0x7E",       "0x7F",
};

// In the order of the codes from MouseButton1 to MouseButton3. bindingName checks a code against
// those constants and not against the array's length, so the range and the list must change
// together.
const char* const mouseNames[] = {"Mouse button #1", "Mouse button #2", "Mouse button #3"};

}  // namespace

const char* bindingName(int32_t code) {
    // The code is signed, so the lower bound keeps a negative one from indexing before the table.
    // Code 57, for example, gives SPACE.
    if (code >= 0 && code < 128) return keyNames[code];
    // Code 258 becomes index 1, the second button.
    if (code >= MouseButton1 && code <= MouseButton3) return mouseNames[code - MouseButton1];
    return "";
}
