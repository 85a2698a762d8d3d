#include "engine/core/per_run.h"

#include <vector>

namespace engine {
namespace {

struct Reset {
    void* state;
    void (*reset)(void*);
};

std::vector<Reset>& PendingResets() {
    static std::vector<Reset> resets;
    return resets;
}

}  // namespace

void detail::AtEndOfRun(void* state, void (*reset)(void*)) {
    PendingResets().push_back({state, reset});
}

void EndRun() {
    // A destructor may touch state that is already gone and so make it anew; that is dropped in its turn.
    auto& resets = PendingResets();
    while (!resets.empty()) {
        const Reset last = resets.back();
        resets.pop_back();
        last.reset(last.state);
    }
}

}  // namespace engine
