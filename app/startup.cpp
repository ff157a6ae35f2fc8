#include "app/startup.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/screen_stack.h"
#include "core/ticks.h"
#include "files/decompression.h"
#include "files/prefixes.h"
#include "files/resource_file.h"
#include "game/custom_target.h"
#include "game/gameplay.h"
#include "graphics/display.h"
#include "graphics/fills.h"
#include "graphics/fonts.h"
#include "graphics/shared_shapes.h"
#include "graphics/startup_display.h"
#include "input/cursor.h"
#include "input/keyboard_mouse.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "menus/screens.h"
#include "sound/music.h"
#include "sound/song_numbers.h"
#include "sound/sound_effects.h"

void startUp(bool startFullScreen) {
    // 1. Memory manager.
    handleRecordCount = 2000;
    minimumOsChunk = 65536;
    startMemoryManager();

    // 2. Standard prefixes.
    initStandardPrefixes();

    // 3. Resource file "9:Target.Rez".
    openGameResources();

    // 4. Decompression method 1 of the resource file.
    registerGameDecompressor();

    // 5. The tick count (starts the tick thread).
    getTicks();

    // 6. From here on reported errors are quiet.
    setErrorsFatal(0);

    // 7. Sound effects output, then music output.
    startSoundEffects();
    startMusicOutput();

    // 8. Music prefixes 20 and 21, and the disc.
    initMusicPrefixes();

    // 9. Input state.
    initInput();

    // 10. Screen stack.
    resetScreenStack();

    // 11. Configuration file, with the players' and high scores' sections.
    keepPlayersInConfiguration();
    loadConfiguration();

    // 12. Errors quiet again (the configuration may have switched them).
    setErrorsFatal(0);

    // 13. Display mode: 16-bit unless low resolution is asked for, else 8-bit, else give up.
    openStartupDisplay(LowResolutionMode != 0, startFullScreen);

    // 14. Software cursor for 640 x 480.
    initCursor(640, 480);

    // 15. Random numbers.
    seedRandom(&gameRandom);

    // 16. Colour-fill routine of the pixel depth.
    installFillRoutine(pixelDepth);

    // 17. Game palette, resource 1.
    loadScreenPalette(&gameResources, 1);

    // 18. First start-up picture, resource 2.
    showStartupPicture(2);

    // 19. Fonts 6 to 9.
    loadGameFonts();

    // 20. Shared shapes: cursor 4, then the buttons 10 to 27.
    bindSharedShapes();

    // 21. Start-up hooks of the screen modules.
    startMenuScreens();
    bindGameplayPictures();
    resetScreenStack();

    // 22. Title music, looping.
    loopNextSound = 1;
    selectSong(TitleSong);

    // 23. Wait for input, at most 180 ticks.
    waitForInput(180);

    // 24. Second start-up picture, resource 3.
    showStartupPicture(3);

    // 25. Wait for input again.
    waitForInput(180);

    // 26. The software cursor shows shape 4.
    setCursorShape(sharedShape(4));
    showCursor();

    // 27. The title backdrop with the title menu over it.
    openTitleBackground();
    openTitleMenu();
}

void shutDown() {
    clearCursorShape();
    popAllScreens();
    releaseCustomTarget();
    stopMenuScreens();
    releaseGameplayPictures();
    releaseGameFonts();
    releaseSharedShapes();
}
