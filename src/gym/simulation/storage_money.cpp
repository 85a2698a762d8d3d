/*
 * Shows the gym's stored dollars as a heap of packs and pays them out when the avatar walks up.
 * The saved currency is the only source: each change of it calls ShowCash, which adds or removes
 * packs to match. PackMoney is a separate effect that touches no currency.
 */
#include "gym/simulation/storage_money.h"

#include "engine/physics/collider.h"
#include "foundation/saves/saves.h"
#include "gym/simulation/bunch_of_money_storage.h"
#include "gym/visibility.h"

using namespace engine;

namespace {

constexpr Vec3 HEAP_TURN{0, 40, 0};

}  // namespace

void StorageMoney::Describe(Fields<StorageMoney>& fields) {
    fields.Add("_moneyOnePackageMoney", &StorageMoney::_moneyOnePackageMoney)
        .Add("_heightStorage", &StorageMoney::_heightStorage)
        .Add("_widthStaorage", &StorageMoney::_widthStaorage)
        .Add("_positionOffset", &StorageMoney::_positionOffset)
        .Add("_pfMoney", &StorageMoney::_pfMoney)
        .Add("_positionInstance", &StorageMoney::_positionInstance);
}

void StorageMoney::BeforeFirstFrame() {
    if (!_positionInstance) _positionInstance = Scenes::FindNamed("SpawnPointStorage");
    // Replaces any turn the corner had; the packs are its children and turn with it.
    _positionInstance->SetEuler(HEAP_TURN);
    // The subscription reports only later changes, so the cash already saved is drawn here.
    ShowCash(Saves::DollarStorageCurrency.Value());
    Saves::DollarStorageCurrency.OnChanged().Add(this, &StorageMoney::ShowCash);
}

void StorageMoney::ShowCash(int dollars) {
    const int perRow = std::max(1, TruncateToInt(_widthStaorage.x));
    const int rows = std::max(1, TruncateToInt(_widthStaorage.y));
    // Rounds down and stops at a full heap: at 100 a pack, 850 dollars give 8 packs and 99 give
    // none.
    const int packs = Clamp(dollars / std::max(1, _moneyOnePackageMoney), 0, perRow * rows * _heightStorage);

    for (; std::ssize(_moneyPackages) > packs; _moneyPackages.pop_back()) _moneyPackages.back()->Destroy();
    for (auto index = static_cast<int>(_moneyPackages.size()); index < packs; ++index) {
        // Fills a row, then a layer, then the next layer. With 3 to a row and 2 rows, index 7
        // lands at (0, 1, 1): first row, second layer, second pack.
        const glm::ivec3 place(index / perRow % rows, index / (perRow * rows), index % perRow);
        _moneyPackages.push_back(Instantiate(_pfMoney, {.parent = _positionInstance}));
        _moneyPackages.back()->SetLocalPosition(_positionOffset * Vec3(place));
    }
}

void StorageMoney::AvatarEntered(PlayerMetaController&) {
    // Pays before the reset, which would leave nothing to read.
    EarnDollars(Saves::DollarStorageCurrency.Value());
    Saves::DollarStorageCurrency.SetValue(0);
}

void PackMoney::Describe(Fields<PackMoney>& fields) {
    fields.Add("_particleSystem", &PackMoney::_particleSystem)
        .Add("_packMoney", &PackMoney::_packMoney)
        .Add("_collider", &PackMoney::_collider);
}

void PackMoney::AvatarEntered(PlayerMetaController&) {
    // A pack already taken doesn't sparkle again until ToActivePackMoney lays it back.
    if (!IsShown(_packMoney)) return;
    SetLying(false);
    _particleSystem->Restart();
}

void PackMoney::SetLying(bool isLying) {
    _packMoney->SetActive(isLying);
    _collider->SetEnabled(isLying);
    SetShown(_particleSystem, !isLying);
}
