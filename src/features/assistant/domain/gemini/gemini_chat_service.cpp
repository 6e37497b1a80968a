#include "features/assistant/domain/gemini/gemini_chat_service.h"

#include "domain/nutrition/diet_rules.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "features/assistant/domain/gemini/gemini_tool_definitions.h"
#include "features/assistant/domain/tools/save_trainer_notes_tool.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/remote_values/remote_values_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <qcoro/qcorosignal.h>

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

// The coach's development trace. Its lines carry health data (weights,
// injuries, moods, what the user ate), so it has a category of its own, is
// compiled out of release builds, and never reaches the crash reporter.
Q_LOGGING_CATEGORY(lcCoachTrace, "korvella.coach.trace", QtDebugMsg)

namespace korvella {

namespace {

void trace(const QString &line) {
#ifdef NDEBUG
    Q_UNUSED(line);
#else
    if (lcCoachTrace().isDebugEnabled()) KorvellaLogger::log(lcCoachTrace(), line, EKorvellaLoggerLevels::verbose);
#endif
}

QString errorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return {};
}

QString dumpJson(const Json &value) { return QString::fromStdString(value.dump()); }

bool isWorkoutTool(const std::optional<QString> &name) {
    return name && (*name == QLatin1String("create_workout") || *name == QLatin1String("modify_workout") ||
                    *name == QLatin1String("edit_workout"));
}

bool statusIs(const Json &result, const char *status) {
    return result.is_object() && result.contains("status") && result["status"].is_string() &&
           result["status"].get<std::string>() == status;
}

bool workoutOutcome(const Json &result) {
    return statusIs(result, "success") ||
           (result.is_object() && result.contains("modified") && result["modified"].is_boolean() &&
            result["modified"].get<bool>());
}

// {keys...} taken from the result (null when absent), then the note.
Json pick(const Json &result, std::initializer_list<std::pair<const char *, const char *>> keys, const char *note) {
    Json out = Json::object();
    for (const auto &[to, from] : keys) {
        out[to] = (result.is_object() && result.contains(from)) ? result[from] : Json();
    }
    out["note"] = note;
    return out;
}

Json withoutKeys(const Json &result, std::initializer_list<const char *> keys, const char *note) {
    Json out = result.is_object() ? result : Json::object();
    for (const char *key : keys) out.erase(key);
    out["note"] = note;
    return out;
}

ModelContent buildUserContent(const QString &message, const std::optional<QByteArray> &image,
                              const std::optional<QByteArray> &audio) {
    std::vector<Json> parts;
    parts.push_back(ModelPart::text(message));
    if (image) parts.push_back(ModelPart::inlineData(QStringLiteral("image/jpeg"), *image));
    if (audio) parts.push_back(ModelPart::inlineData(QStringLiteral("audio/m4a"), *audio));
    return ModelContent::user(std::move(parts));
}

bool isUserMessage(const ModelContent &content) {
    if (content.role != QLatin1String("user")) return false;
    return std::none_of(content.parts.begin(), content.parts.end(),
                        [](const Json &p) { return p.is_object() && p.contains("functionResponse"); });
}

}  // namespace

// ---- selector and guards --------------------------------------------------

const QStringList &GeminiModelSelector::allowedModels() {
    static const QStringList models = {QStringLiteral("gemini-3.5-flash"), QStringLiteral("gemini-2.5-flash"),
                                       QStringLiteral("gemini-3.7-flash")};
    return models;
}

QString GeminiModelSelector::defaultModel() { return allowedModels().first(); }

QString GeminiModelSelector::resolve(const QString &raw) {
    const QString trimmed = raw.trimmed();
    return allowedModels().contains(trimmed) ? trimmed : defaultModel();
}

QString GeminiModelSelector::fromRemoteValues(const RemoteValuesServiceProtocol &remoteValues) {
    return resolve(remoteValues.stringFor(KVValueKey::firebase_ai_model));
}

