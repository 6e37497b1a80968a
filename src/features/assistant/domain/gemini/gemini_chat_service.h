#pragma once

// The coach's client of the language model: one configured model (system
// instruction, the declared tools, safety settings), one chat session whose
// history is the conversation as the model sees it, and one tool handler.
// A send streams snapshots of the answer text, runs the model's function
// calls in rounds (at most 8) and ends with one typed response.

#include "core/async.h"
#include "core/json.h"
#include "features/assistant/domain/gemini/gemini_response.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "platform/ai/generative_model.h"
#include "platform/ai/model_content.h"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol;
class RemoteValuesServiceProtocol;
class UserEquipmentProfileServiceProtocol;
class Workout;


// Which model the coach asks for.
class GeminiModelSelector {
public:
    GeminiModelSelector() = delete;
    static QString fromRemoteValues(const RemoteValuesServiceProtocol &remoteValues);
    // The allowed name `raw` gives once trimmed (exact case), else the default.
    static QString resolve(const QString &raw);
    static const QStringList &allowedModels();
    static QString defaultModel();
};

class GeminiStreamGuard {
public:
    GeminiStreamGuard() = delete;
    // "Gemini stream completed without final response (<context>)".
    static std::logic_error missingResponseError(const QString &context);
    // `message` + " [code: AI_STREAM_005]".
    static QString inlineFallbackMessage(const QString &message);
};

class GeminiToolLoopGuard {
public:
    GeminiToolLoopGuard() = delete;
    static constexpr int kMaxRounds = 8;
    // Throws std::logic_error when calls are still pending.
    static void ensureComplete(const std::vector<ModelFunctionCall> &pendingCalls);
};

class GeminiFunctionResponseBatch {
public:
    GeminiFunctionResponseBatch() = delete;
    // One "user" content holding the function responses in order; an empty
    // list throws std::invalid_argument naming "responses".
    static ModelContent build(std::vector<Json> responses);
};

// Stream errors of the model client that are skipped, matched on their text.
bool isSkippableFirebaseAiStreamParseError(const QString &errorText);
bool isSkippableFirebaseAiStreamParseError(std::exception_ptr error);

struct GeminiStreamTextDelta {
    QString text;  // the whole answer so far
};
struct GeminiStreamDone {
    GeminiResponsePtr response;
};
using GeminiStreamEvent = std::variant<GeminiStreamTextDelta, GeminiStreamDone>;

// One tool run of a send, in call order.
struct GeminiToolRun {
    QString name;
    bool succeeded = false;
    bool operator==(const GeminiToolRun &) const = default;
};

// The events of one send. Connect, then start(); event() in order, then
// exactly one of finished() (after the one GeminiStreamDone) and failed(),
// then ended(). After cancel() nothing is emitted and no further tool call
// starts; the tools already run keep their effects.
class GeminiChatStream : public QObject {
    Q_OBJECT
public:
    ~GeminiChatStream() override;
    void start();
    void cancel();
    bool isCancelled() const { return cancelled_; }
    bool isEnded() const { return ended_; }

Q_SIGNALS:
    void event(const korvella::GeminiStreamEvent &event);
    void finished();
    void failed(std::exception_ptr error);
    void ended();

private:
    friend class GeminiChatService;
    friend struct GeminiChatStreamProbe;  // tests
    explicit GeminiChatStream(std::function<void(std::shared_ptr<GeminiChatStream>)> run);
    void emitEvent(const GeminiStreamEvent &e);
    void finish();
    void fail(std::exception_ptr error);

    std::function<void(std::shared_ptr<GeminiChatStream>)> run_;
    std::weak_ptr<GeminiChatStream> self_;
    std::function<void()> onCancel_;  // wakes the send waiting on a model stream
    bool started_ = false;
    bool cancelled_ = false;
    bool ended_ = false;
};

