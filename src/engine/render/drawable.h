#pragma once

#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

/// What models and drawables share: a canvas can take them away from the cameras for a frame.
class Embeddable {
public:
    /// Whether a draw list has embedded this in the frame being drawn.
    bool IsEmbedded() const;

private:
    friend class DrawList;

    std::int64_t _embeddedIn = -1;
};

/// Where and when a drawable is drawn. With nothing set it is in the world, for every camera that sees its layer.
struct DrawPlace {
    bool overlay = false;            ///< On the screen, over all cameras.
    const Camera* camera = nullptr;  ///< In this camera's world, for it alone and over all else that it draws.
    int sortingOrder = 0;            ///< Higher is later; among equals in the world, nearer is later.
    bool embeds = false;             ///< It calls `DrawList::Embed`.
};

/// A component that makes its own triangles: a canvas, a text, a sprite, particles.
class Drawable : public Component, public Embeddable {
public:
    static ActiveList<Drawable>& All();

    virtual DrawPlace Place() const { return {}; }
    /// Called only in frames that are drawn, once for each camera. It must change nothing that game code can see.
    virtual void Draw(DrawList& list, const View& view) = 0;

protected:
    void Enabled() override { All().Add(*this); }
    void Disabled() override { All().Remove(*this); }
};

}  // namespace engine