std::logic_error GeminiStreamGuard::missingResponseError(const QString &context) {
    return std::logic_error(
        (QStringLiteral("Gemini stream completed without final response (") + context + QLatin1Char(')')).toStdString());
}

QString GeminiStreamGuard::inlineFallbackMessage(const QString &message) {
    return message + QStringLiteral(" [code: AI_STREAM_005]");
}

void GeminiToolLoopGuard::ensureComplete(const std::vector<ModelFunctionCall> &pendingCalls) {
    if (!pendingCalls.empty())
        throw std::logic_error("Gemini tool loop exhausted its safety limit (streaming_message)");
}

ModelContent GeminiFunctionResponseBatch::build(std::vector<Json> responses) {
    if (responses.empty())
        throw std::invalid_argument("Invalid argument (responses): A Gemini function-response batch cannot be empty.");
    return ModelContent::user(std::move(responses));
}

bool isSkippableFirebaseAiStreamParseError(const QString &errorText) {
    static const char *const patterns[] = {
        "formatexception",
        "type 'null' is not a subtype",
        "unhandled format for content: {role: model}",
        "unhandled format for content: {}",
        "unhandled format for promptfeedback: {}",
        "unhandled format for finishreason: malformed_function_call",
    };
    const QString lower = errorText.toLower();
    for (const char *p : patterns) {
        if (lower.contains(QLatin1String(p))) return true;
    }
    return false;
}

bool isSkippableFirebaseAiStreamParseError(std::exception_ptr error) {
    return isSkippableFirebaseAiStreamParseError(errorText(error));
}

// ---- the stream -------------------------------------------------------------

GeminiChatStream::GeminiChatStream(std::function<void(std::shared_ptr<GeminiChatStream>)> run)
    : run_(std::move(run)) {}

GeminiChatStream::~GeminiChatStream() = default;

void GeminiChatStream::start() {
    if (started_ || cancelled_) return;
    started_ = true;
    auto self = self_.lock();
    if (self && run_) run_(std::move(self));
}

void GeminiChatStream::cancel() {
    if (cancelled_ || ended_) return;
    cancelled_ = true;
    if (auto wake = std::exchange(onCancel_, nullptr)) wake();
}

void GeminiChatStream::emitEvent(const GeminiStreamEvent &e) {
    if (cancelled_ || ended_) return;
    Q_EMIT event(e);
}

void GeminiChatStream::finish() {
    if (cancelled_ || ended_) return;
    ended_ = true;
    Q_EMIT finished();
    Q_EMIT ended();
}

void GeminiChatStream::fail(std::exception_ptr error) {
    if (cancelled_ || ended_) return;
    ended_ = true;
    Q_EMIT failed(error);
    Q_EMIT ended();
}

// ---- the service ------------------------------------------------------------

GeminiChatService::GeminiChatService(GeminiChatServiceInputs inputs, QObject *parent)
    : QObject(parent), inputs_(std::move(inputs)) {}

GeminiChatService::~GeminiChatService() = default;

bool GeminiChatService::isWorkoutDay(const WorkoutPlanServiceProtocol *plans, const QDateTime &now) {
    try {
        if (!plans) return false;
        const auto plan = plans->workoutPlan();
        if (!plan) return false;
        const int weekday = now.date().dayOfWeek() % 7;  // Sunday 0 ... Saturday 6
        if (plan->planType != WorkoutPlanType::dynamic) {
            if (plan->schedule.empty() || !plan->schedule.front()) return false;
            const auto day = plan->schedule.front()->returnWorkoutPlanDay(weekday);
            return day && !day->workouts().empty();
        }
        const auto &days = plan->settings.workoutDays;
        if (!days) return false;
        return std::find(days->begin(), days->end(), static_cast<WeekDay>(weekday)) != days->end();
    } catch (...) {
        return false;
    }
}

