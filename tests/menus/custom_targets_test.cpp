// The custom-target screen in the running game: which files of the targets folder it lists,
// its pages, cells and selection frame, the motion setting, and what choosing a picture
// loads: the face, the mask found by name and the sounds beside it. Then the player's
// folder at its worst: damaged, lying and enormous files, masks that do not fit, WAVE files
// that lie, thousands of files, long and non-ASCII names.
#include <filesystem>
#include <set>

#include "core/errors.h"
#include "game/custom_target.h"
#include "graphics/shapes.h"
#include "menus/layouts/custom_targets_layout.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"
#include "tests/menus/menu_session.h"
#include "tests/menus/target_files.h"
#include "tests/support/held_memory.h"
#include "widgets/shared_button_layout.h"
#include "widgets/widgets.h"
#include "game/ranges/indoor.h"

#ifdef RANZER_GAME_DIR

namespace {

namespace fs = std::filesystem;
using namespace target_files;

class CustomTargets : public MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        releaseCustomTarget();
        customTarget.motion = StillTarget;
        fs::remove_all(folder());
        fs::create_directories(folder());
    }
    void TearDown() override {
        MenuSession::TearDown();
        releaseCustomTarget();
        fs::remove_all(folder());
    }
    static fs::path folder() { return fs::path(programFolder()) / "Targets"; }
    static void put(const std::string& name, const Bytes& bytes) { writeFileBytes(folder() / name, bytes); }
    static void putGif(const std::string& name, const IndexedPicture& p) { put(name, authoring::encodeGif(p)); }
    static void putBmp(const std::string& name, const IndexedPicture& p) { put(name, authoring::encodeBmp8(p)); }

    // The screen over the Indoor firing line, as its button opens it.
    static void open() {
        currentPlayer.LastRange = Indoor;
        if (!topScreen()) {
            openGameplay();
            popScreen();  // the range menu
        }
        openCustomTargets();
        frame();
    }
    static Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static void clickCell(int cell) {
        Point p = centre(thumbnailCell[cell]);
        click(p.x, p.y);
    }
    static void clickShared(int picture) {
        for (const SharedButtonLayout& b : sharedButtons)
            if (b.normal == picture) {
                Point p = centre(b.bounds);
                click(p.x, p.y);
                return;
            }
    }
    static void use() { clickShared(usePicture); }
    static void nextPage() {
        key("Down");
        frames(3);  // a button pressed by its key comes up in the next frame
    }

    static const uint8_t* shownPixel(int x, int y) {
        return headless::shownFrameRgb() + (size_t(y) * headless::shownFrameWidth() + size_t(x)) * 3;
    }
    // Cells whose middle shows a red thumbnail, the pointer out of the way.
    static int redCells() {
        moveTo(0, 0);
        frame();
        int n = 0;
        for (int c = 0; c < thumbnailCells; ++c) {
            Point p = centre(thumbnailCell[c]);
            const uint8_t* rgb = shownPixel(p.x, p.y);
            n += rgb[0] > 200 && rgb[1] < 60 && rgb[2] < 60;
        }
        return n;
    }
    static bool frameRoundCell(int cell) {
        moveTo(0, 0);
        frame();
        const Rect& r = thumbnailCell[cell];
        const uint8_t* rgb = shownPixel(r.left - 1, (r.top + r.bottom) / 2);
        return rgb[0] > 200 && rgb[1] > 200 && rgb[2] < 60;
    }
    static ShapeSize faceSize() {
        ShapeSize size{};
        if (customTarget.face) getShapeSize(customTarget.face, &size);
        return size;
    }
};

TEST_F(CustomTargets, OnlyFilesNamedGifOrBmpInAnyCaseThatAreNotEmptyAreListed) {
    putGif("Bear.gif", solidPicture(20, 20, 1));
    put("Bear.txt", Bytes{'h', 'i'});
    put("Fox.bmp", Bytes{});
    putGif("Owl.GIF", solidPicture(20, 20, 1));
    putBmp("Elk.Bmp", solidPicture(20, 20, 1));
    putGif("NoDot", solidPicture(20, 20, 1));
    fs::create_directories(folder() / "Deer.gif");
    open();
    EXPECT_EQ(redCells(), 3);
}

TEST_F(CustomTargets, AMissingOrEmptyFolderShowsNothingAndUseOnlyCloses) {
    fs::remove_all(folder());
    open();
    EXPECT_EQ(redCells(), 0);
    use();
    EXPECT_TRUE(onTop(Shown::FiringLine)) << topName();
    EXPECT_EQ(customTarget.face, nullptr);
    EXPECT_EQ(MenuOpen, 0u);
}