namespace detail {
// What a send waiting on a model stream wakes up on.
class GeminiStreamWaiter : public QObject {
    Q_OBJECT
public:
    bool done = false;
    std::exception_ptr error;
    void finish(std::exception_ptr e = nullptr) {
        if (done) return;
        done = true;
        error = e;
        Q_EMIT finishedWaiting();
    }
Q_SIGNALS:
    void finishedWaiting();
};
}  // namespace detail

struct GeminiChatServiceInputs {
    GeminiToolHandler::Services services;  // users is required
    GenerativeModelClient *modelClient = nullptr;  // required
    RichCardFactoryProtocol *cardFactory = nullptr;  // none: no cards
    std::optional<QString> userId;
    QString modelName;
};

class GeminiChatService : public QObject {
    Q_OBJECT
public:
    explicit GeminiChatService(GeminiChatServiceInputs inputs, QObject *parent = nullptr);
    ~GeminiChatService() override;

    // Loads the coach's memory, writes the system instruction, builds the
    // model and the tool handler. Touches no network. Memory loads never
    // fail it; a user not loaded does.
    QCoro::Task<void> initialize(QLocale locale);

    void startNewSession();
    void resumeWithHistory(std::vector<ModelContent> history);
    // Keeps the first `count` user messages and everything before the next.
    void truncateHistoryTo(int count);
    std::vector<ModelContent> history() const;
    bool hasSession() const { return chatSession_ != nullptr; }

    // Not started; see GeminiChatStream.
    std::shared_ptr<GeminiChatStream> sendStreamingWithTracking(QString message,
                                                                std::optional<QByteArray> imageBytes = std::nullopt,
                                                                std::optional<QByteArray> audioBytes = std::nullopt);

    // The card of a stored tool name and result; null when no row applies.
    // Throws GeminiResponseShapeError for a result of the wrong shape and
    // what the factory throws.
    static RichCardDataPtr rebuildRichCardData(RichCardFactoryProtocol *factory, const std::optional<QString> &toolName,
                                               const std::optional<Json> &toolResult);

    std::shared_ptr<Workout> currentWorkout;

    // The tools of the current (or last) send, in call order.
    const std::vector<GeminiToolRun> &toolRuns() const { return toolRuns_; }
    GeminiToolHandler *toolHandler() const { return toolHandler_.get(); }
    const std::optional<QString> &systemInstruction() const { return systemInstruction_; }
    const std::optional<QString> &trainerNotes() const { return trainerNotes_; }
    const std::optional<Json> &userMemory() const { return userMemory_; }

    // The workout-day flag: whether the active plan has a workout today.
    static bool isWorkoutDay(const WorkoutPlanServiceProtocol *plans, const QDateTime &now);

private:
    friend struct GeminiChatServiceProbe;  // tests

    GuardedTask runSend(std::shared_ptr<GeminiChatStream> out, ModelContent userContent);
    // Keeps a tool's result as the last one, syncs the workout and gives
    // the function response the model receives.
    Json recordToolRun(const ModelFunctionCall &call, Json result, std::exception_ptr failure);
    void syncWorkoutFromToolHandler();
    static Json buildGeminiToolResponse(const QString &name, const Json &result);
    GeminiResponsePtr buildTypedResponseFromText(const QString &text);
    RichCardDataPtr buildRichCardData() const;

    GeminiChatServiceInputs inputs_;
    std::shared_ptr<GenerativeModel> model_;
    std::shared_ptr<ModelChatSession> chatSession_;
    std::unique_ptr<GeminiToolHandler> toolHandler_;
    std::optional<QString> trainerNotes_;
    std::optional<Json> userMemory_;
    std::optional<QString> systemInstruction_;
    std::optional<QString> lastToolName_;
    std::optional<Json> lastToolResult_;
    std::optional<QString> pendingWorkoutToolName_;
    std::optional<Json> pendingWorkoutToolResult_;
    std::vector<GeminiToolRun> toolRuns_;
};

}  // namespace korvella
