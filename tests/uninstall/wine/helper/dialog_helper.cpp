// dialog_helper: the tests' hands inside the Wine session of uninstall.exe.
//   show CAPTION ID SECONDS        waits for the dialog with that caption and a control ID,
//                                  then prints its size, every control, how far each list
//                                  scrolls sideways and every list line
//   press CAPTION ID BUTTON        presses a button of that dialog
//   right CAPTION ID LIST          scrolls a list of that dialog to its right end
//   gone CAPTION ID SECONDS        waits until the dialog has closed
//   blink CAPTION ID PHASES SECONDS  prints how long control ID showed and hid its text, until
//                                  it has timed PHASES of each, the dialog closes or SECONDS pass
//   windows STOPFILE               prints every visible top-level window that appears until
//                                  STOPFILE exists
//   launch COMMANDLINE             starts a program with exactly that command line, not waiting
//   short PATH                     prints the 8.3 form of the path
//   hold STOPFILE PATH...          keeps the files open without sharing until STOPFILE exists
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr DWORD PollInterval = 20;
// Pressing and scrolling follow a "show" that found the dialog: it is there, but a loaded
// machine may be slow to list it again.
constexpr double ShownDialogPatience = 300;

struct Query {
    const char* caption;
    int id;
    HWND found;
};

