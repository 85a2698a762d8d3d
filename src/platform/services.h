#pragma once

#include <memory>
#include <typeinfo>

namespace platform {

namespace detail {
void Provide(const std::type_info& type, std::shared_ptr<void> service);
void* Find(const std::type_info& type);
}  // namespace detail

/// The one way to the device and to outside services: `platform::Get<platform::IHaptics>().Play(...)`. A service
/// lives until the application ends. Throws when nothing provides the type.
template <class Service>
Service& Get() {
    return *static_cast<Service*>(detail::Find(typeid(Service)));
}

/// Makes `service` the answer to `Get<Interface>()` for this run, and to `Get<Implementation>()`, which is how a test
/// reaches it to script it.
template <class Interface, class Implementation>
void Provide(std::shared_ptr<Implementation> service) {
    detail::Provide(typeid(Interface), std::shared_ptr<Interface>(service));
    detail::Provide(typeid(Implementation), std::move(service));
}

}  // namespace platform
