/*
 * Holds the wording of the privacy popup, with built-in English defaults and a way for the game to
 * replace them. Both the constructor and `FillTexts` end in `Validate`, which logs blank texts and
 * fills in the one that has a fallback. `SetPrivacyPolicyTexts` either refills the bound object or
 * binds a new one.
 */
#include "sdk/consent/privacy_policy_texts.h"

#include "sdk/core/csharp_utility.h"
#include "sdk/core/morvane.h"

namespace MorvaneSDK {

void PrivacyPolicyTexts::Describe(engine::Fields<PrivacyPolicyTexts>& fields) {
    fields.Add("Header", &PrivacyPolicyTexts::Header)
        .Add("DefaultDescription", &PrivacyPolicyTexts::DefaultDescription)
        .Add("TcfDescription", &PrivacyPolicyTexts::TcfDescription)
        .Add("DefaultToTcfDescription", &PrivacyPolicyTexts::DefaultToTcfDescription)
        .Add("PrivacyPolicyLinkText", &PrivacyPolicyTexts::PrivacyPolicyLinkText)
        .Add("TermsOfUseLinkText", &PrivacyPolicyTexts::TermsOfUseLinkText)
        .Add("AcceptButton", &PrivacyPolicyTexts::AcceptButton);
}

// The text for users moving to the consent form comes last here, though its member stands fourth;
// all parameters are strings, so a mix-up would compile.
PrivacyPolicyTexts::PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                                       std::string acceptButton, std::string defaultToTcfDescription)
    : Header(std::move(header)),
      DefaultDescription(std::move(defaultDescription)),
      TcfDescription(std::move(tcfDescription)),
      DefaultToTcfDescription(std::move(defaultToTcfDescription)),
      PrivacyPolicyLinkText(std::move(privacyPolicyLinkText)),
      TermsOfUseLinkText(std::move(termsOfUseLinkText)),
      AcceptButton(std::move(acceptButton)) {
    Validate();
}

PrivacyPolicyTexts PrivacyPolicyTexts::Defaults() {
    // Ends in a blank line, as another paragraph follows it in all three descriptions.
    const std::string documents =
        "our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, and "
        "instructions on exercising such privacy rights.\n\n";
    // Starts with a comma because it completes a sentence that opens with “By tapping”.
    const std::string confirmation =
        ", you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.";
    // The adjoining literals are joined first, and `confirmation` is added to the end of the
    // whole.
    const std::string choices =
        "Tap the “Continue” button to select your privacy choices before you start the game. You can change your "
        "selection later in the Privacy Settings section in the game settings menu.\n\n"
        "By tapping the “Continue” button and setting up your privacy choices" +
        confirmation;
    // In the order of the constructor's parameters: the three descriptions are the default one,
    // the consent one and, at the very end, the one for users moving between them.
    return {"Thanks for choosing this game",
            "Please read " + documents + "By tapping the “Continue” button" + confirmation,
            "Please read " + documents + choices,
            "Privacy Policy",
            "Terms of Use",
            "Continue",
            "To be consistent with data protection laws in the EU, we are asking you to take a moment to review " +
                documents + choices};
}

void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& other) {
    *this = other;
    // A blank `DefaultToTcfDescription` copied from `other` gets its fallback here.
    Validate();
}

// A blank text is logged but kept, so a missing header gives “Invalid text! Argument: header” and
// stays blank.
void PrivacyPolicyTexts::Validate() {
    const auto expect = [](const std::string& text, const char* argument) {
        if (CSharpUtility::IsBlank(text)) LogError("Invalid text! Argument: {}", argument);
    };
    expect(Header, "header");
    expect(DefaultDescription, "defaultDescription");
    expect(TcfDescription, "tcfDescription");
    expect(PrivacyPolicyLinkText, "privacyPolicyLinkText");
    expect(TermsOfUseLinkText, "termsOfUseLinkText");
    expect(AcceptButton, "acceptButton");
    // Optional, so it is not logged: it takes over the consent description, which may itself be
    // blank.
    if (CSharpUtility::IsBlank(DefaultToTcfDescription)) DefaultToTcfDescription = TcfDescription;
}

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Configuration, const PrivacyPolicyTexts& texts) {
    // Refills the bound object in place, so whoever already holds a pointer to it sees the new
    // texts.
    if (auto* bound = Resolve<PrivacyPolicyTexts>()) return bound->FillTexts(texts);
    // Binds a copy, so later changes to the caller's `texts` do not reach it.
    Morvane::ServiceLocator().Bind<PrivacyPolicyTexts>().FromInstance(std::make_shared<PrivacyPolicyTexts>(texts));
}

}  // namespace MorvaneSDK
