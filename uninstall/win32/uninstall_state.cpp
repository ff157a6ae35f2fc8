/*
 * Holds the single definition of each shared variable; the plain handles and flags start at zero.
 */
#include "uninstall_state.h"

HINSTANCE programInstance;
std::string stringsPath;
std::string logPath;
std::string productName;
NameList inUseList;
NameList remainingList;
bool restartMode;

std::atomic<bool> blinkFlag;
std::atomic<bool> doneFlag;
std::atomic<HWND> progressWindow;