QCoro::Task<void> GeminiChatService::initialize(QLocale locale) {
    GeminiToolHandler::Services &services = inputs_.services;
    // 1. The coach's memory, read only with a user.
    if (inputs_.userId && services.firestore) {
        trainerNotes_ = co_await SaveTrainerNotesTool::loadNotes(*services.firestore, *inputs_.userId);
        userMemory_ = co_await UserMemoryTool::loadMemory(*services.firestore, *inputs_.userId);
    }
    if (!services.users) throw std::logic_error("GeminiChatService needs the user service");
    const auto user = services.users->currentUser();
    if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
    // 2.-4. Plan, diet rules, eating style.
    const NutritionPlanPtr plan = user->bodyMetrics->nutritionPlan;
    const NutritionNutrientRatio ratio = plan ? plan->nutrientRatio : NutritionNutrientRatio::standard;
    std::optional<DietRules> dietRules;
    if (ratio != NutritionNutrientRatio::standard && ratio != NutritionNutrientRatio::none)
        dietRules = DietRules::forDietType(ratio);
    const EatingStyleConfigPtr eatingStyle = plan ? plan->eatingStyleConfig : nullptr;
    const QDateTime now = appClock().now();
    const bool inWindow = eatingStyle ? eatingStyle->isCurrentlyInEatingWindow(now) : true;
    // 5. Today's target when the eating style changes it.
    std::optional<double> effectiveTarget;
    if (plan && eatingStyle) {
        const bool workoutDay = isWorkoutDay(services.plans, now);
        const double target = DietComplianceService().effectiveCalorieTarget(eatingStyle, now, workoutDay, plan->calories);
        if (target != plan->calories) effectiveTarget = target;
    }
    // 6. The system instruction.
    GeminiSystemPromptInputs prompt;
    if (plan && plan->customRestrictions) {
        QStringList restrictions;
        for (const QString &r : *plan->customRestrictions) restrictions << r;
        prompt.customRestrictions = restrictions;
    }
    prompt.dietRules = dietRules;
    prompt.eatingStyleConfig = eatingStyle;
    prompt.effectiveCalorieTarget = effectiveTarget;
    prompt.isInEatingWindow = inWindow;
    prompt.locale = locale;
    prompt.trainerNotes = trainerNotes_;
    prompt.structuredMemory = userMemory_;
    prompt.userService = services.users;
    prompt.gamificationService = services.gamification;
    prompt.nutritionService = services.nutrition;
    prompt.exerciseLogService = services.exerciseLogs;
    prompt.workoutPlanService = services.plans;
    prompt.bodyTracking = services.bodyTracking;
    prompt.equipmentProfiles = services.equipmentProfiles;
    systemInstruction_ = GeminiSystemPrompt::build(prompt);
    // 7. The model.
    if (!inputs_.modelClient) throw std::logic_error("GeminiChatService needs a model client");
    ModelConfig config;
    config.model = inputs_.modelName;
    config.safetySettings = {
        {QStringLiteral("HARM_CATEGORY_DANGEROUS_CONTENT"), QStringLiteral("OFF")},
        {QStringLiteral("HARM_CATEGORY_HARASSMENT"), QStringLiteral("BLOCK_ONLY_HIGH")},
        {QStringLiteral("HARM_CATEGORY_HATE_SPEECH"), QStringLiteral("BLOCK_ONLY_HIGH")},
        {QStringLiteral("HARM_CATEGORY_SEXUALLY_EXPLICIT"), QStringLiteral("BLOCK_ONLY_HIGH")},
    };
    config.functionDeclarations = GeminiToolDefinitions::allTools();
    config.systemInstruction = ModelContent{QStringLiteral("system"), {ModelPart::text(*systemInstruction_)}};
    model_ = inputs_.modelClient->generativeModel(std::move(config));
    // 8. The tool handler.
    toolHandler_ = std::make_unique<GeminiToolHandler>(services, inputs_.userId, currentWorkout, userMemory_);
}