std::string TextOf(HWND window)
{
    char text[4096] = {};
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

BOOL CALLBACK MatchDialog(HWND window, LPARAM parameter)
{
    Query& query = *reinterpret_cast<Query*>(parameter);
    if (!IsWindowVisible(window) || ClassOf(window) != "#32770" || TextOf(window) != query.caption) return TRUE;
    if (GetDlgItem(window, query.id) == nullptr) return TRUE;
    query.found = window;
    return FALSE;
}

HWND FindDialog(const char* caption, int id)
{
    Query query{caption, id, nullptr};
    EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

HWND WaitForDialog(const char* caption, int id, double seconds)
{
    DWORD end = GetTickCount() + DWORD(seconds * 1000);
    for (;;) {
        if (HWND dialog = FindDialog(caption, id)) return dialog;
        if (GetTickCount() > end) return nullptr;
        Sleep(PollInterval);
    }
}

BOOL CALLBACK PrintControl(HWND control, LPARAM)
{
    int id = GetDlgCtrlID(control);
    std::string name = ClassOf(control);
    std::printf("control %d %s %d: %s\n", id, name.c_str(), IsWindowVisible(control) ? 1 : 0, TextOf(control).c_str());
    if (name == "ListBox") {
        RECT inside;
        GetClientRect(control, &inside);
        std::printf("scroll %d: %ld of %ld\n", id, long(SendMessageA(control, LB_GETHORIZONTALEXTENT, 0, 0)),
                    long(inside.right - inside.left));
        LRESULT lines = SendMessageA(control, LB_GETCOUNT, 0, 0);
        // Asked in wide characters: the system carries only those between processes.
        for (LRESULT i = 0; i < lines; ++i) {
            wchar_t wide[1024] = {};
            char line[2048] = {};
            if (SendMessageW(control, LB_GETTEXTLEN, i, 0) < LRESULT(std::size(wide)))
                SendMessageW(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
            WideCharToMultiByte(CP_ACP, 0, wide, -1, line, sizeof line, nullptr, nullptr);
            std::printf("list %d: %s\n", id, line);
        }
    }
    return TRUE;
}

// Returns once the window and its controls have painted what is pending.
void PaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int Show(const char* caption, int id, double seconds)
{
    HWND dialog = WaitForDialog(caption, id, seconds);
    if (dialog == nullptr) {
        std::printf("no dialog \"%s\" with control %d\n", caption, id);
        return 1;
    }
    PaintNow(dialog); // for the screenshot
    RECT frame;
    GetWindowRect(dialog, &frame);
    std::printf("size %ld %ld\n", frame.right - frame.left, frame.bottom - frame.top);
    std::printf("centre %ld %ld of %d %d\n", (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2,
                GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
    EnumChildWindows(dialog, PrintControl, 0);
    return 0;
}

// A control of a dialog that a "show" found; null, said on the output, when it is not there.
HWND ShownControl(const char* caption, int id, int control, HWND* dialog)
{
    *dialog = WaitForDialog(caption, id, ShownDialogPatience);
    HWND found = *dialog != nullptr ? GetDlgItem(*dialog, control) : nullptr;
    if (found == nullptr) std::printf("no control %d in \"%s\"\n", control, caption);
    return found;
}

int Press(const char* caption, int id, int button)
{
    HWND dialog;
    HWND control = ShownControl(caption, id, button, &dialog);
    if (control == nullptr) return 1;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return 0;
}

int ScrollRight(const char* caption, int id, int list)
{
    HWND dialog;
    HWND control = ShownControl(caption, id, list, &dialog);
    if (control == nullptr) return 1;
    SendMessageA(control, WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
    PaintNow(dialog);
    return 0;
}

int Gone(const char* caption, int id, double seconds)
{
    DWORD end = GetTickCount() + DWORD(seconds * 1000);
    while (FindDialog(caption, id) != nullptr) {
        if (GetTickCount() > end) {
            std::printf("dialog \"%s\" still open\n", caption);
            return 1;
        }
        Sleep(PollInterval);
    }
    return 0;
}

int Blink(const char* caption, int id, int phases, double seconds)
{
    HWND dialog = WaitForDialog(caption, id, seconds);
    if (dialog == nullptr) return 1;
    HWND control = GetDlgItem(dialog, id);
    DWORD end = GetTickCount() + DWORD(seconds * 1000);
    bool shown = !TextOf(control).empty();
    // The phase under way when watching starts is not timed: its start was not seen.
    DWORD since = 0;
    int timed[2] = {0, 0};
    while (GetTickCount() < end && IsWindow(control) && (timed[0] < phases || timed[1] < phases)) {
        Sleep(10);
        bool now = !TextOf(control).empty();
        if (now == shown) continue;
        DWORD at = GetTickCount();
        if (since != 0) {
            std::printf("%s %lu\n", shown ? "shown" : "hidden", at - since);
            std::fflush(stdout);
            ++timed[shown];
        }
        shown = now;
        since = at;
    }
    return 0;
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM parameter)
{
    auto& seen = *reinterpret_cast<std::set<std::string>*>(parameter);
    if (IsWindowVisible(window)) seen.insert(ClassOf(window) + " \"" + TextOf(window) + "\"");
    return TRUE;
}

int Windows(const char* stopFile)
{
    std::set<std::string> seen;
    while (GetFileAttributesA(stopFile) == INVALID_FILE_ATTRIBUTES) {
        EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&seen));
        Sleep(PollInterval);
    }
    for (const std::string& window : seen) std::printf("window %s\n", window.c_str());
    return 0;
}

int Hold(const char* stopFile, char** paths, int count)
{
    std::vector<HANDLE> files;
    for (int i = 0; i < count; ++i) {
        HANDLE file = CreateFileA(paths[i], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::printf("cannot hold %s\n", paths[i]);
            return 1;
        }
        files.push_back(file);
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (GetFileAttributesA(stopFile) == INVALID_FILE_ATTRIBUTES) Sleep(50);
    for (HANDLE file : files) CloseHandle(file);
    return 0;
}

int Launch(const char* commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

int Short(const char* path)
{
    char shortPath[MAX_PATH];
    DWORD length = GetShortPathNameA(path, shortPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 1;
    std::printf("%s\n", shortPath);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "show" && argc == 5) return Show(argv[2], std::atoi(argv[3]), std::atof(argv[4]));
    if (command == "press" && argc == 5) return Press(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "right" && argc == 5) return ScrollRight(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (command == "gone" && argc == 5) return Gone(argv[2], std::atoi(argv[3]), std::atof(argv[4]));
    if (command == "blink" && argc == 6) return Blink(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atof(argv[5]));
    if (command == "windows" && argc == 3) return Windows(argv[2]);
    if (command == "launch" && argc == 3) return Launch(argv[2]);
    if (command == "short" && argc == 3) return Short(argv[2]);
    if (command == "hold" && argc >= 4) return Hold(argv[2], argv + 3, argc - 3);
    std::fprintf(stderr, "usage: dialog_helper show|press|right|gone|blink|windows|launch|short|hold ...\n");
    return 2;
}
