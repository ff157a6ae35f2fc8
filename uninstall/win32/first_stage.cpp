/*
 * Copies the running program, and its strings file if there is one, to temporary names and starts
 * the copy with arguments naming the log and the copied strings. It then returns without waiting
 * for the copy. Without an existing log file it starts nothing and shows the usage text, if the
 * strings file has one. Temporary files are deleted unless the copy was started, since from then
 * on the copy needs them. The result is 0 on every path.
 */
#include "stages.h"

#include "command_line.h"
#include "path_services.h"
#include "path_text.h"
#include "text_table.h"

#include <windows.h>

namespace {

// A log named relative to the current folder: the copy starts in another one.
std::string FullPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    // A length of MAX_PATH or more means the buffer was too small, and 0 means failure; both keep
    // the path as given.
    return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

void Forget(const std::string& temporary)
{
    if (!temporary.empty()) DeleteFileA(temporary.c_str());
}

} // namespace

int RunFirstStage(const char* commandLine)
{
    std::string program = OwnProgramPath();
    if (program.empty()) return 0;
    std::string strings = ProgramFolder(program) + "\\strings.dat";
    bool haveStrings = PathExists(strings.c_str()) && !IsFolder(strings.c_str());

    std::string stringsCopy = haveStrings ? MakeTempName(nullptr, StringsCopyExtension) : "";
    std::string programCopy = MakeTempName(nullptr, "exe");
    if (programCopy.empty()) {
        Forget(stringsCopy);
        return 0;
    }
    std::string arguments = stringsCopy.empty() ? "" : StringsArgument(stringsCopy);

    std::string log = FirstStageLogPath(commandLine);
    if (!log.empty() && PathExists(log.c_str()) && !IsFolder(log.c_str())) {
        arguments += LogArgument(FullPath(log));
        bool started = false;
        if (CopyFileA(program.c_str(), programCopy.c_str(), FALSE)) {
            if (!stringsCopy.empty()) CopyFileA(strings.c_str(), stringsCopy.c_str(), FALSE);
            HANDLE process = LaunchProgram(programCopy.c_str(), arguments.c_str());
            started = process != nullptr;
            // Closing the handle does not end the process.
            if (started) CloseHandle(process);
        }
        if (!started) {
            Forget(programCopy);
            Forget(stringsCopy);
        }
        return 0;
    }

    // No log named: the temporary names are not needed, only the usage text.
    Forget(programCopy);
    Forget(stringsCopy);
    if (haveStrings && LoadStrings(strings.c_str()) && szUsage != nullptr) MessageBoxA(nullptr, szUsage, "", MB_OK);
    FreeTextTable();
    return 0;
}
