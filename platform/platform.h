// The engine's one view of the machine: a stand-in for the Windows services the engine
// was designed around, in their vocabulary (messages numbered as Win32 numbers them,
// paths in Windows form). Two backends implement it: `sdl` (the real game) and
// `headless` (tests, benchmarks and replays, on a virtual clock).
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// ---------------------------------------------------------------- process

// Takes the named single-instance lock. False when another running process holds it or
// the lock cannot be made. The lock ends with the process, so a crash never blocks a start.
bool acquireInstanceLock(const char* name);
void releaseInstanceLock();

uint64_t physicalMemoryBytes();

// Reserves address space for the memory manager's super chunk. Pages are committed by the
// system only when touched, so resident memory grows with what is really used.
void* reserveMemory(uint64_t bytes);
void releaseMemory(void* block, uint64_t bytes);

// Millisecond clock, wrapping at 2^32. Virtual in the headless backend.
uint32_t milliseconds();
void sleepMilliseconds(uint32_t ms);
// True when the clock only moves when the harness advances it; the tick count is then
// derived from the clock instead of counted by a thread.
bool clockIsVirtual();

enum class ThreadPriority { Normal, Highest };
using ThreadFunction = void (*)(void* argument);
// Starts a detached thread that runs until it returns or the process ends.
bool startThread(ThreadFunction function, void* argument, ThreadPriority priority);

uint32_t atomicExchange(volatile uint32_t* target, uint32_t value);

// Ends the process with the status (the engine has run its exit handlers by then).
[[noreturn]] void exitProcess(int status);

// Text for a debugger (standard error of the process).
void debugOutput(const char* text);

// ---------------------------------------------------------------- window and messages

// Message numbers as the window procedure knows them.
enum : uint32_t {
    WM_NULL = 0x0000,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ACTIVATEAPP = 0x001C,
    WM_SETCURSOR = 0x0020,
    WM_GETMINMAXINFO = 0x0024,
    WM_NCMOUSEMOVE = 0x00A0,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_QUERYNEWPALETTE = 0x030F,
    WM_USER = 0x0400,
    WM_APP = 0x8000,
};
// A backend saved a picture of the screen (Print Screen): the game answers with its click.
constexpr uint32_t ScreenshotSavedMessage = WM_APP;

// Virtual-key numbers, the wParam of key messages, as Windows numbers them. Letters and
// digits are their upper-case ASCII codes.
enum : uint32_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_KANA = 0x15,
    VK_ESCAPE = 0x1B,
    VK_CONVERT = 0x1C,
    VK_NONCONVERT = 0x1D,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,  // Page Up
    VK_NEXT = 0x22,   // Page Down
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_PRINT = 0x2A,
    VK_SNAPSHOT = 0x2C,  // Print Screen
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60,  // the keypad digits follow in order
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,  // F1 to F24 follow in order
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_VOLUME_MUTE = 0xAD,
    VK_VOLUME_DOWN = 0xAE,
    VK_VOLUME_UP = 0xAF,
    VK_MEDIA_NEXT_TRACK = 0xB0,
    VK_MEDIA_PREV_TRACK = 0xB1,
    VK_MEDIA_STOP = 0xB2,
    VK_MEDIA_PLAY_PAUSE = 0xB3,
    VK_OEM_1 = 0xBA,  // ;:
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF,  // /?
    VK_OEM_3 = 0xC0,  // `~
    VK_OEM_4 = 0xDB,  // [{
    VK_OEM_5 = 0xDC,  // \|
    VK_OEM_6 = 0xDD,  // ]}
    VK_OEM_7 = 0xDE,  // '"
    VK_OEM_102 = 0xE2,
};
constexpr uint32_t functionKey(uint32_t n) { return VK_F1 + n - 1; }
constexpr uint32_t keypadDigit(uint32_t digit) { return VK_NUMPAD0 + digit; }

// The characters (wParam of WM_CHAR) that keys without a letter type: the same numbers as
// their virtual keys.
enum : uint32_t {
    BackspaceCharacter = VK_BACK,
    TabCharacter = VK_TAB,
    ReturnCharacter = VK_RETURN,
    EscapeCharacter = VK_ESCAPE,
};

