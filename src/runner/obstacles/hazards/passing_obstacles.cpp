/*
 * Obstacles that let the girl by and then sink, vanish or stop blocking her. Gates and hiding
 * objects share the sinking in `SinkingObstacle::Update`, which idles until `_isDeactivation` is
 * set. Beams only compare her weight with a limit.
 */
#include "runner/obstacles/hazards/passing_obstacles.h"

#include "engine/physics/collider.h"
#include "player/contact/player_handler.h"

using namespace engine;

void SinkingObstacle::Describe(Fields<SinkingObstacle>& fields) {
    fields.Add("_offset", &SinkingObstacle::_offset).Add("_speedHide", &SinkingObstacle::_speedHide);
}

void SinkingObstacle::Update() {
    if (!_isDeactivation) return;
    // Each frame covers a share of what is left, so the sinking starts fast and slows down. With a
    // share of 0.1 and 10 units to go, it moves 1, then 0.9.
    Sinker().SetPosition(Lerp(Sinker().Position(), _currentPosition + _offset, Time::Delta() * _speedHide));
}

void GatesObstacle::Describe(Fields<GatesObstacle>& fields) {
    fields.Base<SinkingObstacle>()
        .Add("_gateGreen", &GatesObstacle::_gateGreen)
        .Add("_gateRed", &GatesObstacle::_gateRed)
        .Add("_matObstacle", &GatesObstacle::_matObstacle);
}

void GatesObstacle::Impact(int /*weight*/, PlayerHandler& player) {
    // Kept because `Deactivation` is not told who has left.
    _player = player;
    for (const Ref<Model>& gate : {_gateGreen, _gateRed}) {
        if (gate) gate->SetMaterials({_matObstacle});
    }
}

void GatesObstacle::Deactivation() {
    // The gates sink only if she has come level with them or passed them. If she backs out, they
    // stay up.
    if (_player && _player->Owner().Position().z >= Owner().Position().z) StartSinking();
}

void HideObjectObstacle::Describe(Fields<HideObjectObstacle>& fields) {
    fields.Base<SinkingObstacle>()
        .Add("_objectHide", &HideObjectObstacle::_objectHide)
        .Add("_isHide", &HideObjectObstacle::_isHide);
}

void HideObjectObstacle::Impact(int, PlayerHandler&) {
    // In hide mode the object vanishes at once, otherwise it sinks.
    _isHide ? _objectHide->SetActive(false) : StartSinking();
}

void HideObjectObstacle::TriggerEntered(Collider& other) {
    if (_isHide && other.Owner().Tag() == "Enemy") _objectHide->SetActive(false);
}

void BeamsRotate::Describe(Fields<BeamsRotate>& fields) {
    fields.Add("_breakMin", &BeamsRotate::_breakMin).Add("_colliderObstacle", &BeamsRotate::_colliderObstacle);
}

void BeamsRotate::Impact(int weight, PlayerHandler&) {
    // With a limit of 20, a weight of 19 switches the collider off, and 20 leaves it on.
    if (static_cast<float>(weight) < _breakMin) _colliderObstacle->SetEnabled(false);
}

void SlideObstacle::Describe(Fields<SlideObstacle>& fields) {
    fields.Add("_breakMin", &SlideObstacle::_breakMin);
}
