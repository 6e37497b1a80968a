#pragma once

// The process-wide service locator: a map from a service type to one
// registration. Only the registry (configureDependencies) registers; any code
// may look a service up by its type.
//
//   singleton       the instance given at registration; every lookup returns it
//   lazy singleton  made by its maker at the first lookup, then always that one
//   factory         made by its maker at every lookup; the caller owns it
//
// A service may also be registered under a protocol it implements (alias): a
// lookup of the protocol then returns what a lookup of the service returns.
//
// An override, registered before the registry runs, takes the place of the
// registry's own registration of that type: the later registration is
// dropped, and the registry builds the rows after it on the override. Tests
// build the app's one registry this way, with fakes where they need them.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace korvella::di {

class ServiceNotRegistered : public std::logic_error {
public:
    explicit ServiceNotRegistered(const std::string &typeName);
};

class ServiceAlreadyRegistered : public std::logic_error {
public:
    explicit ServiceAlreadyRegistered(const std::string &typeName);
};

enum class Lifetime { singleton, lazySingleton, factory, alias };

class ServiceLocator {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator &) = delete;
    ServiceLocator &operator=(const ServiceLocator &) = delete;

    // The app's locator.
    static ServiceLocator &instance();

    template <typename T>
    void registerSingleton(std::shared_ptr<T> service) {
        add(typeid(T), Registration{Lifetime::singleton, {}, std::shared_ptr<void>(std::move(service)), false});
    }
    template <typename T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> make) {
        add(typeid(T), Registration{Lifetime::lazySingleton, erase(std::move(make)), {}, false});
    }
    template <typename T>
    void registerFactory(std::function<std::shared_ptr<T>()> make) {
        add(typeid(T), Registration{Lifetime::factory, erase(std::move(make)), {}, false});
    }
    // `replacement` answers every lookup of T; a later registration of T is
    // dropped. Throws ServiceAlreadyRegistered when T is registered already.
    template <typename T>
    void registerOverride(std::shared_ptr<T> replacement) {
        add(typeid(T), Registration{Lifetime::singleton, {}, std::shared_ptr<void>(std::move(replacement)), true});
    }
    // Lookups of Protocol answer with the registration of Service.
    template <typename Protocol, typename Service>
    void registerAlias() {
        static_assert(std::is_base_of_v<Protocol, Service>, "a service is registered under a protocol it implements");
        add(typeid(Protocol), Registration{Lifetime::alias, [this]() -> std::shared_ptr<void> {
                                               std::shared_ptr<Protocol> asProtocol = get<Service>();
                                               return asProtocol;
                                           },
                                           {},
                                           false});
    }

    // The registered instance, or a new one for a factory. Throws
    // ServiceNotRegistered for a type without a registration.
    template <typename T>
    std::shared_ptr<T> get() {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }
    template <typename T>
    std::shared_ptr<T> operator()() {
        return get<T>();
    }

    template <typename T>
    bool isRegistered() const {
        return registrations_.count(typeid(T)) != 0;
    }
    template <typename T>
    bool isOverridden() const {
        const auto it = registrations_.find(typeid(T));
        return it != registrations_.end() && it->second.overridden;
    }
    template <typename T>
    Lifetime lifetimeOf() const {
        return lifetimeOf(typeid(T));
    }

    // Drops every registration (tests, and a start-up that is run again).
    void reset();

private:
    using Maker = std::function<std::shared_ptr<void>()>;
    struct Registration {
        Lifetime lifetime;
        Maker make;
        std::shared_ptr<void> instance;
        bool overridden = false;
    };

    template <typename T>
    static Maker erase(std::function<std::shared_ptr<T>()> make) {
        return [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
    }

    void add(std::type_index type, Registration registration);
    std::shared_ptr<void> resolve(std::type_index type);
    Lifetime lifetimeOf(std::type_index type) const;

    std::unordered_map<std::type_index, Registration> registrations_;
};

// The app's locator, as callers write it: getIt<UserService>().
template <typename T>
std::shared_ptr<T> getIt() {
    return ServiceLocator::instance().get<T>();
}

}  // namespace korvella::di
