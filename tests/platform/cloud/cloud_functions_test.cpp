#include "core/json_parse.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_identity.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"
#include "support/scripted_model_server.h"
#include "support/virtual_time.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace cloud_functions_test {

using namespace korvella;
using namespace std::chrono_literals;
using korvella::test::ScriptedModelServer;

struct BodyCase {
    const char *name;
    int status;
    const char *body;
    const char *code;  // null: a result
    const char *message = "";
};
void PrintTo(const BodyCase &c, std::ostream *os) { *os << c.name; }

const BodyCase kBodies[] = {
    {"Result", 200, R"({"result": {"foods": []}})", nullptr},
    {"NullResult", 200, R"({"result": null})", nullptr},
    {"MissingResult", 200, R"({"answer": 1})", "internal", "Response is missing data field."},
    {"NotJson", 200, "<html>", "internal", "Response is not valid JSON object."},
    {"ErrorBody", 429, R"({"error": {"status": "RESOURCE_EXHAUSTED", "message": "Too many.", "details": {"retry": 3}}})",
     "resource-exhausted", "Too many."},
    {"ErrorBodyOn200", 200, R"({"error": {"status": "UNAUTHENTICATED", "message": "Sign in."}})", "unauthenticated",
     "Sign in."},
    {"UnknownErrorStatus", 400, R"({"error": {"status": "WEIRD_THING", "message": "?"}})", "unknown", "?"},
    {"Status401", 401, "", "unauthenticated", "UNAUTHENTICATED"},
    {"Status403", 403, "", "permission-denied", "PERMISSION-DENIED"},
    {"Status404", 404, "not here", "not-found", "NOT-FOUND"},
    {"Status429", 429, "", "resource-exhausted", "RESOURCE-EXHAUSTED"},
    {"Status503", 503, "", "unavailable", "UNAVAILABLE"},
    {"Status500", 500, "", "internal", "INTERNAL"},
    {"Status502", 502, "", "internal", "INTERNAL"},
    {"Status418", 418, "", "unknown", "UNKNOWN"},
};

class FunctionBodies : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FunctionBodies, GiveTheResultOrTheErrorTheyStandFor) {
    const BodyCase &c = GetParam();
    if (!c.code) {
        EXPECT_EQ(functionResult(c.status, c.body), (*parseJson(c.body))["result"]);
        return;
    }
    try {
        functionResult(c.status, c.body);
        ADD_FAILURE() << "no error";
    } catch (const FunctionsError &e) {
        EXPECT_EQ(e.code(), QString::fromUtf8(c.code));
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("[cloud_functions/%1] %2").arg(e.code(), e.message()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FunctionBodies, ::testing::ValuesIn(kBodies),
                         [](const auto &info) { return std::string(info.param.name); });

QString failureCode(QCoro::Task<Json> task) {
    try {
        korvella::test::awaitTask(std::move(task));
    } catch (const FunctionsError &e) {
        return e.code() + QLatin1Char(' ') + e.message();
    }
    return QStringLiteral("no error");
}

class CloudFunctionsCall : public ::testing::Test {
protected:
    void serve(const char *steps) {
        server_ = std::make_unique<ScriptedModelServer>(*parseJson(steps));
        ASSERT_TRUE(server_->listen());
        functions_ = std::make_unique<RestCloudFunctions>(server_->url().toString(), identity_, appCheck_);
    }
    void TearDown() override {
        if (server_) {
            EXPECT_EQ(server_->problems(), QStringList());
        }
    }
    SessionIdentity identity_;
    RestCloudFunctions::AppCheckToken appCheck_ = []() -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral("check-token");
    };
    std::unique_ptr<ScriptedModelServer> server_;
    std::unique_ptr<RestCloudFunctions> functions_;
};

TEST_F(CloudFunctionsCall, SendsTheDataWithTheUsersTokenAndGivesTheResult) {
    serve(R"([{"match": {"path": "/generalChatFlow"},
               "expect": {"equals": {"/data/question": "Why rest?"},
                          "headerValues": {"authorization": "Bearer id-token", "x-firebase-appcheck": "check-token"}},
               "reply": {"status": 200, "body": {"result": {"answer": "To grow."}}}},
              {"match": {"path": "/generalChatFlow"}, "expect": {"absentHeaders": ["authorization"]},
               "reply": {"status": 200, "body": {"result": "ok"}}}])");
    identity_.signIn(QStringLiteral("u1"), QStringLiteral("id-token"));
    const Json answer = korvella::test::awaitTask(
        functions_->call(QStringLiteral("generalChatFlow"), Json{{"question", "Why rest?"}}, 10s));
    EXPECT_EQ(answer, (Json{{"answer", "To grow."}}));
    identity_.signOut();
    EXPECT_EQ(korvella::test::awaitTask(functions_->call(QStringLiteral("generalChatFlow"), Json::object(), 10s)), Json("ok"));
}

TEST_F(CloudFunctionsCall, RefusesANameThatIsNoFunctionNameWithoutARequest) {
    serve("[]");
    for (const char *name : {"food/../scan", "a b", "", "x?y=1"})
        EXPECT_EQ(failureCode(functions_->call(QString::fromUtf8(name), Json::object(), 10s)).section(QLatin1Char(' '), 0, 0),
                  QStringLiteral("invalid-argument"))
            << name;
    EXPECT_TRUE(server_->requests().empty());
}

TEST_F(CloudFunctionsCall, AnUnansweredCallEndsAtItsDeadlineOnVirtualTime) {
    serve(R"([{"match": {"path": "/foodScanFlow"}, "reply": {"events": [], "end": "stall"}}])");
    korvella::test::VirtualTime time;
    functions_ = std::make_unique<RestCloudFunctions>(server_->url().toString(), identity_, appCheck_, time);
    auto task = functions_->call(QStringLiteral("foodScanFlow"), Json::object(), 30s);
    korvella::test::settleEventLoop([&] { return !server_->requests().empty(); }, 5000);
    time.advance(29s);
    korvella::test::drainEventLoop();
    EXPECT_FALSE(task.isReady());
    time.advance(1s);
    EXPECT_EQ(failureCode(std::move(task)), QStringLiteral("deadline-exceeded The call took too long."));
}

TEST(CloudFunctionsTransport, AnUnreachableHostIsUnavailableAndNoHostConfiguredNeverAnswers) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    SessionIdentity identity;
    RestCloudFunctions functions(url, identity, nullptr);
    EXPECT_TRUE(failureCode(functions.call(QStringLiteral("foodDescriptionFlow"), Json::object(), 10s))
                    .startsWith(QStringLiteral("unavailable ")));
    NotConfiguredCloudFunctions none;
    EXPECT_EQ(failureCode(none.call(QStringLiteral("foodDescriptionFlow"), Json::object(), 10s)),
              QStringLiteral("unavailable Cloud functions are not configured on this device."));
}

}  // namespace cloud_functions_test
