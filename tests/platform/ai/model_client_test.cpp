#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "support/await_task.h"
#include "support/event_loop.h"
#include "support/qt_printers.h"
#include "support/scripted_model_server.h"

#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace model_client_test {

using namespace korvella;
using korvella::test::ScriptedModelServer;

const QString kKey = QStringLiteral("secret-key-5d1f0c");

Json script(const char *text) {
    std::optional<Json> json = parseJson(text);
    if (!json) throw std::runtime_error(std::string("bad script: ") + text);
    return *json;
}

QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

struct Outcome {
    QStringList texts;       // each chunk's text
    QStringList chunkErrors;
    QString error;           // the error that ended the stream
    bool finished = false;
    std::vector<ModelResponse> chunks;
    QString allText() const { return texts.join(QString()); }
};

// Runs a stream to its end, collecting what it delivered.
Outcome run(ModelStream &stream, std::function<void(ModelStream &, Outcome &)> afterChunk = {}) {
    Outcome out;
    QObject::connect(&stream, &ModelStream::chunk, &stream, [&](const ModelResponse &r) {
        out.chunks.push_back(r);
        out.texts << r.text.value_or(QString());
        if (afterChunk) afterChunk(stream, out);
    });
    QObject::connect(&stream, &ModelStream::chunkError, &stream,
                     [&](std::exception_ptr e) { out.chunkErrors << errorText(e); });
    QObject::connect(&stream, &ModelStream::failed, &stream, [&](std::exception_ptr e) { out.error = errorText(e); });
    QObject::connect(&stream, &ModelStream::finished, &stream, [&] { out.finished = true; });
    stream.start();
    korvella::test::settleEventLoop([&] { return stream.isEnded() || stream.isCancelled(); }, 10000);
    return out;
}

ModelConfig coachConfig() {
    ModelConfig config;
    config.model = QStringLiteral("gemini-test");
    config.safetySettings = {{QStringLiteral("HARM_CATEGORY_HARASSMENT"), QStringLiteral("BLOCK_ONLY_HIGH")},
                             {QStringLiteral("HARM_CATEGORY_DANGEROUS_CONTENT"), QStringLiteral("OFF")}};
    config.functionDeclarations = {
        {QStringLiteral("get_weight_trend"), QStringLiteral("The user's weight trend."), std::nullopt},
        {QStringLiteral("log_food"), QStringLiteral("Logs foods."),
         ModelSchema::object(
             {{QStringLiteral("meal"), ModelSchema::enumString({QStringLiteral("breakfast"), QStringLiteral("lunch")})},
              {QStringLiteral("foods"),
               ModelSchema::array(ModelSchema::object({{QStringLiteral("name"), ModelSchema::string()},
                                                       {QStringLiteral("grams"), ModelSchema::number()}},
                                                      {QStringLiteral("grams")}))},
              {QStringLiteral("note"), ModelSchema::string(QStringLiteral("Free text.")).asNullable()}},
             {QStringLiteral("note")})}};
    config.systemInstruction = ModelContent{QString(), {ModelPart::text(QStringLiteral("You are a coach."))}};
    return config;
}

class ModelClientTest : public ::testing::Test {
protected:
    void serve(const char *steps, ModelClientOptions options = {}) {
        server_ = std::make_unique<ScriptedModelServer>(script(steps));
        ASSERT_TRUE(server_->listen());
        options.endpoint = server_->url().toString();
        options.apiKey = kKey;
        client_ = std::make_unique<RestModelClient>(options);
    }
    void TearDown() override {
        if (server_ && expectClean_) {
            EXPECT_EQ(server_->problems(), QStringList());
        }
    }
    std::shared_ptr<GenerativeModel> model() { return client_->generativeModel(coachConfig()); }

    std::unique_ptr<ScriptedModelServer> server_;
    std::unique_ptr<RestModelClient> client_;
    bool expectClean_ = true;
};

