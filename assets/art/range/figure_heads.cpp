// The figures' necks and heads: the face with its features, the hair, and what is worn
// on the head (a cap, a balaclava, a hood, sunglasses).
#include <cmath>

#include "assets/art/range/figure_body.h"

namespace {

// The returned function holds copies of the centre and radii, so it can be run long after this
// call has ended. It draws a unit circle under a scaled matrix, which needs both radii to be
// non-zero: cairo rejects a scale of 0 and puts the context into an error state.
PathOf ellipsePath(Pt c, double rx, double ry) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx, ry);
        // Without a fresh subpath cairo_arc would draw a line to the arc's start from any current
        // point, such as the end of a shape already in the path.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path keeps its stretched shape after the restore, while a later stroke uses the
        // unscaled matrix and so has the same width all round.
        cairo_restore(cr);
    };
}

// The face: a broad crown narrowing through the cheeks to the jaw and chin.
PathOf facePath(const Skeleton& s, double widen) {
    return [=](cairo_t* cr) {
        // widen pushes the outline out in pixels at the top, sides and chin, for something worn
        // over the face. With h = 100 and widen = 3 the half width goes from 38 to 41, and the
        // outline starts 3 above the crown and ends 3 below the chin.
        const double h = s.head, m = s.middle, w = 0.38 * h + widen, top = s.crown - widen;
        cairo_move_to(cr, m, top);
        cairo_curve_to(cr, m + w * 0.75, top, m + w, top + 0.2 * h, m + w, top + 0.48 * h);
        cairo_curve_to(cr, m + w, s.chin - 0.3 * h, m + 0.3 * h, s.chin + widen, m, s.chin + widen);
        cairo_curve_to(cr, m - 0.3 * h, s.chin + widen, m - w, s.chin - 0.3 * h, m - w, top + 0.48 * h);
        cairo_curve_to(cr, m - w, top + 0.2 * h, m - w * 0.75, top, m, top);
        cairo_close_path(cr);
    };
}

// A line through the points; through three, bent smoothly through the middle one.
PathOf strokePath(std::vector<Pt> p, double width) {
    // Three points become a quadratic curve sampled at nine points, with the middle one as its
    // control point: it pulls the line but is not reached. Heights of 0.34, 0.36 and 0.34 give
    // 0.35 at t = 0.5. Any other number of points is passed on as it is.
    if (p.size() == 3) {
        std::vector<Pt> curve;
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            curve.push_back(lerp(lerp(p[0], p[1], t), lerp(p[1], p[2], t), t));
        }
        p = curve;
    }
    return [p = std::move(p), width](cairo_t* cr) { thickLine(cr, p, width); };
}

// Draws the features over a face already in the print, so it must come after the face or the
// balaclava's opening. None of these shapes is given a zone value here, unlike the head shapes
// below them. The eye height, 0.52 heads below the crown, is repeated in the balaclava's opening
// and the sunglasses, so the three have to change together.
void addFeatures(FigurePrint& print, const Skeleton& s, const HeadLook& look, bool eyesOnly) {
    const double h = s.head, m = s.middle, eyes = s.crown + 0.52 * h;
    const Tone line = scaled(look.skin, 0.45);
    for (double o : {-1.0, 1.0}) {
        // o is -1 on the viewer's left and 1 on the right, so o * x points outwards and -o * x
        // towards the nose. With h = 100 the eyes sit 16 either side of the middle and their
        // irises 15, turned slightly inwards.
        const Pt e{m + o * 0.16 * h, eyes};
        print.push_back({ellipsePath(e, 0.075 * h, 0.04 * h), {0.95, 0.94, 0.9}, {}, 1.0});
        print.push_back({ellipsePath(e + Pt{-o * 0.01 * h, 0}, 0.034 * h, 0.036 * h), {0.22, 0.16, 0.12}, {}, 0});
        print.push_back({ellipsePath(e + Pt{-o * 0.01 * h, 0}, 0.016 * h, 0.016 * h), {0.04, 0.03, 0.03}, {}, 0});
        if (eyesOnly) continue;
        print.push_back({strokePath({e + Pt{-o * 0.08 * h, -0.07 * h}, e + Pt{0, -0.11 * h}, e + Pt{o * 0.09 * h, -0.07 * h}},
                                    look.feminine ? 0.025 * h : 0.04 * h),
                         scaled(look.hair, 0.9), {}, 0});
    }
    if (eyesOnly) return;
    // The nose's shaded side and its tip, the mouth, and the jaw's shadow.
    print.push_back({strokePath({{m + 0.02 * h, eyes + 0.04 * h}, {m + 0.06 * h, eyes + 0.2 * h}, {m + 0.01 * h, eyes + 0.23 * h}},
                                0.025 * h),
                     line, {}, 0});
    print.push_back({strokePath({{m - 0.06 * h, eyes + 0.24 * h}, {m + 0.06 * h, eyes + 0.24 * h}}, 0.018 * h), line, {}, 0});
    const Tone lips = look.feminine ? Tone{0.70, 0.25, 0.28} : scaled(look.skin, 0.7);
    print.push_back({strokePath({{m - 0.1 * h, eyes + 0.34 * h}, {m, eyes + 0.36 * h}, {m + 0.1 * h, eyes + 0.34 * h}},
                                look.feminine ? 0.04 * h : 0.028 * h),
                     lips, {}, 0});
    if (look.stubble)
        print.push_back({[=](cairo_t* cr) {
                             cairo_move_to(cr, m - 0.36 * h, eyes + 0.12 * h);
                             cairo_curve_to(cr, m - 0.34 * h, s.chin - 0.1 * h, m - 0.2 * h, s.chin, m, s.chin);
                             cairo_curve_to(cr, m + 0.2 * h, s.chin, m + 0.34 * h, s.chin - 0.1 * h, m + 0.36 * h,
                                            eyes + 0.12 * h);
                             cairo_curve_to(cr, m + 0.2 * h, eyes + 0.3 * h, m + 0.15 * h, eyes + 0.28 * h, m, eyes + 0.3 * h);
                             cairo_curve_to(cr, m - 0.15 * h, eyes + 0.28 * h, m - 0.2 * h, eyes + 0.3 * h, m - 0.36 * h,
                                            eyes + 0.12 * h);
                             cairo_close_path(cr);
                         },
                         scaled(look.skin, 0.78), {}, 0});
}

