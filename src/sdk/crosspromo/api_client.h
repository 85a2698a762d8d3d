#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "sdk/crosspromo/ad_data.h"

namespace MorvaneSDK {

enum class ConnectionStatus { Disconnected, Connecting, Connected, Disconnecting };

/// Obtains the creative list, asking again with a growing delay until it has one.
class BaseApiClient : public engine::Referable {
public:
    ConnectionStatus Status() const { return _status; }
    /// Does nothing unless disconnected.
    void Connect();

    engine::Event<const AdSourcesConfiguration&> AdSourcesConfigurationReceived;
    engine::Event<> Connecting;
    engine::Event<> Connected;
    engine::Event<> Disconnecting;
    engine::Event<> Disconnected;

protected:
    virtual engine::Task<std::optional<AdSourcesConfiguration>> GetAdSourcesConfigurationAsync() = 0;

private:
    engine::Routine MainCycle();
    engine::Task<AdSourcesConfiguration> ObtainConfiguration();
    void MoveTo(ConnectionStatus status, const engine::Event<>& announcement);

    ConnectionStatus _status = ConnectionStatus::Disconnected;
};

/// Reads the list that ships with the game.
class ApiClient : public BaseApiClient {
private:
    engine::Task<std::optional<AdSourcesConfiguration>> GetAdSourcesConfigurationAsync() override;
};

}  // namespace MorvaneSDK
