/*
 * Formats into fixed buffers and narrows the one shared clip rectangle for a scope.
 */
#include "menus/text_line.h"

#include <cstdarg>
#include <cstdio>

#include "graphics/blitters.h"

void formatLine(TextLine* line, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line->text, sizeof line->text, format, arguments);
    va_end(arguments);
}

ClipRight::ClipRight(int32_t right) {
    getClipRect(&saved_);
    Rect clip = saved_;
    // Only ever narrows: a clip ending at 300 stays so when 400 is asked.
    if (clip.right > right) clip.right = right;
    setClipRect(&clip);
}

ClipRight::~ClipRight() { setClipRect(&saved_); }
