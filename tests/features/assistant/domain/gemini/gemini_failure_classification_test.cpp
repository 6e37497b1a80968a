#include "core/json_parse.h"
#include "features/assistant/domain/gemini/gemini_failure_classification.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/cloud_identity.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"
#include "support/scripted_model_server.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace gemini_failure_classification_test {

using namespace korvella;
using Kind = GeminiFailureKind;

struct TextCase {
    const char *name;
    const char *text;
    bool isTimeout;
    GeminiFailureClassification expected;
};
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

const TextCase kTexts[] = {
    {"CapitalsAreLowerCasedFirst", "FirebaseAIException: PERMISSION_DENIED", false, GeminiFailureClassification::auth},
    {"Unauthenticated", "unauthenticated request", false, GeminiFailureClassification::auth},
    {"AppCheck", "App Check token is invalid", false, GeminiFailureClassification::auth},
    {"QuotaBeforeUnavailable", "quota exceeded; service unavailable", false, GeminiFailureClassification::rateLimit},
    {"RateLimitWithSpace", "hit the rate limit", false, GeminiFailureClassification::rateLimit},
    {"RateLimitWithUnderscore", "RATE_LIMIT", false, GeminiFailureClassification::rateLimit},
    {"BareStatusCode", "error 429", false, GeminiFailureClassification::rateLimit},
    {"TimeoutTextIsNetworkWithoutTheFlag", "TimeoutException after 0:00:30", false, GeminiFailureClassification::network},
    {"FlagWinsOverEverything", "permission_denied", true, GeminiFailureClassification::timeout},
    {"StatusFiveHundreds", "server status 502 bad gateway", false, GeminiFailureClassification::network},
    {"NotFound", "NOT_FOUND: model", false, GeminiFailureClassification::network},
    {"HandshakeAndCertificate", "bad certificate", false, GeminiFailureClassification::network},
    {"AnyWordContainingHttp", "see https://example.invalid", false, GeminiFailureClassification::network},
    {"LoopGuard", "Gemini tool loop exhausted its safety limit (streaming_message)", false,
     GeminiFailureClassification::unknown},
    {"Empty", "", false, GeminiFailureClassification::unknown},
};

class ClassifyText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ClassifyText, FirstContainedPatternDecides) {
    const TextCase &c = GetParam();
    const GeminiFailureClassification got = classifyGeminiFailure(QString::fromUtf8(c.text), c.isTimeout);
    EXPECT_EQ(got.kind, c.expected.kind) << toString(got.kind).toStdString();
    EXPECT_EQ(got.code, c.expected.code);
}