TEST_F(CustomTargets, TheFacesMaskIsFoundByItsNameThenTheOtherExtension) {
    const uint32_t side = 30;
    const IndexedPicture face = ringFace(side);
    const IndexedPicture sameName = halvesMask(side, 3, 7), otherExtension = halvesMask(side, 1, 2);
    struct Case {
        const char* picture;
        std::vector<std::pair<std::string, Bytes>> masks;
        const IndexedPicture* expected;  // null: no mask
    } cases[] = {
        {"Bear.gif", {{"Masks/Bear.gif", authoring::encodeGif(sameName)}}, &sameName},
        {"Bear.gif", {{"Masks/Bear.BMP", authoring::encodeBmp8(otherExtension)}}, &otherExtension},
        {"Bear.gif",
         {{"Masks/Bear.gif", authoring::encodeGif(sameName)}, {"Masks/Bear.BMP", authoring::encodeBmp8(otherExtension)}},
         &sameName},
        // A mask in the other format under the picture's own name decodes all the same.
        {"Fox.bmp", {{"Masks/Fox.bmp", authoring::encodeGif(sameName)}}, &sameName},
        {"Fox.bmp", {{"Masks/Fox.GIF", authoring::encodeGif(otherExtension)}}, &otherExtension},
        {"Fox.bmp", {{"Masks/Fox.jpg", authoring::encodeGif(sameName)}}, nullptr},
        {"Bear.gif", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " with " + (c.masks.empty() ? "no mask" : c.masks[0].first));
        fs::remove_all(folder());
        if (std::string(c.picture).ends_with("gif")) putGif(c.picture, face);
        else putBmp(c.picture, face);
        for (const auto& [name, bytes] : c.masks) put(name, bytes);
        open();
        use();
        ShapeSize size = faceSize();
        EXPECT_EQ(size.width, side);
        EXPECT_EQ(size.height, side);
        if (!c.expected) {
            EXPECT_EQ(customTarget.mask, nullptr);
            continue;
        }
        ASSERT_NE(customTarget.mask, nullptr);
        ASSERT_EQ(handleSize(customTarget.mask), side * side);
        EXPECT_EQ(Bytes(deref(customTarget.mask), deref(customTarget.mask) + side * side), c.expected->pixels);
    }
}

TEST_F(CustomTargets, AMaskOfAnotherSizeOrDepthOrUnreadableIsIgnored) {
    const uint32_t side = 30;
    putGif("Bear.gif", ringFace(side));
    int k = 0;
    for (const Bytes& mask : badMasks(side)) {
        SCOPED_TRACE("bad mask " + std::to_string(k++));
        put("Masks/Bear.gif", mask);
        open();
        use();
        EXPECT_EQ(faceSize().width, side);
        EXPECT_EQ(customTarget.mask, nullptr);
    }
}

TEST_F(CustomTargets, TheThreeSoundsBesideThePictureLoadWhenTheyCanPlay) {
    putGif("Bear.gif", ringFace(24));
    put("Bear1.wav", levelWave(200, 2000));
    put("Bear3.wav", levelWave(200, 3000));
    open();
    use();
    EXPECT_NE(customTarget.sounds[StartSound], 0u);
    EXPECT_EQ(customTarget.sounds[HitSound], 0u) << "there is no Bear2.wav";
    EXPECT_NE(customTarget.sounds[MissSound], 0u);
    EXPECT_TRUE(playCustomTargetSound(MissSound));
    EXPECT_TRUE(isSoundPlaying(customTarget.sounds[MissSound]));
    EXPECT_FALSE(playCustomTargetSound(HitSound));
    // Every WAVE that lies is left out; the start sound beside them still loads.
    int k = 0;
    for (const Bytes& wave : lyingWaves()) {
        SCOPED_TRACE("lying wave " + std::to_string(k++));
        put("Bear2.wav", wave);
        open();
        use();
        EXPECT_NE(customTarget.sounds[StartSound], 0u);
        // One that says too much data plays what it has.
        if (customTarget.sounds[HitSound]) {
            EXPECT_TRUE(playCustomTargetSound(HitSound));
        }
        frames(2);
    }
    // Opening the screen lets go of the target: face, mask, sounds, even one still playing.
    uint32_t start = customTarget.sounds[StartSound];
    EXPECT_TRUE(playCustomTargetSound(StartSound));
    open();
    EXPECT_EQ(customTarget.face, nullptr);
    for (uint32_t s : customTarget.sounds) EXPECT_EQ(s, 0u);
    EXPECT_FALSE(isSoundPlaying(start)) << "a sound of the bank stops before the bank goes";
    EXPECT_EQ(customSoundBank.groupCount, 0u) << "the bank is empty again";
    frames(2);
}

