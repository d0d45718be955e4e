#pragma once

namespace engine {
class Skeleton;
}

/// Dresses `skeleton` as the monster of that table id and loops its "Idle" clip. Its placement is the caller's.
void ShowMonsterFigure(engine::Skeleton& skeleton, int monsterId);
