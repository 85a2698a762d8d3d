#pragma once

#include "engine/scene/component.h"

// The game never reads a remote source directly: these copy each value that arrives into its preference, where it
// outlasts the run and any failed fetch. A key without a value stores its default.

namespace Shimra {

class FirebaseRemoteConfigHandler : public engine::Component {
private:
    void Created() override;
    void SaveLocally();
};

class GameAnalyticsRemoteConfigHandler : public engine::Component {
private:
    void Created() override;
    void SaveLocally();
};

}  // namespace Shimra
