#include "level/wallGrid.h"

#include "objects/block.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cellSize = 256; // world pixels
// A wall over more cells than this is kept in a list of its own instead of in every cell.
constexpr double maxCellsPerWall = 64;

// Saturated, so that any float gives a cell (NaN the cell at 0).
long long cellOf(double v) {
    const double cell = std::floor(v / cellSize);
    if (!(cell > -1e9))
        return cell < 0 ? -1000000000LL : 0;
    return static_cast<long long>(std::min(cell, 1e9));
}

long long key(long long column, long long row) {
    // Level values stay within a few thousand cells of 0; 2^32 keeps the halves apart.
    return column * 4294967296LL + row;
}

} // namespace

void wallGrid::build(const std::vector<block>& walls) {
    cells.clear();
    large.clear();
    for (int i = 0; i < static_cast<int>(walls.size()); ++i) {
        const block& b = walls[i];
        if (!b.visible)
            continue;
        // A stretched sprite may reach a little past its rectangle: one pixel of margin.
        const double x1 = std::min(b.rect.x1, b.rect.x2) - 1,
                     x2 = std::max(b.rect.x1, b.rect.x2) + 1;
        const double y1 = std::min(b.rect.y1, b.rect.y2) - 1,
                     y2 = std::max(b.rect.y1, b.rect.y2) + 1;
        const long long c1 = cellOf(x1), c2 = cellOf(x2), r1 = cellOf(y1), r2 = cellOf(y2);
        if (static_cast<double>(c2 - c1 + 1) * static_cast<double>(r2 - r1 + 1) > maxCellsPerWall) {
            large.push_back(i);
            continue;
        }
        for (long long c = c1; c <= c2; ++c)
            for (long long r = r1; r <= r2; ++r)
                cells[key(c, r)].push_back(i);
    }
    builtFor = walls.data();
    builtCount = walls.size();
}

void wallGrid::near(const std::vector<block>& walls, const sf::FloatRect& area,
                    std::vector<int>& found) const {
    found = large;
    const long long c1 = cellOf(area.left),
                    c2 = cellOf(static_cast<double>(area.left) + area.width);
    const long long r1 = cellOf(area.top), r2 = cellOf(static_cast<double>(area.top) + area.height);
    const bool built = walls.data() == builtFor && walls.size() == builtCount;
    if (!built) {
        found.clear();
        for (int i = 0; i < static_cast<int>(walls.size()); ++i)
            found.push_back(i);
        return;
    }
    if (static_cast<double>(c2 - c1 + 1) * static_cast<double>(r2 - r1 + 1) > cells.size()) {
        // A view larger than the level: every wall is near.
        for (int i = 0; i < static_cast<int>(walls.size()); ++i)
            found.push_back(i);
    } else {
        for (long long c = c1; c <= c2; ++c) {
            for (long long r = r1; r <= r2; ++r) {
                const auto cell = cells.find(key(c, r));
                if (cell != cells.end())
                    found.insert(found.end(), cell->second.begin(), cell->second.end());
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}
