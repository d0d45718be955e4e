/*
 * Times loading the tables into a manager, with one virtual device and world set up beforehand for
 * all iterations.
 */
#include <benchmark/benchmark.h>

#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"

namespace {

/// Reads, parses and indexes all the shipped tables.
void TableLoad(benchmark::State& state) {
    platform::VirtualDevice device;
    engine::World world(device.device());
    for (auto _ : state) {
        // New each time, so that no iteration finds tables already loaded.
        GExcelTableManager tables;
        tables.Init();
        tables.LoadAllExcelFiles();
        if (tables.mMonsterDataList.empty()) {
            state.SkipWithError("the assets are not baked");
            break;
        }
    }
}
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

}  // namespace
