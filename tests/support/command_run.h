// Shell commands run from tests: what they printed and how they ended.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// What a command printed on standard output (add 2>&1 for error output too) and its exit
// status (-1 when it did not exit normally).
struct CommandRun {
    int status = -1;
    std::string output;
};

inline CommandRun capture(const std::string& command) {
    CommandRun result;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

// Runs a command quietly; true when it exited with status 0.
inline bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
