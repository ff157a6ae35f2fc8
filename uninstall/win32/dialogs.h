// The uninstaller's four dialogs.
#pragma once

#include <windows.h>

// Starts the thread that shows the PROGRESS dialog until the work is done.
HANDLE StartProgressThread();
// Hides or shows the progress dialog, stopping or restarting its blinking.
void PauseProgress(bool paused);
// Closes the progress dialog once the real pass is over.
void FinishProgress();

// The RESTART dialog over the in-use list: IDC_SKIP, IDC_UNINSTALL or IDC_CANCEL.
int ShowRestartDialog();
// The ERRORS dialog over the remaining list.
void ShowErrorsDialog();
// The RESTARTNOW dialog: IDC_RESTART_NOW or IDC_RESTART_LATER.
int ShowRestartNowDialog();
