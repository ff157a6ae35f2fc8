// A clay pigeon for the 3D renderer, in millimetres: a shallow dome of pitch and chalk
// on a short skirt, hollow underneath, painted on its outside. Its own axis is x (up
// through the dome), its base at x = 0. It breaks into pieces of the same shell: wedges
// of the crown, arcs of the rim and small chips.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/render3d/materials.h"
#include "assets/render3d/mesh.h"
#include "assets/render3d/vector_maths.h"

inline constexpr double clayDiameter = 110;

enum class ClaySeries {
    Orange,       // orange all over, three black stripes across dome and skirt
    BlackBanded,  // black, an orange band round the dome broken in three places
};

struct ClayPiece {
    std::shared_ptr<const Mesh> mesh;
    int material;      // index into clayMaterials
    Placement rest;    // from the mesh to where the piece sat in the pigeon
    Vec3 centre;       // its middle there
    double size;       // its largest extent
};

std::shared_ptr<const Mesh> clayPigeonMesh();
// The pieces a pigeon breaks into: wedges and arcs that together make its shell, and
// chips from along the breaks.
std::vector<ClayPiece> clayPieces(uint32_t seed);
// The shell's material, then the chips' in the series' main colour and in its other.
std::vector<Material> clayMaterials(ClaySeries series);
