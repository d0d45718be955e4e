#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Places its children, in order, at the centres of equal cells: when it starts, and on `Reposition`.
/// A pivot on a side puts the outermost cells' centres on the grid's origin.
///
/// Attributes: cell ("width height"), perLine (0: one endless line), arrangement (horizontal: lines are rows;
/// vertical), pivot, hideInactive.
class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Pivot pivot = Pivot::TopLeft;
    float cellWidth = 100;
    float cellHeight = 100;
    int maxPerLine = 0;
    /// Hidden children take no cell.
    bool hideInactive = true;

    void Reposition();

    void Load(const Attributes& attributes) override;
    void Start() override { Reposition(); }
};

}  // namespace engine
