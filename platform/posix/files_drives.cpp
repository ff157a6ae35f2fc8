// Drive letters as a Windows compatibility layer gives them: Z: is the root of the file
// system; each folder under /media/USER, /run/media/USER and /mnt (in that order, by name
// within each) is a removable volume, drives D: to Y:, labelled with the folder's name.
// The game's data in the program's folder may lie in another folder (an installed game).
#include "platform/posix/files_drives.h"

#include <dirent.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/game_folders.h"

namespace platform::drives {

namespace {

constexpr char FirstRemovable = 'D';
constexpr char LastRemovable = 'Y';

struct MapRoot {
    std::string root;  // "" for the real root
    std::string user;
    std::string programFile;
};
MapRoot& mapRoot() {
    static MapRoot state;
    return state;
}

// The program's folder (in Windows form) whose data entries are read from dataFolder.
struct DataOverlay {
    std::string programFolder;
    std::string dataFolder;
};
DataOverlay& dataOverlay() {
    static DataOverlay state;
    return state;
}
constexpr const char* dataEntries[] = {"Target.Rez", "Music", "Movies"};

std::string currentUser() {
    if (!mapRoot().user.empty()) return mapRoot().user;
    if (const char* name = std::getenv("USER"); name && *name) return name;
    if (const passwd* entry = getpwuid(getuid())) return entry->pw_name;
    return {};
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> sortedNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.empty() ? "/" : folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Volume {
    std::string label;
    std::string path;
};

// Read afresh on every use, so a disc inserted while the game runs is seen.
std::vector<Volume> removableVolumes() {
    std::vector<Volume> volumes;
    const std::string& root = mapRoot().root;
    std::string user = currentUser();
    std::vector<std::string> parents;
    if (!user.empty()) {
        parents.push_back(root + "/media/" + user);
        parents.push_back(root + "/run/media/" + user);
    }
    parents.push_back(root + "/mnt");
    const size_t capacity = LastRemovable - FirstRemovable + 1;
    for (const std::string& parent : parents) {
        for (const std::string& name : sortedNames(parent)) {
            if (volumes.size() == capacity) return volumes;
            if (name[0] == '.') continue;
            std::string path = parent + "/" + name;
            if (isFolder(path)) volumes.push_back({name, path});
        }
    }
    return volumes;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The existing name in folder that equals component ignoring case (the first by name, so
// the choice is the same on every run), or the component itself when none does.
std::string resolveComponent(const std::string& folder, const std::string& component) {
    if (exists(folder + "/" + component)) return component;
    for (const std::string& name : sortedNames(folder)) {
        if (strcasecmp(name.c_str(), component.c_str()) == 0) return name;
    }
    return component;
}

// Where the components of an absolute Windows-form path begin, after its drive or, for a
// path to the game's data through the program's folder, after that folder; base is the
// POSIX folder they lie in. False for a drive that is not mapped.
bool baseOf(const std::string& windowsPath, std::string& base, size_t& from) {
    const std::string& program = dataOverlay().programFolder;
    if (!program.empty() && windowsPath.size() > program.size() &&
        strncasecmp(windowsPath.c_str(), program.c_str(), program.size()) == 0 && isSeparator(windowsPath[program.size()])) {
        std::vector<std::string> rest = pathComponents(windowsPath, program.size());
        for (const char* entry : dataEntries) {
            if (!rest.empty() && strcasecmp(rest[0].c_str(), entry) == 0) {
                base = dataOverlay().dataFolder;
                from = program.size();
                return true;
            }
        }
    }
    char letter = static_cast<char>(windowsPath[0] & ~0x20);
    from = 2;
    if (letter == 'Z') {
        base = mapRoot().root;
        return true;
    }
    if (letter < FirstRemovable || letter > LastRemovable) return false;
    std::vector<Volume> volumes = removableVolumes();
    size_t index = static_cast<size_t>(letter - FirstRemovable);
    if (index >= volumes.size()) return false;
    base = volumes[index].path;
    return true;
}

}  // namespace

std::vector<std::string> pathComponents(const std::string& path, size_t from) {
    std::vector<std::string> components;
    size_t i = from;
    while (i < path.size()) {
        while (i < path.size() && isSeparator(path[i])) ++i;
        size_t start = i;
        while (i < path.size() && !isSeparator(path[i])) ++i;
        std::string component = path.substr(start, i - start);
        if (component == "..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
    }
    return components;
}

void rootAt(const std::string& root, const std::string& user, const std::string& programFile) {
    std::string trimmed = root;
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    mapRoot() = {trimmed, user, programFile};
    dataOverlay() = {};
}

bool toPosix(const std::string& windowsPath, std::string& posixPath) {
    if (windowsPath.size() < 2 || windowsPath[1] != ':') return false;
    std::string base;
    size_t from;
    if (!baseOf(windowsPath, base, from)) return false;
    for (const std::string& component : pathComponents(windowsPath, from))
        base += "/" + resolveComponent(base, component);
    posixPath = base.empty() ? "/" : base;
    return true;
}

bool toWindows(const std::string& posixPath, std::string& windowsPath) {
    if (posixPath.empty() || posixPath[0] != '/') return false;
    auto under = [&](const std::string& folder) {
        return posixPath.compare(0, folder.size(), folder) == 0 &&
               (posixPath.size() == folder.size() || posixPath[folder.size()] == '/');
    };
    char letter = 0;
    size_t taken = 0;
    std::vector<Volume> volumes = removableVolumes();
    for (size_t v = 0; v < volumes.size(); ++v) {
        if (under(volumes[v].path) && (letter == 0 || volumes[v].path.size() > taken)) {
            letter = static_cast<char>(FirstRemovable + v);
            taken = volumes[v].path.size();
        }
    }
    if (letter == 0) {
        const std::string& root = mapRoot().root;
        if (!root.empty() && !under(root)) return false;
        letter = 'Z';
        taken = root.size();
    }
    windowsPath = std::string(1, letter) + ":\\";
    size_t i = taken;
    while (i < posixPath.size() && posixPath[i] == '/') ++i;
    for (; i < posixPath.size(); ++i) {
        char c = posixPath[i];
        if (c == '/') {
            if (windowsPath.back() != '\\') windowsPath += '\\';
        } else {
            windowsPath += c;
        }
    }
    if (windowsPath.size() > 3 && windowsPath.back() == '\\') windowsPath.pop_back();
    return true;
}

std::string label(char driveLetter) {
    char letter = static_cast<char>(driveLetter & ~0x20);
    if (letter < FirstRemovable || letter > LastRemovable) return {};
    std::vector<Volume> volumes = removableVolumes();
    size_t index = static_cast<size_t>(letter - FirstRemovable);
    return index < volumes.size() ? volumes[index].label : std::string();
}

std::string programFile() {
    if (!mapRoot().programFile.empty()) return mapRoot().programFile;
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace platform::drives

namespace platform {

void setGameFolders(const char* programFolder, const char* dataFolder) {
    auto trimmed = [](std::string path) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    };
    const std::string program = trimmed(programFolder), data = trimmed(dataFolder);
    drives::mapRoot().programFile = program + "/Ranzer";
    drives::dataOverlay() = {};
    std::string programWindows;
    if (data != program && drives::toWindows(program, programWindows)) drives::dataOverlay() = {programWindows, data};
}

}  // namespace platform
