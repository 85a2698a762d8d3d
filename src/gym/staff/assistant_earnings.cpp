/*
 * Keeps one saved debt: Add raises it by positive amounts only, Pay credits it and deletes the
 * record, and no record counts as 0.
 */
#include "gym/staff/assistant_earnings.h"

#include "foundation/saves/serializer.h"
#include "gym/simulation/bunch_of_money_storage.h"

namespace AssistantEarnings {

int Owed() {
    return Serializer::Load<AuPairEarningsData>(DATA_AUPAIR_EARNINGS).value_or(AuPairEarningsData{}).Dollars;
}

void Add(int dollars) {
    if (dollars > 0) Serializer::Save(DATA_AUPAIR_EARNINGS, AuPairEarningsData{Owed() + dollars});
}

void Pay() {
    EarnDollars(Owed());
    Serializer::Delete(DATA_AUPAIR_EARNINGS);
}

}  // namespace AssistantEarnings
