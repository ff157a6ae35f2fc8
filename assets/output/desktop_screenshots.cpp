/*
 * Keeps one fixed list of names, built on the first call.
 */
#include "assets/output/desktop_screenshots.h"

const std::vector<std::string>& desktopScreenshotNames() {
    static const std::vector<std::string> names{"title-menu", "map", "weapon-info-12", "skeet-menu"};
    return names;
}
