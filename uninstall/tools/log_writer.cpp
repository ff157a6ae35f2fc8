// uninstall-log <description> <log file>: writes an installation log, as an installer would,
// from a plain description. See uninstall/README.md for the description's lines.
#include "log_file.h"
#include "log_keystream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Without a kind or header line the log gets the plain header, and its body stays unscrambled.
struct Description {
    std::string header{PlainLogHeader};
    std::vector<std::string> lines;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "uninstall-log: %s\n", message.c_str());
    std::exit(1);
}

// Raises the counter before printing, so the first number is 1, padded with zeros to sixteen
// digits; snprintf keeps the result within LogKeySize characters.
std::string NextKey(unsigned long long& counter)
{
    char key[LogKeySize + 1];
    std::snprintf(key, sizeof key, "%016llu", ++counter);
    return key;
}

// A colon separates the fields of an entry, so a word holding one cannot be a key.
bool IsKey(const std::string& word)
{
    return word.size() == LogKeySize && word.find_first_of(" \t:\"") == std::string::npos;
}

// The arguments after the command: double-quoted texts taken literally, a '!' just before
// the quote keeping the text's case in the log.
std::vector<std::string> QuotedArguments(std::istringstream& rest, int lineNumber)
{
    std::vector<std::string> arguments;
    // tellg returns -1 once the last word has ended the line; the clamp to 0 keeps substr from
    // throwing.
    std::string text = rest.str().substr(size_t(std::max<std::streamoff>(rest.tellg(), 0)));
    for (size_t at = 0; (at = text.find('"', at)) != std::string::npos;) {
        size_t close = text.find('"', at + 1);
        if (close == std::string::npos) Fail("line " + std::to_string(lineNumber) + ": unclosed quote");
        // For the text "a b" !"C" the first argument gets no mark and the second starts with '!'.
        // The test at > 0 guards a quote that opens the text.
        bool keepCase = at > 0 && text[at - 1] == '!';
        arguments.push_back(std::string(keepCase ? "!" : "") + "\"" +
                            EscapeArgument(text.substr(at + 1, close - at - 1)) + "\"");
        at = close + 1;
    }
    return arguments;
}

Description Read(std::istream& in)
{
    Description description;
    unsigned long long counter = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A description with Windows line ends would otherwise carry the '\r' into raw lines and
        // header lengths.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        // Skipped lines still raise number, so messages name the real line of the description.
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "kind") {
            int kind = 0;
            words >> kind;
            if (kind != PlainLog && kind != ScrambledLog) Fail("line " + std::to_string(number) + ": kind is 1 or 2");
            description.header = kind == PlainLog ? PlainLogHeader : ScrambledLogHeader;
            continue;
        }
        if (word == "header") {
            // Seven is the word plus one separator; further blanks belong to the header and count
            // towards its length.
            std::string header = line.substr(line.find("header") + 7);
            if (header.size() != LogHeaderSize) Fail("line " + std::to_string(number) + ": a header has 13 characters");
            description.header = header;
            continue;
        }
        if (word == "raw") {
            // Raw lines go in unescaped and without a generated key, and the key counter does not
            // move.
            description.lines.push_back(line.substr(line.find("raw") + 4));
            continue;
        }
        std::string key = IsKey(word) ? word : NextKey(counter);
        if (IsKey(word) && !(words >> word)) Fail("line " + std::to_string(number) + ": command missing");
        // The fields are key, command, 0 and then the arguments, each after a colon, as in
        // key:command:0:"one":"two".
        std::string entry = key + ":" + word + ":0";
        for (const std::string& argument : QuotedArguments(words, number)) entry += ":" + argument;
        description.lines.push_back(entry);
    }
    return description;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: uninstall-log <description> <log file>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) Fail(std::string("cannot read ") + argv[1]);
    Description description = Read(in);

    std::string body;
    for (const std::string& line : description.lines) body += line + "\r\n";
    // The header itself stays readable, because its text decides whether the body is scrambled.
    // The body's offset in the file is passed along as the last argument.
    if (LogKindOf(description.header) == ScrambledLog)
        ScrambleLogBody(reinterpret_cast<unsigned char*>(body.data()), uint32_t(body.size()), LogHeaderSize);

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << description.header << body;
    // A failed open or write leaves the stream in error, so this one check covers both.
    if (!out.flush()) Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
