// The options screen in the running game: rebinding the controls with the exchange of a
// code already bound, the sliders and their sample, drop-off, and saving on close.
#include <array>
#include <functional>

#include "graphics/shapes.h"
#include "menus/layouts/options_layout.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/menus/menu_session.h"

#ifdef RANZER_GAME_DIR

namespace {

using Bindings = std::array<int32_t, BindingCount>;
// Indexed by binding, as the cases below show: 0 is Trigger and 1 is Switch Aim. Codes 257, 258
// and 259 are the left, secondary and third mouse buttons; smaller ones are keys, such as 57 for
// Space and 33 for F.
constexpr Bindings defaults = {257, 57, 258, 33, 48};

class Options : public MenuSession {
protected:
    // The frame puts the screen up before a test sends it any input.
    void SetUp() override {
        MenuSession::SetUp();
        openControlConfiguration();
        frame();
    }
    // Copied into an array so that one EXPECT_EQ compares the whole set, including bindings a case
    // should leave alone.
    static Bindings bindings() {
        Bindings b;
        for (int i = 0; i < BindingCount; ++i) b[i] = controlBindings[i];
        return b;
    }
    // Clicks the line of binding i, which then waits for its input.
    static void pickLine(int i) { click(400, bindingListArea.top + bindingLinePitch * i + 10); }
    // The frame after the key lets the screen act on it, so callers can look at the saved text or
    // the top screen straight away.
    static void done() {
        key("Enter");
        frame();
    }
    // The slider's sample may be any sound of this range, so each number is asked for, last()
    // included.
    static bool anySliderSamplePlaying() {
        for (uint32_t n = ricochetSounds.first; n <= ricochetSounds.last(); ++n)
            if (isSoundPlaying(n)) return true;
        return false;
    }
    static void stopSliderSamples() {
        for (uint32_t n = ricochetSounds.first; n <= ricochetSounds.last(); ++n) stopSound(n);
    }
};

TEST_F(Options, ABindingTakesTheNextInputAndTheControlThatHadItTakesTheOldOne) {
    struct Case {
        const char* what;
        int binding;
        std::function<void()> input;
        Bindings after;
    } cases[] = {
        {"Trigger to Space, which Switch Aim gives up", 0, [] { key("Space"); }, {57, 257, 258, 33, 48}},
        {"two keys in one frame: the higher number", 4, [] { key("H"); key("G"); }, {257, 57, 258, 33, 35}},
        {"Escape is a key like any other", 1, [] { key("Escape"); }, {257, 1, 258, 33, 48}},
        {"the secondary button, which Reload gives up", 0, [] { click(10, 10, RightButton); }, {258, 57, 257, 33, 48}},
        {"the third button", 3, [] { click(10, 10, MiddleButton); }, {257, 57, 258, 259, 48}},
        {"the click on the line is not taken; the next one is", 2, [] { click(10, 10); }, {258, 57, 257, 33, 48}},
        {"its own input again changes nothing", 3, [] { key("F"); }, defaults},
    };
    // Worked example of the exchange: binding 2 holds 258 and takes the click, 257. Binding 0 held
    // 257, so it receives 258, giving {258, 57, 257, 33, 48}. Where no other control has the code,
    // as with H (35) for binding 4, the old code is simply dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the defaults, so its expected set does not depend on the cases
        // before it.
        for (int i = 0; i < BindingCount; ++i) controlBindings[i] = defaults[i];
        pickLine(c.binding);
        // The click that picked the line is itself input 257. These idle frames would show it
        // being bound by mistake.
        frames(3);
        EXPECT_EQ(bindings(), defaults) << "nothing is bound before the input comes";
        c.input();
        frames(2);
        EXPECT_EQ(bindings(), c.after);
    }
    // One case pressed Escape while a line was waiting; the screen must have bound it and stayed
    // open.
    EXPECT_TRUE(onTop(Shown::Options)) << topName();
    done();
    EXPECT_NE(configText().find("SwitchAimEvent = 57\r\n"), std::string::npos) << configText();
}

