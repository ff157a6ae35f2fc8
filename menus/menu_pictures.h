// The pictures of the menu screens, bound to their resources by startMenuScreens and
// released by stopMenuScreens, and the buttons made of them. Each picture carries its
// screen position, so every button is created at offset (0, 0).
#pragma once
#include <cstdint>

#include "menus/layouts/button_layout.h"
#include "widgets/widgets.h"

struct Shape;

// The picture of that resource number: a menu picture, or one of the shapes every screen
// shares; null for 0 and for any number that is neither. A picture the resource file lacks
// is still a shape: it draws nothing and has empty bounds.
Shape* menuPicture(int id);

// A button of the pictures with those numbers (0: none); null when it cannot be made.
Button* addPictureButton(WidgetList* list, int normal, int highlighted, int pressed, uint32_t hotKey,
                         ButtonCallback callback);
inline Button* addLayoutButton(WidgetList* list, const ButtonLayout& b, uint32_t hotKey, ButtonCallback callback) {
    return addPictureButton(list, b.normal, b.highlighted, b.pressed, hotKey, callback);
}
// Gives a button other pictures, as a two-state button does when its state changes.
void setButtonPictures(Button* button, int normal, int highlighted, int pressed);
