/*
 * Handles the window's messages and keeps appActive, which decides whether the main loop draws
 * frames or sleeps. A case that returns has dealt with its message completely; one that breaks
 * goes on to defaultWindowProc. Alt+Enter also stores the new display mode for the next start.
 */
#include "app/window_procedure.h"

#include "app/main_loop.h"
#include "app/start_preference.h"
#include "core/exit_handlers.h"
#include "graphics/display.h"
#include "graphics/display_messages.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

intptr_t windowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    using namespace platform;
    switch (message) {
        case WM_DESTROY:
            postMessage(WM_QUIT, 0, 0);
            // The case has no break: it counts on exitProgram not returning, or control would run
            // on into WM_MOVE.
            exitProgram(0);
        case WM_MOVE:
        case WM_SIZE:
            // Only clears the flag; the activation messages below set it again.
            if (isMinimised()) appActive = 0;
            updateClientOrigin();
            break;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
            // The message alone is not enough: the window must also be in the foreground and not
            // minimised.
            appActive = wParam != 0 && isForegroundWindow() && !isMinimised();
            flushInput();
            break;
        case WM_PAINT:
            setScreenPalette(0, 256, screenPalette);
            // Before the first frame there is nothing to show again.
            if (frameShown) presentFrame();
            return 1;
        case WM_QUIT:
            exitProgram(0);
        case WM_SETCURSOR:
            refreshCursor();
            return 1;
        case WM_GETMINMAXINFO:
            if (lParam && displayMinMaxInfo(reinterpret_cast<MinMaxInfo*>(lParam))) return 0;
            break;
        case WM_NCMOUSEMOVE:
            enterSystemCursorMode();
            break;
        case WM_SYSKEYDOWN:
            // Returning here keeps Alt by itself from the default handling, which on Windows leads
            // to the window menu.
            if (wParam == VK_MENU) return 0;
            break;
        case WM_SYSKEYUP:
            if (wParam == VK_RETURN) {
                // Acting on the release of Enter avoids repeated switches while the key is held.
                // The mode is asked for afterwards, so what gets stored is the display's actual
                // state.
                switchFullScreen();
                // The next start is the way the player left the game.
                keepStartMode(displayIsFullScreen());
            }
            if (wParam == VK_MENU) return 0;
            break;
        case WM_MOUSEMOVE:
            if (appActive)
                leaveSystemCursorMode();
            else
                enterSystemCursorMode();
            break;
        case WM_QUERYNEWPALETTE:
            setScreenPalette(0, 256, screenPalette);
            break;
        case ScreenshotSavedMessage:
            playSound(ClickSound);
            return 0;
        default:
            break;
    }
    return defaultWindowProc(Message{message, wParam, lParam});
}
