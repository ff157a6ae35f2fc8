// The Win32 backend's present of a 640 x 480 frame against the floor: StretchDIBits of the
// same bits, with the same bitmap description and the same place, called alone on a device
// context kept for the run. Both flush GDI after each call, as a present does. The backend's
// present adds what it needs to be a present: keeping a copy of the frame for repainting, a
// device context of the window, the frame's place for the window's size now, the bars.
// Each side runs in turns of many presents, interleaved, and the medians of the turns are
// compared. Meant to run under Wine with an X server: say so where you report it.
//   ranzer-present-bench.exe [TURNS [PRESENTS]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/software/aligned_vector.h"
#include "platform/win32/win32_internal.h"

namespace {

using Clock = LARGE_INTEGER;

double seconds(const Clock& from, const Clock& to) {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

template <typename Present>
double perPresent(int presents, Present present) {
    Clock start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < presents; ++i) present(i);
    QueryPerformanceCounter(&end);
    return seconds(start, end) / presents;
}

struct Summary {
    double median, low, high;
};

Summary summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return {n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2, times.front(), times.back()};
}

std::string microseconds(const Summary& s) {
    char text[96];
    std::snprintf(text, sizeof text, "%.0f us [%.0f-%.0f]", s.median * 1e6, s.low * 1e6, s.high * 1e6);
    return text;
}

// The frame: a 16-bit 5-6-5 picture that changes from present to present, so that no side
// gets to show the same bits twice.
struct Frame {
    platform::AlignedVector<uint8_t> pixels = platform::AlignedVector<uint8_t>(640 * 480 * 2);
    platform::FrameView view(int n) {
        std::memset(pixels.data() + (n % 480) * 1280, n & 0xFF, 1280);
        return platform::FrameView{pixels.data(), 1280, 640, 480, 16, true, nullptr};
    }
};

// The same description of the bits as the backend gives GDI.
struct Header {
    BITMAPINFOHEADER header{};
    DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    Header() {
        header.biSize = sizeof header;
        header.biWidth = 640;
        header.biHeight = -480;
        header.biPlanes = 1;
        header.biBitCount = 16;
        header.biCompression = BI_BITFIELDS;
    }
};

void measure(int scale, int turns, int presents, Frame& frame) {
    platform::setWindowClientSize(640 * scale, 480 * scale);
    platform::setWindowPosition(0, 0);
    platform::Message m;
    while (platform::peekMessage(&m)) platform::dispatchMessage(m);
    HWND window = platform::win32::mainWindow();
    RECT client;
    GetClientRect(window, &client);
    const platform::Viewport v = platform::frameViewport(client.right, client.bottom, 640, 480);
    const Header header;
    HDC dc = GetDC(window);
    SetStretchBltMode(dc, COLORONCOLOR);
    std::vector<double> ours, floor;
    for (int turn = 0; turn < turns; ++turn) {
        ours.push_back(perPresent(presents, [&](int i) { platform::win32::presentFrame(frame.view(i)); }));
        floor.push_back(perPresent(presents, [&](int i) {
            StretchDIBits(dc, v.x, v.y, v.w, v.h, 0, 0, 640, 480, frame.view(i).pixels,
                          reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, SRCCOPY);
            GdiFlush();
        }));
    }
    ReleaseDC(window, dc);
    const Summary a = summarise(ours), b = summarise(floor);
    std::printf("Presenting a 640 x 480 16-bit frame at %dx into a %ldx%ld window, under Wine, %d turns of %d:\n"
                "    win32 present %s / StretchDIBits alone %s = %.2f\n",
                scale, client.right, client.bottom, turns, presents, microseconds(a).c_str(), microseconds(b).c_str(),
                a.median / b.median);
}

}  // namespace

int main(int argc, char** argv) {
    const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int presents = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    if (!platform::registerWindowClass("WinGameClass", nullptr) || !platform::createWindow("WinGameClass", "present bench")) {
        std::fputs("cannot open a window\n", stderr);
        return 1;
    }
    platform::setWindowFramed(true);
    if (!platform::backend::openVideo()) return 1;
    Frame frame;
    for (int scale : {1, 2}) measure(scale, turns, presents, frame);
    platform::backend::closeVideo();
    return 0;
}
