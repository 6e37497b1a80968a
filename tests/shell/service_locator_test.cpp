#include "shell/registry/service_locator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace service_locator_test {

using namespace korvella::di;

namespace {
struct Protocol {
    virtual ~Protocol() = default;
    virtual int answer() const = 0;
};
// Records the order in which instances come to life.
std::vector<std::string> *constructed = nullptr;
struct Service : Protocol {
    explicit Service(std::string n) : name(std::move(n)) {
        if (constructed) constructed->push_back(name);
    }
    int answer() const override { return 42; }
    std::string name;
};
struct Other {};
}  // namespace

TEST(ServiceLocator, LifetimesGiveOneOrManyInstances) {
    std::vector<std::string> order;
    constructed = &order;
    ServiceLocator locator;
    locator.registerSingleton(std::make_shared<Service>("singleton"));
    int lazyMade = 0;
    locator.registerLazySingleton<Other>([&] {
        ++lazyMade;
        return std::make_shared<Other>();
    });
    EXPECT_EQ(lazyMade, 0) << "a lazy singleton waits for its first lookup";
    EXPECT_EQ(locator.get<Service>(), locator.get<Service>());
    EXPECT_EQ(locator.get<Other>(), locator.get<Other>());
    EXPECT_EQ(lazyMade, 1);

    ServiceLocator factories;
    factories.registerFactory<Service>([] { return std::make_shared<Service>("made"); });
    EXPECT_NE(factories.get<Service>(), factories.get<Service>()) << "a factory makes a new object per lookup";
    EXPECT_EQ(order, (std::vector<std::string>{"singleton", "made", "made"}));
    constructed = nullptr;
}

TEST(ServiceLocator, AliasAnswersWithTheServiceRegistration) {
    ServiceLocator locator;
    locator.registerSingleton(std::make_shared<Service>("s"));
    locator.registerAlias<Protocol, Service>();
    EXPECT_EQ(locator.get<Protocol>().get(), static_cast<Protocol *>(locator.get<Service>().get()));
    EXPECT_EQ(locator.get<Protocol>()->answer(), 42);
    EXPECT_EQ(locator.lifetimeOf<Protocol>(), Lifetime::alias);
}

TEST(ServiceLocator, UnknownAndDuplicateRegistrationsFail) {
    ServiceLocator locator;
    EXPECT_FALSE(locator.isRegistered<Service>());
    try {
        locator.get<Service>();
        FAIL() << "an unregistered lookup must fail";
    } catch (const ServiceNotRegistered &error) {
        EXPECT_NE(std::string(error.what()).find("Service"), std::string::npos) << error.what();
    }
    locator.registerSingleton(std::make_shared<Other>());
    EXPECT_TRUE(locator.isRegistered<Other>());
    EXPECT_THROW(locator.registerSingleton(std::make_shared<Other>()), ServiceAlreadyRegistered);
    locator.reset();
    EXPECT_FALSE(locator.isRegistered<Other>());
}

TEST(ServiceLocator, LazyMakerMayLookUpOtherServices) {
    ServiceLocator locator;
    locator.registerLazySingleton<Other>([] { return std::make_shared<Other>(); });
    locator.registerLazySingleton<Service>([&] {
        locator.get<Other>();
        return std::make_shared<Service>("lazy");
    });
    const auto first = locator.get<Service>();
    EXPECT_EQ(first, locator.get<Service>());
}

TEST(ServiceLocator, AnOverrideTakesThePlaceOfTheLaterRegistration) {
    ServiceLocator locator;
    auto fake = std::make_shared<Service>("fake");
    locator.registerOverride<Protocol>(fake);
    EXPECT_TRUE(locator.isOverridden<Protocol>());
    EXPECT_FALSE(locator.isOverridden<Service>());
    // The registry's own registrations of the type are dropped, whatever
    // their lifetime; other types register as usual.
    locator.registerSingleton<Protocol>(std::make_shared<Service>("default"));
    locator.registerFactory<Protocol>([] { return std::make_shared<Service>("made"); });
    locator.registerSingleton(std::make_shared<Service>("service"));
    locator.registerAlias<Protocol, Service>();
    EXPECT_EQ(locator.get<Protocol>(), fake);
    EXPECT_EQ(locator.get<Service>()->name, "service");
    // One override per type, and none over a type already registered.
    EXPECT_THROW(locator.registerOverride<Protocol>(fake), ServiceAlreadyRegistered);
    EXPECT_THROW(locator.registerOverride<Service>(fake), ServiceAlreadyRegistered);
    locator.reset();
    EXPECT_FALSE(locator.isOverridden<Protocol>());
}
}  // namespace service_locator_test
