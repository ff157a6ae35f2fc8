#include "dialogs.h"

#include "resource.h"
#include "text_format.h"
#include "text_table.h"
#include "uninstall_state.h"

#include <atomic>
#include <string>

namespace {

constexpr UINT_PTR BlinkTimer = 100;
constexpr UINT FirstBlink = 200;
constexpr UINT ShownTime = 1000;
constexpr UINT HiddenTime = 500;

const char* TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

std::string WithProduct(const char* text)
{
    return FillProductName(TextOrEmpty(text), productName);
}

void SetItem(HWND dialog, int id, const std::string& text)
{
    SetDlgItemTextA(dialog, id, text.c_str());
}

void CentreWindow(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Present(HWND dialog)
{
    CentreWindow(dialog);
    SetForegroundWindow(dialog);
}

// The list scrolls sideways as far as its longest path reaches, so that every path can be
// read to its end.
void FillPathList(HWND dialog, const NameList& list)
{
    HWND box = GetDlgItem(dialog, IDC_PATH_LIST);
    HDC dc = GetDC(box);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    for (const NameList::Node& node : list.Nodes()) {
        SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(node.path.c_str()));
        SIZE size{};
        if (GetTextExtentPoint32A(dc, node.path.c_str(), int(node.path.size()), &size) && size.cx > widest)
            widest = size.cx;
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, oldFont);
    ReleaseDC(box, dc);
    // The list draws its lines a little in from its left edge.
    SendMessageA(box, LB_SETHORIZONTALEXTENT, WPARAM(widest + metrics.tmAveCharWidth), 0);
}

std::string progressText;
bool progressShown;
// While the RESTART dialog is up the progress dialog stays hidden, even when the dialog
// manager would show it for the first time only after the pause began.
std::atomic<bool> progressPaused;

INT_PTR CALLBACK ProgressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextA(dialog, TextOrEmpty(szUninstallTitle));
        progressText = WithProduct(szDeleting);
        progressWindow = dialog;
        // The work may be over before this thread got here: then there is nothing to show.
        if (doneFlag) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        CentreWindow(dialog);
        SetItem(dialog, IDC_PROGRESS_TEXT, progressText);
        progressShown = true;
        SetForegroundWindow(dialog);
        SetTimer(dialog, BlinkTimer, FirstBlink, nullptr);
        return TRUE;
    case WM_TIMER:
        if (wParam == BlinkTimer && blinkFlag) {
            progressShown = !progressShown;
            SetTimer(dialog, BlinkTimer, progressShown ? ShownTime : HiddenTime, nullptr);
            SetForegroundWindow(dialog);
            SetItem(dialog, IDC_PROGRESS_TEXT, progressShown ? progressText : "");
        }
        return TRUE;
    case WM_WINDOWPOSCHANGING:
        if (progressPaused) reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~UINT(SWP_SHOWWINDOW);
        return FALSE;
    case WM_CLOSE:
        KillTimer(dialog, BlinkTimer);
        EndDialog(dialog, 0);
        return TRUE;
    case WM_COMMAND:
        return TRUE; // Escape does not stop the work.
    }
    return FALSE;
}

DWORD WINAPI ProgressThread(void*)
{
    DialogBoxParamA(programInstance, "PROGRESS", nullptr, ProgressProc, 0);
    return 0;
}

// Without the skip texts the dialog ends at the lower edge of the hidden skip button.
void DropSkipChoice(HWND dialog)
{
    HWND skip = GetDlgItem(dialog, IDC_SKIP);
    ShowWindow(skip, SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDC_SKIP_TEXT), SW_HIDE);
    RECT button, frame;
    GetWindowRect(skip, &button);
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, button.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK RestartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextA(dialog, TextOrEmpty(szWarning));
        SetItem(dialog, IDC_FIRST_TEXT, WithProduct(szFilesInUse));
        SetItem(dialog, IDC_SECOND_TEXT, TextOrEmpty(szFilesInUseOptions));
        SetItem(dialog, IDC_CANCEL_TEXT, WithProduct(szCancelText));
        SetItem(dialog, IDC_CANCEL, TextOrEmpty(szCancel));
        SetItem(dialog, IDC_UNINSTALL_TEXT, TextOrEmpty(szUninstallText));
        SetItem(dialog, IDC_UNINSTALL, TextOrEmpty(szUninstall));
        if (szSkip != nullptr && szSkipText != nullptr) {
            SetItem(dialog, IDC_SKIP_TEXT, WithProduct(szSkipText));
            SetItem(dialog, IDC_SKIP, szSkip);
        } else {
            DropSkipChoice(dialog);
        }
        FillPathList(dialog, inUseList);
        Present(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_SKIP:
        case IDC_UNINSTALL:
        case IDC_CANCEL: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDC_CANCEL); return TRUE; // closing the dialog cancels
        }
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK ErrorsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextA(dialog, TextOrEmpty(szInformation));
        SetItem(dialog, IDC_FIRST_TEXT, WithProduct(szRemaining));
        SetItem(dialog, IDC_SECOND_TEXT, TextOrEmpty(szRemaining2));
        SetItem(dialog, IDC_ERRORS_OK, TextOrEmpty(szOK));
        FillPathList(dialog, remainingList);
        Present(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ERRORS_OK:
        case IDOK:
        case IDCANCEL: EndDialog(dialog, IDC_ERRORS_OK); return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK RestartNowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // No title bar shows it; the text names the window for the system.
        SetWindowTextA(dialog, TextOrEmpty(szInformation));
        SetItem(dialog, IDC_RESTART_TEXT, WithProduct(szRestartText));
        SetItem(dialog, IDC_RESTART_NOW, TextOrEmpty(szRestartNow));
        SetItem(dialog, IDC_RESTART_LATER, TextOrEmpty(szRestartLater));
        Present(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_RESTART_NOW:
        case IDC_RESTART_LATER: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDC_RESTART_LATER); return TRUE; // Escape never restarts
        }
        return FALSE;
    }
    return FALSE;
}

} // namespace

HANDLE StartProgressThread()
{
    blinkFlag = true;
    return CreateThread(nullptr, 0, ProgressThread, nullptr, 0, nullptr);
}

void PauseProgress(bool paused)
{
    // Paused before the window is looked at: a dialog that publishes its window after the
    // look is shown only after it too, and then stays hidden.
    progressPaused = paused;
    HWND window = progressWindow;
    if (paused) {
        blinkFlag = false;
        if (window != nullptr) ShowWindow(window, SW_HIDE);
    } else {
        if (window != nullptr) ShowWindow(window, SW_SHOW);
        blinkFlag = true;
    }
}

void FinishProgress()
{
    doneFlag = true;
    HWND window = progressWindow;
    if (window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    blinkFlag = false;
}

int ShowRestartDialog()
{
    return int(DialogBoxParamA(programInstance, "RESTART", nullptr, RestartProc, 0));
}

void ShowErrorsDialog()
{
    DialogBoxParamA(programInstance, "ERRORS", nullptr, ErrorsProc, 0);
}

int ShowRestartNowDialog()
{
    return int(DialogBoxParamA(programInstance, "RESTARTNOW", nullptr, RestartNowProc, 0));
}
