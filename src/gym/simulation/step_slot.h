#pragma once

#include <functional>
#include <string_view>

#include "foundation/utils/function_updater.h"

/// One kind of per-frame step of a walker, such as "Move". Starting one replaces the one that runs, and none outlasts
/// the slot, so a step may use the slot's owner.
///
/// In a gym that is being left nothing starts: the runner's scene is the active one by then, and the walker goes with
/// the gym at the next frame.
class StepSlot {
public:
    explicit StepSlot(std::string_view kind) : _kind(kind) {}
    StepSlot(const StepSlot&) = delete;
    StepSlot& operator=(const StepSlot&) = delete;
    ~StepSlot() { Stop(); }

    /// Calls `step` every frame until it answers true or throws.
    void Start(const engine::Object& walker, std::function<bool()> step) {
        Stop();
        if (walker.GetScene()->IsUnloading()) return;
        const auto untilItFails = [step = std::move(step)] {
            bool isDone = true;
            engine::Guarded([&] { isDone = step(); });
            return isDone;
        };
        _updater = Shimrea::Utils::FunctionUpdater::Create(walker.GetScene(), untilItFails,
                                                           std::string(_kind) + walker.Name());
    }

    void Stop() {
        if (_updater) _updater->DestroySelf();
        _updater = nullptr;
    }

private:
    std::string_view _kind;
    engine::Ref<Shimrea::Utils::FunctionUpdater> _updater;
};
