/*
 * Lays the children out as multiples of one cell vector, then moves the whole block by its pivot;
 * Load only sets the fields, and Start or a caller runs the placement.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Attributes.h"

namespace engine {

void Grid::Reposition() {
    std::vector<GameObject*> placed;
    for (const auto& child : object().children()) {
        if (child->activeSelf() || !hideInactive) placed.push_back(child.get());
    }
    const int count = static_cast<int>(placed.size());
    if (count == 0) return;

    // An unlimited line holds all the placed children, and the return above keeps this divisor
    // from being 0.
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    const auto offsetOf = [&](int along, int line) {
        const Vec2 cell{static_cast<float>(along), static_cast<float>(line)};
        return (arrangement == Arrangement::Horizontal ? cell : Vec2{cell.y, cell.x}) * Vec2{cellWidth, -cellHeight};
    };
    const Vec2 fraction = PivotFraction(pivot);
    const Vec2 shift = offsetOf(std::min(count, perLine) - 1, (count - 1) / perLine) * Vec2{fraction.x, 1 - fraction.y};
    for (int index = 0; GameObject * child : placed) {
        child->position = offsetOf(index % perLine, index / perLine) - shift;
        ++index;
    }
}

void Grid::Load(const Attributes& attributes) {
    const Vec2 cell = attributes.Get("cell", Vec2{cellWidth, cellHeight});
    cellWidth = cell.x;
    cellHeight = cell.y;
    attributes.Read("perLine", maxPerLine);
    attributes.ReadEnum("arrangement", arrangement, {"horizontal", "vertical"});
    attributes.Read("pivot", pivot);
    attributes.Read("hideInactive", hideInactive);
}

}  // namespace engine
