/*
 * Throws a logic error naming the pointer type when an empty `Ref` is dereferenced.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/TypeInfo.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference of type " + FullTypeName(pointerType));
}

}  // namespace engine
