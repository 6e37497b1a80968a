#include "features/body/domain/photo_analysis_service.h"

#include "features/assistant/domain/tools/photo_visual_analysis_tool.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "support/await_task.h"
#include "support/scripted_model_server.h"
#include "support/virtual_time.h"
#include "services/remote_values/remote_values_service.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace photo_analysis_service_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

QByteArray jpeg(QRgb colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

Json textAnswer(const char *text) {
    Json answer = Json::parse(
        R"({"candidates": [{"content": {"role": "model", "parts": [{"text": ""}]}, "finishReason": "STOP"}]})");
    answer["candidates"][0]["content"]["parts"][0]["text"] = text;
    return answer;
}

Json step(const char *model, Json reply) {
    return Json{{"match", {{"method", "POST"}, {"path", std::string("models/") + model + ":generateContent"}}},
                {"reply", std::move(reply)}};
}

const QDateTime kBefore(QDate(2024, 3, 1), QTime(18, 0), QTimeZone::utc());
const QDateTime kAfter(QDate(2024, 4, 2), QTime(17, 59), QTimeZone::utc());

class PhotoAnalysisTest : public ::testing::Test {
protected:
    void TearDown() override {
        service.reset();
        client.reset();
        if (server) {
            EXPECT_TRUE(server->problems().isEmpty()) << server->problems().join(QLatin1Char('\n')).toStdString();
        }
    }
    void script(Json steps, QString model = QStringLiteral("gemini-3.5-flash")) {
        server = std::make_unique<ScriptedModelServer>(std::move(steps));
        ASSERT_TRUE(server->listen());
        ModelClientOptions options;
        options.endpoint = server->url().toString();
        options.apiKey = QStringLiteral("test-key");
        client = std::make_unique<RestModelClient>(options);
        build(std::move(model));
    }
    void build(QString model) {
        service = std::make_unique<PhotoAnalysisService>(
            *client, [model]() -> QCoro::Task<QString> { co_return model; }, time);
    }
    const Json &onlyRequest() const {
        static const Json none;
        if (!server || server->requests().size() != 1) {
            ADD_FAILURE() << "expected one request";
            return none;
        }
        return server->requests().front();
    }

    VirtualTime time{QDateTime(QDate(2024, 4, 2), QTime(9, 30), QTimeZone::utc())};
    std::unique_ptr<ScriptedModelServer> server;
    std::unique_ptr<GenerativeModelClient> client;
    std::unique_ptr<PhotoAnalysisService> service;
};

const char *const kSingleWithoutContext =
    "You are a supportive fitness coach analyzing a user's progress photo.\n"
    "\n"
    "Photo details:\n"
    "- Pose: front\n"
    "- Date taken: 2024-03-01\n"
    "\n"
    "Analyze this photo and provide encouraging, specific observations. Focus on:\n"
    "1. **Visible muscle definition** \u2014 note any areas showing development\n"
    "2. **Posture observations** \u2014 alignment, shoulder position, symmetry\n"
    "3. **Body composition notes** \u2014 general shape and proportions\n"
    "\n"
    "IMPORTANT RULES:\n"
    "- NEVER estimate body fat percentage \u2014 that requires medical equipment\n"
    "- NEVER comment on attractiveness or make personal judgments\n"
    "- Be encouraging and focus on visible progress markers\n"
    "- Keep your response concise (3-5 bullet points)\n"
    "- Use a supportive, coach-like tone\n"
    "- If you can't see clear details, say so rather than guessing";

const char *const kCompare =
    "You are a supportive fitness coach comparing two progress photos.\n"
    "\n"
    "Comparison details:\n"
    "- Pose: side\n"
    "- Before photo date: 2024-03-01\n"
    "- After photo date: 2024-04-02\n"
    "- Time between photos: 31 days\n"
    "\n"
    "The FIRST image is the BEFORE (older) photo, the SECOND image is the AFTER (newer) photo.\n"
    "\n"
    "Compare the two photos and highlight visible changes:\n"
    "1. **Muscle development** \u2014 areas that show growth or improved definition\n"
    "2. **Body composition** \u2014 visible changes in shape or proportions\n"
    "3. **Posture** \u2014 improvements in alignment or stance\n"
    "4. **Overall progress** \u2014 encouraging summary of the transformation\n"
    "\n"
    "IMPORTANT RULES:\n"
    "- NEVER estimate body fat percentage\n"
    "- NEVER comment on attractiveness\n"
    "- Be encouraging and specific about visible differences\n"
    "- If changes are subtle, acknowledge that and note that's normal\n"
    "- Keep response to 4-6 bullet points\n"
    "- End with a motivating note about consistency";

TEST(PhotoAnalysisPrompts, AreWordForWord) {
    EXPECT_EQ(PhotoAnalysisService::singlePrompt(QStringLiteral("front"), kBefore, std::nullopt).toStdString(),
              kSingleWithoutContext);
    std::string withContext = kSingleWithoutContext;
    const std::string dateLine = "- Date taken: 2024-03-01\n";
    withContext.insert(withContext.find(dateLine) + dateLine.size(),
                       "Additional context: Measurements around this date:\nwaist: 80.0cm\n");
    EXPECT_EQ(PhotoAnalysisService::singlePrompt(QStringLiteral("front"), kBefore,
                                                 QStringLiteral("Measurements around this date:\nwaist: 80.0cm"))
                  .toStdString(),
              withContext);
    // 31 days and 23:59 apart: whole days, truncated.
    EXPECT_EQ(PhotoAnalysisService::comparePrompt(QStringLiteral("side"), kBefore, kAfter).toStdString(), kCompare);
    EXPECT_NE(PhotoAnalysisService::comparePrompt(QStringLiteral("side"), kBefore, kBefore.addSecs(23 * 3600))
                  .indexOf(QStringLiteral("- Time between photos: 0 days")),
              -1);
}

TEST_F(PhotoAnalysisTest, CompareSendsOneMessageWithTheOlderImageFirst) {
    script(Json::array({step("gemini-3.5-flash", {{"status", 200}, {"body", textAnswer("Broader shoulders.")}})}));
    const QByteArray before = jpeg(qRgb(10, 10, 10));
    const QByteArray after = jpeg(qRgb(240, 240, 240));
    EXPECT_EQ(awaitTask(service->compare(before, kBefore, after, kAfter, QStringLiteral("side"))),
              QStringLiteral("Broader shoulders."));
    const Json body = onlyRequest()["body"];
    ASSERT_EQ(body["contents"].size(), 1u);
    const Json &message = body["contents"][0];
    EXPECT_EQ(message["role"], "user");
    ASSERT_EQ(message["parts"].size(), 3u);
    EXPECT_EQ(message["parts"][0]["text"], kCompare);
    EXPECT_EQ(message["parts"][1]["inlineData"]["mimeType"], "image/jpeg");
    EXPECT_EQ(message["parts"][1]["inlineData"]["data"], before.toBase64().toStdString());
    EXPECT_EQ(message["parts"][2]["inlineData"]["data"], after.toBase64().toStdString());
    EXPECT_EQ(body["safetySettings"],
              (Json{{{"category", "HARM_CATEGORY_DANGEROUS_CONTENT"}, {"threshold", "OFF"}},
                    {{"category", "HARM_CATEGORY_HARASSMENT"}, {"threshold", "BLOCK_ONLY_HIGH"}},
                    {{"category", "HARM_CATEGORY_HATE_SPEECH"}, {"threshold", "BLOCK_ONLY_HIGH"}},
                    {{"category", "HARM_CATEGORY_SEXUALLY_EXPLICIT"}, {"threshold", "OFF"}}}));
    EXPECT_FALSE(body.contains("systemInstruction"));
    EXPECT_FALSE(body.contains("tools"));
    EXPECT_FALSE(body.contains("generationConfig"));
}

TEST_F(PhotoAnalysisTest, SingleSendsThePromptAndOneImage) {
    script(Json::array({step("gemini-2.5-flash", {{"status", 200}, {"body", textAnswer("Good posture.")}})}),
           QStringLiteral("gemini-2.5-flash"));
    const QByteArray photo = jpeg(qRgb(120, 60, 30));
    EXPECT_EQ(awaitTask(service->analyzeSingle(photo, kBefore, QStringLiteral("front"), std::nullopt)),
              QStringLiteral("Good posture."));
    const Json &parts = onlyRequest()["body"]["contents"][0]["parts"];
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]["text"], kSingleWithoutContext);
    EXPECT_EQ(parts[1]["inlineData"]["data"], photo.toBase64().toStdString());
}

