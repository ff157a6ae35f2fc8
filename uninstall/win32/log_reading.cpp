/*
 * Loads a whole log into memory, finds its kind from the bytes and has LoadLogEntries split it,
 * passing LongForm as the callback for paths.
 */
#include "log_reading.h"

#include "path_services.h"
#include "text_bytes.h"

#include <windows.h>

#include <new>

namespace {

void LongForm(std::string& path)
{
    GetLongPath(path);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD size = GetFileSize(file, nullptr);
    bool read = false;
    if (size != INVALID_FILE_SIZE) {
        bytes.resize(size);
        DWORD got = 0;
        // An empty file counts as read, and LogKindOf then judges it; a short read counts as a
        // failure.
        read = size == 0 || (ReadFile(file, bytes.data(), size, &got, nullptr) && got == size);
    }
    CloseHandle(file);
    return read;
}

} // namespace

std::string NormalisePath(std::string path)
{
    GetLongPath(path);
    // Lowering comes last, so that letters brought in by the long form are lowered too.
    LowerText(path);
    return path;
}

bool ReadLogEntries(const std::string& path, std::vector<LogEntry>& entries)
{
    try {
        std::string bytes;
        if (IsFolder(path.c_str()) || !ReadWholeFile(path, bytes)) return false;
        LogKind kind = LogKindOf(bytes);
        if (kind == NotALog) return false;
        entries = LoadLogEntries(bytes, kind, LongForm);
        return true;
    } catch (const std::bad_alloc&) {
        // Leaves no half-filled list behind when memory runs out.
        entries.clear();
        return false;
    }
}
