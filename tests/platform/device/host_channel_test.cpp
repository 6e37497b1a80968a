#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "platform/cloud/push_messaging.h"
#include "support/await_task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace korvella::host_channel_test {
namespace {

using test::awaitTask;

template <typename F>
void expectChannelError(F &&call, const QString &code) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << code.toStdString();
    } catch (const HostChannelError &e) {
        EXPECT_EQ(e.code(), code) << e.what();
    }
}

TEST(HostChannel, RoundTripsInBothDirections) {
    HostChannel channel(QStringLiteral("iOSKorvellaFunctions"));
    expectChannelError([&] { awaitTask(channel.invokeMethod(QStringLiteral("x"))); }, HostChannelError::notImplemented);

    channel.setHostHandler([](QString method, Json arguments) -> QCoro::Task<Json> {
        co_return Json{{"method", method.toStdString()}, {"arguments", arguments}};
    });
    const Json answer = awaitTask(channel.invokeMethod(QStringLiteral("echo"), Json::array({1, "two", 3.0})));
    EXPECT_EQ(answer.dump(), R"({"method":"echo","arguments":[1,"two",3.0]})");

    channel.setMethodCallHandler([](QString method, Json arguments) -> QCoro::Task<Json> {
        if (method == QLatin1String("fail")) throw HostChannelError(HostChannelError::invalidArgument, method);
        co_return arguments.size();
    });
    EXPECT_EQ(awaitTask(channel.callApp(QStringLiteral("count"), Json::array({1, 2}))), Json(2));
    expectChannelError([&] { awaitTask(channel.callApp(QStringLiteral("fail"))); }, HostChannelError::invalidArgument);
}

