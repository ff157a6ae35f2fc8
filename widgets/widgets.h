// The menu kit: buttons with three images kept in a list that a menu screen owns, text
// fields for typing names, and the standard menu screen operations.
#pragma once
#include <cstdint>

#include "core/screen_stack.h"
#include "graphics/screen_geometry.h"

struct Shape;
struct Font;

enum HoverState : uint32_t { Outside = 0, Inside = 1, Entered = 2, Left = 3 };
enum ButtonEvent : uint32_t { Idle = 0, Hover = 1, Held = 2, Cancelled = 3, Clicked = 4 };

struct Widget;
using WidgetInput = uint32_t (*)(Widget* widget, int32_t x, int32_t y, uint32_t buttons, uint32_t key);
using ButtonCallback = void (*)(uint32_t event);

struct Widget {
    Rect bounds;
    WidgetInput handleInput;
};

struct Button {
    Widget head;
    ButtonCallback callback;
    uint32_t hover;
    uint32_t previous;
    int32_t x, y;
    Shape* normal;
    Shape* highlighted;
    Shape* pressed;
    uint32_t showPressed;
    uint32_t armed;
    uint32_t lastButton;
    uint32_t hotKey;
};

struct WidgetList {
    uint32_t count;
    uint32_t capacity;
    Widget** items;
};

void initWidgetList(WidgetList* list);
// False when the array cannot grow: the widget is not added, and the list is left empty
// (every widget it held is freed).
bool appendWidget(WidgetList* list, Widget* widget);
// Null when the button cannot be allocated or appended (nothing is left over then).
Button* addButton(WidgetList* list, Shape* normal, Shape* highlighted, Shape* pressed, int32_t x, int32_t y,
                  uint32_t hotKey, ButtonCallback callback);
Widget* dispatchInput(WidgetList* list, int32_t x, int32_t y, uint32_t buttons, uint32_t key);
void drawAll(WidgetList* list);
void destroyWidgetList(WidgetList* list);

void initButton(Button* button, Shape* normal, Shape* highlighted, Shape* pressed, int32_t x, int32_t y,
                uint32_t hotKey, ButtonCallback callback);
uint32_t buttonInput(Widget* widget, int32_t x, int32_t y, uint32_t buttons, uint32_t key);
void drawButton(Button* button);

constexpr uint32_t TextFieldCapacity = 256;

struct TextField {
    Font* font;
    char text[TextFieldCapacity];
    uint32_t length;
    int32_t x, y;
    uint32_t width;
    uint32_t cursor;
    uint32_t insertMode;
    uint32_t maxLength;
};

// The colour of the text caret.
constexpr uint32_t CaretColour = 31;

void initTextField(TextField* field, Font* font, int32_t x, int32_t y, uint32_t width, uint32_t maxLength);
void setTextFieldText(TextField* field, const char* text);
// The field's text when the key is Return, else null.
const char* textFieldKey(TextField* field, uint32_t key);
void drawTextField(TextField* field, bool focused);
int textFieldHitTest(TextField* field, int32_t px, int32_t py);

struct MenuScreen {
    Screen head;
    WidgetList widgets;
};

// A zeroed record of size bytes (at least a MenuScreen) with the three operations and an
// empty widget list; null when it cannot be allocated.
MenuScreen* newMenuScreen(uint32_t size, ScreenDraw draw, ScreenUpdate update, ScreenClose close);
template <typename Record>
Record* newMenuScreen(ScreenDraw draw, ScreenUpdate update, ScreenClose close) {
    return reinterpret_cast<Record*>(newMenuScreen(sizeof(Record), draw, update, close));
}

// Takes the frame's key, and when on top feeds one key (Escape as 'Q'), the pointer and
// the buttons to the widgets.
void standardMenuUpdate(Screen* screen, uint32_t depth);
void standardMenuClose(Screen* screen);
