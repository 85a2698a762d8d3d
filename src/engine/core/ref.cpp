/*
 * Keeps the record through which handles learn that their target is gone: made when a lifetime is
 * first asked for, marked dead by the target, deleted by its last holder.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/format.h"

namespace engine {

void Lifetime::Release() noexcept {
    if (--_state->holders == 0) delete _state;
}

Referable::~Referable() {
    if (_lifetime._state) _lifetime._state->alive = false;
}

const Lifetime& Referable::GetLifetime() const {
    if (!_lifetime._state) _lifetime._state = new Lifetime::State;
    return _lifetime;
}

void Referable::Expire() {
    // Makes the record if there is none, so that handles taken later are dead too.
    GetLifetime()._state->alive = false;
}

void detail::ThrowDeadReference(const std::type_info& pointerType, bool hadTarget) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The pointer's star.
    throw DeadReference(hadTarget ? fmt::format("Used a {} that has been destroyed", name)
                                  : fmt::format("Used an empty reference to a {}", name));
}

}  // namespace engine
