#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// What the gym keeps between visits. The start screen reads these too, to tell whether the gym needs attention.

inline constexpr std::string_view DATA_SESSION_END = "DataSsessionEnd";
inline constexpr std::string_view DATA_TRAINING_SAVE = "DataTraining";
inline constexpr std::string_view DATA_DOLLAR_SAVE = "DataDollar";
inline constexpr std::string_view DATA_AUPAIR_SAVE = "DataAuPair";
inline constexpr std::string_view DATA_AUPAIR_EARNINGS = "DataAuPairEarnings";

/// When the player last left the gym.
struct SessionData {
    static void Describe(engine::Fields<SessionData>& fields) { fields.Add("TimeEnd", &SessionData::TimeEnd); }

    engine::WallTime TimeEnd;
};

/// A machine that has a guest.
struct FacilityData {
    static void Describe(engine::Fields<FacilityData>& fields) {
        fields.Add("NameTraining", &FacilityData::NameTraining).Add("TimeBusy", &FacilityData::TimeBusy);
    }

    std::string NameTraining;   ///< The name of the machine's object.
    engine::WallTime TimeBusy;  ///< When the guest began.
};

struct SaveFacilityDatas {
    static void Describe(engine::Fields<SaveFacilityDatas>& fields) {
        fields.Add("facilityDataList", &SaveFacilityDatas::facilityDataList);
    }

    std::vector<FacilityData> facilityDataList;
};

/// A bill that lies on the floor.
struct DollarData {
    static void Describe(engine::Fields<DollarData>& fields) {
        fields.Add("guid", &DollarData::guid)
            .Add("idTraining", &DollarData::idTraining)
            .Add("positionDollar", &DollarData::positionDollar)
            .Add("rotationDollar", &DollarData::rotationDollar)
            .Add("Cost", &DollarData::Cost);
    }

    std::string guid;
    int idTraining = 0;  ///< The id of its pile.
    engine::Vec3 positionDollar;
    engine::Quat rotationDollar;
    int Cost = 0;
};

struct SaveDollarsDatas {
    static void Describe(engine::Fields<SaveDollarsDatas>& fields) {
        fields.Add("DollarDataList", &SaveDollarsDatas::DollarDataList);
    }

    std::vector<DollarData> DollarDataList;
};

/// When the assistant's running hire began.
struct AuPairData {
    static void Describe(engine::Fields<AuPairData>& fields) { fields.Add("TimeBusy", &AuPairData::TimeBusy); }

    engine::WallTime TimeBusy;
};

/// What the assistant has collected and the player has not been paid yet.
struct AuPairEarningsData {
    static void Describe(engine::Fields<AuPairEarningsData>& fields) {
        fields.Add("Dollars", &AuPairEarningsData::Dollars);
    }

    int Dollars = 0;
};

/// How far a saved moment is from now. A clock that was set back counts as time gone by too.
inline double SecondsSince(engine::WallTime moment) {
    return std::abs(engine::SecondsBetween(moment, engine::Time::Wall()));
}
