/*
 * Computes exact squared distances one axis at a time. The columns are transformed first, giving
 * each pixel its vertical distance; the rows then add the horizontal part to those results. Both
 * passes use transformLine with shared work buffers sized for the longer side.
 */
#include "assets/image/distance_field.h"

#include <cstddef>
#include <limits>

namespace {

// The lower envelope of parabolas over one line (Felzenszwalb and Huttenlocher).
void transformLine(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
    // v[0] to v[k] are the positions of the parabolas on the envelope so far, and v[i] is the
    // lowest between z[i] and z[i + 1].
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    // Where the parabolas of q and p cross; with f equal at 0 and 2 that is 4 / 4 = 1.
    auto meet = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p)); };
    for (int q = 1; q < n; ++q) {
        // A crossing at or before the last parabola's start means that one is hidden, so it is
        // dropped. z[0] is minus infinity, which ends the search at the first parabola.
        double s = meet(q, v[size_t(k)]);
        while (s <= z[size_t(k)]) s = meet(q, v[size_t(--k)]);
        ++k;
        v[size_t(k)] = q;
        z[size_t(k)] = s;
        z[size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[size_t(k) + 1] < q) ++k;
        const int p = v[size_t(k)];
        d[q] = double(q - p) * (q - p) + f[p];
    }
}

}  // namespace

std::vector<double> squaredDistanceToSet(const std::vector<uint8_t>& set, int width, int height) {
    // Larger than any real squared distance: a 3 by 4 grid gives 101 against at most 13. It must
    // be finite, because meet subtracts two such values.
    const double far = 4.0 * (double(width) * width + double(height) * height) + 1;
    std::vector<double> grid(size_t(width) * size_t(height));
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = set[i] ? 0 : far;
    const size_t longest = size_t(width > height ? width : height);
    std::vector<double> f(longest), d(longest), z(longest + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) f[size_t(y)] = grid[size_t(y) * size_t(width) + size_t(x)];
        transformLine(f.data(), d.data(), height, v, z);
        for (int y = 0; y < height; ++y) grid[size_t(y) * size_t(width) + size_t(x)] = d[size_t(y)];
    }
    for (int y = 0; y < height; ++y) {
        double* row = grid.data() + size_t(y) * size_t(width);
        transformLine(row, d.data(), width, v, z);
        for (int x = 0; x < width; ++x) row[x] = d[size_t(x)];
    }
    return grid;
}
