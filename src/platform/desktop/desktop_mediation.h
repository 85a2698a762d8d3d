#pragma once

#include <map>

#include "platform/desktop/house_ads.h"
#include "platform/desktop/recorder.h"
#include "platform/mediation_client.h"

namespace platform {

/// What becomes of the ads of one format.
enum class AdOutcome {
    Filled,
    NoFill,         ///< Loads fail.
    DisplayFailed,  ///< Loads succeed, and shows fail.
    Skipped,        ///< A rewarded video closes early, as if the user had skipped it.
    LateReward,     ///< The reward comes `lateRewardDelay` after the close.
};

/// Serves the game's own house ads.
class DesktopMediation : public IMediationClient, public Recorder {
public:
    // Real seconds.
    static constexpr float INTERSTITIAL_LENGTH = 2;
    static constexpr float REWARDED_LENGTH = 5;
    static constexpr float RETRY_DELAY = 10;
    static constexpr float BANNER_REFRESH = 30;

    std::string Version() const override { return "desktop"; }
    std::string CountryCode() const override { return "ZZ"; }
    AdCallbacks& Callbacks(AdFormat format) override { return _slots[format].callbacks; }

    void Initialize(const Options& options, const std::vector<std::string>& adUnitIds) override;
    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::Color& color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    bool IsFullScreenAdOnScreen() const { return static_cast<bool>(_fullScreenAd); }
    bool IsBannerOnScreen() const { return _banner && _banner->Owner().IsActive(); }

    std::map<AdFormat, AdOutcome> outcomes;  ///< `Filled` unless set.
    float lateRewardDelay = 0.3f;
    bool failsToStart = false;

private:
    struct Slot {
        AdCallbacks callbacks;
        std::optional<AdInfo> loaded;
    };

    /// Raises the load's outcome, and says whether there is an ad now.
    bool Fill(AdFormat format, const std::string& adUnitId);
    engine::Routine Play(AdFormat format, std::optional<AdInfo> ad, std::string placement);
    engine::Routine RunBanner(std::string adUnitId);
    AdInfo BannerInfo();

    std::map<AdFormat, Slot> _slots;
    int _creativesServed = 0;
    engine::Ref<HouseAd> _fullScreenAd;

    engine::RoutineHandle _bannerCycle;
    engine::Ref<HouseBanner> _banner;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    engine::Color _bannerColor;
    std::string _bannerPlacement;
};

}  // namespace platform
