#include "responsive.h"

#include <algorithm>
#include <cmath>

GridLayoutModel Responsive::gridDelegate(double availableWidth, double maxExtent) {
    GridLayoutModel g;
    const double width = std::max(0.0, availableWidth);
    // The fewest columns whose tiles, with the spacing between them, are no wider than maxExtent.
    if (maxExtent > 0) g.columns = std::max(1, int(std::ceil((width + g.spacing) / (maxExtent + g.spacing))));
    const double usable = std::max(0.0, width - g.spacing * (g.columns - 1));
    g.tileExtent = usable / g.columns;
    g.cellExtent = g.tileExtent + g.spacing;
    return g;
}