TEST_F(CustomTargets, CancellingLeavesTheStandardFace) {
    putGif("Bear.gif", ringFace(24));
    open();
    use();
    ASSERT_NE(customTarget.face, nullptr);
    open();
    key("Escape");
    EXPECT_FALSE(frame()) << "Escape must not end the program";
    frame();
    EXPECT_TRUE(onTop(Shown::FiringLine)) << topName();
    EXPECT_EQ(customTarget.face, nullptr);
}

TEST_F(CustomTargets, PagesOfEightAndARememberedSelection) {
    for (int k = 0; k < 9; ++k) putGif("Pic" + std::to_string(k) + ".gif", solidPicture(16, 16, 1));
    open();
    EXPECT_EQ(redCells(), 8);
    EXPECT_TRUE(frameRoundCell(0)) << "the first picture is chosen at first";
    key("Up");
    EXPECT_EQ(redCells(), 8) << "Up on the first page does nothing";
    nextPage();
    EXPECT_EQ(redCells(), 1);
    EXPECT_FALSE(frameRoundCell(0)) << "the selection is on the other page";
    nextPage();
    EXPECT_EQ(redCells(), 1) << "Down on the last page does nothing";
    clickCell(1);  // an empty cell chooses nothing
    EXPECT_FALSE(frameRoundCell(1));
    clickCell(0);
    EXPECT_TRUE(frameRoundCell(0));
    key("Q");
    frames(2);
    EXPECT_TRUE(onTop(Shown::FiringLine)) << topName();
    // Opened again, the screen shows the page of the picture chosen last.
    open();
    EXPECT_EQ(redCells(), 1);
    EXPECT_TRUE(frameRoundCell(0));
    // With fewer pictures than before, the last one is chosen.
    fs::remove(folder() / "Pic8.gif");
    key("Q");
    frames(2);
    open();
    EXPECT_EQ(redCells(), 8);
    EXPECT_TRUE(frameRoundCell(7));
}

TEST_F(CustomTargets, TheMotionKeysSetHowTheFaceMovesAndItIsKept) {
    open();
    for (auto [name, motion] : {std::pair{"M", MovingTarget}, {"E", PausingTarget}, {"S", StillTarget}, {"E", PausingTarget}}) {
        key(name);
        frames(3);  // a button pressed by its key comes up in the next frame
        EXPECT_EQ(customTarget.motion, motion) << name;
    }
    key("Q");
    frames(2);
    open();
    EXPECT_EQ(customTarget.motion, PausingTarget);
}

TEST_F(CustomTargets, TheChooseTargetButtonOpensTheScreenAndClearsTheHoles) {
    putGif("Bear.gif", ringFace(24));
    currentPlayer.LastRange = Indoor;
    openGameplay();
    key("Enter");
    frames(2);
    ASSERT_TRUE(onTop(Shown::FiringLine)) << topName();
    ASSERT_NE(InGameButtons, nullptr);
    Button* choose = reinterpret_cast<Button*>(InGameButtons->items[InGameButtons->count - 1]);
    HoleCount = 7;
    Point p = centre(choose->head.bounds);
    click(p.x, p.y);
    EXPECT_EQ(HoleCount, 0u);
    EXPECT_EQ(MenuOpen, 1u) << "the custom-target screen is open";
    use();
    EXPECT_EQ(MenuOpen, 0u);
    EXPECT_NE(customTarget.face, nullptr);
}

// ---- The player's folder at its worst ----

