/*
 * Decides where the game reads its data and where it keeps the player's files, then makes the
 * latter ready. surroundingsOf gathers the facts about the machine, chooseGameFolders applies the
 * rule to them, and preparePlayerFolder makes folders on disk from the result. A filled error
 * means the choice failed, so it must be checked before the folders are used.
 */
#include "app/game_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool holdsData(const fs::path& folder) {
    // The overload with an error code does not throw for a file system error: a folder that cannot
    // be examined counts as holding no data.
    std::error_code error;
    return fs::is_regular_file(folder / "Target.Rez", error);
}

// The same folder however it is spelt, for comparing and for messages.
std::string normalised(const fs::path& folder) {
    std::error_code error;
    fs::path p = fs::weakly_canonical(fs::absolute(folder, error), error);
    // If resolving fails, the path as given is tidied by its text alone.
    // '/usr/bin/../share/ranzer' becomes '/usr/share/ranzer' when no links are involved.
    std::string text = (error ? folder : p).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    // Trailing slashes are gone by now, but the root '/' keeps its only character.
    return text;
}

std::string playerDataFolder(const FolderSurroundings& machine) {
    const fs::path xdg = machine.xdgDataHome;
    // An empty or relative XDG value is passed over in favour of the home folder.
    if (xdg.is_absolute()) return normalised(xdg / "ranzer");
    if (machine.home.empty()) return {};
    return normalised(fs::path(machine.home) / ".local/share/ranzer");
}

bool canWriteInto(const std::string& folder) {
    const fs::path probe = fs::path(folder) / ".Ranzer-can-write";
    // The temporary stream is closed at the end of this statement, before the probe is removed.
    bool written = static_cast<bool>(std::ofstream(probe));
    std::error_code ignored;
    fs::remove(probe, ignored);
    return written;
}

}  // namespace

GameFolders chooseGameFolders(const FolderSurroundings& machine, const std::string& dataOption) {
    GameFolders folders;
    bool ownFolder = true;  // the program's folder or DIR, which may become the game's own
    if (!dataOption.empty()) {
        // A folder named by the player is binding: if it holds no data the choice fails, with no
        // search elsewhere.
        if (!holdsData(dataOption)) {
            folders.error = "no game data in " + dataOption + " (it holds no Target.Rez)";
            return folders;
        }
        folders.data = normalised(dataOption);
    } else if (holdsData(machine.programFolder)) {
        folders.data = normalised(machine.programFolder);
    } else {
        // Installed data never shares its folder with the player's files, even when that folder is
        // writable.
        ownFolder = false;
        const std::string beside = normalised(fs::path(machine.programFolder) / "../share/ranzer");
        if (holdsData(beside)) {
            folders.data = beside;
        } else if (!machine.installedDataFolder.empty() && holdsData(machine.installedDataFolder)) {
            folders.data = normalised(machine.installedDataFolder);
        } else {
            folders.error = "the game's data (Target.Rez) is in none of " + normalised(machine.programFolder) + ", " +
                            beside + (machine.installedDataFolder.empty() ? "" : " and " + machine.installedDataFolder) +
                            "; name its folder with --data DIR";
            return folders;
        }
    }
    // The writability test creates a file, so it runs only for a folder that may become the game's
    // own.
    if (ownFolder && machine.writable(folders.data)) {
        folders.player = folders.data;
        return folders;
    }
    folders.player = playerDataFolder(machine);
    if (folders.player.empty()) folders.error = "there is no home folder ($HOME) to keep the player's files in";
    return folders;
}

std::string preparePlayerFolder(const GameFolders& folders) {
    std::error_code error;
    const fs::path player = folders.player;
    // Only a folder made here gets owner-only permissions; an existing one keeps its own.
    if (!fs::is_directory(player, error)) {
        fs::create_directories(player, error);
        // Nobody else needs to read a player's profile.
        if (!error) fs::permissions(player, fs::perms::owner_all, error);
        if (error) return "cannot make the folder " + folders.player + ": " + error.message();
    }
    const fs::path targets = player / "Targets";
    // Whatever already bears this name is left alone, so the player's pictures are not overwritten
    // and deleted samples do not return.
    if (fs::exists(targets, error)) return {};
    const fs::path samples = fs::path(folders.data) / "Targets";
    if (fs::is_directory(samples, error))
        fs::copy(samples, targets, fs::copy_options::recursive, error);
    else
        fs::create_directory(targets, error);
    if (error) return "cannot make the folder " + targets.string() + ": " + error.message();
    return {};
}

FolderSurroundings surroundingsOf(const std::string& programFolder) {
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty string, as std::string must not be built from null.
        return std::string(value ? value : "");
    };
    return FolderSurroundings{programFolder, RANZER_INSTALLED_DATA, variable("HOME"), variable("XDG_DATA_HOME"),
                              canWriteInto};
}
