// Frames through SDL's accelerated renderer, with vsync: the row conversion writes each
// frame into an XRGB streaming texture (no accelerated SDL renderer takes 16-bit textures),
// which is then drawn into the viewport. Not taken where the renderer's OpenGL draws in
// software (Mesa's llvmpipe, softpipe or swrast, as under a virtual X server or without a
// graphics driver): those spend milliseconds of processor time on every scaled picture.
// SDL_RENDER_DRIVER=software asks for the window's own buffer instead; any other renderer
// named there is taken as asked.
#include <SDL_opengl.h>

#include <cstring>

#include "platform/sdl/sdl_internal.h"
#include "platform/software/frame_conversion.h"

namespace platform {

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureWidth = 0, textureHeight = 0;

bool drawsInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software Rasterizer"));
}

void destroyTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    textureWidth = textureHeight = 0;
}

bool take(const FrameView& frame) {
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (!texture || textureWidth != width || textureHeight != height) {
        destroyTexture();
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture) return false;
        textureWidth = width;
        textureHeight = height;
    }
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    for (uint32_t y = 0; y < frame.height; ++y)
        frameRowToXrgb(frame, y, reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch));
    SDL_UnlockTexture(texture);
    return true;
}

bool drawableSize(int* width, int* height) { return SDL_GetRendererOutputSize(renderer, width, height) == 0; }

// The texture in the viewport and black bars around it: every pixel of the drawable once
// (a back buffer holds nothing certain after a present).
void show(const SDL_Rect& v, bool) {
    int ow, oh;
    if (!texture || !drawableSize(&ow, &oh)) return;
    const SDL_Rect bars[4] = {{0, 0, ow, v.y},
                              {0, v.y + v.h, ow, oh - v.y - v.h},
                              {0, v.y, v.x, v.h},
                              {v.x + v.w, v.y, ow - v.x - v.w, v.h}};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRects(renderer, bars, 4);
    SDL_RenderCopy(renderer, texture, nullptr, &v);
    SDL_RenderPresent(renderer);
}

void close() {
    destroyTexture();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

const sdl::FramePresenter presenter{take, show, drawableSize, close};

}  // namespace

const sdl::FramePresenter* sdl::openRendererPresenter(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && (asked || !drawsInSoftware(renderer))) return &presenter;
    close();
    return nullptr;
}

}  // namespace platform
