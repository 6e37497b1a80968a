#include "support/await_task.h"
#include "support/faulty_backends.h"
#include "platform/cloud/embedded_remote_config.h"

#include "core/async.h"
#include "support/virtual_time.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace embedded_remote_config_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        open();
    }
    void open() {
        config.reset();
        config = std::make_unique<EmbeddedRemoteConfig>(dir.filePath(QStringLiteral("remote_config.sqlite")), time, time);
        test::awaitTask(config->setDefaults(Json{{"model", "base-model"}, {"flag", false}}));
        test::awaitTask(config->setConfigSettings({10s, 1h}));
    }
    bool fetch() { return test::awaitTask(config->fetchAndActivate()); }

    QTemporaryDir dir;
    test::VirtualTime time;
    std::unique_ptr<EmbeddedRemoteConfig> config;
};

}  // namespace

TEST_F(RemoteConfigTest, DefaultsUntilAFetchActivatesPublishedValues) {
    EXPECT_EQ(config->getString("model"), "base-model");
    EXPECT_FALSE(config->getBool("flag"));
    EXPECT_EQ(config->getString("missing"), "");
    config->publish("model", "new-model");
    config->publish("limit", "42");
    EXPECT_EQ(config->getString("model"), "base-model");  // not fetched yet
    EXPECT_TRUE(fetch());
    EXPECT_EQ(config->getString("model"), "new-model");
    EXPECT_EQ(config->getInt("limit"), 42);
    EXPECT_FALSE(config->getBool("flag"));  // no cloud value: the default
    open();                                  // activated values outlive a restart
    EXPECT_EQ(config->getString("model"), "new-model");
}

TEST_F(RemoteConfigTest, FetchesWithinTheIntervalAreAnsweredFromTheLastFetch) {
    config->publish("model", "first");
    fetch();
    config->publish("model", "second");
    time.advance(59min);
    EXPECT_FALSE(fetch());
    EXPECT_EQ(config->getString("model"), "first");
    time.advance(1min);
    EXPECT_TRUE(fetch());
    EXPECT_EQ(config->getString("model"), "second");

    test::awaitTask(config->setConfigSettings({10s, 0ms}));
    config->publish("model", "third");
    EXPECT_TRUE(fetch());
    EXPECT_EQ(config->getString("model"), "third");
}

TEST_F(RemoteConfigTest, SlowOrFailingFetchKeepsTheActiveValues) {
    test::FaultyRemoteConfig faulty(*config, time);
    test::awaitTask(faulty.setConfigSettings({10s, 1h}));
    config->publish("model", "cloud");
    faulty.faults().stallAll();
    std::optional<CloudErrorCode> error;
    runDetached([&]() -> QCoro::Task<void> {
        try {
            co_await faulty.fetchAndActivate();
        } catch (const CloudError &e) {
            error = e.code();
        }
    });
    time.advance(9s);
    EXPECT_FALSE(error);
    time.advance(1s);
    EXPECT_EQ(error, CloudErrorCode::deadlineExceeded);
    EXPECT_EQ(config->getString("model"), "base-model");

    faulty.faults().failAll();
    EXPECT_THROW(test::awaitTask(faulty.fetchAndActivate()), CloudError);
    EXPECT_EQ(config->getString("model"), "base-model");
    faulty.faults().releaseStalled();  // the late answer is dropped
    EXPECT_EQ(config->getString("model"), "base-model");
}

}  // namespace embedded_remote_config_test
