// uninstall.exe: started with the path of an installation log, removes what the log installed.
#include "command_line.h"
#include "stages.h"
#include "uninstall_state.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    programInstance = instance;
    if (HasCommandLineValue(commandLine, LogMarker)) return RunWorkingStage(commandLine);
    return RunFirstStage(commandLine);
}
