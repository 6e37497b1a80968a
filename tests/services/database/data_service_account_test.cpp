#include "services/database/data_service_fixture.h"
#include "core/async.h"

#include <QNetworkProxy>

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>

namespace data_service_account_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

TEST_F(DataServiceTest, WipeRemovesEveryCollectionOfTheUserAndTheLocalId) {
    const QStringList wiped = {
        QStringLiteral("workout_sessions"), QStringLiteral("advanced_workout_plans"),
        QStringLiteral("advanced_exercise_logs"), QStringLiteral("users"), QStringLiteral("custom_exercises"),
        QStringLiteral("equipment_profiles"), QStringLiteral("partial_workout_sessions"),
        QStringLiteral("nutrition_day_logs"), QStringLiteral("saved_workouts"), QStringLiteral("custom_foods"),
        QStringLiteral("favorite_foods_u1"), QStringLiteral("favorite_food_sync_intents_u1"),
        QStringLiteral("favorite_foods_local-7"), QStringLiteral("favorite_food_sync_intents_local-7")};
    for (const QString &c : wiped) writeLocal(c, QStringLiteral("d1"), Json{{"x", 1}});
    writeLocal(QStringLiteral("unrelated_cache"), QStringLiteral("d1"), Json{{"x", 1}});
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));

    EXPECT_TRUE(awaitTask(service->deleteAllLocalData()));

    // Already gone when the call returns, and still gone after a restart.
    reopenLocal();
    for (const QString &c : wiped) EXPECT_TRUE(localCollection(c).is_null()) << c.toStdString();
    EXPECT_FALSE(localCollection(QStringLiteral("unrelated_cache")).is_null());
    EXPECT_EQ(prefs.getString(QStringLiteral("UnauthenticatedUserId")), std::nullopt);
}

TEST_F(DataServiceTest, FailedWipeIsReportedAndDeletesNothing) {
    writeLocal(QStringLiteral("workout_sessions"), QStringLiteral("s1"), Json{{"x", 1}});
    writeLocal(QStringLiteral("custom_foods"), QStringLiteral("f1"), Json{{"x", 1}});
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete") && op.path == QLatin1String("custom_foods")) return Fault::failure();
        return std::nullopt;
    });
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
    EXPECT_FALSE(awaitTask(service->deleteAllLocalData()));
    EXPECT_FALSE(localCollection(QStringLiteral("workout_sessions")).is_null());
    EXPECT_EQ(prefs.getString(QStringLiteral("UnauthenticatedUserId")), QStringLiteral("local-7"));

    EXPECT_FALSE(awaitTask(service->deleteAllLocalDataInKey(QStringLiteral("custom_foods"))));
    EXPECT_TRUE(awaitTask(service->deleteAllLocalDataInKey(QStringLiteral("workout_sessions"))));
    EXPECT_TRUE(localCollection(QStringLiteral("workout_sessions")).is_null());
}

namespace {

// The app's backend on loopback: answers the deletion request with a chosen
// status and remembers what it was sent.
struct FakeBackend {
    QHttpServer server;
    quint16 port = 0;
    int status = 200;
    int requests = 0;
    QByteArray authorization;
    Json body;

    FakeBackend() {
        server.route(QStringLiteral("/deleteAllDataForUser"), QHttpServerRequest::Method::Post,
                     [this](const QHttpServerRequest &request) {
                         ++requests;
                         authorization = request.value("Authorization");
                         body = Json::parse(request.body().toStdString(), nullptr, false);
                         return QHttpServerResponse(QHttpServerResponder::StatusCode(status));
                     });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
};

// Options with only the backend URL set.
DataService::Options withBaseUrl(std::function<QString()> url) {
    DataService::Options options;
    options.baseApiUrl = std::move(url);
    return options;
}

struct StatusCase {
    int status;
    bool deleted;
};
void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.status; }

class ServerDeleteStatus : public DataServiceTest, public ::testing::WithParamInterface<StatusCase> {};

}  // namespace

TEST_P(ServerDeleteStatus, OnlyStatus200CountsAsDeleted) {
    FakeBackend backend;
    ASSERT_NE(backend.port, 0);
    backend.status = GetParam().status;
    makeService(withBaseUrl([&] { return backend.url(); }));
    EXPECT_EQ(awaitTask(service->deleteAllUserDataFromServer(QStringLiteral("u1"))), GetParam().deleted);
    EXPECT_EQ(backend.requests, 1);
    EXPECT_EQ(backend.authorization, "Bearer token-u1");
    EXPECT_EQ(backend.body, (Json{{"userId", "u1"}}));
}

INSTANTIATE_TEST_SUITE_P(Statuses, ServerDeleteStatus,
                         ::testing::Values(StatusCase{200, true}, StatusCase{201, false}, StatusCase{204, false},
                                           StatusCase{500, false}),
                         [](const auto &info) { return std::to_string(info.param.status); });

TEST_F(DataServiceTest, ServerDeleteNeedsASignedInUserAndAUsableUrl) {
    FakeBackend backend;
    makeService(withBaseUrl([&] { return backend.url(); }));
    identity.signOut();
    EXPECT_FALSE(awaitTask(service->deleteAllUserDataFromServer(QStringLiteral("u1"))));
    identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
    makeService(withBaseUrl([] { return QString(); }));
    EXPECT_FALSE(awaitTask(service->deleteAllUserDataFromServer(QStringLiteral("u1"))));
    EXPECT_EQ(backend.requests, 0);
}

// The request carries the user's token: over plain http it goes only to this
// machine. Every connection to a remote host would pass the proxy, which
// sees none.
TEST_F(DataServiceTest, ServerDeleteRefusesPlainHttpToARemoteHost) {
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        while (auto *s = proxy.nextPendingConnection()) {
            ++connections;
            s->deleteLater();
        }
    });
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.serverPort()));
    for (const char *url : {"http://backend.example.com", "http://10.1.2.3:8080", "http://127.0.0.1.example.com"}) {
        makeService(withBaseUrl([url] { return QString::fromLatin1(url); }));
        EXPECT_FALSE(awaitTask(service->deleteAllUserDataFromServer(QStringLiteral("u1")))) << url;
        QCoreApplication::processEvents();
        EXPECT_EQ(connections, 0) << url;
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);

    FakeBackend backend;  // by name, loopback is allowed
    makeService(withBaseUrl([&] { return QStringLiteral("http://localhost:%1").arg(backend.port); }));
    EXPECT_TRUE(awaitTask(service->deleteAllUserDataFromServer(QStringLiteral("u1"))));
    EXPECT_EQ(backend.requests, 1);
}

TEST_F(DataServiceTest, ServerDeleteGivesUpAfterItsTimeOut) {
    // A server that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (auto *s = silent.nextPendingConnection()) held.emplace_back(s);
    });
    DataService::Options options = withBaseUrl([&] { return QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()); });
    options.serverDeleteTimeout = 30s;
    makeService(options);
    std::optional<bool> result;
    runDetached([&]() -> QCoro::Task<void> { result = co_await service->deleteAllUserDataFromServer(QStringLiteral("u1")); });
    QDeadlineTimer connected(5000);
    while (held.empty() && !connected.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(held.empty());
    time.advance(29s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(result);
    time.advance(1s);
    QDeadlineTimer settled(2000);
    while (!result && !settled.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(result, false);
}

}  // namespace data_service_account_test
