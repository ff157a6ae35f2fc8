// Error reporting, the debug log and number formatting.
#pragma once
#include <cstdint>

constexpr int FatalExitStatus = 55;
constexpr uint32_t ZeroPad = 0x8000;
constexpr uint32_t NoTerminator = 0x4000;

extern char errorBuffer[512];

void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Ends the program with the message already in errorBuffer (returns only while a fatal
// error is being handled).
void fatalReportedError();
int setErrorsFatal(int fatal);
// Appends to the log and, unless it is held back, to the debugger output.
void logText(const char* text);
// Holds debugger output back while the check says so (the display's locked frame blocks
// other system calls); the application connects it at start. Null: never held.
using DebugOutputHold = bool (*)();
void holdDebugOutputWhile(DebugOutputHold held);
void showMessageBox(const char* caption, const char* text);
char* formatDecimal(uint32_t value, char* buffer, uint32_t flags);
char* formatHex(uint32_t value, char* buffer, uint32_t flags);
