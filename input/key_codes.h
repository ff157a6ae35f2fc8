// The two keyboard views of a key message: the key number of the key-state table, taken
// from the PC scan code, and the code a non-typing key puts in the key queue.
#pragma once
#include <cstdint>

// Key-queue codes of the keys that type nothing. Typed characters queue as themselves
// (Enter as platform::ReturnCharacter, Escape as platform::EscapeCharacter, ...).
enum QueueCode : uint32_t {
    DownArrowCode = 10,
    UpArrowCode = 11,
    RightArrowCode = 21,
    PauseCode = 128,
    F1Code = 129,  // F1 to F12 follow in order
    ScrollLockCode = 141,
    PrintCode = 143,
    HomeCode = 145,
    PageUpCode = 146,
    EndCode = 147,
    PageDownCode = 148,
    InsertCode = 149,
    LeftArrowCode = 150,  // not 8, which is Backspace
    DeleteCode = 151,
};

// Key number 0..127 from the second parameter of a key message (scan code in bits 16-22,
// extended-key flag in bit 24). Extended keys without a number of their own give 0.
uint32_t keyCodeOf(intptr_t keyParam);
// Where the key of a key number sits (scan code and extended flag), the other way round;
// an extended key wins where a rare key of the main block shares its number. False for 0
// and numbers of 128 and over.
bool keyPositionOf(uint32_t keyCode, uint32_t* scanCode, bool* extended);

// Queue code of a key that types nothing, from its virtual-key number; 0 for the others.
uint32_t charCodeOfVirtualKey(uintptr_t virtualKey);
