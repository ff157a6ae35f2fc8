// Where the Simulator's figures appear: for each of its five scenes the camera the
// scene is seen through from the firing line and the places in that world, in metres,
// where a figure rises from behind cover or slides out from behind it. The spawn records
// the firing line uses are these places seen through that camera, and the scene art is
// rendered through the same camera with its cover at the same places, so a figure's
// size, depth and footing always match the picture.
#pragma once
#include <cstdint>

#include "game/layouts/field_targets.h"

// A Simulator scene's camera: level, its eye `eyeHeight` above the ground it stands on, a
// lens of `focal` world pixels whose axis meets the world picture at (axisX, horizonY),
// and its depth map counting `depthPerMetre` a metre along the view.
struct SimulatorCamera {
    double eyeHeight, focal, axisX, horizonY, depthPerMetre;
};

// Cover's silhouette edge nearer the view's middle is its far corner, the one further out
// its near corner: a figure sliding out towards the middle stands beyond the far corner.

// A figure's place: `across` metres right of the eye and `ahead` metres in front of it
// along the view, on a floor `floor` metres above the shooter's ground; for a sliding
// figure, the edge of its cover.
struct SpawnPlace {
    double across, ahead, floor;
    uint32_t motion;  // FieldMotion: RiseUp, SlideOutRight or SlideOutLeft
};

namespace spawn_detail {
constexpr int32_t nearestWhole(double v) { return v < 0 ? -int32_t(-v + 0.5) : int32_t(v + 0.5); }
}  // namespace spawn_detail

// Where a figure stands `ahead` out to come out from behind the edge of cover at
// (edgeAcross, edgeAhead): on the line from the eye past the edge, so that it starts
// exactly at the edge as the shooter sees it.
constexpr double besideEdge(double edgeAcross, double edgeAhead, double ahead) { return edgeAcross * ahead / edgeAhead; }

// The place seen from the firing line: its foot in the world picture, its depth and the
// scale that makes a figure as tall there as the camera sees a person standing there.
constexpr SpawnRecord spawnAt(const SimulatorCamera& c, const SpawnPlace& p) {
    using spawn_detail::nearestWhole;
    return {nearestWhole(c.axisX + c.focal * p.across / p.ahead),
            nearestWhole(c.horizonY + c.focal * (c.eyeHeight - p.floor) / p.ahead),
            nearestWhole(p.ahead * c.depthPerMetre),
            nearestWhole(65536 * c.focal / (FieldTargetPixelsPerMetre * p.ahead)),
            p.motion,
            0,
            0};
}

// ---- Scene 2, the Store Front: across a street from the shooter's pavement, a two-storey
// shop between a brick block and a low pharmacy, cars parked along the far kerb.
inline constexpr SimulatorCamera storeFrontCamera{1.6, 663.94, 600, 300, 10};
// The buildings' faces across the street, the first floor's floor over the shop.
inline constexpr double StoreFace = 10.0, StoreFirstFloor = 3.561, StoreWindowSill = StoreFirstFloor + 0.9;
inline constexpr double StoreWindowAcross[3] = {-2.85, -0.2372, 2.35};
inline constexpr double BlockFirstFloor = 3.6, BlockWindowAcross = -7.0;
inline constexpr double StoreDoorLeft = 0.6, StoreDoorRight = 1.6, StoreDoorDepth = 1.0;
inline constexpr double AlleyLeft = -5.0, AlleyRight = -3.8;
inline constexpr double PavementHeight = 0.15, FarKerb = 8.5;
inline constexpr double PharmacyLeft = 4.6, PharmacyDoor = 7.0, PharmacyRoof = 4.5;
// The cars: one parked at the far kerb on either side of the shop, one stopped in the near lane.
inline constexpr double CarLength = 4.3, FarCarAhead = 7.5, StreetCarAhead = 5.0;
inline constexpr double LeftFarCarMiddle = -6.8, FarCarRight = 5.4, StreetCarLeft = 2.0;

