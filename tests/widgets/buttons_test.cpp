/*
 * Checks the button widget and the list that owns it. Input samples of position, mouse buttons and
 * key go to buttonInput, directly or through dispatchInput, and the tests compare the returned
 * state, the state passed to the callback and the pressed image flag. Results depend on the
 * samples before them, so each sequence has to run in order. The last test fills the heap to see
 * what a list does when its array cannot grow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "graphics/shapes.h"
#include "tests/support/started_memory.h"
#include "widgets/widgets.h"

namespace {

// A 100 x 40 image placed at (50, 60), without drawing anything.
void boxLoader(Shape* s) {
    // Loading again replaces the old pixel block, which would otherwise leak.
    if (s->pixels) freeHandle(s->pixels);
    s->width = 100;
    s->height = 40;
    s->xOffset = 50;
    s->yOffset = 60;
    s->pixels = allocHandle(s->width * s->height * 2, 0);
}

// The callback is a plain function without a context argument, so it records into a global that
// SetUp clears for each test.
std::vector<uint32_t> events;
void record(uint32_t event) { events.push_back(event); }

struct Sample {
    int32_t x, y;
    uint32_t buttons, key;
    uint32_t result;
};

// The fixture's images are shared by the buttons a test makes. Memory has to be started before
// shapes and list are set up, and on the way out the list goes before the images its buttons use.
class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        startMemoryOnce();
        for (Shape& s : images) initShape(&s, boxLoader);
        events.clear();
        initWidgetList(&list);
    }
    void TearDown() override {
        destroyWidgetList(&list);
        for (Shape& s : images) freeShape(&s);
    }
    Button* make(uint32_t hotKey = 'Q') {
        return addButton(&list, &images[0], &images[1], &images[2], 0, 0, hotKey, record);
    }
    // Feeds samples to the button and checks each result.
    void feed(Button* b, std::initializer_list<Sample> samples) {
        int n = 0;
        for (const Sample& s : samples)
            EXPECT_EQ(buttonInput(&b->head, s.x, s.y, s.buttons, s.key), s.result) << "sample " << n++;
    }
    Shape images[3];
    WidgetList list;
};

// The images cover x from 50 to 150 and y from 60 to 100, so the first point lies inside and the
// second outside.
constexpr int32_t InX = 60, InY = 70, OutX = 10, OutY = 10;

// With no first image the next one given sets the bounds. Left is 50 + 5 = 55 and top is 60 - 5 =
// 55; adding 100 and 40 gives 155 and 95.
TEST_F(Buttons, BoundsComeFromTheFirstImageMovedByTheOffset) {
    Button* b = addButton(&list, nullptr, &images[1], nullptr, 5, -5, 0, nullptr);
    EXPECT_EQ(b->head.bounds.left, 55);
    EXPECT_EQ(b->head.bounds.top, 55);
    EXPECT_EQ(b->head.bounds.right, 155);
    EXPECT_EQ(b->head.bounds.bottom, 95);
    Button* none = addButton(&list, nullptr, nullptr, nullptr, 0, 0, 'X', record);
    EXPECT_EQ(buttonInput(&none->head, 0, 0, 0, 'x'), Clicked) << "a button without images has its hot key";
}

TEST_F(Buttons, APressHeldWhenTheButtonAppearsDoesNotCount) {
    Button* b = make();
    // The button must first see a sample with the mouse button up. Until then a press gives 0;
    // after it, the same press gives Held and the release Clicked.
    feed(b, {{InX, InY, 1, 0, 0}, {InX, InY, 0, 0, 0}, {InX, InY, 1, 0, Held}, {InX, InY, 0, 0, Clicked}});
    EXPECT_EQ(events.back(), Clicked);
}

TEST_F(Buttons, DraggingOffAndBackLiftsAndPressesTheImage) {
    Button* b = make();
    feed(b, {{InX, InY, 0, 0, 0}, {InX, InY, 1, 0, Held}});
    EXPECT_EQ(b->showPressed, 1u);
    feed(b, {{OutX, OutY, 1, 0, 0}});
    EXPECT_EQ(b->showPressed, 0u);
    feed(b, {{InX, InY, 1, 0, Held}});
    EXPECT_EQ(b->showPressed, 1u);
    feed(b, {{InX, InY, 0, 0, Clicked}});
    EXPECT_EQ(b->showPressed, 0u);
}

TEST_F(Buttons, ReleasingOutsideCancelsOnce) {
    Button* b = make();
    // Cancelled comes once, at the release outside. Later samples with the button up give 0, even
    // over the image.
    feed(b, {{InX, InY, 0, 0, 0}, {InX, InY, 1, 0, Held}, {OutX, OutY, 0, 0, Cancelled}, {OutX, OutY, 0, 0, 0},
             {InX, InY, 0, 0, 0}});
    EXPECT_EQ(std::count(events.begin(), events.end(), Cancelled), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), Clicked), 0);
}

TEST_F(Buttons, PressingOutsideAndReleasingOverGivesOnlyHover) {
    Button* b = make();
    feed(b, {{OutX, OutY, 0, 0, 0}, {OutX, OutY, 1, 0, 0}, {InX, InY, 1, 0, 0}, {InX, InY, 0, 0, 0}});
    // The callback hears Idle and Hover although buttonInput returns 0 for those samples.
    EXPECT_EQ(events, (std::vector<uint32_t>{Idle, Idle, Hover, Hover}));
}

TEST_F(Buttons, HotKeysInEitherCase) {
    Button* b = make('Q');
    for (uint32_t key : {uint32_t{'q'}, uint32_t{'Q'}}) {
        events.clear();
        // A hot key clicks at once, wherever the pointer is, and leaves the button in a pressed
        // state that the next sample ends.
        feed(b, {{OutX, OutY, 0, key, Clicked}});
        // The next sample with the button up completes the release.
        feed(b, {{OutX, OutY, 0, 0, Cancelled}});
    }
    // A hot key of 0 means none, so a key press does nothing.
    Button* plain = make(0);
    feed(plain, {{OutX, OutY, 0, 'A', 0}});
}

TEST_F(Buttons, DispatchStopsAtTheFirstClick) {
    Button* first = make('A');
    Button* second = make('A');
    // Both buttons share the key, but a Clicked result ends the pass before the second one is
    // asked.
    EXPECT_EQ(dispatchInput(&list, OutX, OutY, 0, 'a'), &first->head);
    EXPECT_EQ(second->armed, 0u) << "the second button never saw the sample";
    EXPECT_EQ(dispatchInput(&list, OutX, OutY, 0, 0), &first->head)
        << "the first button's Cancelled is the last non-zero result";
}

TEST_F(Buttons, TheArrayGrowsByEight) {
    uint32_t capacities[25];
    // The index is one less than the number of buttons: entry 7 is the eighth, which still fits in
    // 8, and entry 8 the ninth, which forces 16.
    for (int k = 0; k < 25; ++k) {
        make();
        capacities[k] = list.capacity;
    }
    EXPECT_EQ(capacities[7], 8u);
    EXPECT_EQ(capacities[8], 16u);
    EXPECT_EQ(capacities[16], 24u);
    EXPECT_EQ(capacities[24], 32u);
    EXPECT_EQ(list.count, 25u);
}

// Takes every byte of the heap but a block of the given size. The fillers are movable, so
// that compaction finds nothing more either.
std::vector<Handle> fillHeapLeaving(uint32_t bytes) {
    // The block is reserved first and released last, so the fillers cannot take its space.
    Handle room = allocHandle(bytes, 0);
    std::vector<Handle> fillers;
    for (uint64_t free; (free = freeMemoryWithPurging()) >= 16;) {
        // Sizes are capped at 1 GB and rounded down to a multiple of 16: 1000 free bytes ask for
        // 992. If no block that large exists, the size is halved until one fits or it drops below
        // 16.
        uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(free, 1u << 30)) & ~15u;
        Handle h = nullptr;
        while (size >= 16 && !(h = allocHandle(size, 0))) size /= 2;
        if (!h) break;
        fillers.push_back(h);
    }
    freeHandle(room);
    return fillers;
}

TEST_F(Buttons, AListThatCannotGrowKeepsNoButton) {
    // Allocation failures have to come back as null here instead of ending the run.
    setErrorsFatal(0);
    destroyWidgetList(&list);
    make();  // loads the images, which stay
    destroyWidgetList(&list);
    // Measured with the images loaded and the list empty, so a later difference can only come from
    // buttons or their array.
    const uint64_t untouched = freeMemoryWithPurging();
    // Eight buttons fill the first array exactly, so the next one needs an array of 16.
    for (int k = 0; k < 8; ++k) ASSERT_NE(make(), nullptr);
    // Room for the ninth button, none for the larger array it needs.
    std::vector<Handle> fillers = fillHeapLeaving(sizeof(Button) + 16);
    // A failed growth empties the whole list: the eight earlier buttons go too, and pointers to
    // them are no longer valid.
    EXPECT_EQ(make(), nullptr) << "a button that is in no list is never freed";
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.capacity, 0u);
    EXPECT_EQ(list.items, nullptr);
    // The fillers must go before the free memory can be compared with the first measurement.
    for (Handle h : fillers) freeHandle(h);
    EXPECT_EQ(freeMemoryWithPurging(), untouched) << "the buttons the list held were freed with it";
    ASSERT_NE(make(), nullptr) << "the emptied list grows again";
    EXPECT_EQ(list.count, 1u);
}

}  // namespace
