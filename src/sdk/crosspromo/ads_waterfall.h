#pragma once

#include <optional>
#include <vector>

#include "sdk/crosspromo/ad_data.h"

namespace MorvaneSDK {

/// Hands out creatives in turn. Which ones the current round has shown is kept in the preferences, so that the next
/// launch goes on with the next one.
class AdsWaterfall {
public:
    AdsWaterfall() = default;
    explicit AdsWaterfall(std::vector<CrossPromoAdData> creatives) : _queue(std::move(creatives)) {}

    int Count() const { return static_cast<int>(_queue.size()); }

    /// Nothing when no creative can be shown, even in a new round.
    std::optional<CrossPromoAdData> GetNextItem();
    void RemoveItem(const CrossPromoAdData& creative);
    static void MarkAdShowStatus(const CrossPromoAdData& creative, bool isShown);

private:
    void StartNewRound();

    std::vector<CrossPromoAdData> _queue;
    int _currentIndex = -1;
};

/// False for a creative on the web while the device is offline.
bool IsReachable(const CrossPromoAdData& creative);

}  // namespace MorvaneSDK
