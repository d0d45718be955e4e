/*
 * Fills the clip rectangle from the attributes; a non-zero size is what turns clipping on.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Attributes.h"

namespace engine {

void Panel::Load(const Attributes& attributes) {
    attributes.Read("size", clipSize);
    attributes.Read("center", clipCenter);
    attributes.Read("clipOffset", clipOffset);
}

}  // namespace engine
