// The coach's chat service on an in-process model: every text event carries
// the whole answer so far, and every round resends the whole history.
//  - BM_StreamedAnswer: a 20,000-character answer in 2,000 events through
//    sendStreamingWithTracking; reports events per second and the text bytes
//    the events carry (UTF-16), the copies a consumer receives.
//  - BM_ConversationRequests: a scripted 20-turn conversation whose first
//    message holds one photo (200 KB); reports the request bytes of the first
//    and the last turn and of all turns.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "platform/ai/generative_model.h"
#include "support/event_loop.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using namespace korvella;

// A stream that delivers its chunks as soon as it starts.
class ScriptedStream : public ModelStream {
public:
    explicit ScriptedStream(std::vector<ModelResponse> chunks) : chunks_(std::move(chunks)) {}

protected:
    void begin() override {
        for (const ModelResponse &r : chunks_) deliver(r);
        finish();
    }
    void abort() override {}

private:
    std::vector<ModelResponse> chunks_;
};

class InProcessModel : public GenerativeModel {
public:
    // `answer` is read at every request, so a benchmark may change it.
    InProcessModel(ModelConfig config, const std::function<std::vector<ModelResponse>()> &answer,
                   std::vector<qint64> &sizes)
        : config_(std::move(config)), answer_(answer), sizes_(sizes) {}
    QCoro::Task<ModelResponse> generateContent(std::vector<ModelContent> contents) override {
        sizes_.push_back(qint64(modelRequestBody(config_, contents).dump().size()));
        co_return answer_().front();
    }
    ModelStreamPtr streamGenerateContent(std::vector<ModelContent> contents) override {
        sizes_.push_back(qint64(modelRequestBody(config_, contents).dump().size()));
        return ModelStreamPtr(new ScriptedStream(answer_()));
    }

private:
    ModelConfig config_;
    const std::function<std::vector<ModelResponse>()> &answer_;
    std::vector<qint64> &sizes_;
};

class InProcessClient : public GenerativeModelClient {
public:
    std::shared_ptr<GenerativeModel> generativeModel(ModelConfig config) override {
        return std::make_shared<InProcessModel>(std::move(config), answer, requestSizes);
    }
    bool isConfigured() const override { return true; }
    std::function<std::vector<ModelResponse>()> answer;
    std::vector<qint64> requestSizes;
};

ModelResponse textChunk(const QString &text) {
    ModelResponse r;
    r.content = ModelContent::model({ModelPart::text(text)});
    r.text = text;
    return r;
}

QCoreApplication &app() {
    static int argc = 1;
    static char name[] = "coach_chat_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

struct World {
    test::FakeUserService users;
    InProcessClient client;
    std::unique_ptr<GeminiChatService> service;
    World() {
        app();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        GeminiChatServiceInputs inputs;
        inputs.services.users = &users;
        inputs.modelClient = &client;
        inputs.modelName = QStringLiteral("gemini-3.5-flash");
        service = std::make_unique<GeminiChatService>(std::move(inputs));
        auto init = service->initialize(QLocale(QStringLiteral("en_US")));
        bool done = false;
        auto waiter = [&]() -> QCoro::Task<void> {
            co_await std::move(init);
            done = true;
        };
        auto task = waiter();
        test::settleEventLoop([&] { return done; }, 10000);
        service->startNewSession();
    }
    // One send to its end; the text bytes its events carried.
    qint64 send(const QString &text, std::optional<QByteArray> image = std::nullopt) {
        auto stream = service->sendStreamingWithTracking(text, std::move(image));
        qint64 carried = 0;
        bool ended = false;
        QObject::connect(stream.get(), &GeminiChatStream::event, [&](const GeminiStreamEvent &e) {
            if (const auto *d = std::get_if<GeminiStreamTextDelta>(&e)) carried += d->text.size() * 2;
        });
        QObject::connect(stream.get(), &GeminiChatStream::ended, [&] { ended = true; });
        QObject::connect(stream.get(), &GeminiChatStream::failed, [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &error) {
                qFatal("the send failed: %s", error.what());
            }
        });
        stream->start();
        test::settleEventLoop([&] { return ended; }, 60000);
        return carried;
    }
};

void BM_StreamedAnswer(benchmark::State &state) {
    World world;
    std::vector<ModelResponse> chunks;
    for (int i = 0; i < 2000; ++i) chunks.push_back(textChunk(QString(10, QLatin1Char('a' + i % 26))));
    world.client.answer = [&] { return chunks; };
    qint64 carried = 0;
    for (auto _ : state) {
        world.service->startNewSession();
        carried = world.send(QStringLiteral("Tell me everything"));
    }
    state.counters["events_per_second"] = benchmark::Counter(double(2000 * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_carried_per_answer"] = double(carried);
}
BENCHMARK(BM_StreamedAnswer)->Unit(benchmark::kMillisecond);

void BM_ConversationRequests(benchmark::State &state) {
    World world;
    world.client.answer = [] { return std::vector<ModelResponse>{textChunk(QString(400, QLatin1Char('x')))}; };
    const QByteArray photo(200 * 1024, '\xff');
    for (auto _ : state) {
        world.service->startNewSession();
        world.client.requestSizes.clear();
        for (int turn = 0; turn < 20; ++turn) {
            world.send(QStringLiteral("Turn %1: what about my training?").arg(turn), turn == 0 ? std::optional(photo) : std::nullopt);
        }
    }
    const auto &sizes = world.client.requestSizes;
    qint64 total = 0;
    for (qint64 s : sizes) total += s;
    state.counters["first_request_bytes"] = double(sizes.front());
    state.counters["last_request_bytes"] = double(sizes.back());
    state.counters["all_request_bytes"] = double(total);
}
BENCHMARK(BM_ConversationRequests)->Unit(benchmark::kMillisecond);

}  // namespace
