// The Indoor range: paper at a chosen distance for accuracy (game 0) and for time (game
// 1), steel plates against the clock (game 2).
#include "game/ranges/indoor.h"

#include "core/frame_state.h"
#include "core/screen_stack.h"
#include "core/ticks.h"
#include "files/resource_file.h"
#include "game/custom_target.h"
#include "game/fixed_point.h"
#include "game/gameplay_pictures.h"
#include "game/layouts/indoor_range.h"
#include "game/ranges/range_rules.h"
#include "game/scenery.h"
#include "graphics/shapes.h"
#include "menus/configuration.h"
#include "menus/players.h"
#include "sound/sound_effects.h"
#include "sound/sound_numbers.h"

int32_t TargetX = 0, TargetY = 0;
uint32_t DistanceCode = StartingDistance;
uint32_t TargetFace = PaperFace;
Rect TargetRect{};
uint32_t NewTargetRequest = 0;
// The first choice also compares against this starting value, so the first plate of a session
// never comes up at entry 0.
uint32_t LastSteelEntry = 0;
BulletHole Holes[MaxBulletHoles];
uint32_t HoleCount = 0;
int32_t MoveSpeed = 0;
uint32_t MovePaused = 0, MoveTimer = 0;

namespace {

enum IndoorGame : uint32_t { PaperTargets = 0, UnderPressure = 1, SpeedShooting = 2 };

constexpr uint32_t ShotsPerPaperRound = 20;
constexpr uint32_t SpeedShootingTicks = 3600;
constexpr uint32_t MissPenaltyTicks = 300;
constexpr uint32_t RingDelay = 3;
constexpr int32_t MoveSpeedFix = 13107;  // 0.2 units per tick
constexpr uint32_t PaperMask = 1705, SteelMask = 1707;
// Bytes skipped at the front of a mask resource; a custom target's mask has no such header and is
// indexed from its first byte.
constexpr uint32_t MaskHeader = 8;
constexpr uint32_t NoPoints = 255;  // a zone that counts as a hit worth nothing
// Shotguns lose the paper beyond 130 feet with the drop-off on; pistols would beyond 255,
// farther than the face ever hangs.
constexpr uint32_t ShotgunReach = 145, PistolReach = 270;
// Under Pressure: a bonus of 18 points for every second under 40 a scoring round took.
constexpr uint32_t BonusSeconds = 40, BonusPerSecond = 18;

uint32_t game() { return currentPlayer.LastGame; }
bool paperGame() { return game() == PaperTargets || game() == UnderPressure; }
// The result runs from 0 to n inclusive, so a choice among count items passes count - 1.
uint32_t draw(uint32_t n) { return random(&gameRandom, n); }

// DistanceCode is left alone, so the distance the shooter has set carries over into the next
// round.
void hangPaper() {
    NewTargetRequest = 0;
    TargetFace = PaperFace;
    TargetX = toFix(PaperCentreX);
    TargetY = toFix(PaperCentreY);
}

// The face shown: the player's own picture in the paper games when one is chosen.
Shape* currentFace() {
    if (paperGame() && customTarget.face) return customTarget.face;
    return gameplayPicture(IndoorFacePictures, TargetFace);
}

bool customFace() { return paperGame() && customTarget.face; }

// A size in face units at the distance code: s = 16 / d, truncated to whole units.
int32_t atDistance(uint32_t size) {
    // Widening to 64 bits keeps the shift from overflowing. A size of 200 gives 160 at code 20 and
    // 22 at code 145; at code 16 it would keep its full size.
    return static_cast<int32_t>((((static_cast<int64_t>(size) << 16) / DistanceCode) * 16) >> 16);
}

// The zone under face pixel (u, v): the mask's byte, a custom face's opaque pixels, or
// none when the mask is missing or too small for the face.
uint32_t zoneAt(Shape* face, uint32_t u, uint32_t v, uint32_t width) {
    uint32_t offset = v * width + u;
    if (customFace()) {
        // Without a mask every opaque pixel is zone 1, so a custom picture still scores, but
        // equally all over.
        if (!customTarget.mask) return getShapePixel(face, u, v) != 0;
        const uint8_t* mask = deref(customTarget.mask);
        return mask && offset < handleSize(customTarget.mask) ? mask[offset] : 0;
    }
    uint32_t number = TargetFace == SteelFace ? SteelMask : PaperMask;
    Handle h = getResource(&gameResources, number);
    uint32_t zone = 0;
    // The zone is copied out before the release below, and an offset past the end of the mask
    // counts as a miss.
    if (h && MaskHeader + offset < handleSize(h)) zone = deref(h)[MaskHeader + offset];
    if (h) releaseResource(&gameResources, number);
    // Steel has no rings: whatever nonzero byte the mask holds becomes 1, so a plate hit is worth
    // one point and never counts as NoPoints.
    if (TargetFace == SteelFace && zone != 0) zone = 1;
    return zone;
}

// True when the shot cannot reach the target. The codes are 15 above the feet shown, so 145 stands
// for 130 feet; other weapon classes have no limit here.
bool beyondReach() {
    if (!DropoffMode) return false;
    FirearmClass c = currentWeapon()->WeaponClass;
    return (c == Shotgun && DistanceCode >= ShotgunReach) || (c == Pistol && DistanceCode >= PistolReach);
}

// ---- The range's entry ----

void openIndoor() {
    DistanceCode = StartingDistance;
    HoleCount = 0;
    hangPaper();
}

// Runs after startRound has filled the magazine. The steel game only asks for a plate, which
// followIndoorAim places in the first running frame; the paper games rehang the face and allow 20
// shots.
void startIndoor() {
    HoleCount = 0;
    if (game() == SpeedShooting) {
        NewTargetRequest = 1;
        TargetFace = SteelFace;
    }
    if (game() == PaperTargets) playCustomTargetSound(StartSound);
    if (paperGame()) {
        hangPaper();
        ShotsLeft = ShotsPerPaperRound;
    }
}

uint32_t indoorTimeLimit(uint32_t g) { return g == SpeedShooting ? SpeedShootingTicks : 0; }

// Called while LastScore can still change, before endRound records it. Elapsed time is cut to
// whole seconds: 1859 ticks count as 30, which adds (40 - 30) * 18 = 180 points. A round without
// points earns no bonus.
void endIndoor() {
    int32_t& score = currentPlayer.LastScore;
    if (game() == UnderPressure && score != 0 && ElapsedTicks < BonusSeconds * 60)
        score += static_cast<int32_t>((BonusSeconds - ElapsedTicks / 60) * BonusPerSecond);
    // A moving face may have stopped anywhere on its track, so it goes back to the centre between
    // rounds.
    if (paperGame()) {
        TargetX = toFix(PaperCentreX);
        TargetY = toFix(PaperCentreY);
    }
}

void followIndoorAim() {
    if (NewTargetRequest) placeSteelTarget();
    moveIndoorTarget(frameTicks);
}

// Always false, because no single shot ends a round on this range; that is left to the shot limit
// and the clock.
bool shootIndoor(FixPoint p) {
    if (hitIndoorTarget(p)) {
        if (game() == PaperTargets) playCustomTargetSound(HitSound);
        // When memory is low only the first hit sound is used, so the others need not be loaded.
        if (game() == SpeedShooting)
            scheduleSound(targetHitSounds.first + (lowMemory ? 0 : draw(targetHitSounds.count - 1)), RingDelay);
        return false;
    }
    // A miss costs 300 ticks, five seconds: 500 left becomes 200. With 300 or fewer left the clock
    // drops to 1, since the unsigned subtraction would wrap to a huge time.
    if (game() == SpeedShooting)
        TimeLeftTicks = TimeLeftTicks > MissPenaltyTicks ? TimeLeftTicks - MissPenaltyTicks : 1;
    // A miss sound of the player's own target, when it plays, takes the place of the scenery
    // impact.
    if (game() == PaperTargets && playCustomTargetSound(MissSound)) return false;
    impact(p);
    return false;
}

void drawIndoor(uint32_t zoom) {
    // After a hit the old plate stays hidden until placeSteelTarget has chosen the next place.
    if (!NewTargetRequest) drawIndoorTarget(zoom);
}

}  // namespace

