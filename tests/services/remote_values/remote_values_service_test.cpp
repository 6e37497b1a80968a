#include "support/await_task.h"
#include "services/remote_values/remote_values_service.h"

#include "core/async.h"
#include "platform/cloud/embedded_remote_config.h"
#include "support/faulty_backends.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>

namespace remote_values_service_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {

class RemoteValuesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<RemoteValuesService> start(EAppEnvironment environment) {
        return std::make_unique<RemoteValuesService>(faulty, [environment] { return environment; });
    }
    static QCoro::Task<void> markWhenReady(RemoteValuesService &service, std::shared_ptr<bool> flag) {
        co_await service.ready();
        *flag = true;
    }
    bool isReady(RemoteValuesService &service) {
        auto flag = std::make_shared<bool>(false);
        runDetached(markWhenReady(service, flag));
        return *flag;
    }

    QTemporaryDir dir;
    test::VirtualTime time;
    EmbeddedRemoteConfig config{dir.filePath(QStringLiteral("rc.sqlite")), time, time};
    // What the service uses: the config above, behind faults the test sets.
    test::FaultyRemoteConfig faulty{config, time};
};

}  // namespace

TEST_F(RemoteValuesTest, WithoutTheCloudTheDefaultModelIsUsed) {
    faulty.faults().failAll();
    auto service = start(EAppEnvironment::production);
    ASSERT_TRUE(isReady(*service));
    EXPECT_EQ(service->stringFor(KVValueKey::firebase_ai_model), "gemini-3.5-flash");
    EXPECT_EQ(config.getBool("use_gemini_assistant"), false);  // every default is installed
    EXPECT_EQ(toString(KVValueKey::firebase_ai_model), "firebase_ai_model");
}

TEST_F(RemoteValuesTest, CloudValueReplacesTheDefaultAtStartUp) {
    config.publish("firebase_ai_model", "cloud-model");
    auto service = start(EAppEnvironment::production);
    ASSERT_TRUE(isReady(*service));
    EXPECT_EQ(service->stringFor(KVValueKey::firebase_ai_model), "cloud-model");
}

// The service goes away while its start-up fetch still waits for the cloud.
// When the fetch ends, nothing of the start-up task may run into the freed
// service: its memory (here a buffer the test keeps) stays untouched.
TEST_F(RemoteValuesTest, DestroyedDuringStartUpIsNotResumedInto) {
    faulty.faults().stallAll();
    alignas(RemoteValuesService) std::array<unsigned char, sizeof(RemoteValuesService)> storage{};
    auto *service = new (storage.data()) RemoteValuesService(faulty, [] { return EAppEnvironment::production; });
    ASSERT_EQ(faulty.faults().stalledCount(), 1);
    service->~RemoteValuesService();
    storage.fill(0xA5);
    faulty.faults().clear();
    faulty.faults().releaseStalled();
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::all_of(storage.begin(), storage.end(), [](unsigned char b) { return b == 0xA5; }));
}

struct ThrottleCase {
    const char *name;
    EAppEnvironment environment;
    const char *afterSecondFetch;
};
void PrintTo(const ThrottleCase &c, std::ostream *os) { *os << c.name; }

class RemoteValuesThrottle : public RemoteValuesTest, public ::testing::WithParamInterface<ThrottleCase> {};

TEST_P(RemoteValuesThrottle, SecondFetchWithinTheHour) {
    config.publish("firebase_ai_model", "first");
    auto service = start(GetParam().environment);
    ASSERT_TRUE(isReady(*service));
    config.publish("firebase_ai_model", "second");
    time.advance(30min);
    test::awaitTask(service->fetchCloudValues());
    EXPECT_EQ(service->stringFor(KVValueKey::firebase_ai_model), GetParam().afterSecondFetch);
}

INSTANTIATE_TEST_SUITE_P(Environments, RemoteValuesThrottle,
                         ::testing::Values(ThrottleCase{"Production", EAppEnvironment::production, "first"},
                                           ThrottleCase{"Staging", EAppEnvironment::staging, "second"},
                                           ThrottleCase{"Development", EAppEnvironment::development, "second"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RemoteValuesTest, FetchSlowerThanTenSecondsEndsQuietlyWithoutChangingValues) {
    config.publish("firebase_ai_model", "late-model");
    faulty.faults().stallAll();
    auto service = start(EAppEnvironment::development);
    EXPECT_FALSE(isReady(*service));
    time.advance(9999ms);
    EXPECT_FALSE(isReady(*service));
    time.advance(1ms);
    EXPECT_TRUE(isReady(*service));
    EXPECT_EQ(service->stringFor(KVValueKey::firebase_ai_model), "gemini-3.5-flash");
    faulty.faults().clear();
    faulty.faults().releaseStalled();  // the late answer is dropped
    EXPECT_EQ(service->stringFor(KVValueKey::firebase_ai_model), "gemini-3.5-flash");
}

}  // namespace remote_values_service_test
