// Filling the product name into the uninstaller's texts.
#pragma once

#include <string>
#include <string_view>

// Every "%s" of the text becomes the product name; everything else stays as it is, so a text
// from the strings file can never act as a format of its own.
std::string FillProductName(std::string_view text, std::string_view product);

// True when the text holds nothing but white space up to its first line break.
bool IsBlankText(std::string_view text);
