/*
 * Samples a height function over a grid into one surface with smooth normals, and makes the grid's
 * spacings.
 */
#include "assets/scenes/terrain.h"

#include "assets/stable_math.h"

void addTerrain(Mesh& mesh, const std::vector<double>& aheads, const std::vector<double>& acrosses,
                const std::function<double(double across, double ahead)>& height) {
    const uint32_t surface = mesh.newSurface();
    // Offsets the indices past vertices the mesh already holds.
    const uint32_t first = uint32_t(mesh.vertices.size());
    const double e = 0.05;
    for (double ahead : aheads)
        for (double across : acrosses) {
            const double h = height(across, ahead);
            // Slopes are taken 5 cm to either side, so `height` must also answer just outside the
            // grid.
            const double dx = (height(across + e, ahead) - height(across - e, ahead)) / (2 * e);
            const double dz = (height(across, ahead + e) - height(across, ahead - e)) / (2 * e);
            // The world's z runs against ahead.
            mesh.addVertex({across, h, -ahead}, normalised({-dx, 1, dz}));
        }
    const uint32_t columns = uint32_t(acrosses.size());
    for (uint32_t r = 0; r + 1 < aheads.size(); ++r)
        for (uint32_t c = 0; c + 1 < columns; ++c) {
            // Rows follow one another, so d lies straight beyond a. Descending rows or columns
            // would flip the winding.
            const uint32_t a = first + r * columns + c, b = a + 1, d = a + columns, f = d + 1;
            // Counter-clockwise seen from above.
            mesh.addTriangle(a, b, f, surface);
            mesh.addTriangle(a, f, d, surface);
        }
}

// Needs a count of 2 or more. From 0 to 10, count 5 and power 2 give 0, 0.625, 2.5, 5.625, 10.
std::vector<double> spacedValues(double first, double last, int count, double power) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(first + (last - first) * stablePow(double(i) / (count - 1), power));
    return out;
}
