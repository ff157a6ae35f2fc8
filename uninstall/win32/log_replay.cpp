/*
 * Gathers a log and the logs it depends on, then replays their merged lines through a callback to
 * remove files, folders and registry entries. CollectLogs returns normalised paths, and ReplayLogs
 * reads those logs again. With real at zero the same walk only reports each item to the callback
 * and changes neither disk nor registry. One Pass carries the shared counts and the paths left to
 * the restart from line to line, so later lines see the effect of earlier ones.
 */
#include "log_replay.h"

#include "log_merge.h"
#include "log_reading.h"
#include "path_text.h"
#include "path_services.h"
#include "registry_root.h"
#include "shared_counts.h"
#include "text_bytes.h"

#include <windows.h>

#include <new>
#include <set>

namespace {

constexpr const char* SharedCountsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// The root number from SplitRegistryKeyPath is the index here, so the order has to follow
// RegistryRootNames.
const HKEY RootKeys[RegistryRootNames.size()] = {
    HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG, HKEY_DYN_DATA,
};

// A path without a drive or share would be taken from the uninstaller's own working folder,
// which holds nothing of the installation.
bool IsRooted(const std::string& path)
{
    return GetPathRoot(path.c_str()) != nullptr;
}

// Goes depth first and skips logs already listed. If A names B and B names A, the result is A, B:
// the third call finds A and returns. A log that cannot be read is left out together with its
// dependencies.
void Collect(const std::string& named, std::vector<std::string>& logs)
{
    std::string path = NormalisePath(named);
    for (const std::string& known : logs)
        if (known == path) return;
    std::vector<LogEntry> entries;
    if (!ReadLogEntries(path, entries)) return;
    // Listed before its dependencies are followed; otherwise two logs naming each other would
    // recurse without end.
    logs.push_back(path);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->command != LogCommand::Dependency || !IsRooted(entry->first)) continue;
        std::string dependency = NormalisePath(entry->first);
        if (PathExists(dependency.c_str())) Collect(dependency, logs);
    }
}

struct Pass {
    ReplayCallback callback;
    void* user;
    int real;
    SharedCountCache counts;
    std::set<std::string> deletedAtRestart; // normalised paths
};

// The restart deletes in the order of scheduling and cannot remove a folder that still holds
// anything: a folder goes only when all it holds was scheduled before it.
bool EmptiedByRestart(const Pass& pass, const std::string& folder)
{
    // A drive root already ends in a backslash, which must not be doubled or the paths would not
    // match the set.
    std::string prefix = folder.back() == '\\' ? folder : folder + '\\';
    return EveryFolderEntry(folder.c_str(), [&](const char* name) {
        std::string path = prefix + name;
        LowerText(path);
        return pass.deletedAtRestart.count(path) != 0;
    });
}

// The file's shared count from this pass's cache, read from the registry on first use.
SharedCountCache::Record* SharedCount(Pass& pass, const std::string& path)
{
    // The cached count comes first because a trial pass lowers only the cache, while the registry
    // still holds the old number.
    if (SharedCountCache::Record* record = pass.counts.Find(path)) return record;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SharedCountsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return nullptr;
    DWORD count = 0, type = 0, size = sizeof count;
    LONG result = RegQueryValueExA(key, path.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size);
    RegCloseKey(key);
    // Four bytes of binary data are accepted as a count too. A count of 0 is treated like a file
    // without one.
    bool counted = result == ERROR_SUCCESS && (type == REG_DWORD || type == REG_BINARY) && size == sizeof count;
    return counted && count != 0 ? pass.counts.Add(path, count) : nullptr;
}

int StatusOf(const Pass& pass, const std::string& path, const SharedCountCache::Record* shared)
{
    if (!PathExists(path.c_str())) return StatusMissing;
    int status = StatusRemovable;
    // Only a file without a count or with its last user is going to be deleted. With a count of 2
    // it is merely counted down, so whether it is in use does not matter.
    if (shared == nullptr || shared->count == 1) {
        Removability removability = GetRemovability(path.c_str());
        if (removability == NotRemovable) status = StatusNotRemovable;
        if (removability == InUse) status = StatusInUse;
    }
    // A folder that holds something no line takes away stays after a restart too, so it is
    // reported as staying rather than left to the restart.
    if (pass.real && IsFolder(path.c_str()) && !IsEmptyFolder(path.c_str()))
        status = GetPlatform() == PlatformNT && EmptiedByRestart(pass, path) ? StatusInUse : StatusNotRemovable;
    return status;
}

