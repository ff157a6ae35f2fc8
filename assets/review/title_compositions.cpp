// The start-up pictures, the title and its menu, and the quit confirmation as the
// review sheets show them.
#include "assets/review/composed_screen.h"
#include "menus/layouts/title_layout.h"

namespace {

// Lists the background, the menu and then the buttons' normal pictures. The button whose normal
// picture is replaced gets the other picture at its own place in the list, so the drawing order
// stays the same.
std::vector<DrawnPicture> titleMenu(int replaced = 0, int with = 0) {
    std::vector<DrawnPicture> order{titleBackgroundPicture, titleMenuPicture};
    for (const TitleButtonLayout& b : titleMenuButtons) order.push_back(b.normal == replaced ? with : b.normal);
    return order;
}

}  // namespace

// Picks buttons by their index, so the order of titleMenuButtons and quitButtons matters here:
// another order would put the wrong button into a named screen.
std::vector<ComposedScreen> titleScreens() {
    const TitleButtonLayout& start = titleMenuButtons[0];
    const TitleButtonLayout& newPlayer = titleMenuButtons[1];
    const TitleButtonLayout& quit = titleMenuButtons[4];
    const TitleButtonLayout& no = quitButtons[0];
    const TitleButtonLayout& yes = quitButtons[1];
    std::vector<ComposedScreen> out;
    out.push_back({"startup-1", {2}});
    out.push_back({"startup-2", {3}});
    out.push_back({"title", {titleBackgroundPicture}});
    out.push_back({"title-menu", titleMenu(), 300, 420});
    ComposedScreen hover{"title-menu-hover", titleMenu(start.normal, start.highlighted)};
    // The pointer goes into the bounds of the same button that was swapped, so that picture and
    // pointer agree.
    hover.pointInto(start.bounds);
    out.push_back(hover);
    ComposedScreen pressed{"title-menu-pressed", titleMenu(newPlayer.normal, newPlayer.pressed)};
    pressed.pointInto(newPlayer.bounds);
    out.push_back(pressed);
    // The quit button stays highlighted beneath the panel in all three confirmation screens, which
    // build on this one list.
    const std::vector<DrawnPicture> underQuit = plus(titleMenu(quit.normal, quit.highlighted), {quitPanelPicture});
    out.push_back({"quit-confirmation", underQuit, 330, 350});
    ComposedScreen yesHover{"quit-confirmation-yes-hover", plus(underQuit, {yes.highlighted})};
    yesHover.pointInto(yes.bounds);
    out.push_back(yesHover);
    ComposedScreen noPressed{"quit-confirmation-no-pressed", plus(underQuit, {no.pressed})};
    noPressed.pointInto(no.bounds);
    out.push_back(noPressed);
    return out;
}

