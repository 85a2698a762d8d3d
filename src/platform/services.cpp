#include "platform/services.h"

#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/format.h"
#include "engine/core/per_run.h"

namespace platform::detail {
namespace {

engine::PerRun<std::map<std::type_index, std::shared_ptr<void>>> services;

}  // namespace

void Provide(const std::type_info& type, std::shared_ptr<void> service) {
    (*services)[type] = std::move(service);
}

void* Find(const std::type_info& type) {
    const auto found = services->find(type);
    if (found == services->end()) throw std::logic_error("Nothing provides " + engine::TypeName(type));
    return found->second.get();
}

}  // namespace platform::detail
