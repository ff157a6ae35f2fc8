/*
 * Finds the user's pictures folder by asking the xdg-user-dir program first and reading the
 * user-dirs.dirs file second. Both answers pass through the same filter, which turns a relative
 * path or the home folder into an empty string, so a rejected answer from the program still leads
 * to the file. Failures along the way, such as a program that cannot be started or a file that
 * cannot be opened, also end as empty text, not as errors. The call can block while it waits for
 * the child process.
 */
#include "platform/posix/pictures_folder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace platform {

namespace {

// An unset variable and an empty one look the same to callers.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A lone "/" is kept, so the root folder does not become an empty path.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// What the program printed on its standard output, if it ended well within a few seconds;
// its arguments go to it as they are, never through a shell.
std::string outputOf(const char* program, const char* argument) {
    int out[2];
    // Close-on-exec keeps the child from inheriting the pipe's own descriptors; the copy that dup2
    // places on standard output does not carry the flag and survives.
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t child;
    const bool started = posix_spawnp(&child, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would never report the end of
    // the output.
    close(out[1]);
    std::string text;
    bool ended = false;
    if (started) {
        pollfd readable{out[0], POLLIN, 0};
        char buffer[1024];
        // The three seconds apply to each wait, not to the whole run. Leaving through the timeout
        // or the 8192-byte limit keeps ended false, so the child is killed and its text discarded.
        while (text.size() < 8192 && poll(&readable, 1, 3000) > 0) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                ended = n == 0;
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    close(out[0]);
    if (!started) return {};
    // Killed before the wait below, which would otherwise hang on a child that is still running.
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    // Collects the child so that it does not stay a zombie; a signal that interrupts the wait just
    // starts it again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// An absolute folder that is not the home folder itself, else empty.
std::string usable(const std::string& folder, const std::string& home) {
    // Both sides are trimmed before comparing, so "/home/me/" counts as the home folder
    // "/home/me".
    const std::string f = withoutTrailingSlashes(folder);
    if (f.empty() || f[0] != '/' || f == withoutTrailingSlashes(home)) return {};
    return f;
}

}  // namespace

// Reads the text line by line, and a later valid setting replaces an earlier one. Comment lines,
// unclosed quotes and relative values are passed over without clearing what was already found.
std::string picturesFolderInUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    std::string line, found;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value;
        bool closed = false;
        for (size_t i = start + key.size(); i < line.size(); ++i) {
            if (line[i] == '"') {
                closed = true;
                break;
            }
            // A backslash is dropped and the character after it taken literally, so an escaped
            // quote does not end the value.
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            value += line[i];
        }
        if (!closed) continue;
        // Needs $HOME alone or followed by a slash; "$HOMEWORK/x" is not expanded. With home
        // "/home/me", "$HOME/Pictures" becomes "/home/me/Pictures".
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
            found = home.empty() ? "" : home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            found = value;
    }
    return found;
}

std::string picturesFolder() {
    const std::string home = variable("HOME");
    if (std::string told = usable(outputOf("xdg-user-dir", "PICTURES"), home); !told.empty()) return told;
    std::string config = variable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored just like an unset one.
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::stringstream text;
    text << file.rdbuf();
    return usable(picturesFolderInUserDirs(text.str(), home), home);
}

}  // namespace platform
