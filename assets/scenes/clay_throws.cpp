/*
 * Enumerates throws and flies each one tick by tick in game units, projecting the clay into the
 * picture as it goes. A throw from clayThrows is handed to clayFlight, or to whereItComesIn, which
 * runs clayFlight itself and searches the ticks. Constants held in 65536ths are divided by unit
 * before use.
 */
#include "assets/scenes/clay_throws.h"

#include <cstddef>

#include "game/layouts/clay_pigeons.h"

namespace {

constexpr double unit = 65536.0;
constexpr double worldWidth = 1200, worldHeight = 600;

ClayShown shown(double x, double y, double z) {
    const double s = PerspectiveScale / (z * PerspectiveDepth);
    return {FieldCentreX + (x - FieldCentreX) * s, FieldCentreY + (y - FieldCentreY) * s, FlyingPigeonWidth * s, FlyingPigeonHeight * s, z};
}

// A clay above the top edge still counts as inside; only the sides and the bottom bound it.
bool inPicture(const ClayShown& c) { return c.x >= 0 && c.x < worldWidth && c.y < worldHeight; }

}  // namespace

std::vector<ClayThrow> clayThrows() {
    const double spread = ThrowSpread, aim = TrapAimSpread, side = TrapSideVx / unit, house = HouseVx / unit;
    std::vector<ClayThrow> all;
    // Zero leads every list, so the first five entries are the unspread throws that middleThrows
    // counts; 81 combinations of five make 405.
    for (double dx : {0.0, -spread, spread})
        for (double dy : {0.0, -spread, spread})
            for (double dz : {0.0, -spread, spread})
                for (double dv : {0.0, -1.0, 1.0}) {
                    const double y = LaunchY + dy, z = LaunchZ / unit + dz;
                    all.push_back({Thrower::HighHouse, LeftHouseX + dx, y, z, house + dv * spread});
                    all.push_back({Thrower::LowHouse, RightHouseX + dx, y, z, -house + dv * spread});
                    for (double sideways : {0.0, side, -side}) all.push_back({Thrower::Trap, TrapX + dx, y, z, sideways + dv * aim});
                }
    return all;
}

std::vector<ClayShown> clayFlight(const ClayThrow& t) {
    double x = t.x, y = t.y, z = t.z, vy = LaunchVy / unit;
    std::vector<ClayShown> ticks;
    while (y < PigeonGroundY) {
        ticks.push_back(shown(x, y, z));
        x += t.vx;
        y += vy;
        z += LaunchVz / unit;
        // Gravity acts after the move, so each step uses the speed from before it.
        vy += Gravity / unit;
    }
    return ticks;
}

ClayShown whereItComesIn(const ClayThrow& t) {
    const std::vector<ClayShown> ticks = clayFlight(t);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        if (!inPicture(ticks[i])) continue;
        // From a.x = -30 to b.x = 10, the left edge gives f = 30 / 40 = 0.75.
        const ClayShown &a = ticks[i - 1], &b = ticks[i];
        // How far from a to b the edge it crosses lies.
        const double f = t.from == Thrower::Trap ? (worldHeight - 1 - a.y) / (b.y - a.y)
                         : t.from == Thrower::HighHouse ? (0 - a.x) / (b.x - a.x)
                                                        : (worldWidth - 1 - a.x) / (b.x - a.x);
        auto mix = [f](double p, double q) { return p + (q - p) * f; };
        return {mix(a.x, b.x), mix(a.y, b.y), mix(a.width, b.width), mix(a.height, b.height), mix(a.z, b.z)};
    }
    // No later tick is inside the picture, so the launch tick stands in.
    return ticks.front();
}
