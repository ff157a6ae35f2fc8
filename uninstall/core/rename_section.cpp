#include "rename_section.h"

#include "text_bytes.h"

namespace {

constexpr std::string_view SectionHeader = "[Rename]";

// The start of each line that opens a section, and of the section named [Rename].
size_t FindSection(std::string_view content, size_t from, bool renameOnly)
{
    for (size_t line = from; line < content.size();) {
        size_t text = content.find_first_not_of(" \t", line);
        if (text != std::string_view::npos && text < content.size() && content[text] == '[') {
            bool rename = EqualIgnoringCase(content.substr(text, SectionHeader.size()), SectionHeader);
            if (!renameOnly || rename) return line;
        }
        size_t end = content.find('\n', line);
        if (end == std::string_view::npos) break;
        line = end + 1;
    }
    return std::string_view::npos;
}

} // namespace

RenameInsertion PlanRenameDeletion(std::string_view content, std::string_view shortPath)
{
    std::string line = "\r\nNUL=" + std::string(shortPath);
    size_t section = FindSection(content, 0, true);
    if (section == std::string_view::npos) {
        std::string header = content.empty() ? std::string(SectionHeader) : "\r\n" + std::string(SectionHeader);
        return {content.size(), header + line};
    }
    size_t afterHeader = content.find('\n', section);
    size_t next = afterHeader == std::string_view::npos ? std::string_view::npos : FindSection(content, afterHeader + 1, false);
    if (next == std::string_view::npos) return {content.size(), line};
    // Before a later section: the new line follows the section's last line, ahead of the line
    // break (and any blank lines) that lead to the next header.
    size_t end = next;
    while (end > section && (content[end - 1] == '\n' || content[end - 1] == '\r')) --end;
    return {end, line};
}
