/*
 * Keeps the list of saved bill records in step with the bill objects in the scene; a guid ties
 * each record to its object. Created loads the list and Init lays the bills out. Laying a bill,
 * collecting one or replacing the whole list also writes the list to disk at once. New records go
 * to the end, and the lookups of a pile's latest bill depend on that order.
 */
#include "gym/simulation/bunch_of_money_storage.h"

#include <algorithm>
#include <ranges>

#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"

using namespace engine;

namespace {

/// From the run's random numbers and the clock, so that two launches with one seed don't make the same.
std::string NewGuid() {
    return fmt::format("{:016x}-{:x}", Random().Next(), Time::Wall().time_since_epoch().count());
}

}  // namespace

void EarnDollars(int dollars) {
    Saves::DollarCurrency.Add(dollars);
    Saves::DollarCurrencyFull.Add(dollars);
}

void BunchOfMoneyStorage::Describe(Fields<BunchOfMoneyStorage>& fields) {
    fields.Add("_pfMoney", &BunchOfMoneyStorage::_pfMoney);
}

void BunchOfMoneyStorage::Created() {
    *_instance = this;
    LoadData();
}

void BunchOfMoneyStorage::Init() {
    for (const DollarData& record : _saveData.DollarDataList) Show(record);
}

void BunchOfMoneyStorage::ToCheckDollarGround() const {
    if (!_saveData.DollarDataList.empty()) OnDollarGround();
}

Ref<Dolars_FX> BunchOfMoneyStorage::Show(const DollarData& record) {
    // Init and GetDollar may both ask for the same record; the guid check hands back the object
    // already lying there instead of making a second one.
    if (const Ref<Dolars_FX> showing = FindDollar(record.guid)) return showing;
    const Ref<Dolars_FX> bill = Instantiate(_pfMoney, {Owner(), record.positionDollar, record.rotationDollar});
    bill->Guid = record.guid;
    bill->ID = record.idTraining;
    bill->Income = record.Cost;
    _dollarFx.push_back(bill);
    return bill;
}

void BunchOfMoneyStorage::AddDollar(Dolars_FX& bill, Vec3 position, const Quat& rotation) {
    // Leaves before anything changes: an earlier record of the bill stays, and neither a save nor
    // an event follows.
    if (position == Vec3(0) || position == Vec3(0, BILL_HEIGHT, 0)) return;
    // A bill that had a record is known already and must not be listed twice. Its old record is
    // dropped here, so the new one, with a new guid, goes to the end and counts as the latest of
    // its pile.
    if (!TakeRecord(bill.Guid)) _dollarFx.emplace_back(bill);
    bill.Guid = NewGuid();
    _saveData.DollarDataList.push_back({bill.Guid, bill.ID, position, rotation, bill.Income});
    SaveData();
    OnDollarGround();
}

void BunchOfMoneyStorage::RemoveDollar(const std::string& guid) {
    // Taking the record first makes a second call with the same guid return early, so a bill is
    // reported as taken only once.
    const std::optional<DollarData> record = TakeRecord(guid);
    if (!record) return;
    std::erase(_dollarFx, FindDollar(guid));
    SaveData();
    OnDollarTake(*record);
}

std::optional<DollarData> BunchOfMoneyStorage::TakeRecord(const std::string& guid) {
    std::vector<DollarData>& records = _saveData.DollarDataList;
    const auto found = std::ranges::find(records, guid, &DollarData::guid);
    if (found == records.end()) return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    DollarData record = std::move(*found);
    records.erase(found);
    return record;
}

Ref<Dolars_FX> BunchOfMoneyStorage::FindDollar(const std::string& guid) const {
    const auto found =
        std::ranges::find_if(_dollarFx, [&](const Ref<Dolars_FX>& bill) { return bill && bill->Guid == guid; });
    return found == _dollarFx.end() ? nullptr : *found;
}

Ref<Dolars_FX> BunchOfMoneyStorage::GetDollar(int id) {
    for (const DollarData& record : std::views::reverse(_saveData.DollarDataList)) {
        if (record.idTraining == id) return Show(record);
    }
    return {};
}

BunchOfMoneyInfo BunchOfMoneyStorage::GetCountId(int idMoney) const {
    BunchOfMoneyInfo pile;
    // Each match overwrites the pose, so the last one wins: records of machines 3, 5, 3 give
    // machine 3 a count of 2 and the pose of the third record.
    for (const DollarData& record : _saveData.DollarDataList) {
        if (record.idTraining == idMoney) pile = {pile.Count + 1, record.positionDollar, record.rotationDollar};
    }
    return pile;
}

void BunchOfMoneyStorage::SetSaveData(SaveDollarsDatas saveData) {
    _saveData = std::move(saveData);
    SaveData();
    // DestroyNow empties the reference at once, so the same pass also drops it from the list. New
    // records get no object here; Init or GetDollar lays them out.
    std::erase_if(_dollarFx, [&](const Ref<Dolars_FX>& bill) {
        if (bill && std::ranges::count(_saveData.DollarDataList, bill->Guid, &DollarData::guid) == 0)
            bill->Owner().DestroyNow();
        return !bill;
    });
}

void BunchOfMoneyStorage::SaveData() const {
    Serializer::Save(DATA_DOLLAR_SAVE, _saveData);
}

void BunchOfMoneyStorage::LoadData() {
    _saveData = Serializer::Load<SaveDollarsDatas>(DATA_DOLLAR_SAVE).value_or(SaveDollarsDatas{});
}
