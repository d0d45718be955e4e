#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// No star for phase 0, a yellow one for phase 1 and a blue one beyond. An egg's special mark reads the same way.
void ShowEvolutionStar(engine::Sprite& star, int phase);
/// "+3", or nothing for a monster that has not transcended.
void ShowTranscendence(engine::Label& label, int level);
/// "Lv.12".
std::string LevelText(int level);