// Key messages: wParam is the virtual-key number; lParam carries the repeat count in
// bits 0-15, the PC scan code in bits 16-23, the extended-key flag in bit 24, the Alt
// context in bit 29, the previous state in bit 30 and the transition in bit 31.
constexpr intptr_t keyParam(uint32_t scanCode, bool extended, bool alt, bool wasDown, bool up) {
    return static_cast<intptr_t>(1u | (scanCode & 0xFF) << 16 | (extended ? 1u << 24 : 0u) |
                                 (alt ? 1u << 29 : 0u) | (wasDown ? 1u << 30 : 0u) |
                                 (up ? 1u << 31 : 0u));
}
// Mouse messages: lParam is x in bits 0-15 and y in bits 16-31, in frame pixels.
constexpr intptr_t pointParam(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) |
                                 (static_cast<uint32_t>(y) & 0xFFFF) << 16);
}

struct Message {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// What the program does with a message dispatched to its window.
using WindowProcedure = intptr_t (*)(uint32_t message, uintptr_t wParam, intptr_t lParam);

// The one top-level window. registerWindowClass brings up the window system and names the
// procedure of the window's class (null: the system's default procedure).
bool registerWindowClass(const char* className, WindowProcedure procedure);
bool createWindow(const char* className, const char* title);
bool windowExists();
bool isForegroundWindow();
bool isMinimised();

// Removes the next message of the queue; false when it is empty.
bool peekMessage(Message* message);
// Blocks until a message is queued.
void waitMessage();
// Queues a message; safe from any thread.
void postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
// Hands a message to the procedure of the window's class.
intptr_t dispatchMessage(const Message& message);
// What the system does with a message the window procedure leaves to it.
intptr_t defaultWindowProc(const Message& message);

// Modal message box with an OK button.
void messageBox(const char* caption, const char* text);

// ---------------------------------------------------------------- system pointer

void showPointer(bool visible);
// Moves the system pointer to a point of the frame (frame pixels).
void warpPointer(int x, int y);
// Keeps the pointer inside the frame while confined.
void confinePointer(bool confined);
// Selects a standard system pointer by its Windows identifier (32512 is the arrow);
// false when the system has no such pointer.
bool selectStandardPointer(uint32_t id);

// ---------------------------------------------------------------- joystick

// One reading, as the Windows joystick query gives it with centred values.
struct JoystickPosition {
    uint32_t x, y, z, r, u, v;  // axis positions, 0..65535
    uint32_t buttons;           // bit n: button n + 1 is down
    uint32_t pointOfView;       // hundredths of a degree clockwise from up; 65535 centred
};
// False when joystick n is not there.
bool readJoystickPosition(uint32_t n, JoystickPosition* position);

// ---------------------------------------------------------------- display

// A stand-in for the video services the display was built on, reduced to what it uses: a
// device, a cooperative level, a video mode, the visible (primary) surface, a back surface
// to draw into, a clipper binding the primary to the window, the frame bitmap a window
// shows, and a palette for 8-bit frames. Each step that can fail is a call of its own.
// Both backends keep the surfaces in memory: "full screen" fills the desktop without a
// mode change and every depth is available; the sdl backend scales the shown frame to its
// window, the headless one captures it.

enum class SurfaceResult { Ok, Lost, WrongMode, Failed };
enum class DisplaySurface { Primary, Back };
enum class DisplayObject { Device, Primary, Back, Clipper, Palette, FrameBitmap };

bool createDisplayDevice();
// Exclusive full screen over the whole desktop, or an ordinary window.
bool setCooperativeLevel(bool fullScreen);
// Full screen only: the frame size and bits per pixel (8 or 16) of the mode.
bool setDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
// Full screen: a primary with a flip chain in the mode's format. Windowed: the desktop.
bool createPrimarySurface(bool flipChain);
// Full screen: the first back buffer of the flip chain.
bool getAttachedBackSurface();
// Windowed: an off-screen surface of that size and bits per pixel.
bool createOffscreenSurface(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
bool createClipper();
bool setClipperWindow();
bool attachClipper();
// The bitmap a window shows: rows top-down, pitch = width x bitsPerPixel / 8, a 16-bit
// bitmap is 5-5-5; colours (256 RGB triples) are its colour table. Null on failure.
void* createFrameBitmap(uint32_t width, uint32_t height, uint32_t bitsPerPixel, const uint8_t* colours);
void setFrameBitmapColours(uint32_t first, uint32_t count, const uint8_t* rgb);
// The colour of a bitmap pixel as 0x00BBGGRR.
uint32_t getFrameBitmapPixel(uint32_t x, uint32_t y);
// Writes a colour (0x00BBGGRR) into a surface pixel as the surface's own format packs it;
// false when the surface cannot be drawn on that way.
bool setSurfacePixel(DisplaySurface surface, uint32_t x, uint32_t y, uint32_t colour);
// The 8-bit palette, made from 256 RGB triples, and attached to the primary.
bool createPalette(const uint8_t* rgb);
SurfaceResult attachPalette();
SurfaceResult setPaletteEntries(uint32_t first, uint32_t count, const uint8_t* rgb);
// Locks a whole surface for a linear buffer; unlock with the same surface.
SurfaceResult lockSurface(DisplaySurface surface, uint8_t** bits, uint32_t* pitch);
void unlockSurface(DisplaySurface surface);
// Brings back a lost surface (its contents are gone). The primary and back buffer of a
// flip chain come back together; after a mode change only through the primary.
SurfaceResult restoreSurface(DisplaySurface surface);
// Fills a rectangle of the back surface with a pixel value.
SurfaceResult colourFill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t value);
// Full screen: shows the back buffer.
void flipPrimary();
// Full screen: shows rows of the back buffer's size and format from the program's own
// memory, as a copy into the back buffer and a flip would, without the copy.
void flipPrimaryFrom(const uint8_t* pixels, uint32_t pitch);
// Windowed: shows the frame bitmap, or, for a window without one, the back surface.
void showFrameBitmap();
void blitBackSurface();
// Releases an object; releasing one that does not exist does nothing.
void releaseDisplayObject(DisplayObject object);

// The window around the frame.
struct WindowRect {
    int32_t left, top, right, bottom;
};
// Outer position of the window.
WindowRect windowRect();
// Framed (caption, sizing border, minimise box) for a window, or bare for full screen.
void setWindowFramed(bool framed);
// Gives the window a client area of that size.
void setWindowClientSize(uint32_t width, uint32_t height);
// Outer size of a window whose client area has that size, under the current style.
void outerWindowSize(uint32_t width, uint32_t height, uint32_t* outerWidth, uint32_t* outerHeight);
void setWindowPosition(int32_t left, int32_t top);
// The desktop without its panels.
WindowRect workArea();
// Screen position of the client area's top-left corner.
void clientOrigin(int32_t* x, int32_t* y);

// What WM_GETMINMAXINFO asks (its lParam points at one): sizes of the outer window.
struct MinMaxInfo {
    int32_t maxSizeWidth, maxSizeHeight;
    int32_t minTrackWidth, minTrackHeight;
    int32_t maxTrackWidth, maxTrackHeight;
};

// ---------------------------------------------------------------- files

// Paths here are in Windows form: "Z:\usr\share" or relative to the current folder, with
// '\' or '/' between components. The drives are mapped as a Windows compatibility layer
// maps them: Z: is the root of the file system; removable media mounted under
// /media/USER/LABEL, /run/media/USER/LABEL or /mnt/LABEL are the drives D: to Y:, in
// that order and by name within each folder, and their volume label is the folder name.
// A component that does not exist with its exact case is found ignoring case.
// The Windows folder is /etc (Z:\etc) and the system folder /usr/lib (Z:\usr\lib).

// Every call that fills a text buffer returns the length written (without the NUL), or 0
// on failure or when the text and its NUL do not fit in bufferSize; the buffer is never
// written past its size.
size_t fullPathName(const char* path, char* buffer, size_t bufferSize);
size_t programPath(char* buffer, size_t bufferSize);
size_t currentFolder(char* buffer, size_t bufferSize);
size_t systemFolder(char* buffer, size_t bufferSize);
size_t windowsFolder(char* buffer, size_t bufferSize);
// The volume label of a drive root such as "D:\"; 0 for a drive without a label.
size_t volumeLabel(const char* root, char* buffer, size_t bufferSize);

enum class FileKind { Missing, File, Folder };
FileKind fileKind(const char* path);

// A calendar time in the local time zone.
struct LocalTime {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t milliseconds;
};

// One entry of a folder search.
struct FindData {
    char name[260];
    uint64_t size;
    bool isFolder;
    LocalTime created;
    LocalTime modified;
};
struct FindHandle;
// Starts a search on a pattern "folder\*.*" (or "folder\name"; '*' and '?' wildcards,
// matched ignoring case) and stores the first entry; null when nothing matches.
FindHandle* findFirstFile(const char* pattern, FindData* data);
// Stores the next entry; false when there are no more.
bool findNextFile(FindHandle* search, FindData* data);
void findClose(FindHandle* search);

// File streams. Modes as the C library's: "rb", "r", "wb", "w", "ab", "a" (and "+" forms).
// Text mode is the platform's own: lines end in a line feed.
struct FileStream;
FileStream* openStream(const char* path, const char* mode);
size_t readStream(FileStream* stream, void* buffer, size_t bytes);
size_t writeStream(FileStream* stream, const void* buffer, size_t bytes);
enum class SeekFrom { Start, Current, End };
bool seekStream(FileStream* stream, int64_t offset, SeekFrom from);
// The position, -1 when it cannot be told.
int64_t tellStream(FileStream* stream);
void closeStream(FileStream* stream);
// Writes the stream's buffered bytes and then the file's data through to the disk.
bool syncStream(FileStream* stream);
// Puts a file in the place of another in one step (the old one, if any, is gone), so a
// reader sees either the old file or the new one, never a mix.
bool replaceFile(const char* from, const char* to);
bool deleteFile(const char* path);


// ---------------------------------------------------------------- sound device

// A stand-in for the sound services the engine was built on: one device and secondary
// buffers of PCM samples, each in its own format and rate, that the backend mixes into one
// 16-bit stereo stream at MixRate. Buffers may be used from any thread; the mixing never
// waits for them and locking a region takes no lock.

constexpr uint32_t MixRate = 22050;
constexpr int32_t SilentVolume = -10000;  // hundredths of a decibel; 0 is full volume
constexpr uint16_t PcmFormatTag = 1;

struct WaveFormat {
    uint16_t formatTag;  // PcmFormatTag
    uint16_t channels;   // 1 or 2
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;     // bytes of one frame: channels x bits / 8
    uint16_t bitsPerSample;  // 8 (unsigned) or 16 (signed, little-endian)
};

// Status bits of a buffer.
enum : uint32_t { SoundPlaying = 0x1, SoundLooping = 0x4 };

struct SoundBuffer;

// The part of a buffer that a lock hands out: the bytes up to the buffer's end, then
// (after the wrap) the rest from its start.
struct SoundRegions {
    uint8_t* first;
    uint32_t firstBytes;
    uint8_t* second;
    uint32_t secondBytes;
};

bool openSoundDevice();
void closeSoundDevice();
// A buffer of that many bytes, filled with silence and stopped at position 0; null when
// the device is closed, the format is not 8/16-bit mono/stereo PCM at 100..200000 Hz, the
// size is less than one frame, or 64 buffers exist already.
SoundBuffer* createSoundBuffer(const WaveFormat& format, uint32_t bytes);
void releaseSoundBuffer(SoundBuffer* buffer);
// Locks bytes from offset on, wrapping at the end; false when they do not fit the buffer.
bool lockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, SoundRegions* regions);
// Hands the written regions to the mixer.
void unlockSoundBuffer(SoundBuffer* buffer, const SoundRegions& regions);
// Plays from the current position: once (then stopped and back at 0) or looping.
bool playSoundBuffer(SoundBuffer* buffer, bool looping);
bool stopSoundBuffer(SoundBuffer* buffer);
bool getSoundBufferStatus(SoundBuffer* buffer, uint32_t* status);
// The byte offset of the next frame the mixer takes.
bool getSoundBufferPosition(SoundBuffer* buffer, uint32_t* playPosition);
bool setSoundBufferPosition(SoundBuffer* buffer, uint32_t playPosition);
// SilentVolume..0 hundredths of a decibel; SilentVolume is silence.
bool setSoundBufferVolume(SoundBuffer* buffer, int32_t volume);

// ---------------------------------------------------------------- periodic timer

// Calls the callback every period on a thread of its own (in the headless backend: on the
// thread that moves the virtual clock, as the clock passes each period). 0 on failure.
using TimerCallback = void (*)(void* argument);
uint32_t startPeriodicTimer(uint32_t periodMs, TimerCallback callback, void* argument);
// When this returns the callback is not running and never runs again.
void stopPeriodicTimer(uint32_t timer);

}  // namespace platform
