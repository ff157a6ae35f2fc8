/*
 * Builds a folder for one run out of links, so that little is copied and the game's own files stay
 * where they are. makeFreshGameFolder picks an unused name under the system's temporary folder and
 * passes entries to linkInto, which tries a symbolic link first and calls itself for the contents
 * of folders. A step that fails gives an empty string.
 */
#include "tools/replay/fresh_game_folder.h"

#include <filesystem>
#include <random>

namespace {

// Puts a link to target (a file or a folder) at place: a symbolic link where the system
// makes them for everyone, else a folder of hard links, else copies.
bool linkInto(const std::filesystem::path& target, const std::filesystem::path& place) {
    namespace fs = std::filesystem;
    std::error_code error;
    const bool folder = fs::is_directory(target, error);
    if (folder)
        fs::create_directory_symlink(target, place, error);
    else
        fs::create_symlink(target, place, error);
    if (!error) return true;
    if (folder) {
        if (!fs::create_directory(place, error)) return false;
        for (const fs::directory_entry& e : fs::directory_iterator(target, error))
            if (!linkInto(e.path(), place / e.path().filename())) return false;
        return !error;
    }
    error.clear();
    fs::create_hard_link(target, place, error);
    return !error || fs::copy_file(target, place, error);
}
}  // namespace

std::string makeFreshGameFolder(const std::string& game, const std::string& config, const std::string& targets) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return {};
    fs::path folder;
    std::random_device unique;
    // create_directory returns false without an error when the name is already taken; then another
    // number is tried, while a real error ends the loop.
    do {
        folder = temporary / ("ranzer-replay-" + std::to_string(unique()));
    } while (!fs::create_directory(folder, error) && !error);
    if (error) return {};
    for (const fs::directory_entry& e : fs::directory_iterator(game, error)) {
        std::string name = e.path().filename().string();
        if (name == "Target.Cfg" || name == "Target.Cfg.new" || name == "LogFile.Txt") continue;
        if (name == "Targets" && !targets.empty()) continue;
        // A symbolic link with a relative target is resolved from the link's own folder, so the
        // target must be absolute.
        if (!linkInto(fs::absolute(e.path()), folder / name)) return {};
    }
    // config is copied, not linked, so that the game's saves leave the given file alone.
    if (error || (!config.empty() && !fs::copy_file(config, folder / "Target.Cfg", error))) return {};
    if (!targets.empty() && !linkInto(fs::absolute(targets), folder / "Targets")) return {};
    return folder.string();
}