inline constexpr double LetterBoxAcross = -1.0, LetterBoxAhead = 8.8;
inline constexpr int StoreFrontSpawnCount = 19;
inline constexpr double storeStand = StoreFace + 0.5;  // a figure's stand behind a window
inline constexpr SpawnRecord storeFrontSpawns[StoreFrontSpawnCount] = {
    // At the shop's first-floor windows and the brick block's.
    spawnAt(storeFrontCamera, {StoreWindowAcross[1], storeStand, StoreFirstFloor, RiseUp}),
    spawnAt(storeFrontCamera, {StoreWindowAcross[0], storeStand, StoreFirstFloor, RiseUp}),
    spawnAt(storeFrontCamera, {StoreWindowAcross[2], storeStand, StoreFirstFloor, RiseUp}),
    spawnAt(storeFrontCamera, {BlockWindowAcross, storeStand, BlockFirstFloor, RiseUp}),
    // Out of the shop's doorway, from behind either side of it.
    spawnAt(storeFrontCamera, {besideEdge(StoreDoorLeft, StoreFace, StoreFace + 0.8), StoreFace + 0.8, PavementHeight, SlideOutRight}),
    spawnAt(storeFrontCamera, {besideEdge(StoreDoorRight, StoreFace, StoreFace + 0.8), StoreFace + 0.8, PavementHeight, SlideOutLeft}),
    // On the far pavement behind the parked cars.
    spawnAt(storeFrontCamera, {-7.9, 9.3, PavementHeight, RiseUp}),
    spawnAt(storeFrontCamera, {-5.9, 9.3, PavementHeight, RiseUp}),
    spawnAt(storeFrontCamera, {2.0, 9.3, PavementHeight, RiseUp}),
    spawnAt(storeFrontCamera, {4.4, 9.3, PavementHeight, RiseUp}),
    // Behind the fruit stand in front of the shop.
    spawnAt(storeFrontCamera, {-2.3, 9.9, PavementHeight, RiseUp}),
    // Out of the alley between the brick block and the shop, from behind the shop's corner.
    spawnAt(storeFrontCamera, {besideEdge(AlleyRight, StoreFace, StoreFace + 2.6), StoreFace + 2.6, PavementHeight, SlideOutLeft}),
    spawnAt(storeFrontCamera, {besideEdge(AlleyRight, StoreFace, StoreFace + 0.8), StoreFace + 0.8, PavementHeight, SlideOutLeft}),
    // Behind the letter box at the kerb.
    spawnAt(storeFrontCamera, {LetterBoxAcross, 9.4, PavementHeight, RiseUp}),
    // Out of the pharmacy's door, and on its roof behind the parapet.
    spawnAt(storeFrontCamera, {besideEdge(PharmacyDoor, StoreFace, StoreFace + 0.8), StoreFace + 0.8, PavementHeight, SlideOutLeft}),
    spawnAt(storeFrontCamera, {8.3, StoreFace + 0.8, PharmacyRoof, RiseUp}),
    // In the street behind a car stopped in the near lane.
    spawnAt(storeFrontCamera, {4.6, 6.3, 0, RiseUp}),
    spawnAt(storeFrontCamera, {3.0, 6.3, 0, RiseUp}),
    // Out of the alley once more, from halfway between the other two.
    spawnAt(storeFrontCamera, {besideEdge(AlleyRight, StoreFace, StoreFace + 1.7), StoreFace + 1.7, PavementHeight, SlideOutLeft}),
};

