#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

/// One stretch of a walker's stroll.
struct Hop {
    /// 0 left and up, 1 right and up, 2 left and down, 3 right and down.
    int dir = 0;
    engine::Vec2 targetPos;
    /// Twice the distance covered in a second.
    float targetPosDistance = 0;

    bool GoesRight() const { return dir % 2 == 1; }
};

bool IsInsideTown(engine::Vec2 position);
/// A hop in any direction; a walker that has strayed turns away from `lastDir` and hurries.
Hop NextHop(engine::Vec2 position, int lastDir, engine::Random& random);
/// Whether a walker that has been under way for `seconds` stops here.
bool IsHopOver(const Hop& hop, engine::Vec2 position, float seconds);
/// A walker is the redder the less of its HP is left.
engine::Color WalkerTint(float hpRatio);
