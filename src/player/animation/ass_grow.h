#pragma once

#include "foundation/settings/ass_grow_settings.h"
#include "player/skins/skin_listener.h"

/// The direction of a change of size, which picks its easing. `None` takes effect at once.
NAMED_ENUM(StateAssGrow, None, Up, Down);

/// Shows a character's body size through the blend shapes of its skin. Without a rig it changes nothing.
class AssGrow2 : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<AssGrow2>& fields);

    /// Eases to a new size, or bounces when it is the same again.
    void Switch(float assSize, StateAssGrow stateAssGrow);
    /// Shows a fighter's size, with a dip first.
    void SwitchFight(float assSize);
    void BounceAss() { SwitchFight(_assSize); }
    /// Until the next rig, growth follows the finish's curve.
    void ReplaceFinishCurveGrow();

    float AssLength(float health) const { return _assGrowSettings->AssLengthAt(health); }
    const engine::Ref<Shimrea::AssGrowSettings>& Settings() const { return _assGrowSettings; }
    float AssSize() const { return _assSize; }
    void SetAssSize(float size) { _assSize = size; }
    float TargetBlendShapeWeight() const { return _grow.target; }
    void SetTargetBlendShapeWeight(float weight) { _grow.target = weight; }

    void RigDestroyed() override;
    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;

private:
    /// One eased blend shape.
    struct Shape {
        int index = 0;
        float target = 0;
        engine::RoutineHandle easing;
    };

    void BeforeFirstFrame() override;
    void LateUpdate() override;

    bool HasRig() const;
    bool HasThinShape() const;
    void Bounce();
    void Show(const Shape& shape, float weight) const;
    /// Completes a running change at once.
    void Settle(Shape& shape) const;
    void EaseTo(Shape& shape, float weight);
    engine::Routine Ease(const Shape* shape, float from, float duration);
    float EasedShare(float progress) const;

    engine::Ref<CharacterRigBonesReference> _rigBones;
    bool _isBlendShape = true;
    float lockAss = 0;  ///< How far the two hip bones follow the pelvis and not the legs.

    engine::Ref<Shimrea::AssGrowSettings> _assGrowSettings;
    engine::Curve _scaleCurveDynamicGrow;
    StateAssGrow _stateAssGrow = StateAssGrow::None;
    float _assSize = 0;
    float _assSizeOld = 0;
    Shape _grow;
    Shape _thin;
};
