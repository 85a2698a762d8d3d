#pragma once

#include "engine/engine.h"
#include "engine/text/localization.h"

namespace MorvaneSDK {
struct PrivacyPolicyTexts;
}  // namespace MorvaneSDK

namespace Shimra {

/// Gives the SDK's privacy popup its words in the player's language, before the SDK starts.
class PrivacyPolicyLocalizer : public engine::Component {
public:
    static void Describe(engine::Fields<PrivacyPolicyLocalizer>& fields);

    MorvaneSDK::PrivacyPolicyTexts CreateTexts() const;

private:
    void Created() override;

    engine::LocalizedString _header;
    engine::LocalizedString _descriptionDefault;
    engine::LocalizedString _descriptionTcf;
    engine::LocalizedString _descriptionDefaultToTcf;
    engine::LocalizedString _privacyPolicyLink;
    engine::LocalizedString _termsOfUseLink;
    engine::LocalizedString _accept;
};

}  // namespace Shimra