TEST_F(ModelClientTest, SendsTheGoldenRequest) {
    serve(R"([{"match": {"path": "/v1beta/models/gemini-test:streamGenerateContent?alt=sse"},
               "expect": {"lastContent": {"role": "user", "parts": ["text", "inlineData:image/jpeg",
                                                                    "inlineData:audio/m4a", "functionResponse",
                                                                    "functionResponse"]},
                          "functionResponses": [{"name": "log_food", "id": "c1"}, {"name": "get_weight_trend", "id": "c2"}],
                          "systemInstructionContains": "coach", "functionDeclarations": 2,
                          "absent": ["/generationConfig", "/toolConfig", "/tools/0/functionDeclarations/0/parameters"],
                          "headers": ["x-goog-api-key"]},
               "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "ok"}]}, "finishReason": "STOP"}]}}]}}])");
    const ModelContent content = ModelContent::user(
        {ModelPart::text(QStringLiteral("What did I eat?")), ModelPart::inlineData(QStringLiteral("image/jpeg"), "JPG"),
         ModelPart::inlineData(QStringLiteral("audio/m4a"), "M4A"),
         ModelPart::functionResponse(QStringLiteral("log_food"), Json{{"status", "success"}}, QStringLiteral("c1")),
         ModelPart::functionResponse(QStringLiteral("get_weight_trend"), Json{{"status", "success"}}, QStringLiteral("c2"))});
    ModelStreamPtr stream = model()->streamGenerateContent({content});
    const Outcome out = run(*stream);
    EXPECT_TRUE(out.finished) << out.error.toStdString();

    ASSERT_EQ(server_->requests().size(), 1u);
    const Json &request = server_->requests()[0];
    QFile golden(QStringLiteral(KORVELLA_TEST_DATA "/goldens/stream_request.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const std::optional<Json> expected = parseJson(golden.readAll().toStdString());
    ASSERT_TRUE(expected);
    EXPECT_EQ(request["body"], *expected) << request["body"].dump(2);
    // Header names only: the key's value is never recorded.
    EXPECT_EQ(QString::fromStdString(request.dump()).contains(kKey), false);
}

TEST_F(ModelClientTest, StreamedTextSurvivesEveryCut) {
    // Cut inside "data:", inside the two-byte "é" and the four-byte emoji,
    // with CRLF line ends and two events in one read.
    serve(R"([{"match": {"path": ":streamGenerateContent?alt=sse"},
               "reply": {"lineEnd": "\r\n", "events": [
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Caf\u00e9 "}]}}]}, "cuts": [2, 60]},
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "\ud83d\udcaa go"}]}}]}, "cuts": [57, 58, 59]},
                 {"raw": "data: {\"candidates\": [{\"content\": {\"role\": \"model\", \"parts\": [{\"text\": \"!\"}]}}]}\r\n\r\n: comment\r\n\r\ndata: {\"candidates\": [{\"content\": {\"role\": \"model\", \"parts\": [{\"text\": \"!\"}]}, \"finishReason\": \"STOP\"}]}\r\n\r\n"}]}}])");
    ModelStreamPtr stream = model()->streamGenerateContent({ModelContent::text(QStringLiteral("hi"))});
    const Outcome out = run(*stream);
    EXPECT_TRUE(out.finished) << out.error.toStdString();
    EXPECT_EQ(out.chunkErrors, QStringList());
    EXPECT_EQ(out.allText(), QStringLiteral("Café 💪 go!!"));
}

TEST_F(ModelClientTest, TwoFunctionCallsInOneChunk) {
    serve(R"([{"match": {"path": ":streamGenerateContent?alt=sse"},
               "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [
                 {"functionCall": {"name": "get_workout_history", "args": {"days": 7}, "id": "a"}},
                 {"functionCall": {"name": "get_weight_trend", "args": {}}}]}, "finishReason": "STOP"}]}}]}}])");
    ModelStreamPtr stream = model()->streamGenerateContent({ModelContent::text(QStringLiteral("hi"))});
    const Outcome out = run(*stream);
    ASSERT_EQ(out.chunks.size(), 1u);
    const std::vector<ModelFunctionCall> expected = {
        {QStringLiteral("get_workout_history"), Json{{"days", 7}}, QStringLiteral("a")},
        {QStringLiteral("get_weight_trend"), Json::object(), QString()}};
    EXPECT_EQ(out.chunks[0].functionCalls, expected);
    EXPECT_FALSE(out.chunks[0].text.has_value());
}

