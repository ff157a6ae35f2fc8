/*
 * Answers questions about paths and acts on them through the Win32 calls, leaving the pure text
 * work to path_text.h. Deletion at restart splits by platform: NT gets the path directly, while
 * other systems get its short form by way of AddRenameDeletion. GetRemovability builds on the
 * drive type and a trial open, IsEmptyFolder on the folder walk. Failures come back as return
 * values, except in DeleteAtRestart, which reports nothing.
 */
#include "path_services.h"

#include "path_text.h"
#include "restart_file.h"

DWORD GetPlatform()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // A failed query counts as NT, so DeleteAtRestart then uses MoveFileExA.
    if (!GetVersionExA(&version)) return PlatformNT;
#pragma GCC diagnostic pop
    return version.dwPlatformId;
}

bool PathExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void DeleteAtRestart(const char* path)
{
    if (GetPlatform() == PlatformNT) {
        // With this flag, a null target means the file is deleted at the next start instead of
        // moved.
        MoveFileExA(path, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        return;
    }
    // This route takes existing files only; folders and missing paths are dropped.
    if (!PathExists(path) || IsFolder(path)) return;
    char shortPath[MAX_PATH];
    DWORD length = GetShortPathNameA(path, shortPath, MAX_PATH);
    // A length of MAX_PATH or more is the size needed, and shortPath then holds no usable name.
    if (length == 0 || length >= MAX_PATH) return;
    AddRenameDeletion(shortPath);
}

Removability GetRemovability(const char* path)
{
    UINT type = GetRootDriveType(path);
    if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR || type == DRIVE_CDROM) return NotRemovable;
    DWORD attributes = GetFileAttributesA(path);
    // A missing path or a folder counts as removable without the trial open below.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return Removable;

    bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    // A read-only file refuses GENERIC_WRITE even when nobody uses it, so the attribute is lifted
    // for the trial and put back after it.
    if (readOnly) {
        DWORD cleared = attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
        // Attributes 0x21 become 0x20; 0x01 becomes 0, and FILE_ATTRIBUTE_NORMAL is passed in its
        // place.
        SetFileAttributesA(path, cleared != 0 ? cleared : FILE_ATTRIBUTE_NORMAL);
    }
    // Share mode 0 makes the open fail while another handle has the file open for reading, writing
    // or deleting.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (readOnly) {
        DWORD now = GetFileAttributesA(path);
        if (now != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(path, now | FILE_ATTRIBUTE_READONLY);
    }
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return Removable;
    }
    // Any failed open ends here, whatever its cause: InUse on a local drive, NotRemovable on a
    // network one.
    return type == DRIVE_REMOTE ? NotRemovable : InUse;
}

namespace {

bool FindLongName(const std::string& path, std::string& longName)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    longName = found.cFileName;
    return true;
}

} // namespace

DWORD GetLongPath(char* path, DWORD capacity)
{
    std::string text = path;
    size_t needed = 0;
    if (!RebuildLongPath(text, capacity, needed, FindLongName)) return DWORD(needed);
    // The capacity includes the terminator: lstrcpynA copies at most capacity - 1 characters.
    lstrcpynA(path, text.c_str(), int(capacity));
    return DWORD(text.size());
}

void GetLongPath(std::string& path)
{
    size_t needed = 0;
    RebuildLongPath(path, MaxPath, needed, FindLongName);
}

UINT GetRootDriveType(const char* path)
{
    // The root is the text before the pointer GetPathRoot returns. An empty path or one without a
    // root gives DRIVE_NO_ROOT_DIR, which GetRemovability treats as not removable.
    const char* rest = path[0] != '\0' ? GetPathRoot(path) : nullptr;
    if (rest == nullptr) return DRIVE_NO_ROOT_DIR;
    std::string root(path, rest);
    return GetDriveTypeA(root.c_str());
}

bool EveryFolderEntry(const char* folder, const std::function<bool(const char* name)>& visit)
{
    std::string pattern = std::string(folder) + "\\*.*";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    // A folder that cannot be searched gives true without a single visit.
    if (search == INVALID_HANDLE_VALUE) return true;
    bool every = true;
    do {
        if (lstrcmpA(found.cFileName, ".") != 0 && lstrcmpA(found.cFileName, "..") != 0) every = visit(found.cFileName);
    } while (every && FindNextFileA(search, &found));
    FindClose(search);
    return every;
}

bool IsEmptyFolder(const char* path)
{
    // The visitor refuses the first real entry, so the walk stops there and its false means the
    // folder has content.
    return IsFolder(path) && EveryFolderEntry(path, [](const char*) { return false; });
}

std::string MakeTempName(const char* folder, const char* extension)
{
    char temporary[MAX_PATH];
    if (folder == nullptr) {
        DWORD length = GetTempPathA(MAX_PATH, temporary);
        if (length == 0 || length >= MAX_PATH) return "";
        folder = temporary;
    }
    std::string prefix = TempFolderPrefix(folder);
    std::string suffix = TempExtension(extension);
    uint32_t number = TempNumber(GetTickCount());
    // A name that exists is someone else's file: try the next number until one is new.
    for (int attempt = 0; attempt < 1000; ++attempt, ++number) {
        std::string name = FormatTempName(prefix, number, suffix);
        // CREATE_NEW checks and creates in one step, so two processes cannot both get the same
        // name. The empty file stays behind to hold it.
        HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name;
        }
        // The creation failed though the name is free, so the folder itself refuses and further
        // numbers would not help.
        if (!PathExists(name.c_str())) return "";
    }
    return "";
}

HANDLE LaunchProgram(const char* program, const char* arguments)
{
    if (lstrlenA(program) > int(MaxPath)) return nullptr;
    std::string folder = ProgramFolder(program);
    std::string commandLine = LaunchCommandLine(program, arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // With a null application name, the program is taken from the start of the command line.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    // The caller owns this process handle and must close it.
    return process.hProcess;
}
