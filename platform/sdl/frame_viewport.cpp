// Where the frame goes in the window: the aspect kept, whole scale steps when they fit.
#include "platform/sdl/sdl_internal.h"

namespace platform {

SDL_Rect sdl::frameViewport(int outputWidth, int outputHeight, int width, int height) {
    if (width <= 0 || height <= 0 || outputWidth <= 0 || outputHeight <= 0) return SDL_Rect{0, 0, 0, 0};
    int scaleX = outputWidth / width, scaleY = outputHeight / height;
    int whole = scaleX < scaleY ? scaleX : scaleY;
    int w, h;
    if (whole >= 1) {
        w = width * whole;
        h = height * whole;
    } else if (static_cast<int64_t>(outputWidth) * height <= static_cast<int64_t>(outputHeight) * width) {
        w = outputWidth;
        h = static_cast<int>(static_cast<int64_t>(outputWidth) * height / width);
    } else {
        h = outputHeight;
        w = static_cast<int>(static_cast<int64_t>(outputHeight) * width / height);
    }
    return SDL_Rect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace platform
