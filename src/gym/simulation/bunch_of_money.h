#pragma once

#include "gym/simulation/dolars_fx.h"

/// The spot beside a machine where its guests leave their bills. What lies there is the storage's knowledge, so it
/// works before its first frame, and while inactive.
class BunchOfMoney : public engine::Component {
public:
    static void Describe(engine::Fields<BunchOfMoney>& fields);

    /// Names the machine whose pile this is.
    void Init(int id) { _id = id; }
    /// Leaves the pay of one training: as a new bill or, on a full pile, added to the latest. With `isFX` it is tossed.
    void Play(bool isFX);

private:
    void BeforeFirstFrame() override;

    engine::Ref<engine::Object> _hips;  ///< Where a bill's flight starts.
    engine::Ref<Dolars_FX> dollarsPrefab;
    engine::Ref<engine::Object> zone;  ///< Bills land within its unit square.
    int _id = 0;
};
