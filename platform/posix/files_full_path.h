// Shared by the file services: a platform path made absolute and mapped to POSIX.
#pragma once
#include <cstddef>
#include <string>

namespace platform::drives {

// The absolute Windows form of a path, '.' and '..' resolved; false for an empty path or
// when the current folder lies on no drive.
bool absolutePath(const char* path, std::string& absolute);
// absolutePath, then toPosix.
bool posixPathOf(const char* path, std::string& posixPath);
// Copies text and its NUL into a buffer; 0 when it does not fit (nothing is written then).
size_t copyText(const std::string& text, char* buffer, size_t bufferSize);

}  // namespace platform::drives
