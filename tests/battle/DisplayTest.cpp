#include "DisplayTest.h"

#include "battle/BattleSignals.h"
#include "core/flow/SceneChangeManager.h"

void DisplayTest::Start() {
    tables.WriteTo(mAssets.path());
    const auto boot = [this](engine::World& world) {
        WireGame(world);
        // There is no hub or top bar here to answer.
        world.Provide<Dialogs>(messages);
        BattleSignals::current() = {};
        world.Slot<SceneFlow>() = {};
        world.Instantiate("Prefabs/SoundManager", nullptr)->MakePersistent();
        world.Instantiate("Prefabs/Services/AdManager", nullptr)->MakePersistent();
        user().Init();
    };
    mGame.emplace(playtest::Options{.device = {.assetOverrides = {mAssets.path()}}, .boot = boot});
    game().Start();
}

Monster_InvenData& DisplayTest::Recruit(int slot, int monsterId) {
    // The size before the monster is added is the index it will get: with 3 owned, the slot
    // receives 3. The returned reference may not outlast the next Recruit, which can move the
    // list.
    user().mTeamList[0].equipList.at(slot) = static_cast<int>(user().mMonsterInvenList.size());
    user().AddMonster(monsterId);
    return user().mMonsterInvenList.back();
}

void DisplayTest::LoadBattle() {
    user().SetDungeon(static_cast<int>(RegionType::Grassland));
    game().world().LoadScene("GameScene");
    game().Step();
}

engine::GameObject& DisplayTest::Build(const std::string& prefab) {
    return *engine::Ref<engine::GameObject>(game().world().Instantiate(prefab, nullptr));
}

engine::GameObject& DisplayTest::At(const std::string& path) {
    engine::GameObject* found = nullptr;
    game().world().root().Visit(true, [&](engine::GameObject& object) {
        // The first match wins. The slash put before both paths lets only whole names match:
        // "Box/Icon" finds "Back/Box/Icon", but not "ToolBox/Icon".
        if (!found && path.ends_with(object.name) && ("/" + object.path()).ends_with("/" + path)) found = &object;
    });
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
}
