#pragma once

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "foundation/utils/health_system.h"

class PlayerHandler;

namespace engine {
class Animator;
class Image;
class Rect;
class Texture;
}  // namespace engine

/// The meter of her body size, which catches fire when it is full. Once hidden, it follows her no more.
class AssGrowUI : public engine::Component {
public:
    static constexpr float DURATION_FILL = 0.1f;

    static void Describe(engine::Fields<AssGrowUI>& fields);

    void Setup(int min, int max, engine::Ref<PlayerHandler> player);

private:
    void Disabled() override;

    void PlayerSizeChanged(HealthSystem::OnHealthEventArgs size);
    void ShownSizeChanged(HealthSystem::OnHealthEventArgs size);
    void SetOnFire(bool isOnFire);
    float ShareOf(float size) const;
    engine::Vec2 MarkerAt(float share) const;
    void StopMoving();

    engine::Ref<engine::Image> _imageFill;
    engine::Ref<engine::Image> _imageAssMax;
    engine::Ref<engine::Rect> _arrowFill;
    engine::Ref<engine::Texture> _assMaxOn;
    engine::Vec2 _anchoredPositionMin;
    engine::Vec2 _anchoredPositionMax;
    engine::Ref<engine::Animator> _animatorFire;

    engine::Ref<PlayerHandler> _playerHandler;
    HealthSystem _healthSystem{0, 0, 0};  ///< Her size as far as the meter reaches.
    engine::Ref<engine::Texture> _defaultSprite;
    int _min = 0;
    int _max = 0;
    engine::Tween _fillMove;
    engine::Tween _markerMove;
};
