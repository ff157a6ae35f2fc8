#include "core/frame_state.h"
#include "core/screen_stack.h"
#include "game/fixed_point.h"
#include "game/ranges/range_rules.h"
#include "game/shooter.h"
#include "input/cursor.h"
#include "menus/players.h"

namespace {

constexpr int32_t AimLeft = 100, AimRight = 1100, AimTop = 50, AimBottom = 550;

// Where the view starts following the shot point, and how much of the excess it takes
// each frame.
constexpr int32_t ScrollLeftMargin = 150, ScrollRightMargin = 490;
constexpr int32_t ScrollTopMargin = 70, ScrollBottomMargin = 410;
constexpr int32_t ScrollDivisor = 7;
constexpr int32_t PoseCellSize = 68;
// In low memory the outer column and row of poses stay unloaded: the view scrolls as
// before, but the pose shown is the inner one.
constexpr int32_t LowMemoryLeftColumn = 218, LowMemoryTopRow = 137;

constexpr int32_t ViewLeftLimit(uint32_t zoom) { return ScreenWidth - WorldWidth * static_cast<int32_t>(zoom); }
constexpr int32_t ViewTopLimit(uint32_t zoom) { return ScreenHeight - WorldHeight * static_cast<int32_t>(zoom); }

int32_t clamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

// 1 - 3 (standard - x) / range below the standard, else 1 - 3 (x - standard) / range2,
// with the lighter side's value inverted so it grows above 1.
int32_t buildTerm(uint32_t value, int32_t standard, int32_t belowRange, int32_t aboveRange) {
    int32_t v = static_cast<int32_t>(value);
    if (v < standard) return fixRecip(FixOne - toFix(3 * (standard - v)) / belowRange);
    return FixOne - toFix(3 * (v - standard)) / aboveRange;
}

// One axis of the view at zoom 1: the pose's grid cell and its shift, and the scroll.
struct AxisView {
    int32_t nearMargin, farMargin;  // ScrollLeftMargin/Right or ScrollTopMargin/Bottom
    int32_t lowMemoryLimit;         // the inner cell begins here in low memory
    int32_t farLimit;               // how far the view may scroll
};

// At zoom 1 the view stops one pixel short of the world's far edges (-559, not -560), as
// it always has.
constexpr int32_t NormalViewLeftLimit = -559, NormalViewTopLimit = -119;
constexpr AxisView columns{ScrollLeftMargin, ScrollRightMargin, LowMemoryLeftColumn, NormalViewLeftLimit};
constexpr AxisView rows{ScrollTopMargin, ScrollBottomMargin, LowMemoryTopRow, NormalViewTopLimit};

// Returns the grid cell; sets the shift and scrolls the view. In low memory the test is
// below 218 on the columns but up to 137 on the rows, as the grid has always been laid out.
uint32_t followAxis(const AxisView& a, int32_t s, bool lowMemoryCell, const int32_t muzzle[MuzzleGridSize],
                    int32_t* view, int32_t* shift) {
    if (lowMemoryCell || s < a.nearMargin) {
        if (s > a.nearMargin - 1) s = a.nearMargin - 1;
        *view += (a.nearMargin - s) / ScrollDivisor;
        if (*view > 0) *view = 0;
        *shift = 0;
        return lowMemoryCell ? 1 : 0;
    }
    if (s >= a.farMargin) {
        *shift = muzzle[4] - muzzle[3];
        *view -= (s - a.farMargin) / ScrollDivisor;
        if (*view < a.farLimit) *view = a.farLimit;
        return 4;
    }
    uint32_t cell = static_cast<uint32_t>((s - a.nearMargin) / PoseCellSize);
    uint32_t c = cell < 3 ? cell : 3;
    *shift = (muzzle[c + 1] - muzzle[c]) * ((s - a.nearMargin) % PoseCellSize) / PoseCellSize;
    return cell;
}

}  // namespace

int32_t bodyFactor() {
    int32_t weight = buildTerm(currentPlayer.Weight, 175, 850, 1250);
    int32_t height = buildTerm(currentPlayer.Height, 70, 220, 140);
    return fixMul(weight, height);
}

