// The drive map of the POSIX file layer: Windows-form paths to and from POSIX paths.
#pragma once
#include <string>
#include <vector>

namespace platform::drives {

// Roots the whole map at a folder (Z: is that folder and removable media are looked for
// below it) for the user name given, and takes programFile as the program's own file.
// An empty root restores the real machine.
void rootAt(const std::string& root, const std::string& user, const std::string& programFile);

// The POSIX path of an absolute Windows-form path (as fullPathName gives it), components
// resolved ignoring case where the exact case does not exist. False for a drive that is
// not mapped or a network path.
bool toPosix(const std::string& windowsPath, std::string& posixPath);
// The Windows form of an absolute POSIX path; false when no drive holds it.
bool toWindows(const std::string& posixPath, std::string& windowsPath);
// The components of a Windows-form path from position from on, with '.' dropped and
// '..' taking the previous component away (never more than there are).
std::vector<std::string> pathComponents(const std::string& path, size_t from);
// The label of drive 'D' to 'Y'; empty for a drive without one.
std::string label(char driveLetter);
// The program's own file (POSIX path).
std::string programFile();

}  // namespace platform::drives
