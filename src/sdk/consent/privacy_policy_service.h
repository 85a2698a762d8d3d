#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace MorvaneSDK {

class ServiceLocator;

/// Leads the user through the privacy popup and the consent form, and remembers that they have been.
class PrivacyPolicyService {
public:
    /// Ends when the user has accepted whatever there is to accept.
    engine::Routine InitializeGDPR();

    bool IsGdprAccepted() const;
    bool IsTcfGdprAccepted() const;
    /// Whether the popup still has to announce the consent form.
    bool IsTcfGdprNeeded() const;
    void AcceptPrivacyPolicy();
    void AcceptTcfPrivacyPolicy();

    const std::string& PrivacyPolicyLink() const;
    const std::string& TermsOfUseLink() const;
    void OpenPrivacyPolicyLink();
    void OpenTermsOfUseLink();

private:
    engine::Routine ShowGdpr();
    bool IsPopupNeeded() const { return !IsGdprAccepted() || IsTcfGdprNeeded(); }
};

/// Adds the installer of the privacy-policy module, and the consent manager if the settings ask for it.
void ConfigurePrivacyPolicy(ServiceLocator& locator);

}  // namespace MorvaneSDK