// Hair on the crown, down to the ears, with its line over the forehead.
PathOf hairCap(const Skeleton& s, double hairline, double bulk) {
    // The two measures differ in unit: hairline is a fraction of the head's height below the
    // crown, bulk is in pixels. With h = 100, hairline 0.24 and bulk 5, the hair rises 5 above the
    // crown, is 43 wide to each side and meets the forehead about 24 below the crown.
    return [=](cairo_t* cr) {
        const double h = s.head, m = s.middle, top = s.crown - bulk, w = 0.4 * h + bulk * 0.6;
        cairo_move_to(cr, m - w, s.crown + 0.5 * h);
        cairo_curve_to(cr, m - w - 0.02 * h, top + 0.15 * h, m - w * 0.6, top, m, top);
        cairo_curve_to(cr, m + w * 0.6, top, m + w + 0.02 * h, top + 0.15 * h, m + w, s.crown + 0.5 * h);
        // The step inwards from the outer edge leaves a strip of hair at each temple, ending at
        // half a head's height, just past the tops of the ears.
        cairo_line_to(cr, m + 0.34 * h, s.crown + 0.42 * h);
        cairo_curve_to(cr, m + 0.32 * h, s.crown + hairline * h, m + 0.1 * h, s.crown + (hairline - 0.06) * h, m,
                       s.crown + (hairline - 0.02) * h);
        cairo_curve_to(cr, m - 0.15 * h, s.crown + (hairline + 0.02) * h, m - 0.3 * h, s.crown + hairline * h, m - 0.34 * h,
                       s.crown + 0.42 * h);
        cairo_close_path(cr);
    };
}

}  // namespace

