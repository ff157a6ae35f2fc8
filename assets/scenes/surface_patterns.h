// The materials of the range scenes, in metres: each a reflectance with a finish of its
// own laid out in the object's coordinates, and the game material a shot that strikes
// it reports. Walls lay their courses along x + z and up y (so one finish serves walls
// facing either way); floors and ground lay theirs along x and z. Detail finer than a
// pixel is averaged away, so distant courses and grain fade to their mean colour
// instead of shimmering.
#pragma once
#include <cstdint>

#include "assets/render3d/materials.h"

// Poured concrete: slow blotches, trowel marks, fine speckle (floors, walls, kerbs).
Material concrete(Vec3 colour, uint32_t seed);
// Painted concrete blocks, 40 by 20 cm, in courses.
Material blockWall(Vec3 colour, Vec3 mortar, uint32_t seed);
// Brick in running bond, each brick a little different.
Material brickWall(Vec3 colour, Vec3 mortar, uint32_t seed);
// Asphalt with its stones showing and old patches.
Material asphalt(Vec3 colour, uint32_t seed);
// Ground of earth, sand or gravel.
Material earth(Vec3 colour, Vec3 stones, uint32_t seed);
// Grass seen from standing height: patches of cooler and warmer blades, dry spots.
Material grass(Vec3 colour, Vec3 dry, uint32_t seed);
// A mown field: grass in stripes along z, each stripe `width` wide, the mower's lines.
Material mownGrass(Vec3 colour, Vec3 dry, double width, uint32_t seed);
// Snow lying on the ground: bright, faintly blue in its hollows.
Material snow(uint32_t seed);
// Leaves in clumps, dark between them (hedges, tree crowns).
Material foliage(Vec3 colour, uint32_t seed);
// Boards along x + z, `width` apart up y (cladding, fences, counters' fronts).
Material boards(Vec3 colour, Vec3 grain, double width, uint32_t seed);
// Floor boards or deck planks along x, `width` apart along z.
Material floorBoards(Vec3 colour, Vec3 grain, double width, uint32_t seed);
// Sawn timber with its grain along x (posts, beams, crates).
Material timber(Vec3 colour, Vec3 grain, uint32_t seed);
// Square tiles of `size` with grout lines, along x and z.
Material floorTiles(Vec3 colour, Vec3 grout, double size, uint32_t seed);
// A suspended ceiling: fissured tiles of 60 cm in a metal grid, along x and z.
Material ceilingTiles(Vec3 colour, uint32_t seed);
// Painted or powder-coated metal: even paint, a little wear and grime low down.
Material paintedMetal(Vec3 colour, double roughness, uint8_t gameMaterial, uint32_t seed);
// Corrugated sheet with its ridges up y, 7.6 cm apart along x + z.
Material corrugatedSheet(Vec3 colour, uint32_t seed);
// Black rubber crumb of a bullet trap.
Material rubberCrumb(uint32_t seed);
// Woven upholstery in a small repeat (seats).
Material upholstery(Vec3 colour, Vec3 thread, uint32_t seed);
// Patterned carpet along x and z.
Material carpet(Vec3 colour, Vec3 figure, uint32_t seed);
// Canvas in stripes along x + z (awnings).
Material stripedCanvas(Vec3 colour, Vec3 stripe, double width, uint32_t seed);
// Moulded plastic (seat shells, bins, panels).
Material mouldedPlastic(Vec3 colour, uint32_t seed);
// Window glass: dark, mirroring the sky.
Material windowGlass(Vec3 tint);
// What gives light: a lamp's diffuser, a lit window.
Material lampGlow(Vec3 light);
