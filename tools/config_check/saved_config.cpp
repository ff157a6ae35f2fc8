/*
 * Checks a saved configuration text line by line against a fixed table of sections and their
 * fields. Each header line selects a section, and the lines after it have to bring that section's
 * fields in table order, each with a value of the right kind. The check stops at the first fault
 * and returns its description; a section is found to be cut short only when the next header or the
 * end of the text is reached.
 */
#include "tools/config_check/saved_config.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

enum class Kind { Integer, IntegerList, Text };

struct Field {
    const char* name;
    Kind kind;
};

struct Section {
    const char* prefix;  // "[Config]" exactly, or the name before a section's number
    int digits;          // of the number: 0, 1 (players 1 to 8) or 2 (high scores, hex)
    std::vector<Field> fields;
};

// [Config] has to stay first in this table: savedConfigFault recognises it by the address of
// element 0. The table is static, so pointers to its sections stay valid between calls.
const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        {"[Config]",
         0,
         {{"SoundVolume", Kind::Integer},
          {"MusicVolume", Kind::Integer},
          {"TriggerEvent", Kind::Integer},
          {"SwitchAimEvent", Kind::Integer},
          {"ReloadEvent", Kind::Integer},
          {"FireRateEvent", Kind::Integer},
          {"BreathEvent", Kind::Integer},
          {"DropoffMode", Kind::Integer},
          {"LowResolutionMode", Kind::Integer}}},
        {"[PLAYER",
         1,
         {{"FirstName", Kind::Text},
          {"LastName", Kind::Text},
          {"NickName", Kind::Text},
          {"Rank", Kind::Integer},
          {"Height", Kind::Integer},
          {"Weight", Kind::Integer},
          {"Gun", Kind::Integer},
          {"TimePlayed", Kind::Integer},
          {"SimRange", Kind::Integer},
          {"PreviousScore", Kind::IntegerList}}},
        {"[HIGH", 2, {{"NickName", Kind::Text}, {"Gun", Kind::Integer}, {"HighScore", Kind::Integer}}},
    };
    return all;
}

constexpr size_t PreviousScoreCount = 35;

// Looks at the half-open range [from, to). An empty range and a lone minus sign are both refused,
// and the size of the number is not limited.
bool isInteger(const std::string& s, size_t from, size_t to) {
    if (from < to && s[from] == '-') ++from;
    if (from == to) return false;
    for (size_t k = from; k < to; ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    return true;
}

bool valueFits(Kind kind, const std::string& v) {
    if (kind == Kind::Integer) return isInteger(v, 0, v.size());
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (kind == Kind::Text) return v.size() >= 2 && v.front() == '"' && v.back() == '"';
    size_t count = 0, start = 0;
    // Runs one step past the last character so that the end closes the last number as a comma
    // would. An empty item, as after a trailing comma, fails isInteger.
    for (size_t k = 0; k <= v.size(); ++k) {
        if (k < v.size() && v[k] != ',') continue;
        if (!isInteger(v, start, k)) return false;
        ++count;
        start = k + 1;
    }
    return count == PreviousScoreCount;
}

// The section a header line opens, or null.
const Section* sectionOf(const std::string& line) {
    for (const Section& s : sections()) {
        size_t n = std::strlen(s.prefix);
        if (line.compare(0, n, s.prefix) != 0) continue;
        if (s.digits == 0) return line.size() == n ? &s : nullptr;
        // The prefix, the digits and the closing bracket have to make up the whole line: [PLAYER3]
        // is 7 + 1 + 1 = 9 characters.
        if (line.size() != n + s.digits + 1 || line.back() != ']') return nullptr;
        for (int d = 0; d < s.digits; ++d)
            if (!std::isxdigit(static_cast<unsigned char>(line[n + d]))) return nullptr;
        return &s;
    }
    return nullptr;
}

}  // namespace

std::string savedConfigFault(const std::string& text) {
    if (text.empty()) return "the file is empty";
    // With the text known to end in CR LF, the find in the loop below cannot fail, and end + 2
    // never passes the end of the text.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return "the last line is not ended";
    const Section* section = nullptr;
    size_t field = 0;
    int number = 0;
    auto sectionWhole = [&]() -> std::string {
        if (section && field != section->fields.size())
            return "the section before line " + std::to_string(number) + " stops after " + std::to_string(field) +
                   " of its " + std::to_string(section->fields.size()) + " lines";
        return "";
    };
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end - start);
        start = end + 2;
        ++number;
        std::string where = "line " + std::to_string(number) + ": ";
        if (line.find_first_of("\r\n") != std::string::npos) return where + "a lone CR or LF";
        if (!line.empty() && line[0] == '[') {
            if (std::string cut = sectionWhole(); !cut.empty()) return cut;
            const Section* next = sectionOf(line);
            if (!next) return where + "no section the game writes: " + line;
            if (!section && next != &sections()[0]) return where + "the file does not begin with [Config]";
            if (section && next == &sections()[0]) return where + "a second [Config]";
            section = next;
            field = 0;
            continue;
        }
        if (!section) return where + "the file does not begin with [Config]";
        // Has to come before the lookup below, as field is then one past the last element.
        if (field == section->fields.size()) return where + "one line more than its section has";
        const Field& f = section->fields[field];
        std::string head = std::string(f.name) + " = ";
        if (line.compare(0, head.size(), head) != 0) return where + "expected " + f.name + ", read: " + line;
        if (!valueFits(f.kind, line.substr(head.size()))) return where + "not a value of " + f.name + ": " + line;
        ++field;
    }
    ++number;
    return sectionWhole();
}
