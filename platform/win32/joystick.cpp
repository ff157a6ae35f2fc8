// Joystick readings from the system's joystick query, centred as the engine reads them.

#include "platform/win32/win32_internal.h"

namespace platform {

bool readJoystickPosition(uint32_t n, JoystickPosition* p) {
    JOYINFOEX info{};
    info.dwSize = sizeof info;
    info.dwFlags = JOY_RETURNALL | JOY_RETURNCENTERED;
    if (joyGetPosEx(JOYSTICKID1 + n, &info) != JOYERR_NOERROR) return false;
    *p = JoystickPosition{info.dwXpos, info.dwYpos, info.dwZpos, info.dwRpos, info.dwUpos, info.dwVpos, info.dwButtons, info.dwPOV};
    return true;
}

}  // namespace platform
