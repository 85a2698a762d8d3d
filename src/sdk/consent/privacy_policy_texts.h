#pragma once

#include <string>

#include "engine/assets/fields.h"

namespace MorvaneSDK {

struct Configuration;

/// The words of the privacy popup. Blank ones are logged, and shown blank.
struct PrivacyPolicyTexts {
    static void Describe(engine::Fields<PrivacyPolicyTexts>& fields);

    PrivacyPolicyTexts() = default;
    /// A blank `defaultToTcfDescription` is replaced by `tcfDescription`.
    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                       std::string defaultToTcfDescription);

    /// In English, for a game that gives none.
    static PrivacyPolicyTexts Defaults();

    void FillTexts(const PrivacyPolicyTexts& other);

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;           ///< When the consent form follows.
    std::string DefaultToTcfDescription;  ///< When it follows, for a user who accepted before there was one.
    std::string PrivacyPolicyLinkText;
    std::string TermsOfUseLinkText;
    std::string AcceptButton;

private:
    void Validate();
};

namespace PrivacyPolicyExtensions {
/// For the game to call before the popup is shown.
void SetPrivacyPolicyTexts(Configuration configuration, const PrivacyPolicyTexts& texts);
}  // namespace PrivacyPolicyExtensions

}  // namespace MorvaneSDK