INSTANTIATE_TEST_SUITE_P(Table, ClassifyText, ::testing::ValuesIn(kTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GeminiFailureClassification, FiveDistinctValuesWithTheirTextForms) {
    const GeminiFailureClassification all[] = {GeminiFailureClassification::auth, GeminiFailureClassification::rateLimit,
                                               GeminiFailureClassification::network, GeminiFailureClassification::timeout,
                                               GeminiFailureClassification::unknown};
    QStringList codes, kinds;
    for (const auto &c : all) {
        codes << c.code;
        kinds << toString(c.kind);
    }
    EXPECT_EQ(codes, (QStringList{"AI_AUTH_001", "AI_RATE_002", "AI_NETWORK_003", "AI_TIMEOUT_004", "AI_UNKNOWN_999"}));
    EXPECT_EQ(kinds, (QStringList{"GeminiFailureKind.auth", "GeminiFailureKind.rateLimit", "GeminiFailureKind.network",
                                  "GeminiFailureKind.timeout", "GeminiFailureKind.unknown"}));
    // A thrown value that is no standard exception is read by its type name.
    EXPECT_EQ(classifyGeminiFailure(std::make_exception_ptr(42)), GeminiFailureClassification::unknown);
}

// Errors raised by real runs of the model client classify as the coach
// expects: only these open a cloud fallback or say "busy".
struct RunCase {
    const char *name;
    const char *steps;  // null: nothing listens; "-": the client is not configured
    bool streamed;
    GeminiFailureClassification expected;
};
void PrintTo(const RunCase &c, std::ostream *os) { *os << c.name; }

const RunCase kRuns[] = {
    {"Status429", R"([{"reply": {"status": 429, "body": {"error": {"code": 429, "status": "RESOURCE_EXHAUSTED", "message": "Quota exceeded."}}}}])",
     false, GeminiFailureClassification::rateLimit},
    {"Status403", R"([{"reply": {"status": 403, "body": {"error": {"code": 403, "status": "PERMISSION_DENIED", "message": "No."}}}}])",
     true, GeminiFailureClassification::auth},
    {"Status503", R"([{"reply": {"status": 503, "rawBody": "down"}}])", false, GeminiFailureClassification::network},
    {"Status500", R"([{"reply": {"status": 500, "rawBody": ""}}])", true, GeminiFailureClassification::network},
    {"Drop", R"([{"reply": {"events": [{"json": {"candidates": []}}], "end": "drop"}}])", true,
     GeminiFailureClassification::network},
    {"RefusedPort", nullptr, true, GeminiFailureClassification::network},
    {"NotConfigured", "-", true, GeminiFailureClassification::unknown},
    {"OversizedEvent", R"([{"reply": {"events": [{"raw": "data: 1234567890123456789012345678901234567890\n\n"}]}}])", true,
     GeminiFailureClassification::unknown},
};

class ClassifyRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ClassifyRun, ErrorOfARealRunClassifiesAsExpected) {
    const RunCase &c = GetParam();
    std::unique_ptr<korvella::test::ScriptedModelServer> server;
    std::unique_ptr<GenerativeModelClient> client;
    ModelClientOptions options;
    options.apiKey = QStringLiteral("k");
    options.maxEventBytes = 32;
    if (c.steps && QByteArray(c.steps) == "-") {
        client = std::make_unique<NotConfiguredModelClient>();
    } else {
        if (c.steps) {
            server = std::make_unique<korvella::test::ScriptedModelServer>(*parseJson(c.steps));
            ASSERT_TRUE(server->listen());
            options.endpoint = server->url().toString();
        } else {
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
            options.endpoint = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        }
        client = std::make_unique<RestModelClient>(options);
    }
    auto model = client->generativeModel(ModelConfig{QStringLiteral("m"), {}, {}, std::nullopt});
    std::exception_ptr error;
    ModelStreamPtr stream = c.streamed ? model->streamGenerateContent({ModelContent::text(QStringLiteral("hi"))})
                                       : nullptr;
    if (stream) {
        QObject::connect(stream.get(), &ModelStream::failed, [&](std::exception_ptr e) { error = e; });
        stream->start();
    } else {
        try {
            korvella::test::awaitTask(model->generateContent({ModelContent::text(QStringLiteral("hi"))}));
        } catch (...) {
            error = std::current_exception();
        }
    }
    korvella::test::settleEventLoop([&] { return bool(error); }, 10000);
    ASSERT_TRUE(error);
    const GeminiFailureClassification got = classifyGeminiFailure(error);
    EXPECT_EQ(got, c.expected) << toString(got.kind).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ClassifyRun, ::testing::ValuesIn(kRuns),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GeminiFailureFallback, ANetworkFailureOfTheModelIsAnsweredByTheCallableFunctionOfTheSameServer) {
    korvella::test::ScriptedModelServer server(
        korvella::test::ScriptedModelServer::readScript(QStringLiteral(KORVELLA_MODEL_SCRIPTS "/food_fallback.json")));
    ASSERT_TRUE(server.listen());
    ModelClientOptions options;
    options.endpoint = server.url().toString();
    options.apiKey = QStringLiteral("k");
    RestModelClient client(options);
    ModelStreamPtr stream = client.generativeModel(ModelConfig{QStringLiteral("m"), {}, {}, std::nullopt})
                                ->streamGenerateContent({ModelContent::text(QStringLiteral("Two eggs and toast"))});
    std::exception_ptr error;
    QObject::connect(stream.get(), &ModelStream::failed, [&](std::exception_ptr e) { error = e; });
    stream->start();
    ASSERT_TRUE(korvella::test::settleEventLoop([&] { return bool(error); }, 10000));
    ASSERT_EQ(classifyGeminiFailure(error), GeminiFailureClassification::network);

    SessionIdentity identity;
    identity.signIn(QStringLiteral("u1"), QStringLiteral("id-token"));
    RestCloudFunctions functions(server.url().toString(), identity, nullptr);
    const Json foods = korvella::test::awaitTask(functions.call(
        QStringLiteral("foodDescriptionFlow"), Json{{"description", "Two eggs and toast"}}, std::chrono::seconds(10)));
    EXPECT_EQ(foods["foods"][0]["name"], "Oatmeal");
    EXPECT_EQ(server.problems(), QStringList());
}

}  // namespace gemini_failure_classification_test