TEST_F(ModelClientTest, ChatKeepsTheModelsPartsAndAHistoryOnlyOfCompletedSends) {
    // The first answer comes in two chunks, a call carrying a thought
    // signature and a text; they go back as one model content, unchanged.
    serve(R"([{"match": {"path": ":streamGenerateContent?alt=sse"},
               "reply": {"events": [
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [
                   {"functionCall": {"name": "get_weight_trend", "args": {}, "id": "c1"}, "thoughtSignature": "c2lnbmF0dXJl", "future": {"x": 1}}]}}]}},
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Let me check."}]}, "finishReason": "STOP"}]}}]}},
              {"match": {"path": ":generateContent"},
               "expect": {"equals": {"/contents/3/role": "model",
                                     "/contents/3/parts/0/thoughtSignature": "c2lnbmF0dXJl",
                                     "/contents/3/parts/0/future": {"x": 1},
                                     "/contents/3/parts/1/text": "Let me check."},
                          "lastContent": {"role": "user", "parts": ["functionResponse"]}},
               "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Stable."}]}, "finishReason": "STOP"}]}}},
              {"match": {"path": ":streamGenerateContent?alt=sse"},
               "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "half"}]}}]}}], "end": "drop"}},
              {"match": {"path": ":generateContent"},
               "reply": {"status": 500, "body": {}}}])");
    ModelChatSession chat(model(), {ModelContent::text(QStringLiteral("earlier")),
                                    ModelContent::model({ModelPart::text(QStringLiteral("noted"))})});
    ModelStreamPtr first = chat.sendMessageStream(ModelContent::text(QStringLiteral("How is my weight?")));
    EXPECT_TRUE(run(*first).finished);
    ASSERT_EQ(chat.history().size(), 4u);
    EXPECT_EQ(chat.history()[3].parts.size(), 2u);

    const ModelResponse answer = korvella::test::awaitTask(chat.sendMessage(ModelContent::user(
        {ModelPart::functionResponse(QStringLiteral("get_weight_trend"), Json{{"trend", "flat"}}, QStringLiteral("c1"))})));
    EXPECT_EQ(answer.text, QStringLiteral("Stable."));
    EXPECT_EQ(answer.finishReason, QStringLiteral("STOP"));
    const std::vector<ModelContent> afterSuccess = chat.history();
    ASSERT_EQ(afterSuccess.size(), 6u);
    EXPECT_EQ(afterSuccess[5], ModelContent::model({ModelPart::text(QStringLiteral("Stable."))}));

    ModelStreamPtr dropped = chat.sendMessageStream(ModelContent::text(QStringLiteral("more")));
    const Outcome out = run(*dropped);
    EXPECT_EQ(out.texts, QStringList{QStringLiteral("half")});
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_THROW(korvella::test::awaitTask(chat.sendMessage(ModelContent::text(QStringLiteral("again")))), ModelHttpError);
    EXPECT_EQ(chat.history(), afterSuccess);
}

TEST_F(ModelClientTest, CancelMidStreamDeliversNothingAfterIt) {
    serve(R"([{"match": {"path": ":streamGenerateContent?alt=sse"},
               "reply": {"events": [
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "one"}]}}]}},
                 {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "two"}]}}]}, "delayMs": 300}],
               "end": "stall"}}])");
    ModelChatSession chat(model());
    ModelStreamPtr stream = chat.sendMessageStream(ModelContent::text(QStringLiteral("hi")));
    int signalsAfterCancel = 0;
    bool cancelled = false;
    QObject::connect(stream.get(), &ModelStream::chunk, [&] { signalsAfterCancel += cancelled; });
    QObject::connect(stream.get(), &ModelStream::ended, [&] { signalsAfterCancel += cancelled; });
    const Outcome out = run(*stream, [&](ModelStream &s, Outcome &) {
        s.cancel();
        cancelled = true;
    });
    korvella::test::settleEventLoop([] { return false; }, 600);  // the second event would have come
    EXPECT_EQ(out.texts, QStringList{QStringLiteral("one")});
    EXPECT_FALSE(out.finished);
    EXPECT_TRUE(out.error.isEmpty());
    EXPECT_EQ(signalsAfterCancel, 0);
    EXPECT_TRUE(chat.history().empty());
}

