// What the printed figures hold: the opponents' firearms, side on and a little larger
// than life so that each reads at a glance, and the bystanders' harmless things. Each is drawn in its own coordinates, in heads of the
// figure holding it: the hand that holds it at the origin, x towards the muzzle or
// outwards, y down; `support` is where a second hand takes it.
#pragma once
#include "assets/art/range/figure_print.h"

enum class Prop {
    Pistol,  // side on
    Revolver,
    PumpShotgun,
    SubmachineGun,
    Rifle,
    ShoppingBag,   // hanging from its handles
    Parcel,        // held in both hands from below
};

struct PropPlacement {
    Pt at;             // where the holding hand closes on it, in picture pixels
    Pt along{1, 0};    // unit direction of its x axis in the picture
    double head;       // pixels in a head of the figure
    bool mirrored = false;  // drawn turned over (a long gun pointing to the viewer's left keeps its top up)
    Pt point(Pt local) const;
};

// Where the second hand holds it, in its own coordinates (the origin for one-handed props).
Pt supportOf(Prop prop);
void addProp(FigurePrint& print, Prop prop, const PropPlacement& place, uint8_t zone);
