#include <cstring>

#include "core/memory.h"
#include "widgets/widgets.h"

void initWidgetList(WidgetList* list) {
    list->count = 0;
    list->capacity = 0;
    list->items = nullptr;
}

bool appendWidget(WidgetList* list, Widget* widget) {
    if (list->count >= list->capacity) {
        uint32_t capacity = list->capacity + 8;
        // A new array first, so that after a failure the widgets held so far can still be
        // freed: the list then owns nothing.
        auto* items = static_cast<Widget**>(allocPointer(capacity * sizeof(Widget*)));
        if (!items) {
            destroyWidgetList(list);
            return false;
        }
        if (list->items) {
            std::memcpy(items, list->items, list->count * sizeof(Widget*));
            freePointer(list->items);
        }
        list->items = items;
        list->capacity = capacity;
    }
    list->items[list->count++] = widget;
    return true;
}

Button* addButton(WidgetList* list, Shape* normal, Shape* highlighted, Shape* pressed, int32_t x, int32_t y,
                  uint32_t hotKey, ButtonCallback callback) {
    auto* b = static_cast<Button*>(allocPointerZeroed(sizeof(Button)));
    if (!b) return nullptr;
    initButton(b, normal, highlighted, pressed, x, y, hotKey, callback);
    if (appendWidget(list, &b->head)) return b;
    freePointer(b);
    return nullptr;
}

Widget* dispatchInput(WidgetList* list, int32_t x, int32_t y, uint32_t buttons, uint32_t key) {
    Widget* last = nullptr;
    // Read the count once: a Clicked callback may free the list, and the loop stops then.
    for (uint32_t k = 0, n = list->count; k < n; ++k) {
        Widget* w = list->items[k];
        uint32_t result = w->handleInput(w, x, y, buttons, key);
        if (result != 0) last = w;
        if (result == Clicked) break;
    }
    return last;
}

void drawAll(WidgetList* list) {
    for (uint32_t k = 0; k < list->count; ++k) drawButton(reinterpret_cast<Button*>(list->items[k]));
}

void destroyWidgetList(WidgetList* list) {
    for (uint32_t k = 0; k < list->count; ++k) freePointer(list->items[k]);
    freePointer(list->items);
    initWidgetList(list);
}
