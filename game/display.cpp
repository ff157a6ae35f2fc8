/*
 * Draws the layer over the scene: rounds, score and one counter while a round runs, otherwise the
 * result panel with previous and best scores. drawDisplay chooses by RoundActive at each call, and
 * both halves read the shared game state afresh. A label or setTextPen places the text pen, and
 * the numbers drawn next continue from there, so the order of text calls matters.
 */
#include "game/display.h"

#include "game/gameplay.h"
#include "game/gameplay_pictures.h"
#include "game/layouts/display_layout.h"
#include "game/layouts/indoor_range.h"
#include "game/ranges/indoor.h"
#include "game/ranges/skeet.h"
#include "graphics/fonts.h"
#include "graphics/shapes.h"
#include "menus/players.h"
#include "widgets/widgets.h"

namespace {

constexpr uint32_t HudFont = 6, PanelFont = 8;

// Seconds are shown rounded down and then increased by 1, so a count never shows 0.
uint32_t shownSeconds(uint32_t ticks) { return ticks / 60 + 1; }

void drawLabelled(Font* font, Point at, const char* label, int32_t value) {
    drawTextAt(font, at.x, at.y, label);
    drawNumber(font, value);
}

void drawPanelPicture(int n) {
    // A picture that is not available is skipped, and the figures belonging to it are still drawn.
    if (Shape* s = panelPicture(static_cast<uint32_t>(n))) drawShape(s, 0, 0);
}

// The counter line: the first that applies.
void drawCounter(Font* font) {
    uint32_t game = currentPlayer.LastGame;
    // The order of these tests is the priority: the get-ready countdown hides the time left, and
    // the time left hides a count of rounds.
    if (GetReadyTicks) {
        drawTextAt(font, getReadyAt.x, getReadyAt.y, "Get ready ");
        drawUnsigned(font, shownSeconds(GetReadyTicks));
    } else if (TimeLeftTicks) {
        drawTextAt(font, counterAt.x, counterAt.y, "Seconds: ");
        // 119 ticks left show as 2 and the last 59 as 1.
        drawUnsigned(font, shownSeconds(TimeLeftTicks));
    } else if (CurrentRange == Indoor && game == 1) {
        drawTextAt(font, counterAt.x, counterAt.y, "Time: ");
        drawUnsigned(font, shownSeconds(ElapsedTicks));
    } else if (CurrentRange == Skeet) {
        drawTextAt(font, counterAt.x, counterAt.y, "Pigeons: ");
        drawUnsigned(font, PigeonsLaunched);
    } else if (ShotsLeft) {
        // With ShotsLeft at 0 no line is drawn; fire leaves a zero count alone too.
        drawTextAt(font, counterAt.x, counterAt.y, "Rounds: ");
        drawUnsigned(font, ShotsLeft);
    }
}

void drawActiveDisplay() {
    Font* font = gameFont(HudFont);
    // currentWeapon is null until a gameplay screen has taken a weapon, so no round may be drawn
    // before that.
    if (Shape* icon = gameplayPicture(CartridgeIconPictures, static_cast<uint32_t>(currentWeapon()->CartridgeIcon)))
        drawShape(icon, cartridgeIconAt.x, cartridgeIconAt.y);
    setTextPen(font, roundsLoadedAt.x, roundsLoadedAt.y);
    drawUnsigned(font, RoundsLoaded);
    drawLabelled(font, scoreAt, "Score: ", currentPlayer.LastScore);
    if (AutoFireMessageTicks)
        drawTextAt(font, autoFireMessageAt.x, autoFireMessageAt.y, AutoFire ? "Auto Fire On" : "Auto Fire Off");
    if (CurrentRange == Skeet && AwaitingLaunch)
        drawTextCentred(gameFont(PanelFont), launchPromptAt.x, launchPromptAt.y, "Hit reload to launch the clay pigeons");
    drawCounter(font);
}

// The time box shows the last round's time on Distance game 0 and a fixed figure for the
// other timed games; it keys on LastGame, so the Simulator shows it for scene index 3.
bool showsRoundTime() {
    uint32_t game = currentPlayer.LastGame;
    if (CurrentRange == Skeet) return false;
    return game == 3 || (CurrentRange == Indoor && (game == 1 || game == 2)) ||
           (CurrentRange == Distance && (game == 0 || game == 2));
}

void drawRoundTime(Font* font) {
    setTextPen(font, roundTimeAt.x, roundTimeAt.y);
    uint32_t game = currentPlayer.LastGame;
    if (CurrentRange == Distance && game == 0) {
        // 3900 elapsed ticks give 66 seconds, drawn as 1:06; the zero is added by hand for seconds
        // below 10.
        uint32_t s = shownSeconds(ElapsedTicks);
        drawUnsigned(font, s / 60);
        drawChar(font, ':');
        if (s % 60 < 10) drawChar(font, '0');
        drawUnsigned(font, s % 60);
    } else {
        // Of the games showsRoundTime lets through, only Indoor game 1 gets the second text.
        drawText(font, game == 2 || game == 3 ? "00:60" : "00:00");
    }
}

void drawResultPanel() {
    Font* font = gameFont(PanelFont);
    // Later pictures cover earlier ones, so the panel comes first, then each box, then the figure
    // inside it.
    drawPanelPicture(ResultPanel);
    drawPanelPicture(PreviousScoreBox);
    uint32_t slot = previousScoreSlot();
    setTextPen(font, previousScoreAt.x, previousScoreAt.y);
    // The slot is checked before it indexes PreviousScore; a slot outside the array shows 0.
    drawNumber(font, slot < PreviousScoreCount ? currentPlayer.PreviousScore[slot] : 0);
    if (showsRoundTime()) {
        drawPanelPicture(TimeBox);
        drawRoundTime(font);
    }
    drawPanelPicture(BestScoreBox);
    setTextPen(font, bestScoreAt.x, bestScoreAt.y);
    drawNumber(font, bestScore(CurrentRange, currentGame()));
    // An open menu leaves out the lower panel, the target distance and the buttons, while the
    // scores above stay.
    if (!MenuOpen) {
        drawPanelPicture(LowerPanel);
        if (CurrentRange == Indoor && currentPlayer.LastGame <= 1) {
            drawPanelPicture(DistanceBox);
            setTextPen(font, targetDistanceAt.x, targetDistanceAt.y);
            // DistanceCode carries FeetOffset on top of the distance in feet, so it is taken off
            // for display.
            drawUnsigned(font, DistanceCode - FeetOffset);
            drawText(font, " feet");
        }
        if (InGameButtons) drawAll(InGameButtons);
    }
    // Drawn last to lie over the panel, and also while a menu is open.
    if (NewHighScore)
        if (Shape* banner = gameplayPicture(BannerPictures, PanelSet)) drawShape(banner, 0, 0);
}

}  // namespace

void drawDisplay() {
    if (RoundActive) drawActiveDisplay();
    else drawResultPanel();
}