TEST_F(Options, BindingTriggerToSpaceIsSavedWhenTheScreenCloses) {
    pickLine(0);
    key("Space");
    frames(2);
    EXPECT_FALSE(configSaved()) << "saved on close, not before";
    done();
    // Both halves of the exchange must reach the file, or two controls would share a code after
    // the next start.
    std::string text = configText();
    EXPECT_NE(text.find("TriggerEvent = 57\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SwitchAimEvent = 257\r\n"), std::string::npos) << text;
}

TEST_F(Options, KnobsFollowThePointerAndStopAtTheEndsOfTheirTravel) {
    struct Case {
        int pointerX;  // where the knob is dragged to
        // Pointers beyond the travel give exactly 0 or 255. Between the ends a pixel is worth
        // about 0.7: x 300 gives 64 here, and x 400 gives 134 in the next test.
        uint32_t volume;
    } cases[] = {{600, 255}, {100, 0}, {300, 64}, {knobLeftmost + knobGrab, 0}, {knobRightmost + knobGrab, 255}};
    for (const Case& c : cases) {
        for (const Rect& slider : {soundSliderArea, musicSliderArea}) {
            moveTo(400, slider.top + 10);
            // Press, drag and release each get a frame of their own, so the slider sees the button
            // go down on it before the pointer moves.
            press(LeftButton);
            frame();
            moveTo(c.pointerX, slider.top + 10);
            frame();
            release(LeftButton);
            frame();
        }
        EXPECT_EQ(getSoundVolume(), c.volume) << "dragged to x " << c.pointerX;
        EXPECT_EQ(getMusicVolume(), c.volume) << "dragged to x " << c.pointerX;
    }
    // The last case left both volumes at 255, which is what the file must now hold.
    done();
    EXPECT_NE(configText().find("SoundVolume = 255\r\nMusicVolume = 255\r\n"), std::string::npos) << configText();
}

TEST_F(Options, TheSoundSliderPlaysASampleOnlyWhenItsValueChanges) {
    moveTo(400, soundSliderArea.top + 10);
    press(LeftButton);
    frame();
    // The press alone moves the knob to the pointer; no drag is needed.
    EXPECT_EQ(getSoundVolume(), 134u);
    EXPECT_TRUE(anySliderSamplePlaying());
    // Silenced by hand, so that a sample heard later can only be a newly started one.
    stopSliderSamples();
    frames(3);
    EXPECT_FALSE(anySliderSamplePlaying()) << "held still, the value stays";
    moveTo(401, soundSliderArea.top + 10);
    frame();
    EXPECT_EQ(getSoundVolume(), 135u);
    EXPECT_TRUE(anySliderSamplePlaying());
    release(LeftButton);
    frame();
}

TEST_F(Options, DropOffTogglesWithoutSavingAtOnce) {
    click((dropoffButtonBounds.left + dropoffButtonBounds.right) / 2, (dropoffButtonBounds.top + dropoffButtonBounds.bottom) / 2);
    EXPECT_EQ(DropoffMode, 1);
    done();
    EXPECT_TRUE(onTop(Shown::TitleMenu)) << topName();
    // Unlike a changed binding, a changed drop-off mode does not make closing the screen write the
    // file.
    EXPECT_FALSE(configSaved()) << "the toggle alone saves nothing";
}

TEST_F(Options, QAndEscapeActAsDone) {
    for (const char* k : {"Q", "Escape"}) {
        // The key closes the screen, so each pass opens it afresh.
        openControlConfiguration();
        frame();
        key(k);
        EXPECT_FALSE(frame()) << k << " must not end the program";
        EXPECT_TRUE(onTop(Shown::TitleMenu)) << k << " leaves " << topName() << " on top";
        popAllScreens();
    }
}

}  // namespace

#endif
