#include "tools/monkey/config_watch.h"

#include <fstream>
#include <sstream>

#include "tools/config_check/saved_config.h"

std::string ConfigWatch::check() {
    std::error_code missing;
    uintmax_t size = std::filesystem::file_size("Target.Cfg", missing);
    std::filesystem::file_time_type written = missing ? written_ : std::filesystem::last_write_time("Target.Cfg", missing);
    bool present = !missing;
    bool unchanged = present == present_ && (!present || (size == size_ && written == written_));
    present_ = present;
    size_ = size;
    written_ = written;
    if (unchanged) return "";
    std::string text;
    if (present) {
        std::ifstream in("Target.Cfg", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    // The file the run started with is whatever was there, not a save; a save of the same
    // text again is no new text.
    bool first = !started_;
    started_ = true;
    bool same = text == text_;
    text_ = text;
    if (first || (same && present)) return "";
    if (!present) return "Target.Cfg vanished";
    ++saves_;
    std::string fault = savedConfigFault(text);
    return fault.empty() ? "" : "Target.Cfg as saved: " + fault;
}
