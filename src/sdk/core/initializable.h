#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace MorvaneSDK {

NAMED_ENUM(ModuleType, PrivacyPolicy, Att, Analytics, Advertising, WebPresenter);
NAMED_ENUM(InitializationStatus, None, Success, Failed, Warning);

/// A vendor's service, whose start may end on a later frame.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Higher starts earlier.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;

    engine::Event<IInitializable&> OnServiceInitializationStart;
    engine::Event<IInitializable&, InitializationStatus> OnServiceInitialized;
};

class AbstractInitializable : public IInitializable {
public:
    int Priority() const override { return 0; }
    /// Overrides call this first.
    void Initialize(bool /*isTrackingEnabled*/) override { OnServiceInitializationStart(*this); }

protected:
    void InvokeOnServiceInitialized(InitializationStatus status) { OnServiceInitialized(*this, status); }
};

}  // namespace MorvaneSDK
