/*
 * Walks a queue of creatives, passing over those that this round has shown or that can't be
 * reached now. The shown marks are kept in the preferences, the position only in memory.
 * `GetNextItem` sets no mark for what it returns; that takes a call to `MarkAdShowStatus`.
 */
#include "sdk/crosspromo/ads_waterfall.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "platform/device.h"
#include "platform/services.h"

namespace MorvaneSDK {
namespace {

// Id and name are both in the key, so a creative whose name changes counts as not yet shown.
std::string ShownKey(const CrossPromoAdData& creative) {
    return "crosspromo_was_show_for_creative_" + creative.CreativeId + "_" + creative.CreativeName;
}

bool IsAcceptable(const CrossPromoAdData& creative) {
    return engine::Preferences::GetInt(ShownKey(creative)) != 1 && IsReachable(creative);
}

}  // namespace

bool IsReachable(const CrossPromoAdData& creative) {
    return creative.SourceType != ContentSourceType::Url || platform::Get<platform::IDevice>().IsOnline();
}

std::optional<CrossPromoAdData> AdsWaterfall::GetNextItem() {
    if (std::ranges::none_of(_queue, IsAcceptable)) StartNewRound();
    for (int tried = 0; tried < Count(); ++tried) {
        // With three creatives and the index at 2, the marks are cleared and index 0 is tried
        // next. The loop makes at most one try per creative, so it ends even when none will do.
        if (_currentIndex + 1 >= Count()) StartNewRound();
        if (IsAcceptable(_queue[++_currentIndex])) return _queue[_currentIndex];
    }
    _currentIndex = -1;
    return std::nullopt;
}

void AdsWaterfall::RemoveItem(const CrossPromoAdData& creative) {
    const auto found = std::ranges::find(_queue, creative);
    if (found == _queue.end()) return;
    // The creative that moves into the gap must not lose its turn.
    if (found - _queue.begin() <= _currentIndex) --_currentIndex;
    _queue.erase(found);
}

void AdsWaterfall::MarkAdShowStatus(const CrossPromoAdData& creative, bool isShown) {
    engine::Preferences::SetInt(ShownKey(creative), isShown ? 1 : 0);
}

void AdsWaterfall::StartNewRound() {
    _currentIndex = -1;
    for (const CrossPromoAdData& creative : _queue) MarkAdShowStatus(creative, false);
}

}  // namespace MorvaneSDK
