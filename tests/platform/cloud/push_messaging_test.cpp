#include "platform/cloud/push_messaging.h"

#include "core/korvella_logger.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::push_messaging_test {
namespace {

using test::awaitTask;

PushMessage message(const char *id, Json data = Json::object()) {
    return {QString::fromUtf8(id), std::move(data), std::nullopt, std::nullopt};
}

class PushMessagingTest : public ::testing::Test {
protected:
    std::unique_ptr<EmbeddedPushMessaging> open() {
        return std::make_unique<EmbeddedPushMessaging>(dir.filePath(QStringLiteral("messaging.sqlite")), ids);
    }
    QTemporaryDir dir;
    std::shared_ptr<test::SequentialIds> ids = std::make_shared<test::SequentialIds>(QStringLiteral("token-"));
};

TEST_F(PushMessagingTest, OneTokenPerInstallationUntilRefreshed) {
    auto messaging = open();
    const auto first = awaitTask(messaging->token());
    ASSERT_TRUE(first);
    EXPECT_EQ(awaitTask(messaging->token()), first);
    messaging = open();
    EXPECT_EQ(awaitTask(messaging->token()), first) << "kept across restarts";

    QSignalSpy refreshed(messaging.get(), &PushMessagingProtocol::tokenRefreshed);
    std::vector<LogEntry> logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged.push_back(e); });
    messaging->refreshToken();
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(refreshed.count(), 1);
    const QString next = refreshed.at(0).at(0).toString();
    EXPECT_NE(next, *first);
    EXPECT_EQ(awaitTask(messaging->token()), next);
    for (const auto &e : logged) EXPECT_FALSE(e.message.contains(next)) << "tokens never reach the log";
    messaging = open();
    EXPECT_EQ(awaitTask(messaging->token()), next);
}

TEST_F(PushMessagingTest, TopicsNeedTheApnsTokenAndAreKept) {
    auto messaging = open();
    ASSERT_TRUE(messaging->apnsToken());
    awaitTask(messaging->subscribeToTopic(QStringLiteral("group-a")));
    awaitTask(messaging->subscribeToTopic(QStringLiteral("group-b")));
    awaitTask(messaging->unsubscribeFromTopic(QStringLiteral("group-a")));
    messaging = open();
    EXPECT_EQ(messaging->topics(), std::set<QString>{QStringLiteral("group-b")});

    messaging->setApnsToken(std::nullopt);
    EXPECT_THROW(awaitTask(messaging->subscribeToTopic(QStringLiteral("group-c"))), PushMessagingError);
    EXPECT_THROW(awaitTask(messaging->unsubscribeFromTopic(QStringLiteral("group-b"))), PushMessagingError);
    EXPECT_EQ(messaging->topics(), std::set<QString>{QStringLiteral("group-b")});
}

TEST_F(PushMessagingTest, TheLaunchingMessageIsGivenOnceAndLaterOnesAreStreamed) {
    auto messaging = open();
    QSignalSpy opened(messaging.get(), &PushMessagingProtocol::messageOpenedApp);
    QSignalSpy received(messaging.get(), &PushMessagingProtocol::messageReceived);
    PushMessage launching{QStringLiteral("m1"), Json{{"tutorial", "1"}}, QStringLiteral("t"), std::nullopt};
    messaging->deliverOpened(launching);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(awaitTask(messaging->initialMessage()), launching);
    EXPECT_EQ(awaitTask(messaging->initialMessage()), std::nullopt);

    messaging->deliverOpened(message("m2"));
    EXPECT_EQ(opened.count(), 1);
    messaging->deliverForeground(message("m3", Json{{"k", "v"}}));
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<PushMessage>().data.dump(), R"({"k":"v"})");
}

TEST_F(PushMessagingTest, BackgroundMessagesGoToTheHandler) {
    auto messaging = open();
    awaitTask(messaging->deliverBackground(message("dropped")));  // no handler yet: logged only
    std::vector<QString> handled;
    messaging->setBackgroundHandler([&](PushMessage m) -> QCoro::Task<void> {
        handled.push_back(m.messageId);
        co_return;
    });
    awaitTask(messaging->deliverBackground(message("b1")));
    EXPECT_EQ(handled, std::vector<QString>{QStringLiteral("b1")});
    EXPECT_TRUE(awaitTask(messaging->requestPermission()));
    messaging->setForegroundPresentationOptions(true, true, false);
    EXPECT_TRUE(messaging->presentationOptions().alert);
    EXPECT_FALSE(messaging->presentationOptions().sound);
}

TEST(PushMessage, FromJson) {
    const auto ok = PushMessage::fromJson(Json::parse(R"({"messageId": "x", "data": {"a": "b"}, "title": null})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->messageId, QStringLiteral("x"));
    EXPECT_EQ(ok->title, std::nullopt);
    EXPECT_FALSE(PushMessage::fromJson(Json::parse(R"({"data": []})")));
    EXPECT_FALSE(PushMessage::fromJson(Json::parse(R"({"body": 1})")));
    EXPECT_FALSE(PushMessage::fromJson(Json::parse(R"("text")")));
}

}  // namespace
}  // namespace korvella::push_messaging_test
