/*
 * Lays the row of finish tiles and lets each one react to the punched girl. The generator copies
 * the patterns, then gives every copy its index, its multiplier and the shared end logic. A
 * touched tile lights up, offers its multiplier and leaves its blink as the callback that the end
 * logic runs when the girl has come to rest. Bought upgrades only renumber and relabel the tiles
 * that already lie there.
 */
#include "runner/finish/finish_floor.h"

#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/saves/saves.h"
#include "runner/finish/finish_altertative_logic.h"
#include "runner/finish/finish_layout.h"

using namespace engine;

namespace {

// Counts the characters after the point: "0.0" gives 1, "0.00" gives 2, and a format without a
// point gives 0.
int DecimalsOf(std::string_view format) {
    const size_t point = format.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
}

}  // namespace

void FinishFactory::Describe(Fields<FinishFactory>& fields) {
    fields.Add("_multiplier", &FinishFactory::_multiplier)
        .Add("_durationBlink", &FinishFactory::_durationBlink)
        .Add("_multiplayBlink", &FinishFactory::_multiplayBlink)
        .Add("_animationCurve", &FinishFactory::_animationCurve)
        .Add("_materialsFloor", &FinishFactory::_materialsFloor)
        .Add("_confetti", &FinishFactory::_confetti);
}

Text& FinishFactory::MultiplierText() const {
    return *_multiplier;
}

void FinishFactory::BeforeFirstFrame() {
    _meshRenderer = Get<Model>();
}

void FinishFactory::TriggerEntered(Collider& other) {
    if (isActive || other.Owner().Tag() != FINISH_ENEMY_TAG) return;
    // A tile without a model still offers its multiplier, but never becomes active, so it answers
    // each further touch as well.
    if (_meshRenderer) LightUp();
    _finishAltertativeLogic->SetFactory(_factoryRoad);
    // Each touch replaces the callback, so the last tile blinks, while the reward uses the highest
    // multiplier offered.
    _finishAltertativeLogic->OnFinishFX = WhileAlive(*this, [this] { OnBlinkFX(); });
}

void FinishFactory::LightUp() {
    _meshRenderer->SetMaterials(_materialsFloor);
    isActive = true;
    // The save keeps the farthest index ever reached, so a shorter flight must not lower it.
    if (Saves::FinishWellDestroyed.Value() < _numberMultiplay) Saves::FinishWellDestroyed.SetValue(_numberMultiplay);
}

void FinishFactory::OnBlinkFX() {
    if (_confetti) Instantiate(_confetti, {.position = Owner().Position()});
    StartRoutine(BlinkTimer(_durationBlink));
}

Routine FinishFactory::BlinkTimer(float duration) {
    AudioManager::PlayOneShot("FINISH_BLINK", Owner().Position());
    // This loop runs on after the blink, until FinishAltertativeLogic::Pay stops it.
    AudioManager::PlayLooped("FANS", {});
    if (!_meshRenderer) co_return;

    for (float progress = 0; progress < 1;) {
        // At 60 frames a second and a duration of 0.3, progress grows by about 0.056 a frame and
        // the blink lasts some 18 frames. The last step may read the curve slightly beyond 1.
        progress += Time::Delta() / duration;
        for (const Ref<Material>& material : _meshRenderer->OwnMaterials()) {
            material->SetFloat("_Blink_Fx", _animationCurve.Evaluate(progress) * _multiplayBlink);
        }
        co_await EndOfFrame{};
    }
}

void FinishFlorGenerator::Describe(Fields<FinishFlorGenerator>& fields) {
    fields.Add("_pfFloor", &FinishFlorGenerator::_pfFloor)
        .Add("_finishAltertativeLogic", &FinishFlorGenerator::_finishAltertativeLogic)
        .Add("_offsetFinish", &FinishFlorGenerator::_offsetFinish)
        .Add("_formatString", &FinishFlorGenerator::_formatString)
        .Add("_floorOfIncrease", &FinishFlorGenerator::_floorOfIncrease);
}

void FinishFlorGenerator::BeforeFirstFrame() {
    GenerateFlor();
    Saves::LevelUpgradePushForce.OnChanged().Add(this, &FinishFlorGenerator::SetupMultipliers);
    Saves::LevelUpgradeWalls.OnChanged().Add(this, &FinishFlorGenerator::SetupMultipliers);
}

void FinishFlorGenerator::GenerateFlor() {
    const int count = FinishLayout::Current().TileCount();
    _floorExisting.clear();
    for (int index = 0; index < count; ++index) {
        // The patterns repeat in order: with two of them, the tiles use 0, 1, 0, 1.
        const Ref<FinishFactory>& pattern = _pfFloor.at(SafeRemainder(index, static_cast<int>(_pfFloor.size())));
        const Vec3 position = Owner().ToWorld(_offsetFinish * static_cast<float>(index));
        _floorExisting.push_back(Instantiate(pattern, {.parent = Owner(), .position = position}));
    }
    SetupMultipliers();
}

// The argument goes unused, since either upgrade can call this and the layout needs both levels,
// which it reads afresh.
void FinishFlorGenerator::SetupMultipliers(int) {
    const FinishLayout layout = FinishLayout::Current();
    for (int index = 0; const Ref<FinishFactory>& tile : _floorExisting) {
        tile->SetFactoryRoad(layout.Multiplier(index, _floorOfIncrease));
        // The index moves on here, so the multiplier must be computed before this line.
        tile->SetNumberMultiplay(index++);
        tile->SetFinishAltertativeLogic(_finishAltertativeLogic);
        tile->MultiplierText().SetText("X" + FormatFixed(tile->FactoryRoad(), DecimalsOf(_formatString)));
    }
}
