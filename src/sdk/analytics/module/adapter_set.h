#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace MorvaneSDK {

/// The vendors' adapters of one kind: each held once, and told in the order added.
template <class Adapter>
class AdapterSet {
public:
    void Add(std::shared_ptr<Adapter> adapter) {
        if (adapter && std::ranges::find(_adapters, adapter) == _adapters.end())
            _adapters.push_back(std::move(adapter));
    }

    template <class Report, class... Args>
    void Tell(Report report, const Args&... args) const {
        for (const auto& adapter : _adapters) (*adapter.*report)(args...);
    }

private:
    std::vector<std::shared_ptr<Adapter>> _adapters;
};

}  // namespace MorvaneSDK