void GeminiChatService::startNewSession() {
    if (!model_) throw std::logic_error("GeminiChatService is not initialised");
    chatSession_ = std::make_shared<ModelChatSession>(model_);
}

void GeminiChatService::resumeWithHistory(std::vector<ModelContent> history) {
    if (!model_) throw std::logic_error("GeminiChatService is not initialised");
    chatSession_ = std::make_shared<ModelChatSession>(model_, std::move(history));
}

std::vector<ModelContent> GeminiChatService::history() const {
    return chatSession_ ? chatSession_->history() : std::vector<ModelContent>{};
}

void GeminiChatService::truncateHistoryTo(int count) {
    if (!chatSession_) return;
    if (count <= 0) {
        startNewSession();
        return;
    }
    const std::vector<ModelContent> all = chatSession_->history();
    std::vector<ModelContent> kept;
    int users = 0;
    for (const ModelContent &content : all) {
        if (isUserMessage(content) && ++users == count + 1) break;
        kept.push_back(content);
    }
    resumeWithHistory(std::move(kept));
}

std::shared_ptr<GeminiChatStream> GeminiChatService::sendStreamingWithTracking(QString message,
                                                                               std::optional<QByteArray> imageBytes,
                                                                               std::optional<QByteArray> audioBytes) {
    ModelContent content = buildUserContent(message, imageBytes, audioBytes);
    QPointer<GeminiChatService> self(this);
    std::shared_ptr<GeminiChatStream> stream(new GeminiChatStream(
        [self, content](std::shared_ptr<GeminiChatStream> out) {
            if (!self) {
                out->fail(std::make_exception_ptr(std::logic_error("the chat service is gone")));
                return;
            }
            runGuarded(self.data(), QStringLiteral("GeminiChatService.sendStreamingWithTracking"),
                       &GeminiChatService::runSend, std::move(out), content);
        }));
    stream->self_ = stream;
    return stream;
}

Json GeminiChatService::recordToolRun(const ModelFunctionCall &call, Json result, std::exception_ptr failure) {
    if (failure) {
        const QString text = errorText(failure);
        trace(QStringLiteral("Tool handler error for ") + call.name + QStringLiteral(": ") + text);
        result = Json::object();
        result["error"] = true;
        result["message"] = (QStringLiteral("Tool \"") + call.name + QStringLiteral("\" failed: ") + text).toStdString();
    }
    lastToolResult_ = result;
    lastToolName_ = call.name;
    const bool failed = failure || statusIs(result, "error") ||
                        (result.is_object() && result.contains("error") && result["error"] == Json(true));
    toolRuns_.push_back({call.name, !failed});
    syncWorkoutFromToolHandler();
    trace(QStringLiteral("Tool result for ") + call.name + QStringLiteral(": ") + dumpJson(result));
    return ModelPart::functionResponse(call.name, buildGeminiToolResponse(call.name, result), call.id);
}

void GeminiChatService::syncWorkoutFromToolHandler() {
    if (toolHandler_ && toolHandler_->currentWorkout() != currentWorkout) currentWorkout = toolHandler_->currentWorkout();
    if (isWorkoutTool(lastToolName_) && lastToolResult_ && workoutOutcome(*lastToolResult_)) {
        pendingWorkoutToolName_ = lastToolName_;
        pendingWorkoutToolResult_ = lastToolResult_;
    }
}

