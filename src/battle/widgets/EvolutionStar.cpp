/*
 * Draws the marks beside a monster's level; a mark with nothing to tell is hidden, and its old
 * sprite or text stays as it was.
 */
#include "battle/widgets/EvolutionStar.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void ShowEvolutionStar(engine::Sprite& star, int phase) {
    star.SetActive(phase != 0);
    if (phase != 0) star.SetSprite(phase == 1 ? "icon_star_y" : "icon_star_b");
}

void ShowTranscendence(engine::Label& label, int level) {
    label.SetActive(level > 0);
    if (level > 0) label.SetText("+" + std::to_string(level));
}

std::string LevelText(int level) { return "Lv." + std::to_string(level); }
