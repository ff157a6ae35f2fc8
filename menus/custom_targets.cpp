// The custom-target screen over the Indoor firing line: the GIF and BMP pictures of the
// targets folder as thumbnails, eight to a page, one of them chosen with a click, and how
// the face is to move. Thumbnails are read only when their page is first shown, so a
// folder of thousands of files opens as quickly as one of three.
#include <cstdio>

#include "files/dir_scan.h"
#include "files/file_names.h"
#include "files/letter_case.h"
#include "game/custom_target.h"
#include "game/gameplay.h"
#include "graphics/fills.h"
#include "graphics/pixel_formats.h"
#include "graphics/shapes.h"
#include "graphics/shared_shapes.h"
#include "input/cursor.h"
#include "input/key_codes.h"
#include "input/keyboard_mouse.h"
#include "menus/layouts/custom_targets_layout.h"
#include "menus/menu_pictures.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

namespace {

constexpr uint32_t ArrowCursorPicture = 4;
constexpr uint32_t PageSize = thumbnailCells;

struct TargetFileItem {
    char path[sizeof TargetsFolder + 1 + 260];  // "9:Targets:" and the file's name
    uint32_t isGif;
    Shape thumbnail;
    uint32_t thumbnailBound;  // the thumbnail was read (it may have come out empty)
    TargetFileItem* next;
};

struct CustomTargetScreen {
    MenuScreen menu;
    Shape* cursorBefore;
};

TargetFileItem* firstItem = nullptr;
TargetFileItem* lastItem = nullptr;
uint32_t itemCount = 0;
uint32_t selected = 0;  // kept between visits
uint32_t topItem = 0;   // the first item shown, a multiple of the page size

// ---- The list of pictures ----

bool isPictureName(const char* name, uint32_t* isGif) {
    const char* extension = fileExtension(name);
    *isGif = sameIgnoringCase(extension, "GIF");
    return *isGif || sameIgnoringCase(extension, "BMP");
}

void appendItem(const DirScan& entry, uint32_t isGif) {
    auto* item = static_cast<TargetFileItem*>(allocPointerZeroed(sizeof(TargetFileItem)));
    if (!item) return;
    int length = std::snprintf(item->path, sizeof item->path, "%s:%s", TargetsFolder, entry.name);
    if (length < 0 || length >= int(sizeof item->path)) {
        freePointer(item);
        return;
    }
    item->isGif = isGif;
    if (lastItem) lastItem->next = item;
    else firstItem = item;
    lastItem = item;
    ++itemCount;
}

// Every file of the folder, in the order the folder gives them, that is not empty and is
// named .gif or .bmp in any case.
void scanTargetsFolder() {
    DirScan scan;
    if (openDirScan(&scan, TargetsFolder) != 0) return;
    uint32_t isGif = 0;
    while (nextDirEntry(&scan) == 0)
        if (!scan.isFolder && scan.size != 0 && isPictureName(scan.name, &isGif)) appendItem(scan, isGif);
    closeDirScan(&scan);
}

void freeItems() {
    for (TargetFileItem* item = firstItem; item;) {
        TargetFileItem* next = item->next;
        if (item->thumbnailBound) freeShape(&item->thumbnail);
        freePointer(item);
        item = next;
    }
    firstItem = lastItem = nullptr;
    itemCount = 0;
}

TargetFileItem* itemAt(uint32_t index) {
    TargetFileItem* item = firstItem;
    for (uint32_t k = 0; item && k < index; ++k) item = item->next;
    return item;
}

// ---- Buttons ----

void setMotion(uint32_t motion, uint32_t event) {
    if (event != Clicked) return;
    customTarget.motion = motion;
    playSound(ClickSound);
}
void onStill(uint32_t event) { setMotion(StillTarget, event); }
void onMoving(uint32_t event) { setMotion(MovingTarget, event); }
void onPausing(uint32_t event) { setMotion(PausingTarget, event); }

void onPageUp(uint32_t event) {
    if (event != Clicked || topItem == 0) return;
    topItem -= PageSize;
    playSound(ClickSound);
}

void onPageDown(uint32_t event) {
    if (event != Clicked || topItem + PageSize >= itemCount) return;
    topItem += PageSize;
    playSound(ClickSound);
}

void onCancel(uint32_t event) {
    if (event == Clicked) popScreen();
}

void onUse(uint32_t event) {
    if (event != Clicked) return;
    if (TargetFileItem* item = itemAt(selected)) useCustomTarget(item->path, item->isGif != 0);
    popScreen();
}

// ---- The screen ----

// The frame of 2-pixel lines round the selected cell; a box too small for it is filled.
void drawRectFrame(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) {
    constexpr int32_t line = selectionLine;
    if (width < 5 || height < 5) {
        fillRect(x, y, width, height, colour);
        return;
    }
    fillRect(x, y, width, line, colour);
    fillRect(x, y + height - line, width, line, colour);
    fillRect(x, y + line, line, height - 2 * line, colour);
    fillRect(x + width - line, y + line, line, height - 2 * line, colour);
}

void drawThumbnail(TargetFileItem* item, const Rect& cell) {
    if (!item->thumbnailBound) {
        bindPictureFile(&item->thumbnail, item->path, item->isGif != 0);
        item->thumbnailBound = 1;
    }
    drawShapeScaled(&item->thumbnail, &cell);
}

void drawCustomTargets(Screen* s) {
    drawShape(menuPicture(customTargetPanel), 0, 0);
    drawAll(&reinterpret_cast<MenuScreen*>(s)->widgets);
    drawShape(menuPicture(firstMotionPicture + static_cast<int>(customTarget.motion)), 0, 0);
    TargetFileItem* item = itemAt(topItem);
    for (uint32_t cell = 0; item && cell < PageSize; ++cell, item = item->next) drawThumbnail(item, thumbnailCell[cell]);
    if (selected >= topItem && selected < topItem + PageSize && selected < itemCount) {
        const Rect& cell = thumbnailCell[selected - topItem];
        // Worked out at each draw: the pixel of yellow depends on the depth of the moment.
        uint32_t yellow = colourToPixel(selectionRed, selectionGreen, selectionBlue, pixelDepth);
        lockFrame();
        drawRectFrame(cell.left - selectionMargin, cell.top - selectionMargin, cell.width() + 2 * selectionMargin,
                      cell.height() + 2 * selectionMargin, yellow);
    }
}

// A click on a cell that shows a picture chooses it; then the buttons have their turn.
void updateCustomTargets(Screen* s, uint32_t depth) {
    if (depth == 0 && (clickLatch & LeftButton)) {
        clickLatch &= ~LeftButton;
        int32_t x = 0, y = 0;
        readMousePosition(&x, &y);
        for (uint32_t cell = 0; cell < PageSize; ++cell)
            if (thumbnailCell[cell].contains(x, y) && topItem + cell < itemCount) {
                selected = topItem + cell;
                playSound(ClickSound);
                break;
            }
    }
    standardMenuUpdate(s, depth);
}

void closeCustomTargets(Screen* s) {
    freeItems();
    standardMenuClose(s);
    setCursorShape(reinterpret_cast<CustomTargetScreen*>(s)->cursorBefore);
    MenuOpen = 0;
}

}  // namespace

