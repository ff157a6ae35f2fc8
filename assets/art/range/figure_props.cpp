/*
 * Appends a held prop to a figure's print as a run of shapes, bottom first. addProp settles the
 * scale and picks a builder, which gives its coordinates in heads to outline, box and disc. These
 * place the points in the picture at once and return paths that own the results, so nothing refers
 * to the placement afterwards. Parts sent through Adder::add are shaded, rimmed and score the
 * zone; those sent through detail are flat marks that leave the score to what lies beneath.
 */
#include "assets/art/range/figure_props.h"

#include <cmath>
#include <utility>

namespace {

const Tone gunMetal{0.13, 0.13, 0.145}, blackPolymer{0.08, 0.08, 0.085}, oiledWood{0.40, 0.22, 0.10};

// The polygon's points, in the prop's coordinates, placed into the picture.
PathOf outline(const PropPlacement& place, std::vector<Pt> local) {
    // The list must hold at least one point, since the path starts from p[0].
    std::vector<Pt> p;
    for (const Pt& q : local) p.push_back(place.point(q));
    return [p = std::move(p)](cairo_t* cr) {
        cairo_move_to(cr, p[0].x, p[0].y);
        for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
        cairo_close_path(cr);
    };
}

PathOf box(const PropPlacement& place, double x0, double y0, double x1, double y1) {
    return outline(place, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

PathOf disc(const PropPlacement& place, Pt c, double r) {
    const Pt at = place.point(c);
    // The radius is in heads like the points, so it needs the same scale as point() gives them.
    const double radius = r * place.head;
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, radius, 0, 2 * M_PI);
    };
}

// Light from above the prop's own top edge: the top of a gun catches it.
Shading fromTop(const PropPlacement& place, double top, double bottom) {
    // Both ends lie at x = 0, so the light changes only across the prop and turns or flips with
    // it. The contrast is stronger than Shading's defaults.
    return {place.point({0, top}), place.point({0, bottom}), 1.5, 0.7};
}

struct Adder {
    FigurePrint& print;
    const PropPlacement& place;
    uint8_t zone;
    // top and bottom are the part's own y limits in heads, which set its shading; outlineWidth is
    // in picture units and does not grow with the figure.
    void add(PathOf path, Tone ink, double top, double bottom, double outlineWidth = 1.4) {
        print.push_back({std::move(path), ink, fromTop(place, top, bottom), outlineWidth, zone});
    }
    void detail(PathOf path, Tone ink) { print.push_back({std::move(path), ink, std::nullopt, 0, 0}); }
};

void pistol(Adder& a) {
    // The grip goes in first so that the slide's rim is drawn over the joint.
    a.add(outline(a.place, {{-0.12, 0.28}, {-0.02, -0.06}, {0.14, -0.06}, {0.06, 0.3}}), blackPolymer, -0.06, 0.3);
    a.add(box(a.place, -0.16, -0.2, 0.62, -0.06), gunMetal, -0.2, -0.06);
    a.add(outline(a.place, {{0.12, -0.06}, {0.3, -0.06}, {0.3, 0.0}, {0.2, 0.08}, {0.13, 0.08}}), blackPolymer, -0.06, 0.08, 1.2);
    // Marks 0.015 wide, 0.035 apart, run from x = -0.12 to 0.035, within the slide.
    for (int k = 0; k < 5; ++k)  // the slide's grip serrations
        a.detail(box(a.place, -0.12 + k * 0.035, -0.18, -0.105 + k * 0.035, -0.08), {0.05, 0.05, 0.055});
    a.detail(box(a.place, 0.02, -0.23, 0.06, -0.2), gunMetal);
}

void revolver(Adder& a) {
    a.add(outline(a.place, {{-0.16, 0.3}, {-0.1, -0.05}, {0.08, -0.08}, {0.08, 0.0}, {-0.02, 0.32}}), oiledWood, -0.08, 0.3);
    a.add(box(a.place, 0.15, -0.22, 0.78, -0.13), gunMetal, -0.22, -0.13);
    // Covers the rear of the barrel, which starts at 0.15 while this block reaches 0.22, so no gap
    // can show.
    a.add(box(a.place, -0.02, -0.27, 0.22, -0.05), gunMetal, -0.27, -0.05);
    a.add(outline(a.place, {{-0.06, -0.22}, {-0.14, -0.3}, {-0.09, -0.32}, {0.0, -0.24}}), gunMetal, -0.32, -0.22, 1.0);
    a.add(outline(a.place, {{0.08, -0.05}, {0.22, -0.05}, {0.2, 0.05}, {0.1, 0.06}}), gunMetal, -0.05, 0.06, 1.0);
    for (int k = 0; k < 3; ++k) a.detail(box(a.place, 0.0, -0.235 + k * 0.06, 0.2, -0.225 + k * 0.06), {0.05, 0.05, 0.06});
    a.detail(box(a.place, 0.72, -0.26, 0.76, -0.22), gunMetal);
}

void pumpShotgun(Adder& a) {
    a.add(outline(a.place, {{-1.45, -0.22}, {-0.15, -0.16}, {-0.05, 0.0}, {-0.2, 0.12}, {-1.45, 0.18}}), oiledWood, -0.22, 0.18);
    a.add(box(a.place, -0.15, -0.2, 0.55, 0.02), gunMetal, -0.2, 0.02);
    a.add(box(a.place, 0.55, -0.17, 2.75, -0.09), gunMetal, -0.17, -0.09, 1.2);
    a.add(box(a.place, 0.55, -0.07, 2.3, 0.0), gunMetal, -0.07, 0.0, 1.2);
    // Drawn after the barrel and the tube beneath it, as it wraps both. supportOf puts the second
    // hand at x = 1.28, the middle of this piece, so move the two together.
    a.add(box(a.place, 0.95, -0.1, 1.6, 0.05), oiledWood, -0.1, 0.05);
    for (int k = 0; k < 6; ++k) a.detail(box(a.place, 1.0 + k * 0.1, -0.08, 1.03 + k * 0.1, 0.03), scaled(oiledWood, 0.6));
    a.add(outline(a.place, {{0.05, 0.02}, {0.3, 0.02}, {0.25, 0.12}, {0.1, 0.12}}), gunMetal, 0.02, 0.12, 1.0);
    a.detail(disc(a.place, {2.72, -0.13}, 0.03), {0.7, 0.7, 0.7});
}

void submachineGun(Adder& a) {
    a.add(outline(a.place, {{-0.75, -0.16}, {-0.2, -0.12}, {-0.2, -0.04}, {-0.65, 0.0}, {-0.75, 0.05}}), blackPolymer, -0.16, 0.05);
    a.add(box(a.place, -0.2, -0.22, 0.85, -0.03), gunMetal, -0.22, -0.03);
    a.add(box(a.place, 0.85, -0.17, 1.15, -0.09), gunMetal, -0.17, -0.09, 1.2);
    a.add(outline(a.place, {{-0.1, -0.03}, {0.08, -0.03}, {0.02, 0.28}, {-0.14, 0.26}}), blackPolymer, -0.03, 0.28);
    // The second hand's point from supportOf, (0.5, 0.3), falls on this part.
    a.add(outline(a.place, {{0.38, -0.03}, {0.56, -0.03}, {0.6, 0.62}, {0.44, 0.64}}), blackPolymer, -0.03, 0.64);
    a.add(box(a.place, 0.0, -0.28, 0.12, -0.22), gunMetal, -0.28, -0.22, 1.0);
    for (int k = 0; k < 4; ++k) a.detail(box(a.place, 0.6 + k * 0.05, -0.18, 0.62 + k * 0.05, -0.07), {0.04, 0.04, 0.05});
}

void rifle(Adder& a) {
    a.add(outline(a.place, {{-1.2, -0.24}, {-0.1, -0.14}, {-0.05, 0.05}, {-0.25, 0.05}, {-1.2, 0.2}}), blackPolymer, -0.24, 0.2);
    a.add(outline(a.place, {{-0.05, 0.0}, {0.12, 0.0}, {0.04, 0.3}, {-0.12, 0.28}}), blackPolymer, 0.0, 0.3);
    a.add(box(a.place, -0.1, -0.22, 0.9, 0.02), gunMetal, -0.22, 0.02);
    a.add(outline(a.place, {{0.35, 0.02}, {0.58, 0.02}, {0.7, 0.5}, {0.5, 0.56}}), blackPolymer, 0.02, 0.56);
    // supportOf's point (1.35, -0.05) lies on this part, and the slots cut below, from x = 1.0 to
    // 1.72, stay inside it.
    a.add(box(a.place, 0.9, -0.2, 1.85, 0.0), blackPolymer, -0.2, 0.0);
    a.add(box(a.place, 1.85, -0.13, 2.55, -0.07), gunMetal, -0.13, -0.07, 1.2);
    a.add(box(a.place, 0.1, -0.34, 0.75, -0.22), gunMetal, -0.34, -0.22, 1.2);
    a.add(outline(a.place, {{1.75, -0.2}, {1.8, -0.33}, {1.84, -0.33}, {1.85, -0.2}}), gunMetal, -0.33, -0.2, 1.0);
    for (int k = 0; k < 6; ++k) a.detail(box(a.place, 1.0 + k * 0.13, -0.15, 1.07 + k * 0.13, -0.05), {0.03, 0.03, 0.035});
}

void shoppingBag(Adder& a) {
    // A paper carrier bag with rope handles, a bunch of greens showing at its mouth.
    a.add(outline(a.place, {{-0.25, 0.4}, {-0.15, 0.25}, {-0.05, 0.35}, {0.05, 0.22}, {0.15, 0.33}, {0.28, 0.4}}),
          {0.30, 0.55, 0.22}, 0.22, 0.4, 1.2);
    a.add(box(a.place, -0.42, 0.38, 0.42, 1.35), {0.80, 0.66, 0.45}, 0.38, 1.35, 1.6);
    a.detail(box(a.place, -0.42, 0.72, 0.42, 0.9), {0.75, 0.18, 0.14});
    // Each handle narrows its offset to three tenths on the way up, from 0.15 at the bag to 0.045
    // at y = 0, so the two nearly meet in the hand at the origin.
    for (double x : {-0.15, 0.15})
        a.add(outline(a.place, {{x - 0.03, 0.4}, {x * 0.3 - 0.02, 0.0}, {x * 0.3 + 0.02, 0.0}, {x + 0.03, 0.4}}),
              {0.55, 0.42, 0.28}, 0.0, 0.4, 0.8);
}

void parcel(Adder& a) {
    // A cardboard box carried in both hands, taped, with its label.
    a.add(box(a.place, -0.12, -1.1, 1.87, 0.1), {0.70, 0.52, 0.32}, -1.1, 0.1, 1.8);
    a.detail(box(a.place, 0.8, -1.1, 0.95, 0.1), {0.78, 0.66, 0.46});
    a.detail(box(a.place, 0.12, -0.8, 0.62, -0.45), {0.95, 0.95, 0.92});
    // The last line ends at y = -0.5, still inside the label, which ends at -0.45.
    for (int k = 0; k < 4; ++k) a.detail(box(a.place, 0.16, -0.74 + k * 0.07, 0.56, -0.71 + k * 0.07), {0.3, 0.3, 0.3});
}

}  // namespace