void resetShooter() {
    const WeaponRecord* w = currentWeapon();
    ViewX = -280;
    ViewY = -60;
    AimX = toFix(600);
    AimY = toFix(300);
    SwayX = SwayY = 0;
    SwayAmpX = floatToFix(w->SwayAmplitudeX);
    SwayAmpY = floatToFix(w->SwayAmplitudeY);
    SwaySpeedX = w->SwaySpeedX;
    SwaySpeedY = w->SwaySpeedY;
    PhaseX = 415;
    PhaseY = 0;
    AimRateX = floatToFix(w->AimRateX);
    AimRateY = floatToFix(w->AimRateY);
    Pose = 13;
}

void updateAim() {
    forceHideCursor();
    int32_t body = bodyFactor();
    int32_t dx = 0, dy = 0;
    readMouseDelta(&dx, &dy);
    AimX += fixMul(fixMul(toFix(dx), AimRateX), body);
    AimY += fixMul(fixMul(toFix(dy), AimRateY), body);
    AimX = clamp(AimX, toFix(AimLeft), toFix(AimRight));
    AimY = clamp(AimY, toFix(AimTop), toFix(AimBottom));

    int32_t amplitude = OutOfBreathTicks ? toFix(4) : FixOne;
    if (ScopeOn) amplitude /= 4;
    if (HoldBreathTicks) amplitude /= 4;
    amplitude = fixMul(amplitude, body);
    SwayX = fixMul(fixMul(static_cast<int32_t>(sineTable[PhaseX] * 65536.0f), SwayAmpX), amplitude);
    SwayY = fixMul(fixMul(static_cast<int32_t>(sineTable[PhaseY] * 65536.0f), SwayAmpY), amplitude);

    uint32_t stepX = static_cast<uint32_t>(SwaySpeedX) * frameTicks;
    uint32_t stepY = static_cast<uint32_t>(SwaySpeedY) * frameTicks;
    if (OutOfBreathTicks) {
        stepX *= 2;
        stepY *= 2;
    } else if (HoldBreathTicks) {
        stepX >>= 1;
        stepY >>= 1;
    }
    PhaseX = (PhaseX + stepX) & SineMask;
    PhaseY = (PhaseY + stepY) & SineMask;

    SwayY += RecoilY;
    SwayX += RecoilX;
    if (ScopeOn) scopeView();
    else normalView();
}

void normalView() {
    const WeaponRecord* w = currentWeapon();
    FixPoint p = shotPoint();
    int32_t sx = clamp((p.x >> 16) + ViewX, 0, ScreenWidth - 1);
    int32_t sy = clamp((p.y >> 16) + ViewY, 0, ScreenHeight - 1);
    uint32_t column = followAxis(columns, sx, lowMemory && sx < LowMemoryLeftColumn, w->MuzzleX, &ViewX, &PoseShiftX);
    uint32_t row = followAxis(rows, sy, lowMemory && sy <= LowMemoryTopRow, w->MuzzleY, &ViewY, &PoseShiftY);
    Pose = row * MuzzleGridSize + column;
}

uint32_t scopeZoom() {
    if (ForcedZoom) return ForcedZoom;
    uint32_t zoom = static_cast<uint32_t>(currentWeapon()->ScopeZoom);
    uint32_t least = currentRules().minimumScopeZoom;
    return zoom < least ? least : zoom;
}

uint32_t viewZoom() {
    if (ForcedZoom == 0 && (!ScopeOn || !RoundActive)) return 1;
    return scopeZoom();
}

void scopeView() {
    const WeaponRecord* w = currentWeapon();
    uint32_t zoom = scopeZoom();
    FixPoint p = shotPoint();
    int32_t z = static_cast<int32_t>(zoom);
    ViewX = clamp(w->SightX - (p.x >> 16) * z, ViewLeftLimit(zoom), 0);
    ViewY = clamp(w->SightY - (p.y >> 16) * z, ViewTopLimit(zoom), 0);
    Pose = TelescopePose;
    PoseShiftX = PoseShiftY = 0;
}

void leaveScopeView() {
    const WeaponRecord* w = currentWeapon();
    FixPoint p = shotPoint();
    ViewX = clamp(w->SightX - (p.x >> 16), NormalViewLeftLimit, 0);
    ViewY = clamp(w->SightY - (p.y >> 16), NormalViewTopLimit, 0);
    forceHideCursor();
}
