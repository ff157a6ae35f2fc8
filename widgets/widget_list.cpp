#include "core/memory.h"
#include "widgets/widgets.h"

void initWidgetList(WidgetList* list) {
    list->count = 0;
    list->capacity = 0;
    list->items = nullptr;
}

void appendWidget(WidgetList* list, Widget* widget) {
    if (list->count >= list->capacity) {
        uint32_t capacity = list->capacity + 8;
        auto* items = static_cast<Widget**>(resizePointer(list->items, capacity * sizeof(Widget*)));
        if (!items) {
            // The old array went with the failed resize: the list is empty now.
            list->items = nullptr;
            list->count = list->capacity = 0;
            return;
        }
        list->items = items;
        list->capacity = capacity;
    }
    list->items[list->count++] = widget;
}

Button* addButton(WidgetList* list, Shape* normal, Shape* highlighted, Shape* pressed, int32_t x, int32_t y,
                  uint32_t hotKey, ButtonCallback callback) {
    auto* b = static_cast<Button*>(allocPointerZeroed(sizeof(Button)));
    if (!b) return nullptr;
    initButton(b, normal, highlighted, pressed, x, y, hotKey, callback);
    appendWidget(list, &b->head);
    return b;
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
