// The uninstaller's outside files: installation logs of both kinds, with every command,
// escapes, case-keeping names and ragged lines; strings files as the uninstaller ships
// them and small ones with the corners of their syntax, plain and scrambled.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "log_file.h"
#include "log_keystream.h"
#include "log_line.h"
#include "seed_folder.h"
#include "string_key.h"

namespace {

// Escaping comes before the outer quotes are put on, so quotes inside the text, as in Shared
// "Tools".log, stay distinct from the ones that end the argument.
std::string quoted(const std::string& text) { return "\"" + EscapeArgument(text) + "\""; }

// A log's body in the installer's line syntax, newest line last.
std::string sampleLogBody() {
    // The last three entries are the ragged ones: blanks only, a command named unknown, and a
    // delete that stops before its argument.
    const std::string lines[] = {
        "0000000000000001:delete:0:" + quoted("C:\\Games\\Ranzer"),
        "0000000000000002:delete:0:" + quoted("C:\\Games\\Ranzer\\Game.exe"),
        "0000000000000003:regdeletekey:0:" + quoted("HKEY_LOCAL_MACHINE\\Software\\Ranzer"),
        "0000000000000004:regdeletevalue:0:" + quoted("HKEY_CURRENT_USER\\Software\\Ranzer") + ":!" +
            quoted("InstallPath"),
        "0000000000000005:dependency:0:" + quoted("C:\\Games\\Shared \"Tools\".log"),
        "0000000000000006:delete:0:" + quoted("\\\\server\\share\\a:b.txt"),
        "   \t",
        "0000000000000007:unknown:0:" + quoted("C:\\x"),
        "0000000000000008:delete",
    };
    std::string body = "\r\n";
    for (const std::string& line : lines) body += line + "\r\n";
    // The newest line ends in a bare newline, unlike the CR LF of the others, so both endings
    // occur in one log.
    return body + "0000000000000009:delete:0:" + quoted("C:\\Last.txt") + "\n";
}

// The header decides whether the body is scrambled. The body is taken by value because scrambling
// works in place, and the caller uses one body for several logs; the header itself is always
// written plain.
Bytes logFile(std::string_view header, std::string body) {
    if (LogKindOf(header) == ScrambledLog)
        ScrambleLogBody(reinterpret_cast<unsigned char*>(body.data()), uint32_t(body.size()), LogHeaderSize);
    const std::string file = std::string(header) + body;
    return Bytes(file.begin(), file.end());
}

Bytes scrambled(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    ScrambleStrings(bytes.data(), bytes.size());
    return bytes;
}

std::string shippedStrings() {
    // Binary mode keeps the line endings as they are in the file.
    std::ifstream in(RANZER_UNINSTALL_STRINGS_TEXT, std::ios::binary);
    // The exception reaches main, which reports it and returns 1, so a missing text is not passed
    // over as an empty seed.
    if (!in) throw std::runtime_error("cannot read " RANZER_UNINSTALL_STRINGS_TEXT);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void makeUninstallSeeds(const SeedFolder& seeds) {
    const std::string body = sampleLogBody();
    seeds.add("log", "plain.log", logFile(PlainLogHeader, body));
    seeds.add("log", "scrambled.log", logFile(ScrambledLogHeader, body));
    seeds.add("log", "capitals.log", logFile("ZELK BENSTALL", body));

    // Covers text before the first name, a name with words after it, a comment line, mixed line
    // endings, a value of blanks and a last value with no newline.
    const std::string corners =
        "text before any name\n##szOK\nOK\n##szFirst  trailing words\n##szSecond\n// a comment\n"
        "one\r\ntwo\r\nthree\r\n##szBlank\n   \n##szLast\nend";
    for (const auto& [name, text] : {std::pair{"shipped", shippedStrings()}, std::pair{"corners", corners}}) {
        // The damaged copies that add makes are cut or changed after scrambling.
        seeds.add("strings", std::string(name) + ".dat", scrambled(text));
        seeds.add("strings", std::string(name) + ".txt", Bytes(text.begin(), text.end()));
    }
}
