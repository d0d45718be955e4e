#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/Bearings.h"
#include "engine/Geometry.h"

// Writing values as text and reading them back. A text that is no number reads as 0.
namespace GUtil {

int StringToInt(std::string_view txt);
std::int64_t StringToLong(std::string_view txt);
float StringToFloat(std::string_view txt);
double StringToDouble(std::string_view txt);
inline bool StringToBool(std::string_view txt) { return txt == "True"; }

std::string GetVec3StrInt(Vector3 p);
std::string GetVec3StrFloat(Vector3 v);
/// With one, two and three decimals.
std::string GetVec3StrF1(Vector3 v);
std::string GetVec3StrF2(Vector3 v);
std::string GetVec3Str(Vector3 v);
inline std::string Vector3ToFloat42String(Vector3 v) { return GetVec3StrF2(v); }

/// "(1, 2)" or "1|2"; zero for any other count of numbers.
engine::Vec2 StringToVector2(std::string_view txt);
Vector3 StringToVector3(std::string_view txt);
/// "0, 0, 0, 1"; all zero for any other count of numbers.
Quaternion StringToQuaternion(std::string_view txt);

/// "1,2,3". The empty text reads as no list at all.
std::string ListToString(std::span<const int> list);
std::optional<std::vector<int>> StringToList(std::string_view txt);
/// "1.0, 2.0, 3.0|4.0, 5.0, 6.0".
std::string Vector3ListToString(std::span<const Vector3> posList);
std::optional<std::vector<Vector3>> StringToVector3List(std::string_view txt);

/// "x,y,width,height" in whole numbers. A text of another shape gives false and a square of 100 at the origin.
std::string Format_RectToString(const engine::Rect& v);
bool Format_RectFromString(engine::Rect& v, std::string_view str);

}  // namespace GUtil
