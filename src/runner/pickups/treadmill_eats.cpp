/*
 * Drives a food belt: each active frame scrolls the pattern and may send one cart carrying the
 * next item of a menu that repeats. The belt starts by itself before the first frame, so
 * `Activate` matters only after `Deactive`.
 */
#include "runner/pickups/treadmill_eats.h"

#include "engine/physics/collider.h"

using namespace engine;

void EatsGenerateInfo::Describe(Fields<EatsGenerateInfo>& fields) {
    fields.Add("Eat", &EatsGenerateInfo::Eat)
        .Add("Duration", &EatsGenerateInfo::Duration)
        .Add("Offset", &EatsGenerateInfo::Offset)
        .Add("AlternativeEat", &EatsGenerateInfo::AlternativeEat);
}

void TreadmillEats::Describe(Fields<TreadmillEats>& fields) {
    fields.Add("_eatsObject", &TreadmillEats::_eatsObject)
        .Add("_dollyCart", &TreadmillEats::_dollyCart)
        .Add("speed", &TreadmillEats::speed)
        .Add("speedEat", &TreadmillEats::speedEat)
        .Add("rend", &TreadmillEats::rend)
        .Add("start", &TreadmillEats::start)
        .Add("end", &TreadmillEats::end)
        .Method("Activate", &TreadmillEats::Activate)
        .Method("Deactive", &TreadmillEats::Deactive);
}

void TreadmillEats::Activate() {
    // Calling this on a running belt leaves the current wait alone.
    if (!std::exchange(isActive, true)) _timeGenerate = Time::Now();
}

void TreadmillEats::BeforeFirstFrame() {
    isActive = true;
    _timeGenerate = Time::Now();
    Scroll();
}

void TreadmillEats::Update() {
    if (!isActive) return;
    // The very first item skips its wait. With durations of 2 and 5, item 0 goes at once, item 1
    // after 5 seconds, then item 0 again after 2. The test for an empty menu must come first, as
    // it guards the index and the modulo in `SendNext`.
    if (!_eatsObject.empty() && (!_isFirst || Time::Now() - _timeGenerate > _eatsObject[indexEat].Duration)) SendNext();
    Scroll();
}

void TreadmillEats::SendNext() {
    const Object& model = _dollyCart->Owner();
    const Ref<PathCart> cart = Instantiate(
        _dollyCart, {.parent = Owner().Parent(), .position = model.Position(), .rotation = model.Rotation()});
    cart->speed = speedEat;
    // The cart that is copied waits switched off, or it would drive away itself.
    cart->Owner().SetActive(true);
    Instantiate(_eatsObject[indexEat].Eat,
                {.parent = &cart->Owner(), .position = model.Position(), .rotation = model.Rotation()});

    indexEat = (indexEat + 1) % _eatsObject.size();
    _isFirst = true;
    _timeGenerate = Time::Now();
}

void TreadmillEats::Scroll() {
    t += Time::Delta() * speed;
    rend->OwnMaterial()->SetTextureOffset("_Texture", {0, t});
}

void TreadmillEats::TriggerEntered(Collider& other) {
    // Searches upwards because the food hangs below its cart, and goes with it. Colliders that
    // belong to no cart are ignored.
    if (const Ref<PathCart> cart = other.GetInParents<PathCart>()) cart->Owner().Destroy();
}
