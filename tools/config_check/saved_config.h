// Whether a Target.Cfg is a whole file as the game writes it: every line ended by CR LF,
// [Config] first with all its options, then whole player and high-score sections. A file
// cut short, or holding anything the game does not write, is not.
#pragma once
#include <string>

// "" when the text is whole, else what is wrong with it and on which line.
std::string savedConfigFault(const std::string& text);
