#include "assets/weapons/gloved_hands.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "assets/render3d/primitives.h"
#include "assets/stable_math.h"
#include "assets/weapons/weapon_probe.h"
#include "game/catalogue.h"

namespace {

constexpr double finger = 0.95;   // a gloved finger's radius
constexpr double thumb = 1.05;
constexpr int fingerSegments = 12;

// Axes laid on a grip or fore-end: f forward across it, d along it (down a grip, along
// the bore under a fore-end), s across the other way; all unit and square to each other.
struct HandFrame {
    Vec3 origin, f, d, s;
    Vec3 at(double F, double D, double S) const { return origin + f * F + d * D + s * S; }
};

// A finger curled round a section at D: an arc about (cf, cs) with radii rf and rs,
// from angle a0 to a1 (0 points along f, a quarter turn along s).
void addCurledFinger(Mesh& mesh, const HandFrame& h, double D, double cf, double cs, double rf, double rs, double a0,
                     double a1, double radius = finger) {
    const Vec3 across = cross(h.f, h.s);
    const Placement plane{h.f, h.s, across, h.at(0, D, 0)};
    std::vector<Point2> path;
    constexpr int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        path.push_back({cf + rf * stableCos(a), cs + rs * stableSin(a)});
    }
    addBar(mesh, path, radius, radius * 0.92, 2, fingerSegments, plane);
    addSphere(mesh, plane.point({path.front().x, path.front().y, 0}), radius * 0.97, fingerSegments);
    addSphere(mesh, plane.point({path.back().x, path.back().y, 0}), radius * 0.95, fingerSegments);
    // The leather stands out over the two bent joints.
    for (int joint : {steps / 3, 2 * steps / 3})
        addSphere(mesh, plane.point({path[joint].x, path[joint].y, 0}), radius * 1.04, fingerSegments);
}

// The back of a hand wrapped round a section, from angle a0 to a1 (as a finger's), `halfBreadth`
// either side of D: its knuckles stand at a1, one for each finger's row, and the glove's
// three stitched seams run back from between them.
void addBackOfHand(Mesh& mesh, const HandFrame& h, double D, double halfBreadth, double rf, double rs, double a0,
                   double a1, const double (&rows)[4]) {
    constexpr double halfThickness = 1.0, squareness = 2.2;
    auto arc = [&](double out, double from, double to) {
        std::vector<Point2> path;
        constexpr int steps = 10;
        for (int i = 0; i <= steps; ++i) {
            const double a = from + (to - from) * i / steps;
            path.push_back({(rf + out) * stableCos(a), (rs + out) * stableSin(a)});
        }
        return path;
    };
    const auto at = [&](double d) { return Placement{h.f, h.s, h.d, h.at(0, d, 0)}; };
    addBar(mesh, arc(0, a0, a1), halfThickness, halfBreadth, squareness, 20, at(D));
    for (int i = 0; i < 4; ++i) {
        const double a = a1 + (a0 < a1 ? -0.04 : 0.04) * pi;
        addSphere(mesh, at(rows[i]).point({(rf + 0.25) * stableCos(a), (rs + 0.25) * stableSin(a), 0}),
                  finger * (1.12 - 0.05 * i), fingerSegments);
    }
    const double seamFrom = a0 + (a1 - a0) * 0.25, seamTo = a1 + (a0 - a1) * 0.12;
    for (int i = 0; i < 3; ++i) {
        const double seam = (rows[i] + rows[i + 1]) / 2;
        // Half sunk in the rounded back where it crosses the seam's row.
        const double face = halfThickness * stablePow(1 - stablePow(std::abs(seam - D) / halfBreadth, squareness), 1 / squareness);
        addBar(mesh, arc(face - 0.05, seamFrom, seamTo), 0.13, 0.13, 2, 6, at(seam));
    }
}