GuardedTask GeminiChatService::runSend(std::shared_ptr<GeminiChatStream> out, ModelContent userContent) {
    std::exception_ptr failure;
    try {
        if (!chatSession_) startNewSession();
        if (!toolHandler_) throw std::logic_error("GeminiChatService is not initialised");
        toolHandler_->setCurrentWorkout(currentWorkout);
        lastToolResult_.reset();
        lastToolName_.reset();
        toolRuns_.clear();
        // A workout outcome belongs to the send that made it: left over, it
        // would turn the next unrelated answer into a workout.
        pendingWorkoutToolName_.reset();
        pendingWorkoutToolResult_.reset();

        QString buffer;
        std::vector<ModelFunctionCall> pending;
        int chunks = 0;
        {
            std::shared_ptr<ModelChatSession> session = chatSession_;
            ModelStreamPtr stream = session->sendMessageStream(userContent);
            auto waiter = std::make_shared<detail::GeminiStreamWaiter>();
            ModelStream *raw = stream.get();
            QObject::connect(raw, &ModelStream::chunk, waiter.get(), [&, out](const ModelResponse &r) {
                ++chunks;
                for (const ModelFunctionCall &c : r.functionCalls) pending.push_back(c);
                if (r.text) {
                    buffer += *r.text;
                    out->emitEvent(GeminiStreamTextDelta{buffer});
                }
            });
            QObject::connect(raw, &ModelStream::chunkError, waiter.get(), [raw, waiter](std::exception_ptr e) {
                if (isSkippableFirebaseAiStreamParseError(e)) {
                    trace(QStringLiteral("Gemini stream chunk parse error (skipping): ") + errorText(e));
                    return;
                }
                raw->cancel();
                waiter->finish(e);
            });
            QObject::connect(raw, &ModelStream::failed, waiter.get(), [waiter](std::exception_ptr e) { waiter->finish(e); });
            QObject::connect(raw, &ModelStream::finished, waiter.get(), [waiter] { waiter->finish(); });
            out->onCancel_ = [guard = QPointer<ModelStream>(raw), weak = std::weak_ptr(waiter)] {
                if (guard) guard->cancel();
                if (auto w = weak.lock()) w->finish();
            };
            stream->start();
            if (!waiter->done) co_await qCoro(waiter.get(), &detail::GeminiStreamWaiter::finishedWaiting);
            out->onCancel_ = nullptr;
            if (out->isCancelled()) co_return;
            if (waiter->error) std::rethrow_exception(waiter->error);
        }
        if (chunks == 0 && pending.empty()) {
            trace(QStringLiteral("Gemini stream yielded no chunks — falling back to non-streaming"));
            std::shared_ptr<ModelChatSession> session = chatSession_;
            ModelResponse whole = co_await session->sendMessage(userContent);
            if (out->isCancelled()) co_return;
            pending = whole.functionCalls;
            if (whole.text) {
                buffer += *whole.text;
                out->emitEvent(GeminiStreamTextDelta{buffer});
            }
        }
        int rounds = 0;
        std::optional<QString> lastRoundText;
        while (!pending.empty() && rounds < GeminiToolLoopGuard::kMaxRounds) {
            std::vector<Json> responses;
            for (const ModelFunctionCall &call : pending) {
                if (out->isCancelled()) co_return;
                trace(QStringLiteral("Gemini tool call: ") + call.name + QLatin1Char('(') + dumpJson(call.args) +
                      QLatin1Char(')'));
                Json result;
                std::exception_ptr toolFailure;
                try {
                    result = co_await toolHandler_->handle(call);
                } catch (...) {
                    toolFailure = std::current_exception();
                }
                responses.push_back(recordToolRun(call, std::move(result), toolFailure));
            }
            if (out->isCancelled()) co_return;
            ModelContent batch = GeminiFunctionResponseBatch::build(std::move(responses));
            std::shared_ptr<ModelChatSession> session = chatSession_;
            ModelResponse reply = co_await session->sendMessage(batch);
            if (out->isCancelled()) co_return;
            pending = reply.functionCalls;
            lastRoundText = reply.text;
            ++rounds;
        }
        GeminiToolLoopGuard::ensureComplete(pending);
        if (rounds > 0 && lastRoundText) {
            buffer += *lastRoundText;
            out->emitEvent(GeminiStreamTextDelta{buffer});
        }
        GeminiResponsePtr response = buildTypedResponseFromText(buffer);
        out->emitEvent(GeminiStreamDone{response});
        out->finish();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) out->fail(failure);
}

