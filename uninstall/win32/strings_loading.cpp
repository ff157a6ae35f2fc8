/*
 * Finds the running program's path and loads the texts shown to the user, reporting an unusable
 * strings file in a message box.
 */
#include "stages.h"

#include "string_file.h"
#include "string_key.h"
#include "text_table.h"

#include <windows.h>

std::string OwnProgramPath()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A length equal to MAX_PATH means a truncated path, returned as empty.
    return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}

bool LoadStrings(const char* path)
{
    CStringFile strings(path, 0, StringFileKey.data());
    if (const char* error = strings.GetError()) {
        MessageBoxA(nullptr, error, "", MB_OK);
        return false;
    }
    MapTextTable(strings);
    return true;
}
