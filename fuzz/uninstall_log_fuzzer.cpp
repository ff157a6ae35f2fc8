// Any bytes as an installation log: read, normalised and merged without a fault, and no line
// that would reach the system with a path or key other than the one it names.
#include "log_file.h"
#include "log_merge.h"
#include "path_text.h"
#include "registry_root.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

// A file system where only the drive's first level exists, in capitals.
bool Lookup(const std::string& path, std::string& longName)
{
    size_t slash = path.rfind('\\');
    if (slash != 2) return false;
    longName = path.substr(slash + 1);
    for (char& c : longName) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    return true;
}

void LongPath(std::string& path)
{
    size_t needed = 0;
    RebuildLongPath(path, MaxPath, needed, Lookup);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view file(reinterpret_cast<const char*>(data), size);
    LogKind kind = LogKindOf(file);
    // Both kinds over the same bytes, whatever the header says.
    for (LogKind as : {kind, PlainLog, ScrambledLog}) {
        std::vector<LogEntry> entries = LoadLogEntries(file, as, LongPath);
        for (const LogEntry& entry : entries) {
            bool takesPath = entry.command == LogCommand::Delete || entry.command == LogCommand::Dependency;
            if (takesPath) Require(entry.first.size() <= MaxLogPathLength);
            if (entry.command != LogCommand::None) Require(entry.first.find('\0') == std::string::npos);
            RegistryKeyPath key = SplitRegistryKeyPath(entry.first);
            if (key.root >= 0) Require(!key.subkey.empty());
        }
        size_t total = entries.size();
        std::vector<std::vector<LogEntry>> logs(2);
        for (size_t i = 0; i < entries.size(); ++i) logs[i % 2].push_back(entries[i]);
        size_t replayed = 0;
        MergeNewestFirst(logs, [&](const LogEntry&) { ++replayed; });
        Require(replayed == total);
    }
    return 0;
}
