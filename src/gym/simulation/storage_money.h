#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "gym/staff/avatar_zone.h"

/// The gym's cash as a heap of packs. The avatar takes all of it by walking up.
class StorageMoney : public AvatarZone {
public:
    static void Describe(engine::Fields<StorageMoney>& fields);

private:
    void BeforeFirstFrame() override;
    void AvatarEntered(PlayerMetaController& avatar) override;

    void ShowCash(int dollars);

    int _moneyOnePackageMoney = 100;
    int _heightStorage = 1;          ///< Layers.
    engine::Vec2 _widthStaorage{1};  ///< Packs in a row, and rows in a layer.
    engine::Vec3 _positionOffset;    ///< From one pack to the next.
    engine::Ref<engine::Object> _pfMoney;
    engine::Ref<engine::Object> _positionInstance;  ///< The heap's corner; "SpawnPointStorage" when left out.
    std::vector<engine::Ref<engine::Object>> _moneyPackages;
};

/// A pack of money that goes up in sparkles when the avatar touches it. It pays nothing.
class PackMoney : public AvatarZone {
public:
    static void Describe(engine::Fields<PackMoney>& fields);

    void ToActivePackMoney() { SetLying(true); }

private:
    void AvatarEntered(PlayerMetaController& avatar) override;

    void SetLying(bool isLying);

    engine::Ref<engine::Particles> _particleSystem;
    engine::Ref<engine::Object> _packMoney;
    engine::Ref<engine::Collider> _collider;
};
