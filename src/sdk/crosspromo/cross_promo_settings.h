#pragma once

#include <set>
#include <string>

#include "engine/assets/fields.h"
#include "sdk/crosspromo/ad_data.h"

namespace MorvaneSDK {

NAMED_ENUM(BannerSizeType, BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600,
           BannerType_FullWidth, BannerType_Custom);
NAMED_ENUM(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

struct CrossPromoAdBannerSettings {
    static void Describe(engine::Fields<CrossPromoAdBannerSettings>& fields);

    BannerSizeType _sizeType = BannerSizeType::BannerType_FullWidth;
    BannerPosition _position = BannerPosition::Bottom;
    engine::Vec2 _customBannerSize{0};
    float refreshTime = 60;  ///< Seconds in the foreground that a creative stays.
};

/// The videos have nothing to set: each panel is laid out where it stands.
struct CrossPromoInGameAdsSettings {
    static void Describe(engine::Fields<CrossPromoInGameAdsSettings>&) {}
};

struct CrossPromoSettings {
    static void Describe(engine::Fields<CrossPromoSettings>& fields);

    bool IsAdTypeEnabled(CrossPromoAdType type) const {
        return type == CrossPromoAdType::None || _supportedAdModules.contains(type);
    }

    std::set<CrossPromoAdType> _supportedAdModules{CrossPromoAdType::Banner, CrossPromoAdType::InGameAds};
    std::string _localCreativesJson;  ///< The creative list's name below texts/; empty for the usual one.
    CrossPromoAdBannerSettings _bannerSettings;
    CrossPromoInGameAdsSettings _inGameAdsSettings;
};

}  // namespace MorvaneSDK
