// How a building looks until it is bought: locked, too dear or affordable.

#include <algorithm>

#include "foundation/saves/saves.h"
#include "gym/location/building_component.h"
#include "gym/tutorial_steps.h"
#include "gym/visibility.h"

using namespace engine;

namespace {

bool IsFirstMachineBuilt() {
    return Saves::BuildTutorialNew.Value() > GymStep::BUILD_MACHINE;
}

}  // namespace

// The labels belong to different looks of the site, so all of them get the price now and the looks
// only switch between them.
void BuildingComponent::ShowPrice() {
    for (const Ref<Text>& label : {_textBuild, _textBuildGrey, _textBuildDeactive, _textBuildZone}) {
        if (label) label->SetNumber(_levelCost);
    }
}

// Chooses between the locked look and the one for sale. It runs from Active and, for zones,
// whenever a zone of the chain is built.
void BuildingComponent::LockBuilding() {
    if (!_lockBuilding) return;
    const bool isAvailable = IsLevelReached() && (IsFirstMachineBuilt() || _isTutorialBuild) && !IsCloseZoneBuild();
    if (!isAvailable) {
        ShowLocked();
        return;
    }
    SetTriggerEnabled(true);
    if (!_isTutorialBuild) SetShown(_unlockBuilding, true);
    SetShown(_lockBuilding, false);
    SetShown(_deactiveQuadTutorial, false);
    // The handler is called by hand because the balance need not change now, and the site still
    // has to show whether it is affordable.
    if (_deactiveQuad) DollarCurrency_OnChanged((_isZone ? Saves::HardCurrency : Saves::DollarCurrency).Value());
}

// Does nothing without the level's label, so the trigger then stays as it was.
void BuildingComponent::ShowLocked() {
    if (!_textBuildOpen) return;
    _textBuildOpen->SetText(fmt::format("LVL {}", _levelOpen));
    // Only a zone shows the lock; a locked machine shows just the level and the floor's mark.
    SetShown(_lockBuilding, _isZone);
    SetShown(_textBuildDeactive, false);
    SetShown(_textBuildOpen, true);
    SetShown(_activeQuad, false);
    SetShown(_deactiveQuad, false);
    SetShown(_deactiveQuadTutorial, true);
    SetShown(_unlockBuilding, false);
    SetTriggerEnabled(false);
    SetShown(_lines, false);
}

bool BuildingComponent::IsLevelReached() const {
    // The level after the last completed one counts as reached: with 4 completed, 5 is open and 6
    // is not.
    return _levelOpen <= Saves::LevelComplete.Value() + 1;
}

/// Whether this is a zone that must wait for an earlier one.
bool BuildingComponent::IsCloseZoneBuild() const {
    return _isZone &&
           std::ranges::any_of(_cloneBuilding, [&](const auto& zone) { return zone->_id < _id && !zone->IsBuilt(); });
}

/// Whether an earlier zone is unbuilt and shows neither of its signs, with no later one of them showing any.
bool BuildingComponent::IsCloseZoneBuildAddHammer() const {
    bool isBehindSignlessZone = false;
    for (const auto& zone : _cloneBuilding) {
        if (zone->_id >= _id) continue;
        const bool showsSign = IsShown(zone->_lockBuilding) || IsShown(zone->_unlockBuilding);
        // A sign resets the result, and a built zone without one passes it on. Unbuilt without a
        // sign, then built without one, gives true; a third zone with a sign turns it to false.
        // The order of the list therefore matters.
        isBehindSignlessZone = !showsSign && (isBehindSignlessZone || !zone->IsBuilt());
    }
    return isBehindSignlessZone;
}

void BuildingComponent::DollarCurrency_OnChanged(int balance) {
    if (_isTutorialBuild || !IsLevelReached()) return;
    // A zone that shows no unlock sign ignores the balance, unless it stands behind a signless
    // one.
    if (_isZone && _unlockBuilding && !_unlockBuilding->IsActive() && !IsCloseZoneBuildAddHammer()) return;

    const bool isAffordable = _levelCost <= balance && IsFirstMachineBuilt();
    // Index into both _coinSprite and _fontAsset, whose at() throws if the entry is missing.
    const size_t look = isAffordable ? 0 : 1;
    SetShown(_activeQuad, isAffordable);
    SetShown(_deactiveQuad, !isAffordable);
    if (_isZone && _hammerImage) _hammerImage->SetSprite(_coinSprite.at(look));
    if (_isZone && _textBuild) _textBuild->SetStyle(_fontAsset.at(look));
    // A zone that is too dear keeps its signs as they are; a machine loses both.
    if (isAffordable || !_isZone) {
        SetShown(_lockBuilding, false);
        SetShown(_unlockBuilding, isAffordable);
    }
    if (isAffordable) {
        if (_coinSpriteRenderer) _coinSpriteRenderer->SetSprite(_coinSprite.at(look));
        if (_textBuild) _textBuild->SetColor(WHITE);
    } else {
        SetShown(_textBuildDeactive, true);
        SetShown(_textBuildOpen, false);
    }
}
