/*
 * Hands the consent SDK one set of popup texts when the component is created. The strings become
 * plain text at that moment, so the SDK gets them in the language current then.
 */
#include "foundation/localization/privacy_policy_localizer.h"

#include "sdk/consent/privacy_policy_texts.h"
#include "sdk/core/morvane.h"

namespace Shimra {

using namespace MorvaneSDK;

void PrivacyPolicyLocalizer::Describe(engine::Fields<PrivacyPolicyLocalizer>& fields) {
    using Self = PrivacyPolicyLocalizer;
    fields.Add("_header", &Self::_header)
        .Add("_descriptionDefault", &Self::_descriptionDefault)
        .Add("_descriptionTcf", &Self::_descriptionTcf)
        .Add("_descriptionDefaultToTcf", &Self::_descriptionDefaultToTcf)
        .Add("_privacyPolicyLink", &Self::_privacyPolicyLink)
        .Add("_termsOfUseLink", &Self::_termsOfUseLink)
        .Add("_accept", &Self::_accept);
}

PrivacyPolicyTexts PrivacyPolicyLocalizer::CreateTexts() const {
    // The braces fill the SDK's struct by position, so keep its order and not that of the fields
    // here: _descriptionDefaultToTcf is declared fourth but goes last. A swap of two would still
    // compile.
    return {_header.ToString(),
            _descriptionDefault.ToString(),
            _descriptionTcf.ToString(),
            _privacyPolicyLink.ToString(),
            _termsOfUseLink.ToString(),
            _accept.ToString(),
            _descriptionDefaultToTcf.ToString()};
}

void PrivacyPolicyLocalizer::Created() {
    PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Morvane::Configuration(), CreateTexts());
}

}  // namespace Shimra
