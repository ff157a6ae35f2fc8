/*
 * Builds trees from spheres and tapering cylinders scaled by one size, gathering the parts of each
 * material into one mesh.
 */
#include "assets/scenes/trees.h"

#include "assets/scenes/range_scene.h"

void broadleafTree(SceneBuilder& b, int leaves, int bark, double across, double ahead, double ground, double size) {
    Mesh crown;
    addSphere(crown, at(across, ground + size * 1.1, ahead), size, 14);
    addSphere(crown, at(across + size * 0.5, ground + size * 0.8, ahead + size * 0.3), size * 0.7, 12);
    addSphere(crown, at(across - size * 0.45, ground + size * 0.85, ahead - size * 0.2), size * 0.65, 12);
    b.add(leaves, crown);
    Mesh trunk;
    // Starts 0.2 m underground so no gap shows on a slope, and ends inside the crown.
    addCylinder(trunk, 0, size * 0.8, size * 0.09, size * 0.07, 10, standingAt(at(across, ground - 0.2, ahead)));
    b.add(bark, trunk);
}

void firTree(SceneBuilder& b, int needles, int bark, int cap, double across, double ahead, double ground, double height) {
    const Placement up = standingAt(at(across, ground, ahead));
    Mesh trunk, branches, caps;
    addCylinder(trunk, -0.2, height * 0.3, height * 0.03, height * 0.02, 8, up);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers overlap: at height 10 the first two span 1.5 to 5 and 3.5 to 7.
        const double base = height * (0.15 + tier * 0.2), r = height * (0.3 - tier * 0.06);
        addCylinder(branches, base, base + height * 0.35, r, 0, 12, up);
        // At this level the branches have narrowed to 0.66 r, so 0.68 r keeps the cap just outside
        // them.
        if (cap >= 0) addCylinder(caps, base + height * 0.12, base + height * 0.36, r * 0.68, 0, 12, up);
    }
    b.add(bark, trunk);
    b.add(needles, branches);
    if (cap >= 0) b.add(cap, caps);
}