// A picture that cannot be read gives an empty face, tried once and not at every frame.
TEST_F(CustomTargets, AnUnreadablePictureIsAnEmptyFaceReadOnce) {
    put("Broken.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
    open();
    use();
    ASSERT_NE(customTarget.face, nullptr);
    EXPECT_EQ(faceSize().width, 0u);
    // The decoder's refusal is the last error told; it is not told again.
    errorBuffer[0] = 0;
    frames(30);
    EXPECT_EQ(std::string(errorBuffer).find("GIF"), std::string::npos)
        << "the firing line read the picture again: " << errorBuffer;
}

TEST_F(CustomTargets, DamagedLyingAndEnormousFilesNeitherCrashNorLeak) {
    std::vector<NamedFile> files = badPictures();
    // Files too long to be read at all, holding nothing (sparse).
    for (const char* name : {"Enormous.gif", "Enormous.bmp"}) {
        put(name, Bytes{'G', 'I', 'F', '8', '9', 'a'});
        fs::resize_file(folder() / name, uint64_t{64} << 20);
    }
    for (const NamedFile& f : files) put(f.name, f.bytes);
    put("Masks/Huge.gif", files[4].bytes);
    // Among them one that is whole, with its mask and sounds, so that everything a choice
    // loads is let go again too.
    putGif("Whole.gif", ringFace(40));
    putGif("Masks/Whole.gif", halvesMask(40, 2, 9));
    for (const char* sound : {"Whole1.wav", "Whole2.wav", "Whole3.wav"}) put(sound, levelWave(300, 1500));
    put("Noise1.wav", lyingWaves()[0]);
    put("Noise2.wav", lyingWaves()[1]);
    put("Noise3.wav", Bytes{'R', 'I', 'F', 'F'});
    put("HalfGif2.wav", levelWave(100, 1000));
    fs::resize_file(folder() / "HalfGif2.wav", uint64_t{40} << 20);
    const size_t count = files.size() + 3;

    // Every picture in turn: its page shown, chosen, shot at in a round, and let go.
    auto everyPicture = [&] {
        for (size_t k = 0; k < count; ++k) {
            open();
            for (size_t page = 0; page < k / thumbnailCells; ++page) nextPage();
            clickCell(static_cast<int>(k % thumbnailCells));
            use();
            ASSERT_EQ(MenuOpen, 0u) << "picture " << k;
            startRound();
            frames(150);
            for (int shot = 0; shot < 3; ++shot) {
                AimX = TargetX;
                AimY = TargetY;
                press(LeftButton);
                frames(2);
                release(LeftButton);
                frames(20);
            }
            quitRound();
            popScreen();  // the range menu
            frames(2);
        }
        open();
        key("Q");
        frames(2);
    };
    everyPicture();  // the first time round loads what stays loaded: fonts, pictures, sounds
    HeldMemory before = heldMemory();
    everyPicture();
    HeldMemory after = heldMemory();
    EXPECT_EQ(after.blocks, before.blocks) << "blocks left behind by the bad files";
    EXPECT_TRUE(onTop(Shown::FiringLine)) << topName();
}

TEST_F(CustomTargets, ThousandsOfFilesOpenAtOnceAndOnlyTheShownPageIsRead) {
    const int files = 2403;
    const Bytes picture = authoring::encodeGif(solidPicture(256, 256, 1));
    for (int k = 0; k < files; ++k) put("Target" + std::to_string(k) + ".gif", picture);
    HeldMemory before = heldMemory();
    open();
    EXPECT_EQ(redCells(), 8);
    HeldMemory shown = heldMemory();
    // Each thumbnail is 128 KB in 16 bits: every one read would be 300 MB.
    EXPECT_LT(shown.bytes - before.bytes, size_t{16} << 20) << "more than the shown page was read";
    for (int page = 0; page < files / thumbnailCells; ++page) nextPage();
    EXPECT_EQ(redCells(), 3) << "the last page";
    clickCell(2);
    use();
    EXPECT_EQ(faceSize().width, 256u);
}

TEST_F(CustomTargets, LongAndNonAsciiNamesAreListedAndUsed) {
    std::vector<std::string> names = {"Zielscheibe-\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F.gif", "\xE7\x9B\xAE\xE6\xA0\x87.bmp",
                                      std::string(240, 'x') + ".gif", "with spaces and (brackets).GIF"};
    for (const std::string& n : names) {
        if (n.ends_with("bmp")) putBmp(n, solidPicture(20, 20, 1));
        else putGif(n, solidPicture(20, 20, 1));
    }
    put(std::string(250, 'y') + ".gif", authoring::encodeGif(solidPicture(20, 20, 1)));  // as long as a name gets
    open();
    EXPECT_GE(redCells(), 4);
    for (int cell = 0; cell < 5; ++cell) {
        open();
        clickCell(cell);
        use();
        EXPECT_NE(customTarget.face, nullptr) << "cell " << cell;
    }
}

}  // namespace

#endif
