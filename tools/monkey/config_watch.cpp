#include "tools/monkey/config_watch.h"

#include <fstream>
#include <sstream>

#include "tools/config_check/saved_config.h"

std::string ConfigWatch::check() {
    struct stat now {};
    bool present = stat("Target.Cfg", &now) == 0;
    // A save replaces the file with a new one: another file, or the same one changed.
    bool same = present == present_ && (!present || (now.st_ino == last_.st_ino && now.st_size == last_.st_size &&
                                                     now.st_mtim.tv_sec == last_.st_mtim.tv_sec &&
                                                     now.st_mtim.tv_nsec == last_.st_mtim.tv_nsec));
    present_ = present;
    last_ = now;
    // The file the run started with is whatever was there, not a save.
    bool first = !started_;
    started_ = true;
    if (same || first) return "";
    if (!present) return "Target.Cfg vanished";
    ++saves_;
    std::ifstream in("Target.Cfg", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string fault = savedConfigFault(text.str());
    return fault.empty() ? "" : "Target.Cfg as saved: " + fault;
}