TEST_F(PhotoAnalysisTest, AnswersWithoutTextAndBlockedAnswers) {
    const Json empty =
        Json::parse(R"({"candidates": [{"content": {"role": "model", "parts": []}, "finishReason": "STOP"}]})");
    const Json blocked = Json::parse(R"({"candidates": [{"finishReason": "SAFETY"}]})");
    const Json promptBlocked = Json::parse(R"({"promptFeedback": {"blockReason": "SAFETY"}})");
    Json steps = Json::array();
    for (const Json *body : {&empty, &empty, &blocked, &promptBlocked}) {
        steps.push_back(step("gemini-3.5-flash", Json{{"status", 200}, {"body", *body}}));
    }
    script(std::move(steps));
    const QByteArray photo = jpeg(qRgb(1, 2, 3));
    EXPECT_EQ(awaitTask(service->analyzeSingle(photo, kBefore, QStringLiteral("front"), std::nullopt)),
              QStringLiteral("Unable to analyze photo at this time."));
    EXPECT_EQ(awaitTask(service->compare(photo, kBefore, photo, kAfter, QStringLiteral("front"))),
              QStringLiteral("Unable to compare photos at this time."));
    EXPECT_THROW(awaitTask(service->analyzeSingle(photo, kBefore, QStringLiteral("front"), std::nullopt)), ModelError);
    EXPECT_THROW(awaitTask(service->analyzeSingle(photo, kBefore, QStringLiteral("front"), std::nullopt)), ModelError);
}