TEST(HostChannel, CallsFromTheHostWaitForTheAppsHandler) {
    HostChannel channel(QStringLiteral("iOSKorvellaDeepLinkChannel"));
    std::vector<std::string> seen;
    bool done = false;
    runDetached([&]() -> QCoro::Task<void> {
        Json arguments = Json::array();
        arguments.push_back("/a");
        co_await channel.callApp(QStringLiteral("early"), std::move(arguments));
        done = true;
    });
    EXPECT_FALSE(done);
    channel.setMethodCallHandler([&](QString method, Json arguments) -> QCoro::Task<Json> {
        seen.push_back(method.toStdString() + arguments.dump());
        co_return Json();
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, std::vector<std::string>{R"(early["/a"])"});
}

struct UrlCase {
    const char *name;
    const char *url;
    bool openable;
};
void PrintTo(const UrlCase &c, std::ostream *os) { *os << c.name; }
const UrlCase kUrls[] = {
    {"Https", "https://korvella.example/plans?x=1", true},
    {"Http", "http://korvella.example", true},
    {"UpperCaseScheme", "HTTPS://korvella.example/a", true},
    {"File", "file:///etc/passwd", false},
    {"Javascript", "javascript:alert(1)", false},
    {"CustomScheme", "korvella://open/plan", false},
    {"Mailto", "mailto:someone@example.com", false},
    {"NoHost", "https:///path", false},
    {"Relative", "/just/a/path", false},
    {"Empty", "", false},
    {"Data", "data:text/html,<b>x</b>", false},
};
class OpenUrlFilter : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrlFilter, OnlyWebAddressesReachTheOpener) {
    const auto &c = GetParam();
    HostChannels channels;
    std::vector<QUrl> opened;
    DesktopHost host(channels, nullptr, [&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    const Json result = awaitTask(channels.notification.invokeMethod(QStringLiteral("openUrl"), c.url));
    EXPECT_EQ(isOpenableWebUrl(QUrl(QString::fromUtf8(c.url), QUrl::StrictMode)), c.openable);
    EXPECT_EQ(opened.size(), c.openable ? 1u : 0u);
    EXPECT_EQ(result, Json(c.openable ? 1 : 0));
}
INSTANTIATE_TEST_SUITE_P(Table, OpenUrlFilter, ::testing::ValuesIn(kUrls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DesktopHost, AnswersTheAppsCalls) {
    HostChannels channels;
    DesktopHost host(channels, nullptr, [](const QUrl &) { return false; });
    EXPECT_EQ(awaitTask(channels.notification.invokeMethod(QStringLiteral("openUrl"), "https://a.example")), Json(0))
        << "an opener that fails";
    expectChannelError([&] { awaitTask(channels.notification.invokeMethod(QStringLiteral("openUrl"), Json::array())); },
                       HostChannelError::invalidArgument);
    expectChannelError([&] { awaitTask(channels.notification.invokeMethod(QStringLiteral("other"))); },
                       HostChannelError::notImplemented);

    expectChannelError([&] { awaitTask(channels.functions.invokeMethod(QStringLiteral("startWatchApp"))); },
                       HostChannelError::unavailable);
    host.setWatchAppStarter([](Json) -> QCoro::Task<Json> { co_return true; });
    EXPECT_EQ(awaitTask(channels.functions.invokeMethod(QStringLiteral("startWatchApp"))), Json(true));
}

TEST(DesktopHost, OpenUrlNeverLogsTheQuery) {
    HostChannels channels;
    DesktopHost host(channels, nullptr, [](const QUrl &) { return true; });
    std::vector<LogEntry> logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged.push_back(e); });
    awaitTask(channels.notification.invokeMethod(QStringLiteral("openUrl"), "https://a.example/p?token=s3cret#frag"));
    KorvellaLogger::setSink(nullptr);
    ASSERT_FALSE(logged.empty());
    for (const auto &e : logged) EXPECT_FALSE(e.message.contains(QStringLiteral("s3cret"))) << e.message.toStdString();
}

TEST(DesktopHost, DeliversDeepLinksAsPathAndParameters) {
    HostChannels channels;
    DesktopHost host(channels, nullptr);
    std::vector<Json> calls;
    ASSERT_TRUE(host.deliverDeepLink(QUrl(QStringLiteral("korvella://open/plans/today?day=3&name=J%C3%BCrgen%20K"))));
    ASSERT_TRUE(host.deliverDeepLink(QUrl(QStringLiteral("https://korvella.example"))));
    EXPECT_FALSE(host.deliverDeepLink(QUrl(QStringLiteral("no/scheme"))));
    channels.deepLink.setMethodCallHandler([&](QString, Json arguments) -> QCoro::Task<Json> {
        calls.push_back(arguments);
        co_return Json();
    });
    ASSERT_EQ(calls.size(), 2u) << "links delivered before the app listened arrive when it does";
    EXPECT_EQ(calls[0].dump(), R"(["/plans/today",{"day":"3","name":"Jürgen K"}])");
    EXPECT_EQ(calls[1].dump(), R"(["",{}])");
}

TEST(DesktopHost, PushFilesAndHandOffsReachMessaging) {
    QTemporaryDir dir;
    EmbeddedPushMessaging messaging(dir.filePath(QStringLiteral("messaging.sqlite")));
    HostChannels channels;
    DesktopHost host(channels, &messaging);

    const QString file = dir.filePath(QStringLiteral("message.json"));
    auto writeFile = [&](const QByteArray &content) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    writeFile(R"({"data": {"redirect_url": "https://a.example"}, "title": "Hi", "body": "There"})");
    const auto message = readPushMessageFile(file);
    ASSERT_TRUE(message);
    ASSERT_TRUE(host.deliverHandOff(Json{{"push", *message}}));
    const auto initial = awaitTask(messaging.initialMessage());
    ASSERT_TRUE(initial) << "opened before the app asked: it launched the app";
    EXPECT_EQ(initial->title, QStringLiteral("Hi"));
    EXPECT_EQ(initial->data.dump(), R"({"redirect_url":"https://a.example"})");

    std::vector<PushMessage> opened;
    QObject::connect(&messaging, &PushMessagingProtocol::messageOpenedApp,
                     [&](const PushMessage &m) { opened.push_back(m); });
    ASSERT_TRUE(host.deliverPushMessage(*message));
    EXPECT_EQ(opened.size(), 1u);

    for (const QByteArray &bad : {QByteArray("[1]"), QByteArray("{\"data\": 3}"), QByteArray("{\"title\": 4}"),
                                 QByteArray("not json")}) {
        writeFile(bad);
        QString error;
        EXPECT_FALSE(readPushMessageFile(file, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(readPushMessageFile(dir.filePath(QStringLiteral("missing.json"))));
    EXPECT_FALSE(host.deliverHandOff(Json{{"other", 1}}));
}

// The second start's blocking hand-off runs on its own thread while this one
// turns the event loop, as the running instance's would.
TEST(SingleInstance, ASecondStartHandsItsMessageToTheRunningOne) {
    QTemporaryDir dir;
    const QString path = SingleInstance::socketPathIn(dir.path());
    EXPECT_FALSE(SingleInstance::handOff(path, Json{{"deepLink", "https://a.example/x"}}, 200))
        << "nobody is running";

    SingleInstance running(path);
    ASSERT_TRUE(running.listen());
    SingleInstance second(path);
    EXPECT_FALSE(second.listen()) << "a live instance keeps its socket";

    std::vector<Json> received;
    QObject::connect(&running, &SingleInstance::handOffReceived, [&](const Json &j) { received.push_back(j); });
    auto handedOff = std::async(std::launch::async, [&] {
        return SingleInstance::handOff(path, Json{{"deepLink", "https://a.example/x?y=1"}});
    });
    QElapsedTimer waited;
    waited.start();
    while (handedOff.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(handedOff.wait_for(std::chrono::milliseconds(0)), std::future_status::ready);
    EXPECT_TRUE(handedOff.get());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].dump(), R"({"deepLink":"https://a.example/x?y=1"})");
}

TEST(SingleInstance, ASocketLeftByADeadStartIsTakenOver) {
    QTemporaryDir dir;
    const QString path = SingleInstance::socketPathIn(dir.path());
    {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance running(path);
    EXPECT_TRUE(running.listen());
}

}  // namespace
}  // namespace korvella::host_channel_test
