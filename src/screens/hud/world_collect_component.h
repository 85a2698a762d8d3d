#pragma once

#include <string>

#include "engine/ui/text.h"
#include "foundation/events/game_events.h"

/// The hint above the girl that tells what to collect.
class WorldCollectComponent : public engine::Component {
public:
    static void Describe(engine::Fields<WorldCollectComponent>& fields);

    void Handle(ActiveObject collectable);

private:
    engine::Ref<engine::Text> _text;
    engine::LocalizedString _collectLocalized;
    std::string _spriteText;  ///< Fills the phrase's placeholder.
    engine::SpriteSet _burgerSprite;
    engine::SpriteSet _dumbellSprite;  ///< Unused.
    engine::SpriteSet _weighSprite;    ///< Unused.
};
