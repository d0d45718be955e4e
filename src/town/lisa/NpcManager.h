#pragma once

#include <map>
#include <vector>

#include "core/MonoSingleton.h"

struct TData_NPCActive;

/// Keeps Lisa's lines, grouped by the kind of visit.
class NpcManager : public Utils::MonoSingleton<NpcManager> {
public:
    void AwakeSelf() override;
    /// A random line of that kind; null when it has none. Talk of achievements uses the help lines.
    const TData_NPCActive* GetRandomData(int kind);

private:
    std::map<int, std::vector<const TData_NPCActive*>> mNpcActiveDic;
};
