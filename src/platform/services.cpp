/*
 * Holds the services in a map keyed by type. Provide replaces an earlier entry of the same type,
 * and Find hands out a plain pointer while the map keeps ownership.
 */
#include "platform/services.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/per_run.h"

namespace platform::detail {
namespace {

engine::PerRun<std::unordered_map<std::type_index, std::shared_ptr<void>>> services;

}  // namespace

void Provide(const std::type_info& type, std::shared_ptr<void> service) {
    (*services)[type] = std::move(service);
}

void* Find(const std::type_info& type) {
    const auto service = services->find(type);
    if (service == services->end()) throw std::logic_error("The platform provides no " + engine::TypeName(type));
    // The caller casts back from void, so an entry must be stored under the very type its pointer
    // was converted from.
    return service->second.get();
}

}  // namespace platform::detail
