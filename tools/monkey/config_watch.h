// Looks at Target.Cfg after every frame: each time the game has written it anew since the
// first look, the file must be whole.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>

class ConfigWatch {
public:
    // "" while every file seen was whole, else what was wrong with the last one.
    std::string check();
    uint64_t savesSeen() const { return saves_; }

private:
    struct stat last_ {};
    bool started_ = false;
    bool present_ = false;
    uint64_t saves_ = 0;
};
