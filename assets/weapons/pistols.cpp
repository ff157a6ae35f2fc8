// The self-loading pistols: the service pistol with its walnut panels, hammer and grip
// safety; the heavy gas pistol with its big fixed barrel; the compact pistol with its
// rounded slide; the small pocket pistol.
#include "assets/weapons/weapon_builders.h"
#include "assets/weapons/weapon_parts.h"

namespace {

// Grooves cut across the back of a slide's sides, from x0 to x1, between y0 and y1.
void addSerrations(Mesh& mesh, double x0, double x1, double y0, double y1, double halfWidth) {
    for (double x = x0; x + 0.2 < x1; x += 0.42)
        for (double side : {-1.0, 1.0})
            addBox(mesh, {x, y0, side * halfWidth - 0.06}, {x + 0.18, y1, side * halfWidth + 0.06}, 0);
}

// A pistol's frame below the slide, from `back` to the dust cover's front at `front`,
// its underside at yBottom, with a grip frame hanging from behind the trigger guard.
struct PistolFrame {
    double back, front, yTop, yBottom;
    Point2 gripFront, gripBack;  // the grip's top corners
    double reach, gripLength, halfWidth;  // the grip's butt lies `reach` behind its top
};

void addPistolFrame(Mesh& frame, Mesh& panels, const PistolFrame& f, double panelWidth) {
    std::vector<Point2> grip = gripOutline(f.gripFront, f.gripBack, f.reach, f.gripLength, 0.25);
    // The frame's outline: along the top, down the dust cover's front, along the bottom
    // to the grip, round the grip and up to the back.
    std::vector<Point2> outline{{f.front, f.yTop}, {f.front, f.yBottom}};
    outline.insert(outline.end(), grip.begin(), grip.end());
    outline.push_back({f.back, f.yTop + (f.gripBack.y - f.yTop) * 0.3});
    outline.push_back({f.back, f.yTop});
    addSidePiece(frame, outline, f.halfWidth, 0.3);
    const std::vector<Point2> inner = gripOutline({f.gripFront.x - 0.5, f.gripFront.y - 0.6}, {f.gripBack.x + 0.45, f.gripBack.y - 0.6},
                                                  f.reach * (f.gripLength - 1.6) / f.gripLength, f.gripLength - 1.6, 0.2);
    addSidePiece(panels, inner, panelWidth, 0.45);
}

}  // namespace

WeaponModel servicePistol(double length, double barrel) {
    WeaponParts parts;
    Mesh& steel = parts[WeaponMaterial::Blued];
    Mesh& dark = parts[WeaponMaterial::MatteBlack];
    const double back = barrel - length;
    // Slide with sights and serrations, the barrel's bushing at the muzzle.
    addBox(steel, {back + 0.8, -1.0, -1.45}, {barrel - 0.35, 1.65, 1.45}, 0.35);
    addSerrations(dark, back + 1.4, back + 4.2, -0.6, 1.3, 1.45);
    addBarrel(steel, barrel - 1.2, barrel, 0.95, 0.95, 0.58);
    addSidePiece(steel, {{barrel - 1.8, 1.6}, {barrel - 0.6, 1.6}, {barrel - 0.8, 2.3}, {barrel - 1.6, 2.3}}, 0.22, 0.06);
    addSidePiece(steel, {{back + 1.3, 1.6}, {back + 2.6, 1.6}, {back + 2.6, 2.25}, {back + 1.3, 2.25}}, 0.7, 0.1);
    // Frame with the grip safety's tang at the back, walnut panels, the guard, a flat trigger.
    addPistolFrame(steel, parts[WeaponMaterial::Walnut],
                   {.back = back + 0.2, .front = barrel - 7, .yTop = -1.0, .yBottom = -2.3, .gripFront = {back + 5.9, -2.3},
                    .gripBack = {back + 1.9, -2.3}, .reach = 2.5, .gripLength = 8.6, .halfWidth = 1.3},
                   1.55);
    addSidePiece(steel, {{back + 1.4, -1.0}, {back + 2.2, -1.9}, {back - 0.3, -1.6}, {back - 0.4, -1.2}}, 1.0, 0.3);
    addTriggerGuard(steel, back + 6.2, back + 11.6, -2.2, 2.6, 0.45);
    addSidePiece(steel, {{back + 8.2, -2.2}, {back + 8.9, -2.2}, {back + 8.9, -4.1}, {back + 8.1, -4.1}}, 0.3, 0.12);
    addBox(dark, {back - 0.7, -10.8, -1.25}, {back + 3.2, -10.3, 1.25}, 0.15);
    // The hammer's spur over the tang.
    addSidePiece(steel, {{back + 0.7, -0.6}, {back + 1.1, -0.6}, {back + 0.9, 1.2}, {back + 0.1, 2.0}, {back - 0.2, 1.6}, {back + 0.3, 0.6}}, 0.45, 0.15);
    return parts.finish({barrel, 0, 0}, {back + 2.5, -5.5, 0}, {back + 2.5, -5.5, 0});
}