// ---- Scene 3, the Alleyway: a service alley between brick backs at dusk, dumpsters,
// crates and a fire escape on the left, doors and pallets on the right, a cross passage and
// a low wall at its far end before the next street.
inline constexpr SimulatorCamera alleyCamera{1.6, 939, 600, 204.6, 10};
inline constexpr double AlleyWallLeft = -3.2, AlleyWallRight = 3.2;
inline constexpr double AlleyLeftDoorNear = 9.0, AlleyRightDoorNear = 13.0, AlleyFarDoorNear = 21.0, AlleyDoorWidth = 1.1;
inline constexpr double AlleyCrossNear = 18.0, AlleyCrossFar = 20.0;  // the cross passage
inline constexpr double AlleyEndWall = 22.2, AlleyEndWallHeight = 1.25;
inline constexpr double FireEscapeFloor = 3.6, FireEscapeDepth = 1.2;
inline constexpr double TyresNear = 12.0, FarBinsNear = 20.8;
inline constexpr double FireEscapeLandings[2][2] = {{7.2, 10.0}, {12.8, 15.6}};  // near and far ends
inline constexpr double CratesLeft = 1.55, CratesNear = 8.0, CratesFar = 8.6;
inline constexpr double PalletPileLeft = 2.2, PalletPileNear = 15.8, PalletPileFar = 16.4, PalletPileHeight = 1.3;
inline constexpr double BalconyNear = 15.6, BalconyFar = 17.2, BalconyFloor = 3.0;
inline constexpr int AlleywaySpawnCount = 21;
inline constexpr SpawnRecord alleywaySpawns[AlleywaySpawnCount] = {
    // Behind the dumpster by the left wall.
    spawnAt(alleyCamera, {-1.8594, 6.0, 0, RiseUp}),
    spawnAt(alleyCamera, {-1.35, 6.0, 0, RiseUp}),
    // Out of the left wall's back door, from behind its near side.
    spawnAt(alleyCamera, {besideEdge(AlleyWallLeft, AlleyLeftDoorNear, AlleyLeftDoorNear + 0.3), AlleyLeftDoorNear + 0.3, 0, SlideOutRight}),
    // Behind the stacked crates, the electrical cabinet and the wheelie bins on the right.
    spawnAt(alleyCamera, {2.6, 8.9, 0, RiseUp}),
    spawnAt(alleyCamera, {1.9, 8.9, 0, RiseUp}),
    spawnAt(alleyCamera, {2.55, 7.3, 0, RiseUp}),
    spawnAt(alleyCamera, {1.9, 6.2, 0, RiseUp}),
    // Behind the tyres under the fire escape, and the bins at the far end on the left.
    spawnAt(alleyCamera, {-2.45, 13.0, 0, RiseUp}),
    spawnAt(alleyCamera, {-2.5, 21.7, 0, RiseUp}),
    // Behind the drums and the pallets by the left wall, and the pallets on the right.
    spawnAt(alleyCamera, {-2.45, 11.8, 0, RiseUp}),
    spawnAt(alleyCamera, {-2.3, 15.4, 0, RiseUp}),
    spawnAt(alleyCamera, {2.7, 10.6, 0, RiseUp}),
    // Out of the right wall's door, and behind the pile of pallets under the balcony.
    spawnAt(alleyCamera, {besideEdge(AlleyWallRight, AlleyRightDoorNear, AlleyRightDoorNear + 0.3), AlleyRightDoorNear + 0.3, 0, SlideOutLeft}),
    spawnAt(alleyCamera, {2.7, 16.8, 0, RiseUp}),
    // On the balcony.
    spawnAt(alleyCamera, {2.5, 16.4, BalconyFloor, RiseUp}),
    // Out of the cross passage either side, and the far door on the right.
    spawnAt(alleyCamera, {besideEdge(AlleyWallLeft, AlleyCrossNear, AlleyCrossNear + 0.6), AlleyCrossNear + 0.6, 0, SlideOutRight}),
    spawnAt(alleyCamera, {besideEdge(AlleyWallRight, AlleyCrossNear, AlleyCrossNear + 0.6), AlleyCrossNear + 0.6, 0, SlideOutLeft}),
    spawnAt(alleyCamera, {besideEdge(AlleyWallRight, AlleyFarDoorNear, AlleyFarDoorNear + 0.3), AlleyFarDoorNear + 0.3, 0, SlideOutLeft}),
    // Behind the low wall at the far end.
    spawnAt(alleyCamera, {-1.8, 22.8, 0, RiseUp}),
    spawnAt(alleyCamera, {0.2, 22.8, 0, RiseUp}),
    spawnAt(alleyCamera, {2.0, 22.8, 0, RiseUp}),
};

