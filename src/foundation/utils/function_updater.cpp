/*
 * Calls functions again and again, from the frame update or the physics step, until they answer
 * true. Create has a registry make and list the component, then sets its function and active flag;
 * Update and PhysicsStep both lead to Poll. Each kind has its own registry, so stopping by name
 * reaches only that kind.
 */
#include "foundation/utils/function_updater.h"

using namespace engine;

namespace Shimrea::Utils {
namespace {

struct UpdaterRegistries {
    FunctionRegistry everyFrame{"FunctionUpdater", "FunctionUpdater "};
    FunctionRegistry everyStep{"FunctionFixedUpdater", "FunctionFixedUpdater Object "};
};

PerRun<UpdaterRegistries> updaters;

}  // namespace

void PollingFunction::Poll() {
    // The flags are tested first, so an inactive or stopped one never causes the function's side
    // effects. An active one needs a function, as calling an empty std::function throws.
    if (_active && !IsStopped() && _updateFunc()) DestroySelf();
}

Ref<FunctionUpdater> FunctionUpdater::Create(const Ref<Scene>& scene, std::function<bool()> updateFunc,
                                             std::string_view functionName, bool active, bool stopAllWithSameName) {
    const auto created = updaters->everyFrame.Create<FunctionUpdater>(scene, functionName, stopAllWithSameName);
    created->_updateFunc = std::move(updateFunc);
    created->_active = active;
    return created;
}

void FunctionUpdater::StopUpdaterWithName(std::string_view functionName) {
    updaters->everyFrame.StopFirst(functionName);
}

void FunctionUpdater::StopAllUpdatersWithName(std::string_view functionName) {
    updaters->everyFrame.StopAll(functionName);
}

Ref<FunctionFixedUpdater> FunctionFixedUpdater::Create(std::function<bool()> updateFunc, std::string_view functionName,
                                                       bool active, bool stopAllWithSameName) {
    const auto created =
        updaters->everyStep.Create<FunctionFixedUpdater>(Scenes::Active(), functionName, stopAllWithSameName);
    created->_updateFunc = std::move(updateFunc);
    created->_active = active;
    return created;
}

void FunctionFixedUpdater::StopAllUpdatersWithName(std::string_view functionName) {
    updaters->everyStep.StopAll(functionName);
}

}  // namespace Shimrea::Utils
