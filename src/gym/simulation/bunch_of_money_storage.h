#pragma once

#include <optional>
#include <vector>

#include "gym/simulation/dolars_fx.h"
#include "gym/simulation/gym_records.h"

/// Adds to the balance and to the lifetime total.
void EarnDollars(int dollars);

struct BunchOfMoneyInfo {
    int Count = 0;
    engine::Vec3 LastPostionMoney;
    engine::Quat LastRotationMoney;
};

/// Keeps a saved record of every bill on the floor, and one object for each record.
class BunchOfMoneyStorage : public engine::Component {
public:
    /// The height at which bills lie.
    static constexpr float BILL_HEIGHT = 0.1f;

    static void Describe(engine::Fields<BunchOfMoneyStorage>& fields);
    static engine::Ref<BunchOfMoneyStorage> Instance() { return *_instance; }

    /// Lays out the saved bills that are not showing yet.
    void Init();
    void ToCheckDollarGround() const;

    /// Records `bill` as lying there, in place of its earlier record. One at the origin has no place, and is left out.
    void AddDollar(Dolars_FX& bill, engine::Vec3 position, const engine::Quat& rotation);
    /// The bill has been collected.
    void RemoveDollar(const std::string& guid);
    engine::Ref<Dolars_FX> FindDollar(const std::string& guid) const;
    /// The latest bill of a pile, laid out now if it is not showing yet.
    engine::Ref<Dolars_FX> GetDollar(int id);
    BunchOfMoneyInfo GetCountId(int idMoney) const;

    const SaveDollarsDatas& GetSaveData() const { return _saveData; }
    /// Bills that lose their record by this leave the floor.
    void SetSaveData(SaveDollarsDatas saveData);
    void SaveData() const;
    void LoadData();

    /// There is a new bill, or there are old ones when the gym opens.
    static inline engine::StaticEvent<> OnDollarGround;
    static inline engine::StaticEvent<const DollarData&> OnDollarTake;

private:
    void Created() override;

    std::optional<DollarData> TakeRecord(const std::string& guid);
    engine::Ref<Dolars_FX> Show(const DollarData& record);

    static inline engine::PerRun<engine::Ref<BunchOfMoneyStorage>> _instance;

    engine::Ref<Dolars_FX> _pfMoney;
    std::vector<engine::Ref<Dolars_FX>> _dollarFx;
    SaveDollarsDatas _saveData;
};
