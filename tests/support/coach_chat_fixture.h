#pragma once

// A coach chat service end to end: the real REST model client against the
// scripted model server on loopback, the coach's memory on the embedded
// document database in a temporary folder (behind a fault injector), the
// prompt's services as fakes, a recording card factory, on virtual time in
// Berlin ("now" is Wednesday 2024-04-03 at 12:00), signed in as "u1".

#include "core/json_parse.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"
#include "features/assistant/domain/tools/coach_memory_fixture.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "support/event_loop.h"
#include "support/scripted_model_server.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella::test {

// A card record naming its factory and holding the result it was built from.
class RecordedCard : public RichCardData {
public:
    RecordedCard(QString factory, Json result) : factory_(std::move(factory)), result(std::move(result)) {}
    QString factory() const override { return factory_; }
    QString factory_;
    Json result;
};

// Records every call; `failing` makes every factory throw.
class RecordingCardFactory : public RichCardFactoryProtocol {
public:
    RichCardDataPtr build(const QString &factory, const Json &toolResult) override {
        calls.push_back({factory, toolResult});
        if (failing) throw std::runtime_error("card factory failed");
        return std::make_shared<RecordedCard>(factory, toolResult);
    }
    struct Call {
        QString factory;
        Json result;
    };
    std::vector<Call> calls;
    bool failing = false;
};

// What one send delivered.
struct ChatSendOutcome {
    std::vector<QString> deltas;
    GeminiResponsePtr response;
    int doneEvents = 0;
    std::exception_ptr error;
    bool finished = false;
    bool ended = false;
    QString errorText() const {
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
};

class CoachChatTest : public CoachMemoryTest {
protected:
    void SetUp() override {
        CoachMemoryTest::SetUp();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->accountDetails->firstName = QStringLiteral("Mia");
        users.user->bodyMetrics->weightHistory.clear();
    }
    void TearDown() override {
        service.reset();
        client.reset();
        if (server) {
            EXPECT_TRUE(server->problems().isEmpty()) << server->problems().join(QLatin1Char('\n')).toStdString();
        }
        server.reset();
        CoachMemoryTest::TearDown();
    }

    // Serves `script` (a JSON list of steps) and builds the service on it.
    void script(const char *steps) { script(*parseJson(steps)); }
    void script(Json steps) {
        server = std::make_unique<ScriptedModelServer>(std::move(steps));
        ASSERT_TRUE(server->listen());
        ModelClientOptions options;
        options.endpoint = server->url().toString();
        options.apiKey = QStringLiteral("test-key");
        client = std::make_unique<RestModelClient>(options);
    }
    void notConfigured() { client = std::make_unique<NotConfiguredModelClient>(); }

    GeminiToolHandler::Services services() {
        GeminiToolHandler::Services s;
        s.firestore = &db();
        s.users = &users;
        s.nutrition = &nutrition;
        s.exerciseLogs = &history;
        s.plans = &plans;
        s.gamification = &gamification;
        s.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        if (moreServices) moreServices(s);
        return s;
    }
    // Builds and initialises the service (English).
    GeminiChatService &start(std::optional<QString> userId = QStringLiteral("u1")) {
        GeminiChatServiceInputs inputs;
        inputs.services = services();
        inputs.modelClient = client.get();
        inputs.cardFactory = cardFactory ? cardFactory : &cards;
        inputs.userId = std::move(userId);
        inputs.modelName = QStringLiteral("gemini-3.5-flash");
        service = std::make_unique<GeminiChatService>(std::move(inputs));
        awaitTask(service->initialize(QLocale(QStringLiteral("en_US"))));
        return *service;
    }
    // Runs one send to its end (or to `cancelAfter` text events and then a
    // cancel, when given).
    ChatSendOutcome send(const QString &text, std::optional<QByteArray> image = std::nullopt,
                         std::optional<QByteArray> audio = std::nullopt) {
        auto stream = service->sendStreamingWithTracking(text, std::move(image), std::move(audio));
        ChatSendOutcome out;
        QObject::connect(stream.get(), &GeminiChatStream::event, [&out](const GeminiStreamEvent &e) {
            if (const auto *delta = std::get_if<GeminiStreamTextDelta>(&e)) {
                EXPECT_EQ(out.doneEvents, 0) << "a text event after the final one";
                out.deltas.push_back(delta->text);
            } else {
                ++out.doneEvents;
                out.response = std::get<GeminiStreamDone>(e).response;
            }
        });
        QObject::connect(stream.get(), &GeminiChatStream::finished, [&out] { out.finished = true; });
        QObject::connect(stream.get(), &GeminiChatStream::failed, [&out](std::exception_ptr e) { out.error = e; });
        QObject::connect(stream.get(), &GeminiChatStream::ended, [&out] { out.ended = true; });
        stream->start();
        EXPECT_TRUE(settleEventLoop([&] { return out.ended; }, 10000)) << "the send did not end";
        return out;
    }
    // The request bodies the server received, in order.
    std::vector<Json> bodies() const {
        std::vector<Json> out;
        for (const Json &r : server->requests()) out.push_back(r["body"]);
        return out;
    }

    FakeUserService users;
    StreakGamification gamification{users};
    DayLogs nutrition;
    HeldHistory history;
    PlanHeld plans;
    HeldProfiles profiles;
    RecordingCardFactory cards;
    RichCardFactoryProtocol *cardFactory = nullptr;  // set: used in place of `cards`
    // Adds what a test needs beyond the fakes above (exercises, a generator).
    std::function<void(GeminiToolHandler::Services &)> moreServices;
    std::unique_ptr<ScriptedModelServer> server;
    std::unique_ptr<GenerativeModelClient> client;
    std::unique_ptr<GeminiChatService> service;
};

}  // namespace korvella::test