void openCustomTargets() {
    releaseCustomTarget();
    freeItems();
    scanTargetsFolder();
    if (selected >= itemCount) selected = itemCount ? itemCount - 1 : 0;
    topItem = selected - selected % PageSize;
    auto* m = newMenuScreen<CustomTargetScreen>(drawCustomTargets, updateCustomTargets, closeCustomTargets);
    if (!m) {
        freeItems();
        return;
    }
    WidgetList* list = &m->menu.widgets;
    addPictureButton(list, 0, 0, firstMotionPicture + StillTarget, 'S', onStill);
    addPictureButton(list, 0, 0, firstMotionPicture + MovingTarget, 'M', onMoving);
    addPictureButton(list, 0, 0, firstMotionPicture + PausingTarget, 'E', onPausing);
    addPictureButton(list, 0, 0, pageUpPicture, UpArrowCode, onPageUp);
    addPictureButton(list, 0, 0, pageDownPicture, DownArrowCode, onPageDown);
    // Both carry Q: the first takes it, so Q and Escape cancel and the use button works
    // with the pointer only.
    addPictureButton(list, cancelPicture, cancelPicture, cancelPressed, 'Q', onCancel);
    addPictureButton(list, usePicture, usePicture, usePressed, 'Q', onUse);
    pushScreen(&m->menu.head, 1);
    playSound(ClickSound);
    getCursorShape(&m->cursorBefore);
    setCursorShape(sharedShape(ArrowCursorPicture));
    MenuOpen = 1;
}
