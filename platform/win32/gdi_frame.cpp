// Frames into the window through GDI: the frame's own rows, described as a device-independent
// bitmap in their own format (8-bit with the palette as colour table, 16-bit 5-5-5 or
// 5-6-5), stretched by whole steps where they fit into the client area, with black bars
// around. No conversion of the pixels on the program's side: GDI reads them in their own
// format. The bars are painted only when the frame's place changed, and a copy of the
// last frame is kept for painting the window again when it is uncovered.
#include <cstring>
#include <vector>

#include "platform/portable/frame_pacing.h"
#include "platform/software/kept_frame.h"
#include "platform/win32/win32_internal.h"

namespace platform {

namespace {

struct BitmapHeader {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];  // 8 bits: the palette; 16 bits: the three masks of 5-6-5
};

bool videoOpen = false;
int displayHertz = 0;
KeptFrame kept;
int shownWidth = win32::FrameWidth, shownHeight = win32::FrameHeight;
// The viewport the bars were last painted around, in a client area of that size.
Viewport painted{0, 0, 0, 0};
RECT paintedClient{0, 0, 0, 0};
// Rows whose pitch GDI cannot take as it is (not a whole number of 32-bit words).
std::vector<uint8_t> aligned;

void describe(const FrameView& frame, uint32_t pixelsPerRow, BitmapHeader* info) {
    std::memset(info, 0, sizeof *info);
    BITMAPINFOHEADER& h = info->header;
    h.biSize = sizeof h;
    h.biWidth = static_cast<LONG>(pixelsPerRow);
    h.biHeight = -static_cast<LONG>(frame.height);  // rows top-down
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(frame.bitsPerPixel);
    if (frame.bitsPerPixel == 8) {
        h.biCompression = BI_RGB;
        h.biClrUsed = 256;
        for (int i = 0; i < 256; ++i)
            info->colours[i] = RGBQUAD{frame.palette[3 * i + 2], frame.palette[3 * i + 1], frame.palette[3 * i], 0};
    } else if (frame.rgb565) {
        h.biCompression = BI_BITFIELDS;
        const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
        std::memcpy(info->colours, masks, sizeof masks);
    } else {
        h.biCompression = BI_RGB;  // 16-bit RGB is 5-5-5
    }
}

void fillBlack(HDC dc, int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void paintBars(HDC dc, const RECT& client, const Viewport& v) {
    fillBlack(dc, 0, 0, client.right, v.y);
    fillBlack(dc, 0, v.y + v.h, client.right, client.bottom);
    fillBlack(dc, 0, v.y, v.x, v.y + v.h);
    fillBlack(dc, v.x + v.w, v.y, client.right, v.y + v.h);
    painted = v;
    paintedClient = client;
}

int refreshRate() {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    return EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1
               ? static_cast<int>(mode.dmDisplayFrequency)
               : 0;
}

}  // namespace

void win32::frameSize(int* width, int* height) {
    *width = shownWidth;
    *height = shownHeight;
}

void win32::repaint(HDC dc) {
    RECT client;
    GetClientRect(mainWindow(), &client);
    if (kept.empty()) {
        fillBlack(dc, 0, 0, client.right, client.bottom);
        return;
    }
    paintBars(dc, client, frameViewportInClient());
    drawFrame(dc, kept.view());
}

void win32::presentFrame(const FrameView& frame) {
    HWND w = mainWindow();
    if (!videoOpen || !w) return;
    kept.keep(frame);
    HDC dc = GetDC(w);
    drawFrame(dc, frame);
    ReleaseDC(w, dc);
    GdiFlush();
}

void win32::drawFrame(HDC dc, const FrameView& frame) {
    shownWidth = static_cast<int>(frame.width);
    shownHeight = static_cast<int>(frame.height);
    RECT client;
    GetClientRect(mainWindow(), &client);
    const Viewport v = frameViewport(client.right, client.bottom, shownWidth, shownHeight);
    if (v.w <= 0 || v.h <= 0) return;
    if (std::memcmp(&v, &painted, sizeof v) != 0 || std::memcmp(&client, &paintedClient, sizeof client) != 0) paintBars(dc, client, v);

    const uint32_t bytesPerPixel = frame.bitsPerPixel / 8;
    const uint8_t* pixels = frame.pixels;
    uint32_t pitch = frame.pitch;
    if (pitch % 4 != 0 || pitch % bytesPerPixel != 0) {
        pitch = (frame.width * bytesPerPixel + 3) & ~3u;
        aligned.resize(size_t{pitch} * frame.height);
        for (uint32_t y = 0; y < frame.height; ++y)
            std::memcpy(aligned.data() + size_t{y} * pitch, frame.pixels + size_t{y} * frame.pitch, frame.width * bytesPerPixel);
        pixels = aligned.data();
    }
    BitmapHeader info;
    describe(frame, pitch / bytesPerPixel, &info);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, v.x, v.y, v.w, v.h, 0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height), pixels,
                  reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

namespace backend {

bool openVideo() {
    videoOpen = win32::mainWindow() != nullptr;
    displayHertz = refreshRate();
    return videoOpen;
}

void closeVideo() {
    videoOpen = false;
    kept.clear();
    painted = Viewport{0, 0, 0, 0};
}

void showFrame(const FrameView& frame) {
    win32::presentFrame(frame);
    // GDI does not wait for the display's refresh.
    paceToDisplay(displayHertz);
}

}  // namespace backend
}  // namespace platform
