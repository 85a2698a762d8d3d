#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "platform/consent_client.h"
#include "sdk/consent/cmp_info.h"

namespace MorvaneSDK {

/// The TCF consent form.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    /// Whether this user has a choice to make or to change.
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    virtual engine::Routine Initialize() = 0;
    virtual engine::Routine LoadConsentForm() = 0;
    /// Ends when the user has answered; at once when no answer is needed or there is no form.
    virtual engine::Routine ShowInitialConsentForm() = 0;
    /// Does nothing while an earlier try is under way.
    virtual void TryShowUpdateConsentForm() = 0;

    engine::Event<> OnConsentFormShowed;  ///< For the update form only.
    engine::Event<> OnConsentFormClosed;
};

class AdMobConsentManager : public IConsentManager {
public:
    platform::ConsentStatus ConsentStatus() const;
    bool IsUserConsentRequired() const { return ConsentStatus() == platform::ConsentStatus::Required; }
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;

    /// The number of the next form.
    static int FormNumber();
    static void SetFormNumber(int value);

    engine::Routine Initialize() override;
    engine::Routine LoadConsentForm() override;
    engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;

    engine::Event<> OnConsentStatusUpdate;

private:
    using Error = std::optional<platform::ClientError>;

    engine::Routine UpdateConsentStatus();
    engine::Routine ShowUpdateConsentFormEnumerator();

    void OnInitializeConsentInfo(const Error& error);
    void OnConsentFormLoaded(const Error& error);
    void OnCloseInitialConsentForm(const Error& error);
    void OnCloseUpdateConsentForm(const Error& error);
    void FormClosed(std::string_view logPrefix, const Error& error);
    void SendChoice();

    bool _isInitialized = false;
    bool _isConsentInfoLoading = false;
    bool _isFormLoading = false;
    bool _isFirstFormLoad = true;
    bool _hasForm = false;
    bool _isInitialFormPassed = false;
    bool _isUpdateFormShowing = false;
    float _formShownAt = 0;
    std::optional<CmpInfo> _heldBackInfo;  ///< A choice made before analytics had started.
};

}  // namespace MorvaneSDK