Pt PropPlacement::point(Pt local) const {
    const Pt side{-along.y, along.x};
    // With along = (-1, 0) the side vector points up the picture and would turn the prop upside
    // down; negating y sets it upright again. Unmirrored, at (100, 50) with head 40 and along (1,
    // 0), local (0.5, -0.25) lands on (120, 40).
    const double y = mirrored ? -local.y : local.y;
    return at + along * (local.x * head) + side * (y * head);
}

Pt supportOf(Prop prop) {
    // These points are tied by hand to the shapes above: a change to a builder's coordinates needs
    // the matching change here.
    switch (prop) {
        case Prop::PumpShotgun: return {1.28, -0.02};
        case Prop::SubmachineGun: return {0.5, 0.3};
        case Prop::Rifle: return {1.35, -0.05};
        case Prop::Pistol: return {0.02, 0.16};
        case Prop::Parcel: return {1.75, 0.0};
        default: return {0, 0};
    }
}

// Handguns are drawn a third larger than life: at the size of a hand they would not read
// on a far target.
constexpr double handgunEnlargement = 1.35;

void addProp(FigurePrint& print, Prop prop, const PropPlacement& given, uint8_t zone) {
    // A copy, so that the enlargement does not reach the caller's placement. It scales about the
    // origin, which keeps the grip in the hand: a head of 40 becomes 54.
    PropPlacement place = given;
    if (prop == Prop::Pistol || prop == Prop::Revolver) place.head *= handgunEnlargement;
    Adder a{print, place, zone};
    switch (prop) {
        case Prop::Pistol: pistol(a); break;
        case Prop::Revolver: revolver(a); break;
        case Prop::PumpShotgun: pumpShotgun(a); break;
        case Prop::SubmachineGun: submachineGun(a); break;
        case Prop::Rifle: rifle(a); break;
        case Prop::ShoppingBag: shoppingBag(a); break;
        case Prop::Parcel: parcel(a); break;
    }
}