// ---- Scene 4, the Warehouse: a goods hall seen from its loading bay, islands of pallets,
// crates and drums on the floor, a forklift, two shipping containers, racks along the right
// wall and a site office at the back.
inline constexpr SimulatorCamera warehouseCamera{1.6, 700, 600, 290, 10};
// Cover as its left and right sides across and its near and far ends ahead.
struct CoverFootprint {
    double left, right, near, far, height;
};
inline constexpr CoverFootprint WarehousePallets{-3.8, -2.4, 5.2, 6.4, 1.4}, WarehouseForklift{1.8, 3.2, 6.0, 7.8, 2.2},
    WarehouseDrums{0.6, 1.8, 9.6, 10.2, 0.9}, WarehouseCrates{-6.4, -4.6, 10.0, 10.8, 1.25}, WarehouseCrateTower{-5.2, -4.6, 10.0, 10.8, 1.9},
    WarehouseLowPallets{-3.0, -1.5, 12.6, 13.4, 1.05}, WarehouseContainerAcross{-3.5, 1.8, 14.0, 16.44, 2.6},
    WarehouseContainerAlong{4.0, 6.44, 15.5, 21.5, 2.6}, WarehouseOffice{-9.8, -6.3, 20.0, 23.0, 2.7},
    WarehouseBackCrates{2.6, 3.8, 20.0, 21.0, 1.3}, WarehouseLoadedPallet{4.5, 5.7, 9.0, 10.2, 1.2},
    WarehouseRack{7.0, 9.0, 11.0, 15.0, 4.5};
inline constexpr double OfficeDoorLeft = -7.4, OfficeDoorRight = -6.6, OfficeWindowLeft = -9.4, OfficeWindowRight = -8.1;
inline constexpr double OfficeFloor = 0.15, OfficeWindowSill = 1.05;
inline constexpr int WarehouseSpawnCount = 17;
inline constexpr SpawnRecord warehouseSpawns[WarehouseSpawnCount] = {
    // Behind the pallets and the forklift nearest the shooter.
    spawnAt(warehouseCamera, {-3.1, 6.8, 0, RiseUp}),
    spawnAt(warehouseCamera, {-2.7, 6.8, 0, RiseUp}),
    spawnAt(warehouseCamera, {2.5, 8.2, 0, RiseUp}),
    spawnAt(warehouseCamera, {2.0, 8.4, 0, RiseUp}),
    // Behind the drums, the crates and the pallets further out.
    spawnAt(warehouseCamera, {1.2, 10.6, 0, RiseUp}),
    spawnAt(warehouseCamera, {-5.8, 11.2, 0, RiseUp}),
    spawnAt(warehouseCamera, {besideEdge(WarehouseCrateTower.right, WarehouseCrateTower.far, 11.2), 11.2, 0, SlideOutRight}),
    spawnAt(warehouseCamera, {-2.2, 13.8, 0, RiseUp}),
    spawnAt(warehouseCamera, {5.1, 10.6, 0, RiseUp}),
    // Out from either end of the container lying across the hall, and the far end of the one along it.
    spawnAt(warehouseCamera, {besideEdge(WarehouseContainerAcross.right, WarehouseContainerAcross.near, 16.8), 16.8, 0, SlideOutRight}),
    spawnAt(warehouseCamera, {besideEdge(WarehouseContainerAcross.left, WarehouseContainerAcross.near, 16.8), 16.8, 0, SlideOutLeft}),
    spawnAt(warehouseCamera, {besideEdge(WarehouseContainerAlong.left, WarehouseContainerAlong.far, 21.8), 21.8, 0, SlideOutLeft}),
    // Out from the far end of the racks.
    spawnAt(warehouseCamera, {besideEdge(WarehouseRack.left, WarehouseRack.far, 15.3), 15.3, 0, SlideOutLeft}),
    // The site office: out of its door, behind its window, on its roof; and the crates beside it.
    spawnAt(warehouseCamera, {besideEdge(OfficeDoorLeft, WarehouseOffice.near, 20.3), 20.3, OfficeFloor, SlideOutRight}),
    spawnAt(warehouseCamera, {(OfficeWindowLeft + OfficeWindowRight) / 2, 20.6, OfficeFloor, RiseUp}),
    spawnAt(warehouseCamera, {-8.0, 21.5, WarehouseOffice.height + 0.05, RiseUp}),
    spawnAt(warehouseCamera, {3.2, 21.4, 0, RiseUp}),
};

