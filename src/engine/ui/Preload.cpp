/*
 * Fails to load on an unknown sprite, and on each draw only asks the resources for the picture's
 * texture at the canvas's current magnification.
 */
#include "engine/ui/Preload.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {

void Preload::Load(const Attributes& attributes) {
    picture_ = world().resources().FindPicture(attributes.Get<std::string>("sprite"));
    if (!picture_) attributes.Fail("there is no such sprite");
}

void Preload::Draw(Canvas& canvas) { world().resources().Texture(*picture_, canvas.magnification()); }

}  // namespace engine
