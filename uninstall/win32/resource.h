// Control ids of the uninstaller's dialogs, shared by the templates and the code.
#pragma once

#define IDC_PROGRESS_TEXT 1000
#define IDC_SKIP 1000
#define IDC_UNINSTALL 1001
#define IDC_CANCEL 1002
#define IDC_FIRST_TEXT 1003
#define IDC_SECOND_TEXT 1004
#define IDC_PATH_LIST 1005
#define IDC_CANCEL_TEXT 1006
#define IDC_UNINSTALL_TEXT 1007
#define IDC_SKIP_TEXT 1008
#define IDC_ERRORS_OK 1010
#define IDC_RESTART_NOW 1018
#define IDC_RESTART_LATER 1019
#define IDC_RESTART_TEXT 1020
