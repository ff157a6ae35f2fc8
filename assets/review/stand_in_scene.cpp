/*
 * Paints a 640 by 480 picture shaded by row alone: indoors one darkening gradient, outdoors a sky
 * that lightens down to row 209 and ground that darkens below it.
 */
#include "assets/review/stand_in_scene.h"

RgbaImage standInScene(bool indoor) {
    RgbaImage image(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const double t = y / 480.0;
            Rgba c = indoor ? Rgba{uint8_t(70 - 30 * t), uint8_t(66 - 28 * t), uint8_t(60 - 24 * t), 255}
                     : y < 210 ? Rgba{uint8_t(120 + 60 * t), uint8_t(160 + 50 * t), uint8_t(205 + 30 * t), 255}
                               : Rgba{uint8_t(92 - 30 * t), uint8_t(118 - 25 * t), uint8_t(60 - 20 * t), 255};
            image.at(x, y) = c;
        }
    return image;
}
