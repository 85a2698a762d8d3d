/*
 * An object counts as embedded while its stored frame number equals `Graphics::FramesDrawn()`, so
 * nothing resets it.
 */
#include "engine/render/drawable.h"

#include "engine/render/graphics.h"

namespace engine {

bool Embeddable::IsEmbedded() const {
    return _embeddedIn == Graphics::FramesDrawn();
}

ActiveList<Drawable>& Drawable::All() {
    static PerRun<ActiveList<Drawable>> all;
    return *all;
}

}  // namespace engine