// Runs `task` until it ends, advancing virtual time by `by` once the request
// has reached the server; gives the error's text ("" for an answer).
struct Outcome {
    bool done = false;
    std::string error;
};
QCoro::Task<void> runInto(QCoro::Task<QString> task, std::shared_ptr<Outcome> outcome) {
    try {
        (void)co_await std::move(task);
    } catch (const std::exception &e) {
        outcome->error = e.what();
    }
    outcome->done = true;
}

bool turnUntil(const std::function<bool()> &done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST_F(PhotoAnalysisTest, EachCallIsGivenSixtySeconds) {
    const Json stall = {{"events", Json::array()}, {"end", "stall"}};
    script(Json::array({step("gemini-3.5-flash", stall), step("gemini-3.5-flash", stall)}));
    const QByteArray photo = jpeg(qRgb(9, 9, 9));
    struct Call {
        std::function<QCoro::Task<QString>()> start;
        const char *message;
    };
    const Call calls[] = {
        {[&] { return service->analyzeSingle(photo, kBefore, QStringLiteral("front"), std::nullopt); },
         "Photo analysis timed out after 60s"},
        {[&] { return service->compare(photo, kBefore, photo, kAfter, QStringLiteral("front")); },
         "Photo comparison timed out after 60s"},
    };
    std::size_t requests = 0;
    for (const Call &call : calls) {
        auto outcome = std::make_shared<Outcome>();
        QCoro::Task<void> running = runInto(call.start(), outcome);
        ++requests;
        ASSERT_TRUE(turnUntil([&] { return server->requests().size() == requests; }));
        time.advance(59s);
        QCoreApplication::processEvents();
        EXPECT_FALSE(outcome->done);
        time.advance(1s);
        ASSERT_TRUE(turnUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->error, call.message);
    }
}

TEST_F(PhotoAnalysisTest, ANotConfiguredModelFailsWithoutARequest) {
    client = std::make_unique<NotConfiguredModelClient>();
    build(QStringLiteral("gemini-3.5-flash"));
    EXPECT_THROW(awaitTask(service->analyzeSingle(jpeg(qRgb(0, 0, 0)), kBefore, QStringLiteral("front"), std::nullopt)),
                 ModelNotConfiguredError);
}

// The model the remote settings name, asked anew at each analysis.
class HeldRemoteValues : public RemoteValuesServiceProtocol {
public:
    QCoro::Task<void> ready() override {
        ++readies;
        co_return;
    }
    QCoro::Task<void> fetchCloudValues() override {
        ++fetches;
        co_return;
    }
    QString stringFor(KVValueKey) const override { return model; }
    QString model;
    int readies = 0;
    int fetches = 0;
};

TEST(PhotoAnalysisModel, IsTheRemoteChoiceFetchedAgain) {
    auto remote = std::make_shared<HeldRemoteValues>();
    remote->model = QStringLiteral(" gemini-2.5-flash ");
    EXPECT_EQ(awaitTask(AnalyzePhotoVisuallyTool::analysisModelName(remote)), QStringLiteral("gemini-2.5-flash"));
    remote->model = QStringLiteral("  ");
    EXPECT_EQ(awaitTask(AnalyzePhotoVisuallyTool::analysisModelName(remote)), QStringLiteral("gemini-3.5-flash"));
    remote->model = QStringLiteral("gpt");
    EXPECT_EQ(awaitTask(AnalyzePhotoVisuallyTool::analysisModelName(remote)), QStringLiteral("gemini-3.5-flash"));
    EXPECT_EQ(remote->readies, 3);
    EXPECT_EQ(remote->fetches, 3);
}

TEST_F(PhotoAnalysisTest, EachImageGoesOutTypedByItsBytesAndUnknownBytesFailBeforeAnyRequest) {
    script(Json::array({step("gemini-3.5-flash", {{"status", 200}, {"body", textAnswer("Steady.")}})}));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(9, 9, 9));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray before = jpeg(qRgb(10, 10, 10));
    EXPECT_EQ(awaitTask(service->compare(before, kBefore, png, kAfter, QStringLiteral("side"))), QStringLiteral("Steady."));
    const Json &parts = onlyRequest()["body"]["contents"][0]["parts"];
    EXPECT_EQ(parts[1]["inlineData"]["mimeType"], "image/jpeg");
    EXPECT_EQ(parts[2]["inlineData"]["mimeType"], "image/png");

    EXPECT_THROW(awaitTask(service->analyzeSingle("GIF89a not a photo", kBefore, QStringLiteral("front"), std::nullopt)),
                 std::invalid_argument);
    EXPECT_THROW(awaitTask(service->compare(before, kBefore, QByteArray(), kAfter, QStringLiteral("front"))),
                 std::invalid_argument);
    EXPECT_EQ(server->requests().size(), 1u);  // nothing more went out

    struct Case {
        QByteArray bytes;
        std::optional<QString> mime;
    };
    for (const Case &c : std::vector<Case>{{QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), QStringLiteral("image/webp")},
                                           {QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0", 16), QStringLiteral("image/heic")},
                                           {QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0", 16), std::nullopt},
                                           {QByteArray("\xFF\xD8", 2), std::nullopt}}) {
        EXPECT_EQ(PhotoAnalysisService::imageMimeType(c.bytes), c.mime) << c.bytes.toHex().toStdString();
    }
}

}  // namespace photo_analysis_service_test
