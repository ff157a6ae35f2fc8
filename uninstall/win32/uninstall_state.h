// Process-wide state of the working stage, shared by the driver and the dialogs.
#pragma once

#include "name_list.h"

#include <windows.h>

#include <atomic>
#include <string>

extern HINSTANCE programInstance;
extern std::string stringsPath; // the temporary strings copy; empty when none is loaded
extern std::string logPath;
extern std::string productName;
extern NameList inUseList;
extern NameList remainingList;
extern bool restartMode;

// Shared with the progress thread.
extern std::atomic<bool> blinkFlag;
extern std::atomic<bool> doneFlag;
extern std::atomic<HWND> progressWindow;

inline bool StringsLoaded()
{
    return !stringsPath.empty();
}
