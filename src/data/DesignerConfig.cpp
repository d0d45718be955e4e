/*
 * Reads each number from the loaded config table at every call, by name or file position; `Whole`
 * rounds it afterwards.
 */
#include "data/DesignerConfig.h"

#include <cmath>

#include "data/GExcelTableManager.h"

// `lrint` follows the current rounding mode, by default 2.5 to 2.
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

namespace DesignerConfig {

float Value(std::string_view name) { return Tables().mDesignerConfigTable.Require(name).Value; }

float Value(ConfigRow row) { return Tables().mDesignerConfigTable.RequireAt(static_cast<int>(row)).Value; }

int Whole(std::string_view name) { return RoundToInt(Value(name)); }

int Whole(ConfigRow row) { return RoundToInt(Value(row)); }

}  // namespace DesignerConfig
