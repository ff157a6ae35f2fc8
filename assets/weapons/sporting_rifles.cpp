// The sporting rifles: the two bolt-action rifles with telescopes (walnut and blued, or
// black synthetic and stainless), the rimfire autoloader with its tube magazine and the
// slide-action rifle with its ribbed fore-end and open sights.
#include "assets/weapons/long_gun_parts.h"
#include "assets/weapons/weapon_builders.h"

namespace {

// A bolt handle on the right of a bolt at (x, y), bent down and back, with its knob.
void addBoltHandle(Mesh& stem, Mesh& knob, double x, double y, double reach) {
    // In the handle's own plane x runs out to the right, swept back a little.
    const Placement out = Placement{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}, {x, y, 0.6}}.after(rotationAbout({0, 1, 0}, 0.35));
    addBar(stem, {{0, 0}, {reach * 0.5, -reach * 0.15}, {reach, -reach * 0.55}}, 0.42, 0.42, 2, 12, out);
    addKnob(knob, out.point({reach, -reach * 0.55, 0}), 0.95);
}


WeaponModel boltRifle(double length, double barrel, bool synthetic) {
    WeaponParts parts;
    const WeaponMaterial steel = synthetic ? WeaponMaterial::Stainless : WeaponMaterial::Blued;
    Mesh& metal = parts[steel];
    Mesh& stock = parts[synthetic ? WeaponMaterial::BlackSynthetic : WeaponMaterial::Walnut];
    const double butt = barrel - length + 2.2;  // the recoil pad makes up the rest
    // Round receiver, bolt shroud and the tapered barrel.
    addLathe(metal, {{-23, 0}, {-23, 1.2}, {-21.5, 1.45}, {-20.5, 1.62}, {0.5, 1.62}, {2.5, 1.5}, {2.5, 0}}, 36);
    addLathe(metal, {{-26.5, 0}, {-26.5, 0.9}, {-25, 1.15}, {-23, 1.15}, {-23, 0}}, 28);
    addBarrel(metal, 2.5, barrel, 1.45, 0.85, 0.36);
    addBoltHandle(metal, metal, -16, 0.2, 5.2);
    // Stock with Monte Carlo comb and pistol grip, rubber recoil pad, grip cap.
    addSporterStock(stock, {.butt = butt, .heel = -2.6, .toe = -15.8, .comb = -0.9, .grip = -21, .gripCap = -10.2,
                            .action = -4.1, .foreEnd = 27, .foreEndBottom = -4.3, .halfWidth = 2.05});
    addBox(parts[WeaponMaterial::Rubber], {butt - 2.2, -16.0, -2.05}, {butt + 0.1, -2.4, 2.05}, 0.6);
    // Floor plate, guard and trigger.
    addBox(metal, {-13.5, -4.5, -0.9}, {-1, -3.9, 0.9}, 0.2);
    addTriggerGuard(metal, -19.5, -12.5, -4.2, 3.0, 0.5);
    addTrigger(metal, -16.8, -4.1, 2.4);
    addScope(parts, -27, 12, 3.9, 1.27, 2.45, 1.5);
    return parts.finish({barrel, 0, 0}, {-20, -8, 0}, {12, -4, 0});
}

}  // namespace

WeaponModel boltRifleMagnum(double length, double barrel) { return boltRifle(length, barrel, false); }
WeaponModel boltRifleSynthetic(double length, double barrel) { return boltRifle(length, barrel, true); }

