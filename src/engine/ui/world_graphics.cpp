/*
 * Gives an object the rect and canvas that its world text or sprite needs, when the component is
 * created.
 */
#include "engine/ui/world_graphics.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// An existing rect keeps its size.
void PutInWorld(Object& object, Vec2 size) {
    if (!object.Get<Rect>()) object.Add<Rect>()->SetSizeDelta(size);
    if (!object.GetInParents<Canvas>()) object.Add<WorldCanvas>();
}

}  // namespace

void WorldText::Created() {
    PutInWorld(Owner(), {});
}

void WorldSprite::Created() {
    PutInWorld(Owner(), _size);
}

}  // namespace engine