// ---- Scene 5, the City Street: down the middle of a wide street between shop fronts,
// cars parked along both kerbs, a kiosk, a phone box and a bus shelter on the pavements, a
// car stopped in the left lane and road works in the right one.
inline constexpr SimulatorCamera cityStreetCamera{1.6, 640, 600, 300, 10};
inline constexpr double CityKerb = 6.0, CityFrontage = 10.0, CityPavement = 0.15;
// Cars along the street: the middle of the car across, its near and far ends ahead.
struct StreetCar {
    double across, near, far;
};
inline constexpr double CityCarWidth = 1.8;
inline constexpr StreetCar CityParkedCars[4] = {{-5.0, 7.0, 11.3}, {-5.0, 16.0, 20.3}, {5.0, 6.0, 10.3}, {5.0, 13.5, 17.8}};
inline constexpr StreetCar CityStoppedCar{-2.2, 18.0, 22.3};
inline constexpr double CityLeftDoors[2] = {14.5, 21.0}, CityRightDoors[2] = {11.0, 19.0}, CityDoorWidth = 1.2;
inline constexpr double CitySideWindows[2] = {15.0, 17.0}, CityFirstFloor = 4.0;  // left wall, right wall
inline constexpr CoverFootprint CityBusShelter{7.0, 8.6, 20.0, 23.0, 2.4}, CityPlanter{7.0, 8.2, 12.0, 12.6, 1.0},
    CityKiosk{-8.6, -7.0, 8.0, 9.6, 2.5}, CityNewspaperBox{-6.9, -6.3, 16.0, 16.4, 1.1}, CityRoadWorks{1.0, 4.5, 22.4, 22.7, 0.95},
    CityPhoneBox{-7.2, -6.2, 11.0, 12.0, 2.3};
