/*
 * Puts together the reports on missing objects. The overloads only build text, and end in the
 * one-string form, which logs it as an error and hands it to the current world.
 */
#include "core/helpers/Reports.h"

#include "core/GLog.h"
#include "engine/scene/World.h"

namespace GUtil {

void Err_NoObj(std::string_view objName) {
    const std::string report = fmt::format("======(!) NO OBJ : {}", objName);
    GLog::LogError(report);
    engine::World::current().Miss(report);
}

void Err_NoObj(const GameObject* go, std::string_view objName) { Err_NoObj(go ? go->name : "null", objName); }
void Err_NoObj(std::string_view obj, std::string_view objName) { Err_NoObj(fmt::format("obj({}), {}", obj, objName)); }

// A null `go` with "SetLayer" and "Water" reads "obj(null), SetLayer : Water".
void Err_NoObj(const GameObject* go, std::string_view objName, std::string_view param0) {
    Err_NoObj(go, fmt::format("{} : {}", objName, param0));
}

void Err_NoObj(std::string_view go, std::string_view param0, std::string_view param1) {
    std::string text = fmt::format("obj({})", go.empty() ? "null" : go);
    for (const std::string_view param : {param0, param1}) {
        // Empty parts are left out with their comma, so "A", "" and "b" give "obj(A), b".
        if (!param.empty()) text += fmt::format(", {}", param);
    }
    Err_NoObj(text);
}

std::string GetObjName(const GameObject* v) { return v ? v->name : "GameObject(null)"; }
std::string GetObjName(const Component* v) { return v ? v->object().name : "Component(null)"; }

}  // namespace GUtil