WeaponModel heavyGasPistol(double length, double barrel) {
    WeaponParts parts;
    Mesh& steel = parts[WeaponMaterial::Stainless];
    const double back = barrel - length;
    // The big fixed barrel with its flat-topped rib and the slide behind it.
    addSidePiece(steel, {{-1.5, -1.3}, {barrel, -1.3}, {barrel, 1.4}, {barrel - 0.4, 2.2}, {-1.5, 2.2}}, 1.4, 0.35);
    addLathe(parts[WeaponMaterial::MatteBlack], {{barrel - 3, 0}, {barrel - 3, 0.5}, {barrel + 0.01, 0.5}, {barrel + 0.01, 0}}, 20);
    addBox(steel, {back + 0.8, -1.3, -1.45}, {-1.5, 1.9, 1.45}, 0.35);
    addSerrations(parts[WeaponMaterial::MatteBlack], back + 1.3, back + 4.6, -0.8, 1.5, 1.45);
    addSidePiece(steel, {{barrel - 1.6, 2.1}, {barrel - 0.5, 2.1}, {barrel - 0.7, 2.9}, {barrel - 1.5, 2.9}}, 0.25, 0.06);
    addSidePiece(steel, {{back + 1.3, 1.8}, {back + 2.8, 1.8}, {back + 2.8, 2.5}, {back + 1.3, 2.5}}, 0.75, 0.1);
    // Frame with a big guard, the wrap-round grip and the hammer.
    addPistolFrame(steel, parts[WeaponMaterial::BlackSynthetic],
                   {.back = back + 0.5, .front = 6, .yTop = -1.3, .yBottom = -2.7, .gripFront = {back + 7.6, -2.7},
                    .gripBack = {back + 2.6, -2.7}, .reach = 3.0, .gripLength = 10, .halfWidth = 1.4},
                   1.65);
    addTriggerGuard(steel, back + 9.4, 5.8, -2.6, 3.4, 0.6);
    addTrigger(steel, back + 12.2, -2.7, 2.4);
    addSidePiece(steel, {{back + 0.8, -0.4}, {back + 1.3, -0.4}, {back + 1.0, 1.4}, {back, 2.1}, {back - 0.1, 1.2}}, 0.5, 0.15);
    return parts.finish({barrel, 0, 0}, {back + 3, -6.5, 0}, {back + 3, -6.5, 0});
}

WeaponModel compactPistol(double length, double barrel) {
    WeaponParts parts;
    Mesh& steel = parts[WeaponMaterial::Blued];
    const double back = barrel - length;
    // A slide rounded on top, its serrations and sights, the bore at its front.
    addLoft(steel, {{back + 0.9, 1.0, -0.9, 1.05, 2.4}, {back + 1.5, 1.5, -0.95, 1.2, 2.6}, {barrel - 0.6, 1.5, -0.95, 1.2, 2.6},
                    {barrel, 1.1, -0.8, 1.0, 2.4}}, 32);
    addLathe(parts[WeaponMaterial::MatteBlack], {{barrel - 2, 0}, {barrel - 2, 0.45}, {barrel + 0.01, 0.45}, {barrel + 0.01, 0}}, 20);
    addSerrations(parts[WeaponMaterial::MatteBlack], back + 1.5, back + 3.8, -0.5, 1.0, 1.18);
    addSidePiece(steel, {{barrel - 1.4, 1.4}, {barrel - 0.5, 1.4}, {barrel - 0.7, 1.9}, {barrel - 1.3, 1.9}}, 0.2, 0.05);
    // Frame with its guard in one piece, the trigger, black panels, the round hammer.
    addPistolFrame(steel, parts[WeaponMaterial::BlackSynthetic],
                   {.back = back + 0.4, .front = barrel - 1.5, .yTop = -0.95, .yBottom = -1.8, .gripFront = {back + 5.0, -1.8},
                    .gripBack = {back + 1.4, -1.8}, .reach = 1.8, .gripLength = 7.0, .halfWidth = 1.15},
                   1.35);
    addTriggerGuard(steel, back + 5.4, back + 10.6, -1.7, 2.5, 0.45);
    addTrigger(steel, back + 7.7, -1.8, 2.0);
    addLathe(steel, {{back - 0.2, 0}, {back - 0.2, 0.55}, {back + 1.0, 0.6}, {back + 1.0, 0}}, 18, translation({0, 0.9, 0}));
    return parts.finish({barrel, 0, 0}, {back + 2.2, -4.5, 0}, {back + 2.2, -4.5, 0});
}

WeaponModel pocketPistol(double length, double barrel) {
    WeaponParts parts;
    Mesh& steel = parts[WeaponMaterial::Stainless];
    const double back = barrel - length;
    // A flat-sided slide over a frame with its guard and a short grip; no hammer shows.
    addBox(steel, {back + 0.4, -0.9, -1.05}, {barrel, 1.35, 1.05}, 0.32);
    addLathe(parts[WeaponMaterial::MatteBlack], {{barrel - 2, 0}, {barrel - 2, 0.45}, {barrel + 0.01, 0.45}, {barrel + 0.01, 0}}, 20);
    addSerrations(parts[WeaponMaterial::MatteBlack], back + 0.9, back + 2.8, -0.5, 1.0, 1.05);
    addPistolFrame(steel, parts[WeaponMaterial::BlackSynthetic],
                   {.back = back + 0.3, .front = barrel - 1.8, .yTop = -0.9, .yBottom = -1.7, .gripFront = {back + 4.4, -1.7},
                    .gripBack = {back + 1.1, -1.7}, .reach = 1.4, .gripLength = 6.0, .halfWidth = 1.0},
                   1.2);
    addTriggerGuard(steel, back + 4.7, back + 9.4, -1.6, 2.3, 0.42);
    addTrigger(steel, back + 6.8, -1.7, 1.8);
    return parts.finish({barrel, 0, 0}, {back + 2, -4, 0}, {back + 2, -4, 0});
}
