/*
 * Reads and writes the one-line start preference, in the file that keepStartPreferenceIn must name
 * first.
 */
#include "app/start_preference.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

constexpr const char* FileName = "Settings.Txt";
constexpr const char* DisplayKey = "Display=";
std::string keptFile;

}  // namespace

void keepStartPreferenceIn(const std::string& folder) { keptFile = folder + "/" + FileName; }

bool startsFullScreen() {
    std::ifstream file(keptFile);
    std::string line;
    // Stays true when the file is missing or has no matching line.
    bool fullScreen = true;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The key must begin the line, so the '#' line that mentions it is skipped. The last match
        // wins, and anything but exactly 'Window' means full screen.
        if (line.rfind(DisplayKey, 0) == 0) fullScreen = line.substr(std::string(DisplayKey).size()) != "Window";
    }
    return fullScreen;
}

bool keepStartMode(bool fullScreen) {
    if (keptFile.empty()) return false;
    // A new file that then takes the old one's place: a save cut short leaves the old one.
    const std::string written = keptFile + ".new";
    {
        std::ofstream file(written, std::ios::trunc);
        file << "# How Ranzer starts: Display=FullScreen or Display=Window\n"
             << DisplayKey << (fullScreen ? "FullScreen" : "Window") << "\n";
        // Flushing brings write errors to light before the rename can replace the old file.
        if (!file.flush()) return false;
    }
    std::error_code error;
    // The block above has closed the stream, so the finished file is what gets renamed.
    std::filesystem::rename(written, keptFile, error);
    return !error;
}