TEST_F(ModelClientTest, AConfiguredModelReplacesTheNameAskedFor) {
    ModelClientOptions options;
    options.model = QStringLiteral("configured-model");
    serve(R"([{"match": {"path": "/v1beta/models/configured-model:generateContent"},
               "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [{"text": "hi"}]}}]}}}])",
          options);
    EXPECT_EQ(korvella::test::awaitTask(model()->generateContent({ModelContent::text(QStringLiteral("x"))})).text,
              QStringLiteral("hi"));
}

TEST(NotConfiguredModelClient, FailsEveryCallAtOnce) {
    NotConfiguredModelClient client;
    EXPECT_FALSE(client.isConfigured());
    auto model = client.generativeModel(coachConfig());
    ModelStreamPtr stream = model->streamGenerateContent({ModelContent::text(QStringLiteral("hi"))});
    std::exception_ptr error;
    QObject::connect(stream.get(), &ModelStream::failed, [&](std::exception_ptr e) { error = e; });
    stream->start();
    ASSERT_TRUE(stream->isEnded());  // before any turn of the event loop: nothing was sent
    EXPECT_THROW(std::rethrow_exception(error), ModelNotConfiguredError);
    EXPECT_EQ(errorText(error), QStringLiteral("The AI model is not configured on this device."));
    ModelChatSession chat(model);
    EXPECT_THROW(korvella::test::awaitTask(chat.sendMessage(ModelContent::text(QStringLiteral("hi"))), 50),
                 ModelNotConfiguredError);
    EXPECT_TRUE(chat.history().empty());
}

// Every failure the client reports, as its text, from a real run.
struct ErrorCase {
    const char *name;
    const char *steps;             // null: nothing listens on the port
    bool streamed;
    const char *error;             // the text that ends the send ("" none)
    QStringList chunkErrors;       // texts of the chunk errors, in order
    QString text;                  // the text delivered, all chunks joined
    qsizetype maxEventBytes = 8 * 1024 * 1024;
    int transferTimeoutMs = 300000;
};
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.name; }

const char *kFourUnhandledThenText = R"([{"match": {"path": "alt=sse"}, "reply": {"events": [
    {"json": {"candidates": [{"content": {"role": "model"}}]}},
    {"json": {"candidates": [{"content": {}}]}},
    {"json": {"promptFeedback": {}}},
    {"json": {"candidates": [{"content": {"role": "model", "parts": []}, "finishReason": "MALFORMED_FUNCTION_CALL"}]}},
    {"raw": "data: {not json\n\n"},
    {"raw": "event: x\n\n"},
    {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "still here"}]}, "finishReason": "STOP"}]}}]}}])";

