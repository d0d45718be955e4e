/*
 * Drives a bare world for a component test. Scene files go into the asset override folder and are
 * instantiated from there, and pointer events are sent at layout points, with a frame stepped
 * after each.
 */
#include "support/Stage.h"

#include "platform/Event.h"

namespace {

using Type = platform::Event::Type;

platform::Event PointerEvent(Type type, engine::Vec2 point) {
    // Layout space has its origin in the centre with y upwards, events in the top left corner with
    // y downwards, so (0, 0) becomes half the screen size.
    return {type, point.x + engine::kScreenSize.x / 2, engine::kScreenSize.y / 2 - point.y};
}

}  // namespace

void Stage::Write(const std::string& path, const std::string& xml) {
    ASSERT_TRUE(platform::WriteFile(assets.path() / (path + ".xml"), xml));
}

engine::GameObject& Stage::Build(const std::string& xml) {
    // A new path for every build: Built1, then Built2.
    const std::string path = "Built" + std::to_string(++built_);
    Write(path, xml);
    engine::GameObject* object = world.Instantiate(path, nullptr);
    if (!object) throw std::runtime_error(world.TakeMisses().back());
    return *object;
}

void Stage::Step(int frames) {
    while (frames-- > 0) world.Step();
}

void Stage::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * engine::kStepsPerSecond))); }

void Stage::Press(engine::Vec2 point) {
    world.HandleEvent(PointerEvent(Type::PointerDown, point));
    Step();
}

void Stage::MoveTo(engine::Vec2 point) {
    world.HandleEvent(PointerEvent(Type::PointerMove, point));
    Step();
}

void Stage::Release(engine::Vec2 point) {
    world.HandleEvent(PointerEvent(Type::PointerUp, point));
    Step();
}

void Stage::Tap(engine::Vec2 point) {
    Press(point);
    Release(point);
}
