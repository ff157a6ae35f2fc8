/*
 * Builds a standing figure as a list of vector pieces, each with its path, colour, shading and,
 * where it scores, a zone value. The build and pose are first turned into a skeleton of heights
 * and joints, and the functions that add legs, garment, arms and hands read that skeleton and
 * append to the same print. Sizes are multiples of the head's height, so a figure keeps its
 * proportions at any scale, and y grows downwards. Later pieces lie over earlier ones, so the legs
 * go in before the garment. The paths are closures that hold copies of what they draw from, so
 * they outlast the calls that made them.
 */
#include "assets/art/range/figure_body.h"

#include <algorithm>
#include <cmath>

namespace {

double lengthOf(Pt p) { return std::sqrt(p.x * p.x + p.y * p.y); }
// Divides by the length, so the vector must not be zero: limbs need two distinct ends.
Pt unit(Pt p) { return p * (1 / lengthOf(p)); }
Pt across(Pt d) { return {-d.y, d.x}; }

}  // namespace

// Gives the two ends of a gradient that runs across the limb through its middle, the lit end
// first. Flipping the normal makes the result independent of the order of a and b: a limb going
// straight down has the normal (-1, 0), which is kept, while the same limb going up has (1, 0),
// which is turned into (-1, 0). Both are lit from the left.
Shading acrossLimb(Pt a, Pt b, double halfWidth) {
    Pt n = across(unit(b - a));
    if (n.x + n.y > 0) n = n * -1;  // towards the top-left
    const Pt mid = lerp(a, b, 0.5);
    return {mid + n * halfWidth, mid - n * halfWidth};
}

// Lays the figure out from the crown down in units of h, one head, with 7.5 heads to the full
// height. A build 300 high gives h = 40, so the chin is 40 below the crown, the waist 118 and the
// crotch 158. The widths in the build are also in heads and are measured from the middle to one
// side.
Skeleton skeletonOf(const FigureBuild& build, const FigurePose& pose, double middle, double sole) {
    Skeleton s{};
    const double h = build.height / 7.5;
    s.head = h;
    s.middle = middle;
    s.sole = sole;
    s.crown = sole - build.height;
    s.chin = s.crown + h;
    s.neckBase = s.chin + 0.3 * h;
    s.shoulderTop = s.crown + 1.38 * h;
    s.chest = s.crown + 2.05 * h;
    s.waist = s.crown + 2.95 * h;
    s.hip = s.crown + 3.5 * h;
    s.crotch = s.crown + 3.95 * h;
    s.halfShoulders = build.shoulders * h;
    s.halfWaist = build.waist * h;
    s.halfHips = build.hips * h;
    for (Side side : {ViewerLeft, ViewerRight}) {
        const double o = outward(side);
        const ArmPose& arm = pose.arms[side];
        s.shoulder[side] = {middle + o * (s.halfShoulders - 0.22 * h), s.crown + 1.62 * h};
        // The pose's arm points are offsets from the shoulder in heads, with x counted away from
        // the body, so equal numbers for both arms give a mirrored pose. With h = 40 an elbow at
        // {0.3, 1.2} lies 12 outwards and 48 below its shoulder. The wrist is also measured from
        // the shoulder, not from the elbow.
        s.elbow[side] = s.shoulder[side] + Pt{o * arm.elbow.x, arm.elbow.y} * h;
        s.wrist[side] = s.shoulder[side] + Pt{o * arm.wrist.x, arm.wrist.y} * h;
        s.hipJoint[side] = {middle + o * 0.42 * h, s.crown + 3.7 * h};
        s.ankle[side] = {middle + o * (0.42 + pose.stance) * h, sole - 0.22 * h};
        // The knee is placed on the straight line from hip joint to ankle, a little above halfway,
        // so a wider stance slants the leg without bending it. Both knees come out at the same
        // height, because neither the hip joint's height nor the ankle's depends on the side.
        s.knee[side] = lerp(s.hipJoint[side], s.ankle[side], 0.48);
    }
    return s;
}

