// The cartridge icons of the head-up display (262 to 275): a small gunmetal plate with
// the weapon's round standing on it and a window beside it for the count of rounds
// loaded. Icons 0 and 1 are shotgun shells; the rest are the rifle and pistol rounds of
// the weapons that use them, each drawn from its real dimensions. Rifle rounds share one
// scale and handgun rounds a larger one, so that both fill the plate.
#include <variant>

#include "assets/art/menus/menu_parts.h"
#include "assets/art/range/cartridge_profiles.h"
#include "assets/art/stage_pictures.h"
#include "assets/draw/effects.h"
#include "game/layouts/panel_layout.h"

namespace {

constexpr Tone copper{0.80, 0.45, 0.26}, lead{0.55, 0.56, 0.58}, green{0.25, 0.55, 0.30};

using Round = std::variant<ShotgunShell, MetallicCartridge>;

struct Icon {
    Round round;
    double scale;  // pixels per millimetre
};

constexpr double shellScale = 0.78, rifleScale = 0.68, handgunScale = 1.28;

MetallicCartridge rifle(double length, double caseLength, double base, double rim, bool rimmed, double shoulderAt,
                        double shoulder, double neckAt, double neck, BulletShape bullet, double tipLength = 0,
                        Tone tip = lead, bool belted = false) {
    return {length, caseLength, base, rim, rimmed, belted, shoulderAt, shoulder, neckAt, neck, bullet, copper,
            tipLength, tip, CaseMetal::Brass};
}

MetallicCartridge handgun(double length, double caseLength, double diameter, double rim, bool rimmed, BulletShape bullet,
                          Tone jacket, CaseMetal metal = CaseMetal::Brass) {
    return {length, caseLength, diameter, rim, rimmed, false, 0, 0, 0, diameter - 0.5, bullet, jacket, 0, lead, metal};
}

// By icon number.
const Icon icons[cartridgeIconCount] = {
    {ShotgunShell{70, 20.5, 22.5, 8, {0.72, 0.12, 0.10}}, shellScale},  // 12 gauge target load
    {ShotgunShell{70, 17.5, 19.5, 16, {0.84, 0.68, 0.16}}, shellScale},  // 20 gauge, high brass
    {handgun(25.4, 15.6, 5.7, 7.0, true, BulletShape::RoundNose, lead), handgunScale},  // .22 Long Rifle
    {rifle(84.8, 63.3, 12.0, 12.0, false, 49.5, 11.2, 53.3, 8.6, BulletShape::Spitzer), rifleScale},  // .30-06
    {rifle(71.1, 51.2, 12.0, 12.0, false, 39.6, 11.5, 43.4, 8.7, BulletShape::Spitzer), rifleScale},  // .308
    {handgun(39.4, 29.3, 9.6, 11.2, true, BulletShape::SemiWadcutter, lead, CaseMetal::Nickel), handgunScale},  // .38
    {rifle(64.8, 51.8, 10.7, 12.9, true, 38.0, 10.2, 40.6, 8.4, BulletShape::FlatNose, 3.0), rifleScale},  // .30-30
    {handgun(32.4, 22.8, 12.0, 12.0, false, BulletShape::RoundNose, copper), handgunScale},  // .45 ACP
    {handgun(40.6, 32.6, 12.2, 13.0, true, BulletShape::FlatNose, lead), handgunScale},  // .45 Long Colt
    {handgun(32.0, 25.2, 10.8, 10.8, false, BulletShape::HollowPoint, copper, CaseMetal::Nickel), handgunScale},  // 10mm
    {rifle(57.4, 44.7, 9.6, 9.6, false, 36.5, 9.0, 39.5, 6.4, BulletShape::Spitzer, 4.5, green), rifleScale},  // 5.56
    {rifle(82.5, 63.5, 13.0, 13.0, false, 52.5, 12.0, 55.9, 7.8, BulletShape::Spitzer, 5.0, lead, true),
     rifleScale},  // 7mm magnum, soft point
    {handgun(25.0, 17.3, 9.5, 9.5, false, BulletShape::RoundNose, copper), handgunScale},  // 9 x 17
    {handgun(40.0, 32.6, 13.9, 12.9, false, BulletShape::HollowPoint, copper), handgunScale},  // .50 AE
};

// Every round is widened a little: a true-width rifle round is a sliver on the plate.
constexpr double widen = 1.3;
constexpr double roundX = 38, roundBase = 459;

void drawIcon(const Canvas& canvas, int n) {
    cairo_t* cr = canvas.cr();
    const Area plate = areaOf(cartridgeIconBounds);
    const Pattern steel = brushedSteel(plate, gunmetalSteel, uint32_t(cartridgeIcons + n));
    bevelledPlate(cr, plate, 6, steel.get(), 2);
    for (double y : {plate.top + 7.0, plate.bottom() - 7.0}) screwHead(cr, plate.right() - 7, y, 2.6, y * 0.3);
    const Area window = areaOf(roundsLoadedWindow);
    recessedWindow(canvas, window, slate, 3);
    hintText(cr, "LOADED", window.centreX(), window.top - 6, Align::Centre, 9);
    // The round's own shadow on the plate, then the round.
    auto drawRound = [&](cairo_t* target) {
        if (const auto* shell = std::get_if<ShotgunShell>(&icons[n].round))
            drawShell(target, *shell, roundX, roundBase, icons[n].scale, widen);
        else
            drawCartridge(target, std::get<MetallicCartridge>(icons[n].round), roundX, roundBase, icons[n].scale, widen);
    };
    softShadow(canvas, drawRound, 4, 3, 1, 0.5);
    drawRound(cr);
}

}  // namespace

void addCartridgeIconPictures(std::vector<PictureDesign>& out) {
    for (int n = 0; n < cartridgeIconCount; ++n) {
        PictureDesign icon{cartridgeIcons + n, areaOf(cartridgeIconBounds), {}, [n](const Canvas& c) { drawIcon(c, n); }};
        // Drawn at the display's point, so its offset is the displacement from there.
        icon.storedOffset = Point{cartridgeIconBounds.left - cartridgeIconAt.x, cartridgeIconBounds.top - cartridgeIconAt.y};
        out.push_back(std::move(icon));
    }
}
