/*
 * Writes the collect hint into a text, with the sprite set chosen before the localized phrase is
 * filled in with _spriteText.
 */
#include "screens/hud/world_collect_component.h"

using namespace engine;

void WorldCollectComponent::Describe(Fields<WorldCollectComponent>& fields) {
    fields.Add("_text", &WorldCollectComponent::_text)
        .Add("_collectLocalized", &WorldCollectComponent::_collectLocalized)
        .Add("_spriteText", &WorldCollectComponent::_spriteText)
        .Add("_burgerSprite", &WorldCollectComponent::_burgerSprite)
        .Add("_dumbellSprite", &WorldCollectComponent::_dumbellSprite)
        .Add("_weighSprite", &WorldCollectComponent::_weighSprite);
}

void WorldCollectComponent::Handle(ActiveObject collectable) {
    // Left and right burgers aren't told apart in the hint: both bring the same sprite set.
    if (collectable == ActiveObject::LeftBurger || collectable == ActiveObject::RightBurger) {
        _text->SetSprites(_burgerSprite);
    }
    _text->SetTerm(_collectLocalized, {_spriteText});
}
