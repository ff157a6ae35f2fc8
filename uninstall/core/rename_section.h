// Where a deletion goes in wininit.ini, the file that Windows 95/98 processes at start-up:
// its [Rename] section lists "NUL=path" for every file to delete.
#pragma once

#include <string>
#include <string_view>

struct RenameInsertion {
    size_t offset;    // where the text goes into the file's present content
    std::string text; // what goes there
};

// A "\r\nNUL=path" line at the end of the first [Rename] section, which is the end of the
// file when that section is the last one. Without such a section, one is started at the end
// ("[Rename]" alone at the top of an empty file).
RenameInsertion PlanRenameDeletion(std::string_view content, std::string_view shortPath);