// A straight digit from a to b with rounded ends.
void addDigit(Mesh& mesh, Vec3 a, Vec3 b, double radius) {
    const Vec3 x = normalised(b - a);
    const Vec3 helper = std::abs(x.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 z = normalised(cross(x, helper));
    addBar(mesh, {{0, 0}, {length(b - a), 0}}, radius, radius, 2, fingerSegments, {x, cross(z, x), z, a});
    addSphere(mesh, a, radius, fingerSegments);
    addSphere(mesh, b, radius * 0.96, fingerSegments);
}

// A palm as a loft along d, its sections spanning fLow to fHigh and ±halfS about sCentre.
struct PalmSection {
    double D, fLow, fHigh, halfS;
};
void addPalm(Mesh& mesh, const HandFrame& h, const std::vector<PalmSection>& sections, double sCentre) {
    std::vector<LoftSection> loft;
    for (const PalmSection& p : sections) loft.push_back({p.D, p.fHigh, p.fLow, p.halfS, 2.3});
    addLoft(mesh, loft, 20, {h.d, h.f, cross(h.d, h.f), h.at(0, 0, sCentre)});
}

struct GripShape {
    HandFrame frame;
    double halfDepth, halfWidth;
};

// The grip round the firing hand's point, leaning as the grip leans.
GripShape measureGrip(const WeaponModel& model) {
    const Vec3 g = model.grip;
    auto middle = [&](double dy) {
        const Section s = sectionAt(model, g + Vec3{0, dy, 0}, 8);
        return Vec3{g.x + (s.forward - s.back) / 2, g.y + dy, 0};
    };
    const Section at = sectionAt(model, g, 8);
    const Vec3 down = normalised(middle(-1.5) - middle(1.5));
    const Vec3 forward{-down.y, down.x, 0};
    return {{middle(0), forward, down, {0, 0, 1}}, (at.forward + at.back) / 2, std::max(at.left, at.right)};
}

// The firing hand round a pistol grip: the back of the hand round the back strap and the
// right side, its fingers wrapped round the front, the index finger forward to the
// trigger, the thumb forward along the left; returns its wrist.
Vec3 addFiringHand(Mesh& mesh, const GripShape& grip) {
    const HandFrame& h = grip.frame;
    const double hd = grip.halfDepth, w = grip.halfWidth;
    const double rows[4] = {-2.9, -0.9, 1.15, 3.15};  // index to little finger
    addBackOfHand(mesh, h, 0.55, 3.75, hd + 1.0, w + 1.0, 1.1 * pi, 0.3 * pi, rows);
    // The web between thumb and index finger closing over the back strap, high under the tang.
    std::vector<Point2> web;
    for (int i = 0; i <= 8; ++i) {
        const double a = (0.62 + 0.56 * i / 8) * pi;
        web.push_back({(hd + 0.55) * stableCos(a), (w + 0.55) * stableSin(a)});
    }
    addBar(mesh, web, 0.75, 0.8, 2, fingerSegments, {h.f, h.s, h.d, h.at(0, rows[0] - 0.35, 0)});
    // The ball of the thumb at the back of the left side.
    addSphere(mesh, h.at(-0.75 * hd - 0.4, -1.9, -w - 0.1), 1.3, 20);
    // Middle, ring and little fingers wrapped round the front to the left side.
    const double rf = hd + finger * 0.9, rs = w + finger * 0.85;
    for (int i = 1; i < 4; ++i)
        addCurledFinger(mesh, h, rows[i], 0.1 * hd, 0, rf - 0.12 * (i - 1), rs - 0.1 * (i - 1), 0.3 * pi, -0.47 * pi,
                        finger * (1 - 0.05 * (i - 1)));
    // The index finger along the right of the frame, bent in at the trigger.
    const Vec3 knuckle = h.at(0.45 * hd, rows[0], w + 1.1);
    const Vec3 bend = h.at(hd + 2.6, -3.2, w + 0.9);
    addDigit(mesh, knuckle, bend, finger);
    addDigit(mesh, bend, h.at(hd + 3.4, -2.7, 0.6), finger * 0.92);
    addSphere(mesh, bend, finger * 1.1, fingerSegments);
    // The thumb from the web over the top of the grip forward along the left side, bent once.
    const Vec3 base = h.at(-0.65 * hd, -3.5, -w - 0.3), joint = h.at(0.1 * hd + 0.6, -3.95, -w - 0.8);
    addDigit(mesh, base, joint, thumb * 1.08);
    addDigit(mesh, joint, h.at(0.6 * hd + 1.9, -4.3, -w - 0.95), thumb * 0.95);
    addSphere(mesh, joint, thumb * 1.12, fingerSegments);
    return h.at(-hd - 3.4, 2.4, 0.6);
}

// The other hand of a handgun: its palm over the firing hand's fingers on the left, its
// fingers round the front of them, its thumb forward along the frame below the firing thumb.
Vec3 addSupportingHand(Mesh& mesh, const GripShape& grip) {
    const HandFrame& h = grip.frame;
    const double hd = grip.halfDepth, w = grip.halfWidth;
    const double side = w + 2 * finger + 1.0;  // the middle of the palm, left of the grip
    const double rows[4] = {-1.8, 0.2, 2.2, 4.1};
    const double rf = hd + 2 * finger + finger * 0.9, rs = w + 2 * finger + finger * 0.8;
    addBackOfHand(mesh, h, 1.15, 3.4, rf + 0.2, rs + 0.2, -0.95 * pi, -0.3 * pi, rows);
    for (int i = 0; i < 4; ++i)
        addCurledFinger(mesh, h, rows[i], 0.2 * hd, 0, rf - 0.1 * i, rs - 0.1 * i, -0.3 * pi, 0.42 * pi,
                        finger * (1 - 0.04 * i));
    const Vec3 base = h.at(-0.3 * hd, -2.2, -side + 0.2), joint = h.at(0.45 * hd + 0.4, -2.55, -w - 1.5);
    addDigit(mesh, base, joint, thumb * 1.05);
    addDigit(mesh, joint, h.at(hd + 1.6, -2.9, -w - 1.3), thumb * 0.95);
    addSphere(mesh, joint, thumb * 1.1, fingerSegments);
    return h.at(-0.8 * hd - 2.6, 1.6, -side);
}

// The other hand of a long gun under its fore-end: the palm beneath, the fingers curled up
// the right side, the thumb along the left.
Vec3 addForendHand(Mesh& mesh, const WeaponModel& model) {
    const Vec3 p = model.support + Vec3{0, 1.2, 0};
    const Section at = sectionAt(model, p, 8);
    const double bottom = p.y - at.down, top = p.y + at.up, w = std::max(at.left, at.right);
    const double x = model.support.x;
    // Along the bore: f up, d forward, s to the right.
    const HandFrame h{{x, bottom, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    addPalm(mesh, h,
            {{-4.6, -1.6, 0.6, 0.8 * w + 0.4},
             {-3.8, -2.2, 0.9, 0.9 * w + 0.8},
             {3.2, -2.1, 0.9, 0.9 * w + 0.8},
             {4.2, -1.5, 0.7, 0.8 * w + 0.4}},
            0.15 * w);
    const double height = top - bottom;
    const double rows[] = {3.0, 1.0, -1.0, -2.9};
    for (int i = 0; i < 4; ++i)
        addCurledFinger(mesh, h, rows[i], height / 2, 0, height / 2 + finger * 0.85, w + finger * 0.85, 1.08 * pi,
                        0.42 * pi + 0.03 * i, finger * (1 - 0.04 * i));
    // The thumb along the left from the ball of the thumb under the fore-end, bent once.
    const Vec3 base = h.at(0.12 * height, -3.4, -w - 0.45), joint = h.at(0.3 * height, 0.5, -w - 0.9);
    addSphere(mesh, h.at(-0.5, -2.9, -0.7 * w - 0.5), 1.5, 20);
    addDigit(mesh, base, joint, thumb * 1.05);
    addDigit(mesh, joint, h.at(0.42 * height, 4.0, -w - 0.8), thumb * 0.95);
    addSphere(mesh, joint, thumb * 1.1, fingerSegments);
    return h.at(-2.1, -5.6, -0.4 * w);
}

std::once_flag built[WeaponCount];
GlovedHands hands[WeaponCount];

}  // namespace

const GlovedHands& glovedHands(int row) {
    std::call_once(built[row], [row] {
        const WeaponModel& model = weaponModel(row);
        const GripShape grip = measureGrip(model);
        Mesh mesh;
        GlovedHands& out = hands[row];
        out.firingWrist = addFiringHand(mesh, grip);
        out.supportWrist = weaponRecords[row].WeaponClass == Pistol ? addSupportingHand(mesh, grip) : addForendHand(mesh, model);
        out.wristRadius = 2.4;
        out.gloves = std::make_shared<const Mesh>(std::move(mesh));
    });
    return hands[row];
}
