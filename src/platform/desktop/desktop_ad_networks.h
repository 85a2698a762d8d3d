#pragma once

#include "platform/ad_networks.h"
#include "platform/desktop/recorder.h"

namespace platform {

class DesktopAdBidder : public IAdBidder, public Recorder {
public:
    void Initialize(const Options& options) override {
        Record("Initialize", options.useGeolocation, options.mraidPolicy, options.adNetwork, options.mraidVersions);
        _options = options;
    }

    // True from the first `Initialize` on, since only that call fills the options.
    bool IsInitialized() const override { return _options.has_value(); }
    bool IsTestMode() const override { return false; }
    bool IsLocationEnabled() const override { return _options && _options->useGeolocation; }

    void RequestBid(const Request& request, std::function<void(const Answer&)> done) override {
        Record("RequestBid", request.slotId, request.width, request.height);
        if (staysSilent) return;
        // The error is picked now and travels with the answer, so changing `error` after the
        // request has no effect on it. A scripted error wins over the network's. The response is
        // filled in even beside an error, so callers must look at `error` first.
        Later([done, answer = Answer{"house bid", error ? error : NetworkError()}] { done(answer); });
    }

    std::optional<ClientError> error;
    bool staysSilent = false;  ///< So that the request times out.

private:
    std::optional<Options> _options;
};

class DesktopAudienceNetwork : public IAudienceNetwork, public Recorder {
public:
    std::string Build() const override { return "desktop"; }
    void Initialize() override { Record("Initialize"); }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        Record("SetDataProcessingOptions", options, country, state);
    }
};

}  // namespace platform
