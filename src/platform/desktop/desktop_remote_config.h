#pragma once

#include <optional>

#include "platform/desktop/recorder.h"
#include "platform/remote_config_client.h"

namespace platform {

/// The values of remote-config.json in the data folder, each as text; none when there is no such file. A file that
/// is not a JSON object is logged and gives nothing; a single unusable value is logged and left out.
std::optional<IRemoteConfigClient::Values> ReadRemoteConfigFile();

class DesktopRemoteConfig : public IRemoteConfigClient, public Recorder {
public:
    void SetDefaults(Values defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(bool)> done) override;
    void Activate(std::function<void(bool)> done) override;
    const FetchInfo& Info() const override { return _info; }

    bool GetBool(const std::string& key) const override;
    std::int64_t GetLong(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    const Values& AllValues() const override { return _active; }

    bool isThrottled = false;

private:
    Values _defaults;
    Values _fetched;
    Values _active;
    FetchInfo _info;
};

}  // namespace platform