inline constexpr int CityStreetSpawnCount = 23;
inline constexpr SpawnRecord cityStreetSpawns[CityStreetSpawnCount] = {
    // On the pavements behind the parked cars (a figure at 6.5 m across is behind a car
    // whose nearer side the line of sight to it crosses).
    spawnAt(cityStreetCamera, {-6.5, 9.5, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {-6.5, 11.0, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {-6.5, 18.0, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {6.5, 8.4, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {6.5, 10.0, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {6.5, 15.3, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {-6.5, 20.5, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {6.5, 17.5, CityPavement, RiseUp}),
    // Out of the shop doorways on either side.
    spawnAt(cityStreetCamera, {besideEdge(-CityFrontage, CityLeftDoors[0], CityLeftDoors[0] + 0.4), CityLeftDoors[0] + 0.4, CityPavement, SlideOutRight}),
    spawnAt(cityStreetCamera, {besideEdge(-CityFrontage, CityLeftDoors[1], CityLeftDoors[1] + 0.4), CityLeftDoors[1] + 0.4, CityPavement, SlideOutRight}),
    spawnAt(cityStreetCamera, {besideEdge(CityFrontage, CityRightDoors[0], CityRightDoors[0] + 0.4), CityRightDoors[0] + 0.4, CityPavement, SlideOutLeft}),
    spawnAt(cityStreetCamera, {besideEdge(CityFrontage, CityRightDoors[1], CityRightDoors[1] + 0.4), CityRightDoors[1] + 0.4, CityPavement, SlideOutLeft}),
    // Out from the bus shelter's advertisement, behind the planter, out from the kiosk,
    // behind the newspaper box.
    spawnAt(cityStreetCamera, {besideEdge(CityBusShelter.left, CityBusShelter.near, 20.4), 20.4, CityPavement, SlideOutLeft}),
    spawnAt(cityStreetCamera, {7.6, 12.8, CityPavement, RiseUp}),
    spawnAt(cityStreetCamera, {besideEdge(CityKiosk.right, CityKiosk.far, 10.0), 10.0, CityPavement, SlideOutRight}),
    spawnAt(cityStreetCamera, {-6.6, 16.8, CityPavement, RiseUp}),
    // Behind the car stopped in the left lane, and behind the road works.
    spawnAt(cityStreetCamera, {-2.2, 22.8, 0, RiseUp}),
    spawnAt(cityStreetCamera, {-2.85, 23.4, 0, RiseUp}),
    spawnAt(cityStreetCamera, {1.8, 23.1, 0, RiseUp}),
    spawnAt(cityStreetCamera, {3.6, 23.1, 0, RiseUp}),
    // At first-floor windows in the side walls, and out from behind the phone box.
    spawnAt(cityStreetCamera, {-CityFrontage - 0.4, besideEdge(CitySideWindows[0] + 0.5, CityFrontage, CityFrontage + 0.4), CityFirstFloor, RiseUp}),
    spawnAt(cityStreetCamera, {CityFrontage + 0.4, besideEdge(CitySideWindows[1] + 0.5, CityFrontage, CityFrontage + 0.4), CityFirstFloor, RiseUp}),
    spawnAt(cityStreetCamera, {besideEdge(CityPhoneBox.right, CityPhoneBox.far, 12.4), 12.4, CityPavement, SlideOutRight}),
};

// ---- Scene 6, the Airplane Cabin: seen from the rear galley down the aisle of a single-aisle
// cabin, rows of six seats (three either side) running to the forward bulkhead and its
// doorway. Figures stand up from the seats of the eight rows in front (and three of the
// ninth), behind the seat backs of their row, and slide out into the doorway from behind
// the bulkhead either side of it.
inline constexpr SimulatorCamera cabinCamera{1.6, 945, 600, 90, 10};
inline constexpr int CabinSeatsAbreast = 6;
// Seat middles across the cabin, three by the left wall and three by the right.
inline constexpr double cabinSeatAcross[CabinSeatsAbreast] = {-1.7467, -1.2667, -0.7867, 0.7867, 1.2667, 1.7467};
inline constexpr double CabinSeatWidth = 0.48, CabinAisleHalfWidth = 0.5467;
// A figure stands `CabinStandBehindBack` beyond its row's seat backs; rows follow each
// other by the seat pitch, the first figures' row standing 4.2 m out.
inline constexpr double CabinFirstStand = 4.2, CabinSeatPitch = 0.86, CabinStandBehindBack = 0.6;
inline constexpr int CabinSpawnRows = 8;
inline constexpr double CabinSeatBackHeight = 1.15;
inline constexpr double CabinBulkhead = 12.2;
inline constexpr int CabinSpawnCount = 53;

constexpr double cabinStand(int row) { return CabinFirstStand + CabinSeatPitch * row; }

inline constexpr struct CabinSpawns {
    SpawnRecord records[CabinSpawnCount];
    constexpr CabinSpawns() : records{} {
        int n = 0;
        for (int row = 0; row < CabinSpawnRows; ++row)
            for (int seat = 0; seat < CabinSeatsAbreast; ++seat)
                records[n++] = spawnAt(cabinCamera, {cabinSeatAcross[seat], cabinStand(row), 0, RiseUp});
        // Out into the doorway in the forward bulkhead, from behind either side of it.
        const double beyond = CabinBulkhead + 0.3;
        records[n++] = spawnAt(cabinCamera, {besideEdge(-CabinAisleHalfWidth, CabinBulkhead, beyond), beyond, 0, SlideOutRight});
        records[n++] = spawnAt(cabinCamera, {besideEdge(CabinAisleHalfWidth, CabinBulkhead, beyond), beyond, 0, SlideOutLeft});
        // Three more from the seats of the ninth row.
        for (int seat = 0; seat < CabinSeatsAbreast; seat += 2)
            records[n++] = spawnAt(cabinCamera, {cabinSeatAcross[seat], cabinStand(CabinSpawnRows), 0, RiseUp});
    }
} cabinSpawns{};

// ---- The table of a background scene (2 to 6): its records and how many.
struct SpawnTable {
    const SpawnRecord* records;
    uint32_t count;
};

constexpr SpawnTable simulatorSpawnTable(uint32_t backgroundScene) {
    switch (backgroundScene) {
        case 2: return {storeFrontSpawns, StoreFrontSpawnCount};
        case 3: return {alleywaySpawns, AlleywaySpawnCount};
        case 4: return {warehouseSpawns, WarehouseSpawnCount};
        case 5: return {cityStreetSpawns, CityStreetSpawnCount};
        case 6: return {cabinSpawns.records, CabinSpawnCount};
        default: return {nullptr, 0};
    }
}