Json GeminiChatService::buildGeminiToolResponse(const QString &name, const Json &result) {
    const std::string n = name.toStdString();
    if (n == "analyze_photo_visually") {
        return withoutKeys(result, {"analysis_text", "photo_path", "before_photo_path", "after_photo_path"},
                           "A rich visual analysis card is shown below your message. Write a brief, encouraging "
                           "comment. Do NOT repeat the analysis.");
    }
    if (n == "log_food" || n == "scan_food") {
        return withoutKeys(result, {"foods"},
                           "A calorie summary card is shown below your message with the full food breakdown. Keep "
                           "your text to 1-2 sentences (e.g., \"Logged! You have X kcal remaining\"). Do NOT list "
                           "the foods or macros.");
    }
    if (n == "generate_daily_briefing") {
        return pick(result, {{"status", "status"}},
                    "A daily briefing card is shown below your message with all stats, metrics, and details. Write a "
                    "brief, motivational greeting for the time of day. Do NOT repeat stats or metrics.");
    }
    if (n == "calculate_progressive_overload") {
        return pick(result, {{"status", "status"}, {"exercise", "exercise_name"}, {"recommendation", "recommendation"}},
                    "A progressive overload card is shown below with the full recommendation. Write 1 brief sentence "
                    "of encouragement. Do NOT repeat weights, reps, or reasoning.");
    }
    if (n == "detect_plateau") {
        return pick(result, {{"status", "status"}, {"plateau_detected", "plateau_detected"}},
                    "A plateau analysis card is shown below with details and suggestions. Write 1-2 sentences of "
                    "context. Do NOT repeat the suggestions list.");
    }
    if (n == "log_mood_check_in") {
        return pick(result, {{"status", "status"}, {"recommendation", "recommendation"}},
                    "A mood check-in card is shown below with scores and trends. Write a brief empathetic response. "
                    "Do NOT repeat the numbers.");
    }
    if (n == "analyze_diet_patterns") {
        return pick(result, {{"status", "status"}, {"period_days", "period_days"}},
                    "A diet insights card is shown below with all pattern analysis. Write 1-2 sentences highlighting "
                    "the most actionable insight. Do NOT list all the insights.");
    }
    if (n == "analyze_weight_trends") {
        return pick(result, {{"status", "status"}, {"analysis_type", "analysis_type"}, {"goal_direction", "goal_direction"}},
                    "A weight coaching card is shown below with trend data and metrics. Write 1-2 brief coaching "
                    "sentences. Do NOT repeat the numbers.");
    }
    if (n == "assess_body_composition") {
        return pick(result, {{"status", "status"}},
                    "A body assessment card is shown below with the full analysis including body fat estimate and "
                    "recommendations. Write a brief encouraging comment. Do NOT repeat the metrics or suggestion "
                    "list.");
    }
    if (n == "analyze_body_measurements") {
        return pick(result, {{"status", "status"}, {"focus", "focus"}},
                    "A measurement analysis card is shown below with all trends and changes. Write 1-2 brief "
                    "sentences. Do NOT repeat the measurement values.");
    }
    if (n == "recalculate_nutrition") {
        return withoutKeys(result, {"current_plan"},
                           "The nutrition plan change has been applied. Confirm it in one short sentence. Do NOT "
                           "repeat the numbers.");
    }
    if (n == "check_diet_compliance") {
        return pick(result, {{"status", "status"}},
                    "A diet compliance card is shown below with the full analysis. Write 1-2 brief coaching "
                    "sentences. Do NOT repeat the details.");
    }
    if (n == "get_eating_window_status") {
        if (statusIs(result, "no_eating_style")) return result;
        return pick(result, {{"status", "status"}, {"is_eating_window", "currently_in_eating_window"}},
                    "A fasting status card is shown below with window details. Write a brief comment. Do NOT repeat "
                    "the times.");
    }
    return result;
}

