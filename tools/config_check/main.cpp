// ranzer-config-check FILE [FOLDER]: whether FILE is a whole Target.Cfg as the game writes
// it and, with FOLDER, byte for byte one of the files in FOLDER. Status 0 when it is, 1
// with the reason when not, 2 on wrong use.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/config_check/saved_config.h"

namespace {

bool readAll(const std::filesystem::path& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return static_cast<bool>(in) || in.eof();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: ranzer-config-check FILE [FOLDER OF THE TEXTS IT MAY HOLD]\n", stderr);
        return 2;
    }
    std::string text;
    if (!readAll(argv[1], &text)) {
        std::printf("%s: cannot be read\n", argv[1]);
        return 1;
    }
    if (std::string fault = savedConfigFault(text); !fault.empty()) {
        std::printf("%s: %s\n", argv[1], fault.c_str());
        return 1;
    }
    if (argc == 2) return 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2], error)) {
        std::string known;
        if (readAll(entry.path(), &known) && known == text) return 0;
    }
    std::printf("%s: whole, but none of the %s texts\n", argv[1], argv[2]);
    return 1;
}
