// The clip rectangle and the rectangle blitters. Positions are frame pixels; src points at
// the first pixel to draw and skip is what the source advances after each row beyond the
// drawn pixels (0 for a whole image). The clipped blitters draw only inside clipRect; the
// others write wherever they are told, so callers keep them inside the frame.
#pragma once
#include <cstdint>

#include "graphics/display.h"

void getClipRect(Rect* rect);
void setClipRect(const Rect* rect);
// Corners in either order; a clip that starts outside the frame or has no area clips
// everything.
void setClipCorners(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2);

// 15/16-bit frames, 16-bit sources: copy, or copy every value but 0.
void blit16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src);
void blitKeyed16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src);
// 8-bit frames, 8-bit sources.
void blit8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src);
void blitKeyed8(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const void* src);
// 15/16-bit frames, 8-bit indices through pixelTable; index 0 is not drawn. Unclipped.
void blitIndexedKeyed16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t skip, const uint8_t* src);
// rows rows of rowBytes bytes to frameBase + rowOffsets[y] + xBytes. Unclipped.
void copyRows(uint32_t xBytes, uint32_t y, uint32_t rowBytes, uint32_t rows, uint32_t skip, const void* src);