// Adds three pieces for each leg, in an order that matters: the trouser leg, the crease on top of
// it, then the shoe, which overlaps the trouser's lower end. The leg and the shoe carry zone
// values, the crease does not. The outline is written once, and the factor o mirrors it for the
// other side.
void addLegs(FigurePrint& print, const Skeleton& s, const Outfit& outfit, const ZoneValues& z) {
    const double h = s.head;
    for (Side side : {ViewerLeft, ViewerRight}) {
        const double o = outward(side);
        const Pt hip = s.hipJoint[side], knee = s.knee[side], ankle = s.ankle[side];
        // The trouser leg from the hip's outside and the crotch down to the ankle.
        print.push_back({[=](cairo_t* cr) {
                             cairo_move_to(cr, s.middle + o * s.halfHips, s.hip);
                             cairo_curve_to(cr, s.middle + o * (s.halfHips + 0.05 * h), s.hip + 0.8 * h,
                                            knee.x + o * 0.27 * h, knee.y - 0.6 * h, knee.x + o * 0.25 * h, knee.y);
                             cairo_line_to(cr, ankle.x + o * 0.2 * h, ankle.y);
                             cairo_line_to(cr, ankle.x - o * 0.18 * h, ankle.y);
                             cairo_line_to(cr, knee.x - o * 0.2 * h, knee.y);
                             // The inner edge ends 0.02 h short of the middle at the crotch and
                             // then runs to the middle at hip height, so the two legs meet above
                             // the crotch and part below it.
                             cairo_curve_to(cr, knee.x - o * 0.22 * h, knee.y - 0.7 * h, s.middle + o * 0.06 * h,
                                            s.crotch + 0.3 * h, s.middle + o * 0.02 * h, s.crotch);
                             cairo_line_to(cr, s.middle, s.hip);
                             cairo_close_path(cr);
                         },
                         outfit.trousers, acrossLimb(hip, ankle, 0.35 * h), 1.6, z.limbs});
        // The crease down its front.
        print.push_back({[=](cairo_t* cr) {
                             thickLine(cr, {lerp(hip, knee, 0.35) + Pt{o * 0.02 * h, 0}, ankle + Pt{o * 0.02 * h, -0.1 * h}},
                                       0.05 * h);
                         },
                         scaled(outfit.trousers, 0.8), std::nullopt, 0});
        // The shoe, its toe turned a little out.
        print.push_back({[=](cairo_t* cr) {
                             // The shoe's outline is symmetrical about x, so shifting x outwards
                             // by 0.05 h is what turns the toe out. Its top starts 0.04 h above
                             // the ankle to hide the trouser's end.
                             const double x = ankle.x + o * 0.05 * h, top = ankle.y - 0.04 * h;
                             cairo_move_to(cr, x - 0.2 * h, top);
                             cairo_line_to(cr, x + 0.2 * h, top);
                             cairo_curve_to(cr, x + 0.3 * h, top + 0.08 * h, x + 0.3 * h, s.sole, x + 0.18 * h, s.sole);
                             cairo_line_to(cr, x - 0.18 * h, s.sole);
                             cairo_curve_to(cr, x - 0.3 * h, s.sole, x - 0.3 * h, top + 0.08 * h, x - 0.2 * h, top);
                             cairo_close_path(cr);
                         },
                         outfit.shoes, Shading{{ankle.x - 0.3 * h, ankle.y}, {ankle.x + 0.3 * h, s.sole}}, 1.4,
                         z.extremities});
    }
}