const ErrorCase kErrors[] = {
    {"StatusWithBody",
     R"([{"match": {"path": ":generateContent"}, "reply": {"status": 429, "body": {"error": {"code": 429, "status": "RESOURCE_EXHAUSTED", "message": "Quota exceeded."}}}}])",
     false, "HTTP status 429 RESOURCE_EXHAUSTED: Quota exceeded.", {}, {}},
    {"PermissionDenied",
     R"([{"match": {"path": "alt=sse"}, "reply": {"status": 403, "body": {"error": {"code": 403, "status": "PERMISSION_DENIED", "message": "Key refused."}}}}])",
     true, "HTTP status 403 PERMISSION_DENIED: Key refused.", {}, {}},
    {"StatusWithoutBody", R"([{"match": {"path": "alt=sse"}, "reply": {"status": 503, "rawBody": "Service down"}}])", true,
     "HTTP status 503", {}, {}},
    {"ServerErrorWithoutBody", R"([{"match": {"path": ":generateContent"}, "reply": {"status": 500, "body": []}}])",
     false, "HTTP status 500", {}, {}},
    {"ErrorEventMidStream",
     R"([{"match": {"path": "alt=sse"}, "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "par"}]}}]}},
        {"json": {"error": {"code": 429, "status": "RESOURCE_EXHAUSTED", "message": "Slow down."}}},
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "never"}]}}]}}]}}])",
     true, "HTTP status 429 RESOURCE_EXHAUSTED: Slow down.", {}, QStringLiteral("par")},
    {"DropMidStream",
     R"([{"match": {"path": "alt=sse"}, "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "par"}]}}]}}], "end": "drop"}}])",
     true, "SocketException: Connection closed before the response ended", {}, QStringLiteral("par")},
    // Closed cleanly but before the response that gives the finish reason:
    // as cut as a drop (the network layer may report either as an end).
    {"ClosedBeforeTheFinishReason",
     R"([{"match": {"path": "alt=sse"}, "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "par"}]}}]}}], "end": "close"}}])",
     true, "SocketException: Connection closed before the response ended", {}, QStringLiteral("par")},
    {"Stall", R"([{"match": {"path": "alt=sse"}, "reply": {"events": [], "end": "stall"}}])", true,
     "TimeoutException: No data received for 0.3 s", {}, {}, 8 * 1024 * 1024, 300},
    {"RefusedPort", nullptr, true, "SocketException: Connection refused", {}, {}},
    {"OversizedEvent",
     R"([{"match": {"path": "alt=sse"}, "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "fits"}]}}]}},
        {"raw": "data: {\"candidates\": [{\"content\": {\"role\": \"model\", \"parts\": [{\"text\": \"0123456789012345678901234567890123456789\"}]}}]}\n\n"}]}}])",
     true, "ResponseTooLargeException: a stream event is larger than 100 bytes", {}, QStringLiteral("fits"), 100},
    {"OversizedResponse",
     R"([{"match": {"path": ":generateContent"}, "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [{"text": "0123456789012345678901234567890123456789012345678901234567890123456789"}]}}]}}}])",
     false, "ResponseTooLargeException: the response is larger than 100 bytes", {}, {}, 100},
    {"UnhandledShapesAreChunkErrors", kFourUnhandledThenText, true, "",
     {QStringLiteral("Unhandled format for Content: {role: model}"), QStringLiteral("Unhandled format for Content: {}"),
      QStringLiteral("Unhandled format for PromptFeedback: {}"),
      QStringLiteral("Unhandled format for FinishReason: MALFORMED_FUNCTION_CALL"),
      QStringLiteral("FormatException: not valid JSON at byte 3"),
      QStringLiteral("FormatException: a stream event without data")},
     QStringLiteral("still here")},
    {"BlockedPromptStreamed",
     R"([{"match": {"path": "alt=sse"}, "reply": {"events": [{"json": {"promptFeedback": {"blockReason": "SAFETY"}}}]}}])",
     true, "", {QStringLiteral("Prompt blocked by the safety filter (SAFETY)")}, {}},
    {"BlockedPrompt",
     R"([{"match": {"path": ":generateContent"}, "reply": {"status": 200, "body": {"promptFeedback": {"blockReason": "OTHER"}}}}])",
     false, "Prompt blocked by the safety filter (OTHER)", {}, {}},
    {"BodyNotJson", R"([{"match": {"path": ":generateContent"}, "reply": {"status": 200, "rawBody": "<html>"}}])", false,
     "FormatException: not valid JSON at byte 1", {}, {}},
};

class ModelClientErrors : public ModelClientTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ModelClientErrors, ReportTheContractText) {
    const ErrorCase &c = GetParam();
    ModelClientOptions options;
    options.maxEventBytes = c.maxEventBytes;
    options.maxResponseBytes = c.streamed ? options.maxResponseBytes : c.maxEventBytes;
    options.transferTimeout = std::chrono::milliseconds(c.transferTimeoutMs);
    if (c.steps) {
        serve(c.steps, options);
    } else {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        options.endpoint = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        options.apiKey = kKey;
        client_ = std::make_unique<RestModelClient>(options);
    }
    QStringList logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged << e.message; });
    Outcome out;
    if (c.streamed) {
        ModelStreamPtr stream = model()->streamGenerateContent({ModelContent::text(QStringLiteral("hi"))});
        out = run(*stream);
    } else {
        try {
            const ModelResponse r = korvella::test::awaitTask(model()->generateContent({ModelContent::text(QStringLiteral("hi"))}));
            out.texts << r.text.value_or(QString());
            out.finished = true;
        } catch (const ModelError &e) {
            out.error = e.text();
        }
    }
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(out.error, QString::fromUtf8(c.error));
    EXPECT_EQ(out.finished, QString::fromUtf8(c.error).isEmpty());
    EXPECT_EQ(out.chunkErrors, c.chunkErrors);
    EXPECT_EQ(out.allText(), c.text);
    for (const QString &text : out.chunkErrors + QStringList{out.error} + logged) {
        EXPECT_FALSE(text.contains(kKey));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModelClientErrors, ::testing::ValuesIn(kErrors),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace model_client_test
