#include "stages.h"

#include "command_line.h"
#include "dialogs.h"
#include "log_replay.h"
#include "path_services.h"
#include "path_text.h"
#include "resource.h"
#include "text_format.h"
#include "text_table.h"
#include "uninstall_state.h"

#include <windows.h>
#include <tlhelp32.h>

namespace {

constexpr const char* InvalidLogFallback = "The installation log could not be read, so nothing was removed.";
constexpr const char* InformationFallback = "Uninstall";

void Callback(ReplayEntry* entry, int real, void*)
{
    if (entry->name == nullptr) return;
    if (!real) {
        if (entry->status == StatusInUse) inUseList.Add(entry->name);
        return;
    }
    if (entry->status == StatusNotRemovable || (entry->status == StatusInUse && !restartMode)) {
        remainingList.Add(entry->name);
        entry->skip = 1;
    }
}

void Message(const char* text, const char* caption, UINT buttons = MB_OK)
{
    MessageBoxA(nullptr, text != nullptr ? text : "", caption != nullptr ? caption : "", buttons);
}

// Only a strings copy that the first stage made may be deleted: the path comes from the
// command line, and any other file it names is the user's.
bool IsStringsCopy(const std::string& path)
{
    char folder[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH) return false;
    return IsTempName(path, TempFolderPrefix(folder), TempExtension(StringsCopyExtension));
}

void DeleteStringsCopy()
{
    if (IsStringsCopy(stringsPath)) DeleteFileA(stringsPath.c_str());
}

void TakeStrings(const char* commandLine)
{
    if (!HasCommandLineValue(commandLine, StringsMarker)) return;
    stringsPath = CommandLineValue(commandLine, StringsMarker);
    if (stringsPath.empty() || !PathExists(stringsPath.c_str())) {
        stringsPath.clear();
    } else if (!LoadStrings(stringsPath.c_str())) {
        DeleteStringsCopy();
        stringsPath.clear();
    }
}

std::string ProductOf(const std::string& log)
{
    if (log.back() == '\\') return "";
    std::string longPath = log;
    GetLongPath(longPath);
    return ProductName(longPath);
}

// The first stage's program lies in the installation the logs remove; while it is still
// ending, its file and folder cannot go. Waits a little for it.
void WaitForFirstStage()
{
    constexpr DWORD Patience = 10000;
    HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (processes == INVALID_HANDLE_VALUE) return;
    DWORD parent = 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(processes, &entry); more; more = Process32Next(processes, &entry))
        if (entry.th32ProcessID == GetCurrentProcessId()) parent = entry.th32ParentProcessID;
    CloseHandle(processes);
    HANDLE first = parent != 0 ? OpenProcess(SYNCHRONIZE, FALSE, parent) : nullptr;
    if (first == nullptr) return;
    WaitForSingleObject(first, Patience);
    CloseHandle(first);
}

// The running copy goes at the next restart; the strings copy at once.
void CleanUp()
{
    std::string program = OwnProgramPath();
    if (!program.empty()) DeleteAtRestart(program.c_str());
    if (StringsLoaded()) DeleteStringsCopy();
    FreeTextTable();
}

void RestartMachine()
{
    HANDLE token;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        TOKEN_PRIVILEGES privileges{};
        privileges.PrivilegeCount = 1;
        privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
        if (LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
            AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
        CloseHandle(token);
    }
    ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED);
}

// From the question to the report; returns without removing anything when the user stops.
// True when the user chose to restart the machine now.
bool Uninstall()
{
    if (StringsLoaded()) {
        std::string question = FillProductName(szDeleteQ != nullptr ? szDeleteQ : "", productName);
        if (MessageBoxA(nullptr, question.c_str(), szWarning != nullptr ? szWarning : "", MB_YESNO) != IDYES) return false;
        HANDLE thread = StartProgressThread();
        if (thread != nullptr) CloseHandle(thread);
    }

    WaitForFirstStage();
    std::vector<std::string> logs = CollectLogs(logPath.c_str());
    std::vector<std::string> named(logs.begin(), logs.begin() + (logs.empty() ? 0 : 1));
    ReplayLogs(named, Callback, nullptr, 0);
    if (logs.empty()) {
        FinishProgress();
        // Shown even when running silently, so it has English words of its own.
        Message(szInvalidLogfile != nullptr ? szInvalidLogfile : InvalidLogFallback,
                szInformation != nullptr ? szInformation : InformationFallback);
        return false;
    }

    if (StringsLoaded() && !inUseList.Empty()) {
        PauseProgress(true);
        int answer = ShowRestartDialog();
        if (answer != IDC_UNINSTALL && answer != IDC_SKIP) {
            FinishProgress();
            return false;
        }
        restartMode = answer == IDC_UNINSTALL;
        PauseProgress(false);
    }

    ReplayLogs(logs, Callback, nullptr, 1);
    FinishProgress();

    if (!StringsLoaded()) return false;
    if (!remainingList.Empty()) ShowErrorsDialog();
    if (restartMode) return ShowRestartNowDialog() == IDC_RESTART_NOW;
    if (remainingList.Empty()) Message(FillProductName(szDeleted != nullptr ? szDeleted : "", productName).c_str(), szInformation);
    return false;
}

} // namespace

int RunWorkingStage(const char* commandLine)
{
    TakeStrings(commandLine);
    logPath = CommandLineValue(commandLine, LogMarker);
    bool restartNow = false;
    if (logPath.empty()) {
        if (StringsLoaded()) Message(szUsage, "");
    } else {
        productName = ProductOf(logPath);
        restartNow = Uninstall();
    }
    CleanUp();
    if (restartNow) RestartMachine();
    return 0;
}