namespace {

// The garment's body from the neck over the shoulders down to its hem, flaring there:
// down the viewer's left side, across the hem, and up the right side mirrored.
PathOf torsoPath(const Skeleton& s, double hem, double flare) {
    return [=](cairo_t* cr) {
        const double h = s.head, m = s.middle;
        // Mirrors a point about the middle line: dx is a distance from it, and o picks the side.
        auto at = [&](double o, double dx, double y) { return Pt{m + o * dx, y}; };
        for (double o : {-1.0, 1.0}) {
            // Points from the neck to the hem on side o; walked forwards on the left, back on the right.
            const Pt p[] = {at(o, 0.3 * h, s.neckBase - 0.12 * h),
                            at(o, 0.6 * h, s.shoulderTop - 0.02 * h),
                            at(o, s.halfShoulders - 0.25 * h, s.shoulderTop),
                            at(o, s.halfShoulders - 0.05 * h, s.shoulderTop + 0.2 * h),
                            at(o, s.halfShoulders + 0.05 * h, s.shoulderTop + 0.35 * h),
                            at(o, s.halfShoulders, s.chest - 0.2 * h),
                            at(o, s.halfShoulders - 0.12 * h, s.chest),
                            at(o, s.halfWaist + 0.05 * h, s.waist - 0.5 * h),
                            at(o, s.halfWaist, s.waist - 0.2 * h),
                            at(o, s.halfWaist, s.waist),
                            at(o, s.halfWaist, s.waist + 0.3 * h),
                            at(o, s.halfHips + flare, hem - 0.3 * h),
                            at(o, s.halfHips + flare, hem)};
            if (o < 0) {
                cairo_move_to(cr, p[0].x, p[0].y);
                // The 13 points are one start and four cubic curves of three points each, so the
                // curves begin at 1, 4, 7 and 10 and points 0, 3, 6, 9 and 12 lie on the outline.
                // A change to the list has to keep that pattern of one plus a multiple of three,
                // and both loops' bounds with it.
                for (int i = 1; i + 2 < 13; i += 3) cairo_curve_to(cr, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
            } else {
                cairo_line_to(cr, p[12].x, p[12].y);
                // A cubic curve drawn backwards takes its control points in reverse, so the curves
                // start at 11, 8, 5 and 2 and each ends on the point three below the last. The
                // right side thus mirrors the left exactly.
                for (int i = 11; i - 2 >= 0; i -= 3) cairo_curve_to(cr, p[i].x, p[i].y, p[i - 1].x, p[i - 1].y, p[i - 2].x, p[i - 2].y);
            }
        }
        cairo_close_path(cr);
    };
}

PathOf rectanglePath(double x0, double y0, double x1, double y1) {
    return [=](cairo_t* cr) { cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0); };
}

PathOf polygonPath(std::vector<Pt> points) {
    return [points = std::move(points)](cairo_t* cr) {
        // The first point is read without a check, so the list must not be empty.
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    };
}

PathOf linePath(std::vector<Pt> points, double width) {
    return [points = std::move(points), width](cairo_t* cr) { thickLine(cr, points, width); };
}

PathOf dotPath(Pt c, double r) {
    return [=](cairo_t* cr) {
        // An arc is joined by a line to the current point if there is one; a new sub-path prevents
        // that stray line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    };
}

// The zones laid over the garment down to the crotch (below it, it scores as the legs):
// the belly, the chest above the waist, and the centre of mass round the heart.
void addTorsoZones(FigurePrint& print, const Skeleton& s, const PathOf& torso, const ZoneValues& z) {
    const double h = s.head;
    // Both rectangles start at the crown and are 4 h wide, far beyond the body; the torso path
    // passed along holds them to its outline. They overlap on purpose: the chest comes second and
    // takes all above its lower edge at 3 h below the crown, which leaves the belly the band from
    // there to the crotch at 3.95 h. Swapping the two would lose the chest.
    print.push_back({rectanglePath(s.middle - 2 * h, s.crown, s.middle + 2 * h, s.crotch), {}, {}, 0, z.belly, true, torso});
    print.push_back({rectanglePath(s.middle - 2 * h, s.crown, s.middle + 2 * h, s.waist + 0.05 * h), {}, {}, 0, z.chest, true,
                     torso});
    // The ellipse is a unit circle under a scale, 0.55 h to each side and 0.7 h up and down. Its
    // middle is 2.25 h below the crown, so it reaches from 1.55 h to the waist at 2.95 h. The
    // restore drops the scale again before anything is stroked, so a line's width would not be
    // stretched.
    print.push_back({[=](cairo_t* cr) {
                         cairo_save(cr);
                         cairo_translate(cr, s.middle, s.chest + 0.2 * h);
                         cairo_scale(cr, 0.55 * h, 0.7 * h);
                         cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                         cairo_restore(cr);
                     },
                     {}, {}, 0, z.centre, true, torso});
}

void addButtons(FigurePrint& print, double x, double from, double to, int count, double r, Tone colour) {
    // Spaces the buttons evenly with one at each end: three of them fall at the start, halfway and
    // at the end. The lower bound of 1 on the divisor keeps a single button from dividing by zero
    // and puts it at the start.
    for (int i = 0; i < count; ++i) print.push_back({dotPath({x, from + (to - from) * i / std::max(1, count - 1)}, r), colour, {}, 0.8});
}

}  // namespace

// Adds the garment in layers: the whole body, the scoring zones over it, then the details that
// tell one garment from another. The details carry no zone value of their own. The sleeves are not
// part of this; the arm functions add them.
void addGarment(FigurePrint& print, const Skeleton& s, const Outfit& outfit, const ZoneValues& z) {
    const double h = s.head, m = s.middle;
    const Tone top = outfit.top, dark = scaled(top, 0.7);
    const bool longCoat = outfit.garment == Garment::TrenchCoat || outfit.garment == Garment::Coat;
    // The hem sets the garment's length. Measured from the crown, shirts end at 3.6 h, jackets at
    // 3.85 h and the plain coat at 4.85 h, while the trench coat follows the knee and ends 0.2 h
    // below it. Either knee would do, as they are level. Only the two coats pass the crotch at
    // 3.95 h.
    const double hem = outfit.garment == Garment::TrenchCoat ? s.knee[0].y + 0.2 * h
                       : outfit.garment == Garment::Coat ? s.crotch + 0.9 * h
                       : outfit.garment == Garment::ShirtAndTie || outfit.garment == Garment::PoloShirt ? s.hip + 0.1 * h
                                                                                                         : s.hip + 0.35 * h;
    const PathOf body = torsoPath(s, hem, longCoat ? 0.35 * h : 0.04 * h);
    // A second outline that stops at the crotch whatever the hem, used to bound the zones. Under a
    // shirt or jacket, which ends higher, the top of the trousers therefore scores as belly too.
    const PathOf chest = torsoPath(s, s.crotch, 0.04 * h);
    const Shading light{{m - s.halfShoulders, s.shoulderTop}, {m + s.halfShoulders, s.hip}, 1.12, 0.7};
    // What hangs below the crotch covers the legs and scores as they do.
    print.push_back({body, top, light, 1.8, z.limbs});
    if (longCoat) print.push_back({linePath({{m, s.crotch}, {m, hem}}, 0.04 * h), dark, {}, 0});
    addTorsoZones(print, s, chest, z);
    const double neck = s.neckBase - 0.1 * h;
    switch (outfit.garment) {
        case Garment::SuitJacket:
        case Garment::LeatherJacket: {
            // The shirt and tie in the opening, the lapels folded back over it.
            const double open = outfit.garment == Garment::SuitJacket ? 2.55 : 2.7;
            const double deep = s.crown + open * h;
            // The shirt is a triangle from the neck down to the point where the lapels meet, and
            // the tie goes over it. The lapels must follow, since their inner edges run along the
            // triangle's sides and cover its outline. The deeper opening and wider lapels belong
            // to the leather jacket, which has no tie.
            print.push_back({polygonPath({{m - 0.3 * h, neck}, {m + 0.3 * h, neck}, {m, deep}}), outfit.shirt, {}, 1.0});
            if (outfit.garment == Garment::SuitJacket)
                print.push_back({polygonPath({{m - 0.07 * h, neck + 0.08 * h}, {m + 0.07 * h, neck + 0.08 * h},
                                              {m + 0.1 * h, deep - 0.15 * h}, {m, deep}, {m - 0.1 * h, deep - 0.15 * h}}),
                                 outfit.tie, {}, 1.0});
            const double lapel = outfit.garment == Garment::SuitJacket ? 0.32 : 0.45;
            for (double o : {-1.0, 1.0})
                print.push_back({polygonPath({{m + o * 0.3 * h, neck}, {m + o * (0.3 + lapel) * h, neck + 0.2 * h},
                                              {m + o * 0.3 * h, s.chest - 0.05 * h}, {m, deep}}),
                                 scaled(top, 0.9), Shading{{m - 0.5 * h, neck}, {m + 0.5 * h, deep}}, 1.2});
            if (outfit.garment == Garment::SuitJacket) {
                // With two buttons the spacing puts one just below the lapels' meeting point and
                // the other just above the hip.
                addButtons(print, m + 0.05 * h, deep + 0.15 * h, s.hip - 0.05 * h, 2, 0.05 * h, scaled(top, 0.5));
                for (double o : {-1.0, 1.0})
                    print.push_back({linePath({{m + o * 0.25 * h, s.hip}, {m + o * 0.6 * h, s.hip - 0.03 * h}}, 0.04 * h),
                                     dark, {}, 0});
            } else {
                // The front line starts at the height where the lapels meet but 0.12 h to one
                // side, and stops just short of the hem.
                print.push_back({linePath({{m + 0.12 * h, deep}, {m + 0.12 * h, hem - 0.05 * h}}, 0.04 * h),
                                 {0.75, 0.72, 0.66}, {}, 0});
            }
            break;
        }
        case Garment::Bomber:
        case Garment::FieldJacket:
        case Garment::Hoodie: {
            if (outfit.garment == Garment::Hoodie) {
                print.push_back({[=](cairo_t* cr) {  // the pouch pocket
                                     cairo_move_to(cr, m - 0.55 * h, s.hip + 0.25 * h);
                                     cairo_line_to(cr, m - 0.4 * h, s.waist - 0.1 * h);
                                     cairo_line_to(cr, m + 0.4 * h, s.waist - 0.1 * h);
                                     cairo_line_to(cr, m + 0.55 * h, s.hip + 0.25 * h);
                                     cairo_close_path(cr);
                                 },
                                 scaled(top, 0.92), {}, 1.2});
                for (double o : {-1.0, 1.0})
                    print.push_back({linePath({{m + o * 0.12 * h, neck + 0.05 * h}, {m + o * 0.15 * h, s.chest - 0.1 * h}},
                                              0.035 * h),
                                     {0.85, 0.85, 0.82}, {}, 0});
            } else {
                print.push_back({linePath({{m, neck}, {m, hem - 0.1 * h}}, 0.05 * h), {0.55, 0.55, 0.52}, {}, 0});
            }
            if (outfit.garment == Garment::Bomber) {
                // The band at the hem and the collar come after the front line because they cover
                // its two ends: the line stops 0.1 h above the hem, inside a band 0.22 h high.
                print.push_back({rectanglePath(m - s.halfHips - 0.02 * h, hem - 0.22 * h, m + s.halfHips + 0.02 * h, hem),
                                 scaled(top, 0.75), {}, 1.2});
                print.push_back({polygonPath({{m - 0.34 * h, neck - 0.05 * h}, {m + 0.34 * h, neck - 0.05 * h},
                                              {m + 0.3 * h, neck + 0.15 * h}, {m - 0.3 * h, neck + 0.15 * h}}),
                                 scaled(top, 0.75), {}, 1.2});
            }
            if (outfit.garment == Garment::FieldJacket)
                for (double o : {-1.0, 1.0}) {
                    const double x = m + o * 0.45 * h;
                    print.push_back({rectanglePath(x - 0.25 * h, s.chest - 0.2 * h, x + 0.25 * h, s.chest + 0.3 * h),
                                     scaled(top, 0.92), {}, 1.2});
                    // The flap is 0.02 h wider than the pocket on each side and starts 0.04 h
                    // above it, so it has to be added second to overhang the pocket's top.
                    print.push_back({rectanglePath(x - 0.27 * h, s.chest - 0.24 * h, x + 0.27 * h, s.chest - 0.06 * h),
                                     scaled(top, 0.85), {}, 1.2});
                }
            break;
        }
        case Garment::TrenchCoat:
        case Garment::Coat: {
            for (double o : {-1.0, 1.0})  // the collar
                print.push_back({polygonPath({{m + o * 0.28 * h, neck - 0.05 * h}, {m + o * 0.55 * h, neck + 0.25 * h},
                                              {m + o * 0.2 * h, s.chest - 0.25 * h}, {m, s.chest - 0.35 * h}}),
                                 scaled(top, 0.9), {}, 1.2});
            // The shirt's triangle ends at the very point where the two halves of the collar meet,
            // 0.35 h above the chest line.
            print.push_back({polygonPath({{m - 0.2 * h, neck}, {m + 0.2 * h, neck}, {m, s.chest - 0.35 * h}}), outfit.shirt, {}, 1});
            if (outfit.garment == Garment::TrenchCoat) {
                // The belt spans the waist and sticks out 0.05 h beyond it on both sides. The two
                // columns of buttons stop 0.25 h above the waist, so they stay clear of it.
                print.push_back({rectanglePath(m - s.halfWaist - 0.05 * h, s.waist - 0.08 * h, m + s.halfWaist + 0.05 * h,
                                               s.waist + 0.1 * h),
                                 dark, {}, 1.0});
                for (double o : {-1.0, 1.0})
                    addButtons(print, m + o * 0.22 * h, s.chest - 0.15 * h, s.waist - 0.25 * h, 3, 0.045 * h, scaled(top, 0.5));
            } else {
                // Five buttons run from 1.85 h to 4.35 h below the crown, 0.625 h apart, so the
                // lowest sits beyond the crotch on the coat's skirt.
                addButtons(print, m + 0.05 * h, s.chest - 0.2 * h, s.crotch + 0.4 * h, 5, 0.05 * h, scaled(top, 0.55));
                print.push_back({linePath({{m + 0.05 * h, s.chest - 0.35 * h}, {m + 0.05 * h, hem}}, 0.03 * h), dark, {}, 0});
            }
            break;
        }
        case Garment::ShirtAndTie:
        case Garment::PoloShirt: {
            if (outfit.garment == Garment::ShirtAndTie) {
                print.push_back({polygonPath({{m - 0.07 * h, neck + 0.06 * h}, {m + 0.07 * h, neck + 0.06 * h},
                                              {m + 0.12 * h, s.waist - 0.1 * h}, {m, s.waist + 0.05 * h},
                                              {m - 0.12 * h, s.waist - 0.1 * h}}),
                                 outfit.tie, Shading{{m - 0.12 * h, neck}, {m + 0.12 * h, neck}}, 1.0});
                // The buttons stand 0.2 h off the middle, beside the tie, whose half width is at
                // most 0.12 h.
                addButtons(print, m + 0.2 * h, s.chest, s.hip - 0.2 * h, 3, 0.03 * h, scaled(top, 0.75));
            } else {
                print.push_back({rectanglePath(m - 0.06 * h, neck, m + 0.06 * h, s.chest - 0.2 * h), scaled(top, 0.9), {}, 1});
                addButtons(print, m, neck + 0.15 * h, s.chest - 0.3 * h, 2, 0.03 * h, {0.95, 0.95, 0.92});
            }
            for (double o : {-1.0, 1.0})  // the collar's points
                print.push_back({polygonPath({{m + o * 0.02 * h, neck + 0.04 * h}, {m + o * 0.34 * h, neck - 0.08 * h},
                                              {m + o * 0.3 * h, neck + 0.18 * h}, {m + o * 0.06 * h, neck + 0.24 * h}}),
                                 scaled(top, 1.05), {}, 1.0});
            // The belt reaches 0.12 h below the hip while the shirt's hem is at 0.1 h, so it hides
            // the hem and the shirt looks tucked in. The buckle goes on after it.
            print.push_back({rectanglePath(m - s.halfHips - 0.02 * h, s.hip - 0.02 * h, m + s.halfHips + 0.02 * h, s.hip + 0.12 * h),
                             {0.16, 0.11, 0.08}, {}, 1.0});
            print.push_back({rectanglePath(m - 0.1 * h, s.hip - 0.01 * h, m + 0.1 * h, s.hip + 0.11 * h), {0.75, 0.68, 0.45}, {}, 0.8});
            break;
        }
    }
}

void addUpperArm(FigurePrint& print, const Skeleton& s, Side side, Tone sleeve, const ZoneValues& z) {
    const double h = s.head;
    const Pt sh = s.shoulder[side], el = s.elbow[side];
    // The sleeve tapers from 0.23 h at the shoulder to 0.19 h at the elbow. The forearm begins
    // with that same radius at the same point, so the rounded ends coincide and the joint shows no
    // step however far the arm is bent.
    print.push_back({[=](cairo_t* cr) { capsulePath(cr, sh, 0.23 * h, el, 0.19 * h); }, sleeve, acrossLimb(sh, el, 0.23 * h),
                     1.6, z.limbs});
}

void addForearm(FigurePrint& print, const Skeleton& s, Side side, Tone sleeve, const ZoneValues& z) {
    const double h = s.head;
    const Pt el = s.elbow[side], wr = s.wrist[side];
    print.push_back({[=](cairo_t* cr) { capsulePath(cr, el, 0.19 * h, wr, 0.15 * h); }, sleeve, acrossLimb(el, wr, 0.19 * h),
                     1.6, z.limbs});
    // The fold at the elbow and the cuff.
    const Pt d = unit(wr - el), n = across(d);
    // A dark stroke across the sleeve 0.1 h short of the wrist. It reaches 0.14 h to each side,
    // just inside the sleeve's edge there, so it does not poke out.
    print.push_back({linePath({wr - d * (0.1 * h) + n * (0.14 * h), wr - d * (0.1 * h) - n * (0.14 * h)}, 0.04 * h),
                     scaled(sleeve, 0.62), {}, 0});
}

// Draws the hand as a continuation of the forearm: d points on from elbow to wrist and n lies
// across it, so the hand turns with the arm and needs no angle of its own. The elbow and wrist
// must differ for d to exist. Palm, fingers and thumb score as extremities.
void addHand(FigurePrint& print, const Skeleton& s, Side side, Hand hand, Tone skin, const ZoneValues& z) {
    const double h = s.head;
    const Pt wr = s.wrist[side], el = s.elbow[side];
    const Pt d = unit(wr - el), n = across(d);
    // The gradient varies only across the arm, so the length taken along d sets the direction and
    // nothing else.
    const Shading lit = acrossLimb(wr, wr + d * h, 0.2 * h);
    switch (hand) {
        case Hand::Gripping:
            print.push_back({[=](cairo_t* cr) { capsulePath(cr, wr, 0.12 * h, wr + d * (0.17 * h), 0.14 * h); }, skin, lit, 1.4,
                             z.extremities});
            // Three short strokes part the fingers at 0.12, 0.20 and 0.28 h beyond the wrist. They
            // lie within the fist, whose rounded end reaches 0.31 h.
            for (int k = 0; k < 3; ++k) {
                const Pt a = wr + d * ((0.12 + 0.08 * k) * h) + n * (0.05 * h), b = a + n * (0.08 * h);
                print.push_back({linePath({a, b}, 0.025 * h), scaled(skin, 0.7), {}, 0});
            }
            break;
        case Hand::Hanging:
            print.push_back({[=](cairo_t* cr) { capsulePath(cr, wr, 0.12 * h, wr + d * (0.3 * h), 0.1 * h); }, skin, lit, 1.4,
                             z.extremities});
            break;
        case Hand::Open: {
            const Pt palm = wr + d * (0.14 * h);
            print.push_back({[=](cairo_t* cr) { capsulePath(cr, wr, 0.12 * h, palm, 0.15 * h); }, skin, lit, 1.4, z.extremities});
            // Four fingers fanned a little, the thumb out to the side towards the body.
            for (int k = 0; k < 4; ++k) {
                // Counting from the middle of the four gives -1.5, -0.5, 0.5 and 1.5, which fans
                // the fingers evenly to both sides. The same numbers shift their bases across the
                // palm, by at most 0.1125 h, so the bases stay within its 0.15 h radius and no gap
                // opens. The inner two are longer.
                const double spread = (k - 1.5) * 0.09;
                const Pt dir = unit(d + n * spread), base = palm + n * ((k - 1.5) * 0.075 * h) + d * (0.06 * h);
                const double len = (k == 1 || k == 2 ? 0.27 : 0.22) * h;
                print.push_back({[=](cairo_t* cr) { capsulePath(cr, base, 0.04 * h, base + dir * len, 0.033 * h); }, skin,
                                 std::nullopt, 1.2, z.extremities});
            }
            // The normal n can point to either side depending on how the arm is held, so its sign
            // is worked out here. For the viewer's right hand hanging down, n is (-1, 0) and the
            // factor is 1; raised, n is (1, 0) and the factor is -1. Either way the thumb points
            // left, towards the body.
            const double towardsBody = -outward(side) * (n.x >= 0 ? 1 : -1);
            const Pt thumbBase = palm + n * (towardsBody * 0.12 * h) - d * (0.05 * h);
            // The thumb starts a little behind the palm's middle and leans about 51 degrees away
            // from the fingers, from one part sideways to 0.8 parts forwards.
            print.push_back({[=](cairo_t* cr) {
                                 capsulePath(cr, thumbBase, 0.045 * h, thumbBase + unit(n * towardsBody + d * 0.8) * (0.18 * h),
                                             0.035 * h);
                             },
                             skin, std::nullopt, 1.2, z.extremities});
            break;
        }
    }
}
