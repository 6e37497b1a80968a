#include "shell/registry/service_locator.h"

#include <cxxabi.h>

#include <cstdlib>

namespace korvella::di {

namespace {
// The readable name of a type, for errors ("korvella::UserService").
std::string readableName(std::type_index type) {
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}
}  // namespace

ServiceNotRegistered::ServiceNotRegistered(const std::string &typeName)
    : std::logic_error("No service is registered for the type " + typeName) {}

ServiceAlreadyRegistered::ServiceAlreadyRegistered(const std::string &typeName)
    : std::logic_error("A service is already registered for the type " + typeName) {}

ServiceLocator &ServiceLocator::instance() {
    static ServiceLocator locator;
    return locator;
}

void ServiceLocator::add(std::type_index type, Registration registration) {
    const auto existing = registrations_.find(type);
    if (existing != registrations_.end()) {
        // The override stands in for the registry's own registration.
        if (existing->second.overridden && !registration.overridden) return;
        throw ServiceAlreadyRegistered(readableName(type));
    }
    registrations_.emplace(type, std::move(registration));
}

std::shared_ptr<void> ServiceLocator::resolve(std::type_index type) {
    const auto it = registrations_.find(type);
    if (it == registrations_.end()) throw ServiceNotRegistered(readableName(type));
    switch (it->second.lifetime) {
    case Lifetime::singleton:
        return it->second.instance;
    case Lifetime::lazySingleton:
        if (!it->second.instance) {
            // The maker may look up other services, which can add to the map:
            // keep the maker, and find the entry again afterwards.
            const Maker make = it->second.make;
            std::shared_ptr<void> made = make();
            auto &entry = registrations_.at(type);
            if (!entry.instance) entry.instance = std::move(made);
            return entry.instance;
        }
        return it->second.instance;
    case Lifetime::factory:
    case Lifetime::alias: {
        const Maker make = it->second.make;
        return make();
    }
    }
    return {};
}

Lifetime ServiceLocator::lifetimeOf(std::type_index type) const {
    const auto it = registrations_.find(type);
    if (it == registrations_.end()) throw ServiceNotRegistered(readableName(type));
    return it->second.lifetime;
}

void ServiceLocator::reset() { registrations_.clear(); }

}  // namespace korvella::di