const RangeRules indoorRules{
    .panelSet = PanelSetB,
    .open = openIndoor,
    .start = startIndoor,
    .timeLimit = indoorTimeLimit,
    .end = endIndoor,
    .followAim = followIndoorAim,
    .shoot = shootIndoor,
    .draw = drawIndoor,
};

// ---- The target ----

void placeSteelTarget() {
    uint32_t entry;
    // Drawn again until it differs from the last place, so a plate never reappears where it was
    // just hit. This needs at least two places in the table, or the loop would not end.
    do entry = draw(SteelPlaceCount - 1);
    while (entry == LastSteelEntry);
    LastSteelEntry = entry;
    const SteelPlace& place = steelPlaces[entry];
    DistanceCode = place.distanceCode;
    TargetX = toFix(place.x);
    TargetY = toFix(place.y);
    NewTargetRequest = 0;
}

// A moving face sets off to the right. The zero timer makes a pausing face begin with a pause at
// the next advanceTargetPause.
void startTargetMotion() {
    MoveTimer = 0;
    MovePaused = 0;
    MoveSpeed = customTarget.motion != StillTarget ? MoveSpeedFix : 0;
}

// Switches between moving for 5 to 65 ticks and standing for 10 to 20. Ticks left over when the
// timer runs out are dropped, not taken from the next spell.
void advanceTargetPause(uint32_t ticks) {
    if (customTarget.motion != PausingTarget) return;
    if (ticks < MoveTimer) {
        MoveTimer -= ticks;
    } else if (MovePaused) {
        MovePaused = 0;
        MoveTimer = 5 + draw(60);
    } else {
        MovePaused = 1;
        MoveTimer = 10 + draw(10);
    }
}

