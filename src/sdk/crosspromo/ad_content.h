#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/crosspromo/ad_data.h"

namespace engine {
class Texture;
class VideoClip;
}  // namespace engine

namespace MorvaneSDK {

/// A loaded creative, for one showing. The view that shows it raises its events, and its source listens.
struct AdContent {
    virtual ~AdContent() = default;

    CrossPromoAdData AdData;
    std::string Placement;  ///< Empty until it is shown.

    engine::Event<> OnAdShow;
    engine::Event<AdActionResultType> OnAdClose;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullyWatched;
    engine::Event<const std::string&> OnAdPlayError;
    engine::Event<int, int> OnAdLoadingTimeout;  ///< The attempt, and the seconds waited.
};

struct BannerAdsAdContent : AdContent {
    engine::Ref<engine::Texture> BackgroundSprite;  ///< Optional.
    engine::Ref<engine::Texture> ContentSprite;
    engine::Ref<engine::Texture> DownloadButtonSprite;
};

struct InGameAdsAdContent : AdContent {
    engine::Ref<engine::VideoClip> VideoClip;  ///< For a creative in the resources.
    std::string VideoFilePath;                 ///< For any other.
};

}  // namespace MorvaneSDK
