/*
 * Scans texts from left to right, copying the pieces between markers or judging a first line.
 */
#include "text_format.h"

std::string FillProductName(std::string_view text, std::string_view product)
{
    std::string result;
    for (size_t at = 0;;) {
        size_t mark = text.find("%s", at);
        if (mark == std::string_view::npos) {
            result.append(text.substr(at));
            return result;
        }
        result.append(text.substr(at, mark - at));
        result.append(product);
        // The search goes on in the source text, so a "%s" within the product name is not filled
        // again.
        at = mark + 2;
    }
}

bool IsBlankText(std::string_view text)
{
    for (char c : text) {
        if (c == '\n') return true;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f') return false;
    }
    return true;
}