void addHead(FigurePrint& print, const Skeleton& s, const HeadLook& look, const ZoneValues& z) {
    const double h = s.head, m = s.middle;
    // Face, hair, cap and balaclava share this one gradient, so the light falls across them as on
    // a single form.
    const Shading faceLight{{m - 0.4 * h, s.crown + 0.2 * h}, {m + 0.4 * h, s.chin}, 1.1, 0.72};
    // The hood's back, or long hair, behind the head.
    if (look.wear == Headwear::Hood)
        print.push_back({ellipsePath({m, s.crown + 0.5 * h}, 0.62 * h, 0.72 * h), look.wearColour,
                         Shading{{m - 0.6 * h, s.crown}, {m + 0.6 * h, s.chin}}, 1.8, z.head});
    // This back piece reaches just below the chin and is left out where a hood or balaclava would
    // enclose it. The fringe and locks are a separate shape, added after the face.
    if (look.style == Hair::Bob && look.wear != Headwear::Hood && look.wear != Headwear::Balaclava)
        print.push_back({[=](cairo_t* cr) {
                             cairo_move_to(cr, m - 0.5 * h, s.chin + 0.05 * h);
                             cairo_curve_to(cr, m - 0.62 * h, s.crown + 0.2 * h, m - 0.4 * h, s.crown - 0.08 * h, m,
                                            s.crown - 0.08 * h);
                             cairo_curve_to(cr, m + 0.4 * h, s.crown - 0.08 * h, m + 0.62 * h, s.crown + 0.2 * h, m + 0.5 * h,
                                            s.chin + 0.05 * h);
                             cairo_close_path(cr);
                         },
                         look.hair, Shading{{m - 0.5 * h, s.crown}, {m + 0.5 * h, s.chin}}, 1.6, z.head});
    // The neck, ears and face.
    print.push_back({[=](cairo_t* cr) { cairo_rectangle(cr, m - 0.21 * h, s.chin - 0.3 * h, 0.42 * h, s.neckBase - s.chin + 0.25 * h); },
                     scaled(look.skin, 0.85), Shading{{m - 0.2 * h, 0}, {m + 0.2 * h, 0}}, 1.4, z.belly});
    // The ears are centred on the face's edge at 0.38 heads and reach from 0.31 to 0.45. The face,
    // drawn next, hides their inner halves.
    if (look.wear != Headwear::Hood && look.wear != Headwear::Balaclava)
        for (double o : {-1.0, 1.0})
            print.push_back({ellipsePath({m + o * 0.38 * h, s.crown + 0.56 * h}, 0.07 * h, 0.12 * h), scaled(look.skin, 0.92), {},
                             1.2, z.head});
    if (look.wear == Headwear::Balaclava) {
        // Knitted wool over the whole head, open only round the eyes.
        print.push_back({facePath(s, 0.03 * h), look.wearColour, faceLight, 1.8, z.head});
        // The opening is a patch of skin laid over the wool, not a hole in it, so it has to follow
        // the wool and precede the eyes.
        print.push_back({[=](cairo_t* cr) {
                             const double y = s.crown + 0.52 * h;
                             cairo_move_to(cr, m - 0.3 * h, y - 0.08 * h);
                             cairo_curve_to(cr, m - 0.1 * h, y - 0.11 * h, m + 0.1 * h, y - 0.11 * h, m + 0.3 * h, y - 0.08 * h);
                             cairo_curve_to(cr, m + 0.33 * h, y + 0.02 * h, m + 0.3 * h, y + 0.09 * h, m + 0.2 * h, y + 0.09 * h);
                             cairo_line_to(cr, m - 0.2 * h, y + 0.09 * h);
                             cairo_curve_to(cr, m - 0.3 * h, y + 0.09 * h, m - 0.33 * h, y + 0.02 * h, m - 0.3 * h, y - 0.08 * h);
                             cairo_close_path(cr);
                         },
                         look.skin, {}, 1.4});
        // k - 2.5 runs from -2.5 to 2.5, which places the six ribs evenly about the middle: the
        // outermost are 0.3 heads out at the top and 0.25 at the bottom. They stop at 0.38 heads,
        // just above the eye opening.
        for (int k = 0; k < 6; ++k)  // the ribs of the knit
            print.push_back({strokePath({{m + (k - 2.5) * 0.12 * h, s.crown + 0.05 * h}, {m + (k - 2.5) * 0.1 * h, s.crown + 0.38 * h}},
                                        0.02 * h),
                             scaled(look.wearColour, 1.6), {}, 0});
        addFeatures(print, s, look, true);
        // Leaving here keeps the hair from being drawn over the wool.
        return;
    }
    print.push_back({facePath(s, 0), look.skin, faceLight, 1.6, z.head});
    addFeatures(print, s, look, false);
    // A larger first number brings the hairline lower, and a larger second one makes the hair
    // stand further off the skull. Cropped has the smallest of both, so it shows the most
    // forehead.
    switch (look.style) {
        case Hair::Short: print.push_back({hairCap(s, 0.24, 0.05 * h), look.hair, faceLight, 1.4, z.head}); break;
        case Hair::Slicked:
            print.push_back({hairCap(s, 0.2, 0.07 * h), look.hair, faceLight, 1.4, z.head});
            // The streaks start 0.1 heads apart on the left and end 0.08 apart on the right, so
            // they draw together slightly as they sweep over.
            for (int k = 0; k < 3; ++k)
                print.push_back({strokePath({{m - 0.25 * h + k * 0.1 * h, s.crown + 0.12 * h},
                                             {m - 0.05 * h + k * 0.1 * h, s.crown - 0.02 * h},
                                             {m + 0.2 * h + k * 0.08 * h, s.crown + 0.05 * h}},
                                            0.02 * h),
                                 scaled(look.hair, 2.2), {}, 0});
            break;
        case Hair::Cropped: print.push_back({hairCap(s, 0.17, 0.02 * h), look.hair, faceLight, 1.2, z.head}); break;
        case Hair::Bob:
            // The path goes up and over the outside, then back along an inner edge that leaves the
            // face open from 0.34 heads on either side. It is drawn under a hood too, where the
            // back piece is not.
            print.push_back({[=](cairo_t* cr) {  // the fringe and the locks down the cheeks
                                 cairo_move_to(cr, m - 0.44 * h, s.chin - 0.05 * h);
                                 cairo_curve_to(cr, m - 0.5 * h, s.crown + 0.1 * h, m - 0.3 * h, s.crown - 0.08 * h, m,
                                                s.crown - 0.08 * h);
                                 cairo_curve_to(cr, m + 0.3 * h, s.crown - 0.08 * h, m + 0.5 * h, s.crown + 0.1 * h, m + 0.44 * h,
                                                s.chin - 0.05 * h);
                                 cairo_line_to(cr, m + 0.34 * h, s.chin - 0.1 * h);
                                 cairo_curve_to(cr, m + 0.36 * h, s.crown + 0.4 * h, m + 0.3 * h, s.crown + 0.32 * h, m + 0.05 * h,
                                                s.crown + 0.3 * h);
                                 cairo_curve_to(cr, m - 0.2 * h, s.crown + 0.28 * h, m - 0.36 * h, s.crown + 0.38 * h, m - 0.34 * h,
                                                s.chin - 0.1 * h);
                                 cairo_close_path(cr);
                             },
                             look.hair, faceLight, 1.4, z.head});
            break;
    }
    switch (look.wear) {
        case Headwear::Cap:
            // The cap's 0.09 bulk and 0.3 hairline both exceed those of the short, slicked and
            // cropped hair, so it covers them.
            print.push_back({hairCap(s, 0.3, 0.09 * h), look.wearColour, faceLight, 1.6, z.head});
            // The brim spans 0.21 to 0.39 heads below the crown, hiding the cap's front edge and
            // staying clear of the eyes at 0.52.
            print.push_back({ellipsePath({m, s.crown + 0.3 * h}, 0.46 * h, 0.09 * h), scaled(look.wearColour, 0.7), {}, 1.4, z.head});
            break;
        case Headwear::Sunglasses:
            // Both lenses take their gradient from the same two points on the head, so the shine
            // runs on from one to the other.
            for (double o : {-1.0, 1.0})
                print.push_back({[=](cairo_t* cr) {
                                     const double x = m + o * 0.16 * h, y = s.crown + 0.52 * h;
                                     cairo_move_to(cr, x - 0.13 * h, y - 0.06 * h);
                                     cairo_line_to(cr, x + 0.13 * h, y - 0.06 * h);
                                     cairo_curve_to(cr, x + 0.13 * h, y + 0.08 * h, x + 0.06 * h, y + 0.09 * h, x, y + 0.09 * h);
                                     cairo_curve_to(cr, x - 0.08 * h, y + 0.09 * h, x - 0.13 * h, y + 0.06 * h, x - 0.13 * h, y - 0.06 * h);
                                     cairo_close_path(cr);
                                 },
                                 {0.06, 0.07, 0.08}, Shading{{m - 0.3 * h, s.crown + 0.45 * h}, {m + 0.3 * h, s.crown + 0.62 * h}, 2.6, 0.6},
                                 1.2});
            // The lenses' inner edges lie 0.03 heads from the middle, so a bridge reaching 0.05
            // each way overlaps both and leaves no gap.
            print.push_back({strokePath({{m - 0.05 * h, s.crown + 0.48 * h}, {m + 0.05 * h, s.crown + 0.48 * h}}, 0.03 * h),
                             {0.06, 0.07, 0.08}, {}, 0});
            break;
        case Headwear::Hood:
            // The hood's rim round the face.
            print.push_back({[=](cairo_t* cr) {
                                 // Both outlines go into one path, the ellipse slightly smaller
                                 // than the hood's back so that some of the back shows round it.
                                 ellipsePath({m, s.crown + 0.5 * h}, 0.6 * h, 0.7 * h)(cr);
                                 facePath(s, 0.02 * h)(cr);
                                 // Both outlines run the same way round, so cairo's default
                                 // winding rule would fill the face over. Even-odd turns the inner
                                 // one into a hole.
                                 cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                             },
                             scaled(look.wearColour, 1.05), Shading{{m - 0.6 * h, s.crown}, {m + 0.6 * h, s.chin}}, 1.6, z.head});
            break;
        case Headwear::None:
        // A balaclava has already returned above; naming it here keeps the switch complete for the
        // enum.
        case Headwear::Balaclava: break;
    }
}
