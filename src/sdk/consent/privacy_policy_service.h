#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace MorvaneSDK {

class ServiceLocator;

/// Leads the user through the privacy popup and the consent form, and remembers that they have been.
class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    virtual bool IsGdprAccepted() const = 0;
    /// Whether the popup still has to announce the consent form.
    virtual bool IsTcfGdprNeeded() const = 0;
    /// Ends when the user has accepted whatever there is to accept.
    virtual engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
};

class PrivacyPolicyService : public IPrivacyPolicyService {
public:
    bool IsGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    engine::Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void AcceptTcfPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;

    bool IsTcfGdprAccepted() const;
    const std::string& PrivacyPolicyLink() const;
    const std::string& TermsOfUseLink() const;

private:
    engine::Routine ShowGdpr();
    bool IsPopupNeeded() const { return !IsGdprAccepted() || IsTcfGdprNeeded(); }
};

/// Adds the installer of the privacy-policy module, and the consent manager if the settings ask for it.
void ConfigurePrivacyPolicy(ServiceLocator& locator);

}  // namespace MorvaneSDK