// Moves about one unit every five ticks, and only in the paper games; steel plates stand still
// whatever custom target is chosen.
void moveIndoorTarget(uint32_t ticks) {
    if (!paperGame() || customTarget.motion == StillTarget) return;
    if (customTarget.motion == PausingTarget && MovePaused) return;
    int32_t x = TargetX + MoveSpeed * static_cast<int32_t>(ticks);
    if (x < toFix(PaperLeftLimit)) {
        x = toFix(PaperLeftLimit);
        MoveSpeed = -MoveSpeed;
    } else if (x >= toFix(PaperRightLimit)) {
        // MoveSpeed is still positive here, so the face is put one tick's travel inside the limit.
        // Exactly on the limit, a call with 0 ticks would pass the >= test and turn it round
        // again.
        x = toFix(PaperRightLimit) - MoveSpeed;
        MoveSpeed = -MoveSpeed;
    }
    TargetX = x;
}

// Also sets TargetRect, which hitIndoorTarget tests, so shots are judged against the face as it
// was last drawn.
void drawIndoorTarget(uint32_t zoom) {
    Shape* face = currentFace();
    ShapeSize size{};
    getShapeSize(face, &size);
    // The steel picture is shown at twice its own size; hitIndoorTarget needs no such factor
    // because it works from TargetRect.
    uint32_t scale = !customFace() && TargetFace == SteelFace ? 2 : 1;
    int32_t w = atDistance(size.width * scale), h = atDistance(size.height * scale);
    int32_t left = (TargetX >> 16) - w / 2, top = (TargetY >> 16) - h / 2;
    TargetRect = Rect{left, top, left + w, top + h};
    int32_t z = static_cast<int32_t>(zoom);
    Rect screen = worldToScreen(TargetRect, zoom);
    drawShapeScaled(face, &screen);
    for (uint32_t k = 0; k < HoleCount; ++k) {
        const BulletHole& hole = Holes[k];
        Shape* picture = gameplayPicture(HitEffectPictures, hole.picture);
        ShapeSize holeSize{};
        getShapeSize(picture, &holeSize);
        // The width serves for both sides, so hole pictures are drawn square.
        int32_t side = static_cast<int32_t>(holeSize.width * 16 / DistanceCode) * z;
        // Offsets are kept in face units and scaled at each draw, so the holes stay in place on
        // the face when it moves or its distance changes.
        int32_t x = static_cast<int32_t>((TargetX + static_cast<int64_t>(hole.dx) * 16 / DistanceCode) >> 16);
        int32_t y = static_cast<int32_t>((TargetY + static_cast<int64_t>(hole.dy) * 16 / DistanceCode) >> 16);
        int32_t sx = x * z + ViewX - side / 2, sy = y * z + ViewY - side / 2;
        Rect r{sx, sy, sx + side, sy + side};
        drawShapeScaled(picture, &r);
    }
}

uint32_t hitIndoorTarget(FixPoint p) {
    const Rect& r = TargetRect;
    // Left and top edges belong to the face, right and bottom do not. An empty rectangle fails
    // here for every point, which keeps the divisions by spanX and spanY below from dividing by
    // zero.
    if (p.x < toFix(r.left) || p.x >= toFix(r.right) || p.y < toFix(r.top) || p.y >= toFix(r.bottom)) return 0;
    if (beyondReach()) return 0;
    Shape* face = currentFace();
    ShapeSize size{};
    getShapeSize(face, &size);
    int64_t spanX = r.right - r.left, spanY = r.bottom - r.top;
    // Maps the point back to a face pixel: 40 units from the left of a face 200 pixels wide, drawn
    // 160 wide, is pixel 50.
    uint32_t u = static_cast<uint32_t>(((static_cast<int64_t>(p.x) - toFix(r.left)) * size.width / spanX) >> 16);
    uint32_t v = static_cast<uint32_t>(((static_cast<int64_t>(p.y) - toFix(r.top)) * size.height / spanY) >> 16);
    uint32_t zone = zoneAt(face, u, v, size.width);
    if (zone == 0) return 0;
    // Paper points grow with distance: zone 10 is worth 40 at code 20 and 400 at code 200. A
    // NoPoints zone adds nothing but still counts as a hit and leaves a hole.
    if (zone != NoPoints) currentPlayer.LastScore += static_cast<int32_t>(paperGame() ? zone * DistanceCode / 5 : zone);
    if (game() == SpeedShooting) {
        NewTargetRequest = 1;
        return 1;
    }
    // Once the array is full, hits still score but leave no mark.
    if (HoleCount < MaxBulletHoles) {
        BulletHole& hole = Holes[HoleCount++];
        // The inverse of the scaling in drawIndoorTarget, measured from the centre.
        hole.dx = static_cast<int32_t>((static_cast<int64_t>(p.x) - TargetX) * size.width / spanX);
        hole.dy = static_cast<int32_t>((static_cast<int64_t>(p.y) - TargetY) * size.height / spanY);
        // Shot leaves a pattern; the slug gun's single ball leaves one hole.
        hole.picture = firesShot(currentWeapon()) && WeaponPosition != 3 ? 1 + draw(2) : 0;
    }
    return 1;
}
