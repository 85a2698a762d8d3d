/*
 * Registers the members of the settings structs with the engine, each under a name.
 */
#include "sdk/crosspromo/cross_promo_settings.h"

namespace MorvaneSDK {

using namespace engine;

void CrossPromoAdBannerSettings::Describe(Fields<CrossPromoAdBannerSettings>& fields) {
    fields.Add("_sizeType", &CrossPromoAdBannerSettings::_sizeType)
        .Add("_position", &CrossPromoAdBannerSettings::_position)
        .Add("_customBannerSize", &CrossPromoAdBannerSettings::_customBannerSize)
        .Add("refreshTime", &CrossPromoAdBannerSettings::refreshTime);
}

// _bannerSettings and _inGameAdsSettings are structs with a Describe of their own, so a member
// added to one of them is registered there and not here.
void CrossPromoSettings::Describe(Fields<CrossPromoSettings>& fields) {
    fields.Add("_supportedAdModules", &CrossPromoSettings::_supportedAdModules)
        .Add("_localCreativesJson", &CrossPromoSettings::_localCreativesJson)
        .Add("_bannerSettings", &CrossPromoSettings::_bannerSettings)
        .Add("_inGameAdsSettings", &CrossPromoSettings::_inGameAdsSettings);
}

}  // namespace MorvaneSDK
