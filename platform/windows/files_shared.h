// What the Windows file services share: the program's own file (the module's, or the one a
// harness names for the program it stands in for), and copying text out.
#pragma once
#include <string>

namespace platform::windows {

// An empty path goes back to the module's own file.
void setProgramFile(const std::string& path);

// Copies text and its NUL into a buffer; 0 when it does not fit (nothing is written then).
size_t copyText(const char* text, size_t length, char* buffer, size_t bufferSize);

}  // namespace platform::windows