// ---- typed responses ----------------------------------------------------------

namespace {

struct CardRow {
    const char *tool;
    const char *factory;
};

// Which card factory each tool's result feeds; tools not listed have no card.
constexpr CardRow kCardRows[] = {
    {"get_calorie_summary", "CalorieSummaryCardData.fromToolResult"},
    {"get_weekly_summary", "WeeklyStatsCardData.fromToolResult"},
    {"get_progress_trends", "ProgressChartCardData.fromProgressTrends"},
    {"query_exercise_history", "ProgressChartCardData.fromExerciseHistory"},
    {"compare_performance", "ComparisonCardData.fromToolResult"},
    {"get_achievements", "AchievementCardData.fromToolResult"},
    {"get_recovery_status", "RecoveryCardData.fromToolResult"},
    {"generate_daily_briefing", "DailyBriefingCardData.fromToolResult"},
    {"suggest_exercises", "ExerciseInfoCardData.fromToolResult"},
    {"substitute_exercise", "ExerciseInfoCardData.fromToolResult"},
    {"calculate_progressive_overload", "ProgressiveOverloadCardData.fromToolResult"},
    {"detect_plateau", "PlateauAlertCardData.fromToolResult"},
    {"get_muscle_balance", "MuscleBalanceCardData.fromToolResult"},
    {"log_mood_check_in", "MoodCheckInCardData.fromToolResult"},
    {"analyze_diet_patterns", "DietInsightCardData.fromToolResult"},
    {"analyze_progress_photos", "PhotoAnalysisCardData.fromToolResult"},
    {"analyze_photo_visually", "PhotoVisualAnalysisCardData.fromToolResult"},
    {"assess_body_composition", "BodyAssessmentCardData.fromToolResult"},
    {"analyze_body_measurements", "MeasurementAnalysisCardData.fromToolResult"},
    {"analyze_weight_trends", "WeightCoachingCardData.fromToolResult"},
    {"check_diet_compliance", "DietComplianceCardData.fromToolResult"},
    {"get_eating_window_status", "FastingStatusCardData.fromToolResult"},
};

const Json *listOrNull(const Json &result, const char *key) {
    if (!result.is_object() || !result.contains(key) || result[key].is_null()) return nullptr;
    if (!result[key].is_array()) throw GeminiResponseShapeError(std::string("\"") + key + "\" is not a list");
    return &result[key];
}

QString foodText(const Json &food, const char *key, const char *fallback) {
    if (!food.contains(key) || food[key].is_null()) return QString::fromUtf8(fallback);
    if (!food[key].is_string()) throw GeminiResponseShapeError(std::string("food \"") + key + "\" is not text");
    return QString::fromStdString(food[key].get<std::string>());
}

double foodNumber(const Json &food, const char *key) {
    if (!food.contains(key) || food[key].is_null()) return 0;
    if (!food[key].is_number()) throw GeminiResponseShapeError(std::string("food \"") + key + "\" is not a number");
    return food[key].get<double>();
}

}  // namespace

QString richCardFactoryFor(const QString &toolName) {
    const std::string name = toolName.toStdString();
    for (const CardRow &row : kCardRows) {
        if (name == row.tool) return QString::fromLatin1(row.factory);
    }
    return {};
}

QStringList richCardToolNames() {
    QStringList names;
    for (const CardRow &row : kCardRows) names << QString::fromLatin1(row.tool);
    return names;
}

std::vector<std::shared_ptr<ScannedFood>> foodsOfToolResult(const Json &result) {
    std::vector<std::shared_ptr<ScannedFood>> foods;
    const Json *list = listOrNull(result, "foods");
    if (!list) return foods;
    for (const Json &food : *list) {
        if (!food.is_object()) throw GeminiResponseShapeError("a food entry is not a map");
        foods.push_back(ScannedFood::from(foodText(food, "name", "Unknown"), foodText(food, "quantity_string", "1 serving"),
                                          foodNumber(food, "calories"), foodNumber(food, "carbs"),
                                          foodNumber(food, "fats"), foodNumber(food, "protein")));
    }
    return foods;
}

