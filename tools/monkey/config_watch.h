// Looks at Target.Cfg after every frame: each time the game has written a new text since
// the first look, the file must be whole.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

class ConfigWatch {
public:
    // "" while every file seen was whole, else what was wrong with the last one.
    std::string check();
    uint64_t savesSeen() const { return saves_; }

private:
    bool started_ = false;
    bool present_ = false;
    uintmax_t size_ = 0;
    std::filesystem::file_time_type written_{};
    std::string text_;
    uint64_t saves_ = 0;
};