WeaponModel rimfireAutoloader(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::MatteBlack];
    Mesh& blued = parts[WeaponMaterial::Blued];
    const double butt = barrel - length + 1.2;
    // Compact receiver with its bolt handle, barrel with a band, tube magazine below.
    addSidePiece(metal, {{-14, -1.8}, {1.5, -1.8}, {1.5, 1.2}, {0.5, 1.7}, {-13, 1.7}, {-14, 1.0}}, 1.3, 0.5);
    addSidePiece(metal, {{-6.5, -0.2}, {-4.5, -0.2}, {-4.5, 0.5}, {-6.5, 0.5}}, 0.35, 0.1, 1.6);
    addBarrel(blued, 1.5, barrel, 0.95, 0.8, 0.2);
    addRod(blued, 10, barrel - 2.5, -1.55, 0.55);
    addCylinder(blued, barrel - 2.6, barrel - 1.6, 0.62, 0.55, 20, translation({0, -1.55, 0}));
    addCylinder(metal, 21.5, 23, 1.25, 1.25, 28, translation({0, -0.7, 0}));
    // Hardwood stock with a straight comb and a slim fore-end.
    addSporterStock(parts[WeaponMaterial::Walnut], {.butt = butt, .heel = -1.8, .toe = -13.5, .comb = -0.6, .grip = -16,
                                                     .gripCap = -8.5, .action = -3.4, .foreEnd = 24,
                                                     .foreEndBottom = -3.6, .halfWidth = 1.8});
    addBox(metal, {butt - 1.2, -13.7, -1.8}, {butt + 0.1, -1.7, 1.8}, 0.4);
    addTriggerGuard(metal, -13.8, -7.6, -3.5, 2.6, 0.45);
    addTrigger(metal, -10.8, -3.4, 2.1);
    // Open sights: a bead on a ramp, a folding leaf.
    addSidePiece(blued, {{barrel - 6, 0.6}, {barrel - 3.5, 0.6}, {barrel - 3.8, 1.35}, {barrel - 5.2, 1.35}}, 0.3, 0.1);
    addKnob(parts[WeaponMaterial::Brass], {barrel - 4.4, 1.5, 0}, 0.2);
    addSidePiece(blued, {{12, 0.7}, {14.5, 0.7}, {14.2, 1.6}, {12.3, 1.6}}, 0.35, 0.08);
    return parts.finish({barrel, 0, 0}, {-15, -6.5, 0}, {12, -3.5, 0});
}

WeaponModel slideActionRifle(double length, double barrel) {
    WeaponParts parts;
    Mesh& metal = parts[WeaponMaterial::Blued];
    Mesh& wood = parts[WeaponMaterial::Walnut];
    const double butt = barrel - length + 2;
    // Receiver rounded on top, with the ejection port's cover, and the barrel.
    addSidePiece(metal, {{-19, -2.8}, {1.5, -2.8}, {1.5, 1.1}, {0, 1.75}, {-17, 1.75}, {-19, 1.0}}, 1.55, 0.7);
    addSidePiece(parts[WeaponMaterial::MatteBlack], {{-11, -0.5}, {-3.5, -0.5}, {-3.5, 1.0}, {-11, 1.0}}, 0.2, 0.1, 1.5);
    addBarrel(metal, 1.5, barrel, 1.2, 0.85, 0.36);
    // Action bars under the barrel and the ribbed walnut slide.
    addRod(metal, 1.5, 10, -1.6, 0.5);
    addPumpForend(wood, 9, 26, 0.4, -4.0, 1.75);
    addSporterStock(wood, {.butt = butt, .heel = -2.4, .toe = -15.2, .comb = -0.9, .grip = -18, .gripCap = -9.6,
                           .action = -3.9, .foreEnd = 0, .foreEndBottom = 0, .halfWidth = 2.0});
    addBox(parts[WeaponMaterial::Rubber], {butt - 2, -15.4, -2}, {butt + 0.1, -2.2, 2}, 0.6);
    // Detachable box magazine, guard and trigger.
    addSidePiece(metal, {{-8.5, -2.7}, {-2.5, -2.7}, {-2.7, -5.0}, {-8.3, -5.0}}, 1.0, 0.2);
    addTriggerGuard(metal, -17, -10, -3.9, 2.9, 0.5);
    addTrigger(metal, -14, -3.8, 2.3);
    // Open sights: a blade on a ramp and a notched leaf.
    addSidePiece(metal, {{barrel - 7, 0.7}, {barrel - 4, 0.7}, {barrel - 4.4, 1.9}, {barrel - 6.2, 1.9}}, 0.25, 0.08);
    addSidePiece(metal, {{14, 0.7}, {16.5, 0.7}, {16.2, 1.9}, {14.3, 1.9}}, 0.4, 0.08);
    return parts.finish({barrel, 0, 0}, {-17, -7.5, 0}, {18, -3, 0});
}
