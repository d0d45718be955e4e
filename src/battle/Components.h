#pragma once

namespace engine {
class Registry;
}

void RegisterBattle(engine::Registry& registry);