// Counts the file down; true when other products still use it and it stays.
bool ReleaseSharedCount(Pass& pass, SharedCountCache::Record& shared, const std::string& path)
{
    HKEY key = nullptr;
    if (pass.real)
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, SharedCountsKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr,
                        &key, nullptr);
    // Lowered in a trial pass as well, so that a second line for the same file sees the new count.
    if (shared.count > 0) --shared.count;
    // With the file present, a count of 2 becomes 1, is written back and the file stays; a count
    // of 1 becomes 0 and the value is deleted. When the file is missing the value goes whatever
    // the count.
    bool keep = shared.count > 0 && PathExists(path.c_str());
    if (key != nullptr) {
        DWORD count = shared.count;
        if (keep)
            RegSetValueExA(key, path.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
        else
            RegDeleteValueA(key, path.c_str());
        RegCloseKey(key);
    }
    return keep;
}

// Read-only files and folders are removed too: the attribute only guards against accidents.
bool Remove(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly) SetFileAttributesA(path.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    bool removed = folder ? RemoveDirectoryA(path.c_str()) != 0 : DeleteFileA(path.c_str()) != 0;
    // What could not be removed gets its read-only mark back.
    if (!removed && readOnly) SetFileAttributesA(path.c_str(), attributes);
    return removed;
}

// Reports the item with its count before any change, so a callback that sets skip leaves both the
// file and its shared count untouched. The path pointer in the entry belongs to the log line.
void ReplayDelete(Pass& pass, const LogEntry& line)
{
    if (!IsRooted(line.first)) return;
    const std::string& path = line.first;
    SharedCountCache::Record* shared = SharedCount(pass, path);
    ReplayEntry entry{shared != nullptr ? shared->count : 0, StatusOf(pass, path, shared), path.c_str(), 0};
    pass.callback(&entry, pass.real, pass.user);
    if (entry.skip) return;

    // Runs in a trial pass too, where it lowers only the cached count.
    bool keep = shared != nullptr && ReleaseSharedCount(pass, *shared, path);
    if (!pass.real || keep || !PathExists(path.c_str())) return;
    // An item reported as not removable is not left to the restart. Others are recorded once
    // scheduled, so that a later line for their folder can find it emptied by the restart.
    if (!Remove(path) && entry.status != StatusNotRemovable) {
        DeleteAtRestart(path.c_str());
        pass.deletedAtRestart.insert(path);
    }
}

void ReplayDeleteKey(Pass& pass, const LogEntry& line)
{
    RegistryKeyPath key = SplitRegistryKeyPath(line.first);
    // An unknown root ends the line before the callback hears of it.
    if (key.root < 0) return;
    ReplayEntry entry{0, StatusRemovable, nullptr, 0};
    pass.callback(&entry, pass.real, pass.user);
    // On NT this call fails for a key that still has subkeys, so the lines for subkeys have to
    // come earlier in the replay.
    if (!entry.skip && pass.real) RegDeleteKeyA(RootKeys[key.root], std::string(key.subkey).c_str());
}

void ReplayDeleteValue(Pass& pass, const LogEntry& line)
{
    RegistryKeyPath path = SplitRegistryKeyPath(line.first);
    if (path.root < 0 || !line.hasSecond) return;
    HKEY key;
    // Opened before the callback, with full access even in a trial pass, so a value whose key
    // cannot be opened that way is not reported.
    if (RegOpenKeyExA(RootKeys[path.root], std::string(path.subkey).c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    ReplayEntry entry{0, StatusRemovable, nullptr, 0};
    pass.callback(&entry, pass.real, pass.user);
    if (!entry.skip && pass.real) RegDeleteValueA(key, line.second.c_str());
    RegCloseKey(key);
}

void Replay(Pass& pass, const LogEntry& line)
{
    switch (line.command) {
    case LogCommand::Delete: ReplayDelete(pass, line); break;
    case LogCommand::DeleteRegistryKey: ReplayDeleteKey(pass, line); break;
    case LogCommand::DeleteRegistryValue: ReplayDeleteValue(pass, line); break;
    // Dependencies were already followed by CollectLogs.
    case LogCommand::Dependency:
    case LogCommand::None: break;
    }
}

} // namespace

std::vector<std::string> CollectLogs(const char* path)
{
    std::vector<std::string> logs;
    try {
        Collect(path, logs);
    } catch (const std::bad_alloc&) {
    }
    // When memory runs out, the logs found so far are still returned.
    return logs;
}

void ReplayLogs(const std::vector<std::string>& logs, ReplayCallback callback, void* user, int real)
{
    std::vector<std::vector<LogEntry>> stacks;
    for (const std::string& path : logs) {
        std::vector<LogEntry> entries;
        // A log that can no longer be read is passed over, and the others are still replayed.
        if (ReadLogEntries(path, entries) && !entries.empty()) stacks.push_back(std::move(entries));
    }
    // A fresh Pass for each call: counts lowered in a trial are forgotten, and the real pass reads
    // them from the registry again.
    Pass pass{callback, user, real, {}, {}};
    MergeNewestFirst(stacks, [&](const LogEntry& line) {
        // Caught per line, so running out of memory gives up that line only and the merge goes on.
        try {
            Replay(pass, line);
        } catch (const std::bad_alloc&) {
        }
    });
}
