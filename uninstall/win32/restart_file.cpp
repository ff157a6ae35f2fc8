/*
 * Adds a deletion to wininit.ini by rewriting only the end of the file. AddRenameDeletion opens
 * the file exclusively, reads it whole, lets PlanRenameDeletion choose the place and text, and
 * writes from there on. The handle stays open throughout, so no other process can change the file
 * between reading and writing.
 */
#include "restart_file.h"

#include "rename_section.h"

#include <windows.h>

#include <string>

namespace {

// 500 attempts with 2 ms between them wait for at least about a second in all.
constexpr int OpenAttempts = 500;
constexpr DWORD RetryDelay = 2;

HANDLE OpenWininit()
{
    char folder[MAX_PATH];
    UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return INVALID_HANDLE_VALUE;
    std::string path = std::string(folder) + (folder[length - 1] == '\\' ? "" : "\\") + "wininit.ini";
    // Another process may be writing it too: wait for it a little.
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        Sleep(RetryDelay);
    }
    return INVALID_HANDLE_VALUE;
}

bool ReadAll(HANDLE file, std::string& content)
{
    DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE) return false;
    content.resize(size);
    DWORD read = 0;
    // An empty file, such as one OPEN_ALWAYS has just created, succeeds without a read; a short
    // read fails.
    return size == 0 || (ReadFile(file, content.data(), size, &read, nullptr) && read == size);
}

bool WriteAll(HANDLE file, const std::string& text)
{
    DWORD written = 0;
    return text.empty() || (WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size());
}

} // namespace

void AddRenameDeletion(const char* shortPath)
{
    HANDLE file = OpenWininit();
    if (file == INVALID_HANDLE_VALUE) return;
    std::string content;
    if (ReadAll(file, content)) {
        RenameInsertion insertion = PlanRenameDeletion(content, shortPath);
        std::string tail = insertion.text + content.substr(insertion.offset);
        // Text before the offset stays untouched on disk. The end is set only after a complete
        // write, cutting off old bytes past the new tail.
        if (SetFilePointer(file, LONG(insertion.offset), nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
            WriteAll(file, tail))
            SetEndOfFile(file);
    }
    CloseHandle(file);
}