RichCardDataPtr GeminiChatService::rebuildRichCardData(RichCardFactoryProtocol *factory,
                                                       const std::optional<QString> &toolName,
                                                       const std::optional<Json> &toolResult) {
    if (!toolName || !toolResult) return nullptr;
    const QString card = richCardFactoryFor(*toolName);
    if (card.isEmpty()) return nullptr;
    const Json &result = *toolResult;
    const std::string name = toolName->toStdString();
    if (name == "query_exercise_history") {
        const Json *sessions = listOrNull(result, "sessions");
        if (!sessions || sessions->size() < 2) return nullptr;
    }
    if (name == "get_eating_window_status" && statusIs(result, "no_eating_style")) return nullptr;
    if (name == "suggest_exercises" || name == "substitute_exercise") {
        const Json *list = listOrNull(result, "exercises");
        if (!list) list = listOrNull(result, "alternatives");
        if (!list || list->empty()) return nullptr;
        Json copy = result;
        if (!copy.contains("exercises") || copy["exercises"].is_null()) copy["exercises"] = *list;
        return factory ? factory->build(card, copy) : nullptr;
    }
    return factory ? factory->build(card, result) : nullptr;
}

RichCardDataPtr GeminiChatService::buildRichCardData() const {
    try {
        return rebuildRichCardData(inputs_.cardFactory, lastToolName_, lastToolResult_);
    } catch (const GeminiResponseShapeError &) {
        throw;
    } catch (...) {
        // A card that cannot be built leaves the answer without one. The
        // line names the tool and what the factory says (never a value).
        KorvellaLogger::log(QStringLiteral("GeminiChatService.buildRichCardData: no card for %1: %2")
                                .arg(lastToolName_.value_or(QString()), describeCurrentException()),
                            EKorvellaLoggerLevels::warning);
        return nullptr;
    }
}

GeminiResponsePtr GeminiChatService::buildTypedResponseFromText(const QString &text) {
    // 1. Food.
    if (lastToolName_ && (*lastToolName_ == QLatin1String("log_food") || *lastToolName_ == QLatin1String("scan_food")) &&
        lastToolResult_ && statusIs(*lastToolResult_, "success")) {
        auto foods = foodsOfToolResult(*lastToolResult_);
        if (!foods.empty()) {
            const bool logged = *lastToolName_ == QLatin1String("log_food");
            std::optional<QString> mealType;
            if (logged && lastToolResult_->contains("meal_type") && !(*lastToolResult_)["meal_type"].is_null()) {
                const Json &meal = (*lastToolResult_)["meal_type"];
                if (!meal.is_string()) throw GeminiResponseShapeError("\"meal_type\" is not text");
                mealType = QString::fromStdString(meal.get<std::string>());
            }
            return std::make_shared<GeminiNutritionResponse>(text, std::move(foods), logged, mealType);
        }
    }
    // 2. Workout.
    const std::optional<QString> tool = pendingWorkoutToolName_ ? pendingWorkoutToolName_ : lastToolName_;
    const std::optional<Json> result = pendingWorkoutToolName_ ? pendingWorkoutToolResult_ : lastToolResult_;
    if (isWorkoutTool(tool) && result && workoutOutcome(*result) && currentWorkout) {
        pendingWorkoutToolName_.reset();
        pendingWorkoutToolResult_.reset();
        return std::make_shared<GeminiWorkoutResponse>(text, currentWorkout, *tool == QLatin1String("edit_workout"));
    }
    // 3. Text.
    return std::make_shared<GeminiTextResponse>(text, buildRichCardData(), lastToolName_, lastToolResult_);
}

}  // namespace korvella

