// The coach's chat turn, its failures, the daily briefing and the chips.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/coach_turn_support.h"

#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/completer.h"
#include "core/id_generator.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/gemini/gemini_failure_classification.h"
#include "l10n/translations.h"
#include "platform/ai/generative_model.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/remote_values/remote_values_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <typeinfo>
#include <QPointer>

namespace korvella {

namespace assistant_turn_detail {

// A turn that ran past its limit.
class CoachTurnTimeout : public std::runtime_error {
public:
    CoachTurnTimeout() : std::runtime_error("AI request timed out after 60s") {}
};

// A turn on a device without a model.
class CoachNotConfigured : public std::runtime_error {
public:
    CoachNotConfigured() : std::runtime_error("The AI model is not configured") {}
};

// A voice recording the turn may not or cannot read.
class CoachRecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char *kNotConfiguredCode = "AI_CONFIG_006";

using coach_turn::errorText;
using coach_turn::errorTypeName;
using coach_turn::isError;
using coach_turn::turnLog;
using coach_turn::TurnWait;

}  // namespace assistant_turn_detail

using namespace assistant_turn_detail;

bool AssistantCubit::modelConfigured() const { return s_.modelClient && s_.modelClient->isConfigured(); }

void AssistantCubit::invalidateGeminiService() {
    geminiService_.reset();
    ++geminiGeneration_;
    geminiInit_ = SingleFlight<ChatServiceInit>();
}

SingleFlight<AssistantCubit::ChatServiceInit>::Operation AssistantCubit::chatServiceBuild() const {
    auto services = s_.tools;
    auto *client = s_.modelClient;
    auto *cards = s_.cardFactory;
    auto *remote = s_.remoteValues;
    const QLocale locale = s_.appState->locale();
    const std::optional<QString> userId = s_.tools.users->currentUserId();
    return [services, client, cards, remote, locale, userId]() -> QCoro::Task<ChatServiceInit> {
        ChatServiceInit out;
        out.userId = userId;
        try {
            if (remote) co_await remote->ready();
            GeminiChatServiceInputs inputs;
            inputs.services = services;
            inputs.modelClient = client;
            inputs.cardFactory = cards;
            inputs.userId = userId;
            inputs.modelName =
                remote ? GeminiModelSelector::fromRemoteValues(*remote) : GeminiModelSelector::defaultModel();
            auto service = std::make_shared<GeminiChatService>(std::move(inputs));
            co_await service->initialize(locale);
            service->startNewSession();
            out.service = std::move(service);
        } catch (...) {
            out.error = std::current_exception();
        }
        co_return out;
    };
}

void AssistantCubit::adoptChatService(const ChatServiceInit &result, int generation) {
    if (result.error) std::rethrow_exception(result.error);
    if (generation != geminiGeneration_) return;
    geminiService_ = result.service;
    // The conversation store belongs to the user of the latest build.
    conversationPersistence_ = storeFor(result.userId);
}

void AssistantCubit::processChatAction(bool isAudio, const QString &text) {
    runGuarded(this, QStringLiteral("AssistantCubit.processChatAction"), &AssistantCubit::chatTurn, isAudio, text);
}

QByteArray AssistantCubit::readRecording(const QString &path) const {
    // Only a recording of ours, in the app-private temporary folder, is read.
    const QString dir = s_.recordingsDir.isEmpty() ? QString() : QDir(s_.recordingsDir).canonicalPath();
    const QFileInfo info(path);
    const QString file = info.canonicalFilePath();
    if (dir.isEmpty() || file.isEmpty() || !file.startsWith(dir + QLatin1Char('/'))) {
        throw CoachRecordingError("the voice recording is not in the app's temporary folder");
    }
    if (info.size() > kMaxVoiceBytes) throw CoachRecordingError("the voice recording is larger than 25 MB");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw CoachRecordingError("the voice recording cannot be read");
    QByteArray bytes = f.readAll();
    f.close();
    // The coach owns the recording: once read, it is gone.
    QFile::remove(file);
    return bytes;
}

void AssistantCubit::dropRecording(const QString &path) const {
    const QString dir = s_.recordingsDir.isEmpty() ? QString() : QDir(s_.recordingsDir).canonicalPath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (dir.isEmpty() || file.isEmpty() || !file.startsWith(dir + QLatin1Char('/'))) return;
    QFile::remove(file);
}

GuardedTask AssistantCubit::chatTurn(bool isAudio, QString text) {
    mealLoggedFromChat_ = false;
    const QString requestId = ids_.newId();
    activeRequestIds_.insert(requestId);
    AssistantStreamAnswerPtr bubble;
    std::exception_ptr failure;
    bool isTimeout = false;
    TurnFacts facts{.text = text, .voice = isAudio};
    try {
        // 2. The chat service, once for all concurrent turns.
        const bool configured = modelConfigured();
        if (configured && !geminiService_) {
            const int generation = geminiGeneration_;
            const SingleFlight<ChatServiceInit>::Operation build = chatServiceBuild();
            const ChatServiceInit result = co_await geminiInit_.run(build);
            adoptChatService(result, generation);
        }
        // 3.
        emitCopy({.mode = AssistantMode::chat, .isWorking = true});
        // 4.-6. The workout in focus and the context prefixes.
        const SupplementaryDataPtr data = state().supplementaryData;
        const std::shared_ptr<Workout> *editedWorkout = supplementaryValue<std::shared_ptr<Workout>>(data, QStringLiteral("workout"));
        const bool hasWorkout = editedWorkout && *editedWorkout;
        facts.workout = hasWorkout;
        std::shared_ptr<Workout> focus = hasWorkout ? *editedWorkout : nullptr;
        if (!focus && s_.tools.plans) {
            if (auto plan = s_.tools.plans->workoutPlan()) focus = plan->currentWorkout();
        }
        QString workoutPrefix;
        if (hasWorkout) {
            workoutPrefix = QStringLiteral("[CONTEXT: The user is editing their current workout. Workout structure: ") +
                            QString::fromStdString(jsonText((*editedWorkout)->aiDictionaryObject())) +
                            QStringLiteral(". When they say \"this workout\" or \"make it harder/easier\", they mean THIS "
                                           "specific workout. For targeted edits (add/remove/swap exercises, change "
                                           "sets/reps/weight, \"make harder/easier\") use edit_workout. For full "
                                           "replacement (complete rebuild, superset conversion, entirely new structure) "
                                           "use modify_workout.]\n\n");
        }
        QString mealPrefix;
        const std::shared_ptr<MealLogItem> *meal = supplementaryValue<std::shared_ptr<MealLogItem>>(data, QStringLiteral("targetMeal"));
        if (meal && *meal && (*meal)->type != MealType::water) {
            const QString name = storedName((*meal)->type);
            mealPrefix = QStringLiteral("[CONTEXT: The user is adding food to their ") + name.toUpper() +
                         QStringLiteral(" meal. When calling log_food, set meal_type to \"") + name +
                         QStringLiteral("\".]\n\n");
        }
        facts.mealContext = !mealPrefix.isEmpty();
        // 7.
        bubble = loadEmptyAnswer(text, isAudio);
        // 8.
        if (requestActive(requestId)) {
            if (!configured) throw CoachNotConfigured();
            // 9.
            std::optional<QByteArray> audio;
            if (isAudio) audio = readRecording(text);
            // 10.
            std::optional<QByteArray> image = std::exchange(pendingImageBytes_, std::nullopt);
            if (image) Q_EMIT hasPendingPhotoChanged();
            facts.image = image.has_value();
            // 11., 12.
            if (requestActive(requestId)) {
                const std::shared_ptr<GeminiChatService> service = geminiService_;
                if (!service) throw std::runtime_error("The chat service is not available");
                service->currentWorkout = focus;
                const QString message =
                    workoutPrefix + mealPrefix + (isAudio ? QStringLiteral("Voice message from user") : text);
                auto stream = sendThroughChat(*service, message, image, audio);
                auto wait = std::make_shared<TurnWait>();
                // The timer holds the stream and the wait weakly: the stream's
                // own connections hold the wait, which holds the timer.
                wait->timer = scheduler_.schedule(
                    s_.timings.turnLimit, [weakWait = std::weak_ptr<TurnWait>(wait),
                                           weakStream = std::weak_ptr<GeminiChatStream>(stream)] {
                        if (auto s = weakStream.lock()) s->cancel();
                        if (auto w = weakWait.lock()) w->finish(std::make_exception_ptr(CoachTurnTimeout()));
                    });
                const QString bubbleKey = bubble->key;
                const std::optional<QString> question = bubble->question;
                QObject::connect(stream.get(), &GeminiChatStream::event, this,
                                 [this, wait, stream = std::weak_ptr<GeminiChatStream>(stream), requestId, bubbleKey,
                                  question](const GeminiStreamEvent &event) {
                                     if (!requestActive(requestId)) {
                                         if (auto s = stream.lock()) s->cancel();
                                         wait->finish();
                                         return;
                                     }
                                     if (const auto *delta = std::get_if<GeminiStreamTextDelta>(&event)) {
                                         showPartialAnswer(bubbleKey, question, delta->text);
                                     } else {
                                         wait->response = std::get<GeminiStreamDone>(event).response;
                                     }
                                 });
                QObject::connect(stream.get(), &GeminiChatStream::failed, this,
                                 [wait](std::exception_ptr e) { wait->finish(e); });
                QObject::connect(stream.get(), &GeminiChatStream::ended, this, [wait] { wait->finish(); });
                stream->start();
                co_await wait->done.future();
                QObject::disconnect(stream.get(), nullptr, this, nullptr);
                for (const GeminiToolRun &run : service->toolRuns()) {
                    if (run.name == QLatin1String("log_food") && run.succeeded) facts.foodLogged = true;
                }
                // 13.
                if (requestActive(requestId)) {
                    if (wait->error) {
                        isTimeout = isError<CoachTurnTimeout>(wait->error);
                        std::rethrow_exception(wait->error);
                    }
                    if (!wait->response) {
                        // 14. The stream ended without its final response.
                        if (s_.crashReporter) {
                            s_.crashReporter->recordError(CrashReporterProtocol::Report{
                                .exception = QString::fromUtf8(
                                    GeminiStreamGuard::missingResponseError(QStringLiteral("assistant_chat")).what()),
                                .stackTrace = {},
                                .fatal = false,
                                .reason = QStringLiteral("Gemini stream ended without final response"),
                                .information = {}});
                        }
                        invalidateGeminiService();
                        const QString shown = Translations().server_error_description() + QStringLiteral(" [code: ") +
                                              QLatin1String(geminiStreamIncompleteCode) + QLatin1Char(']');
                        replaceLoadingBubbleWithAiError(bubble, shown);
                        if (s_.alert) s_.alert->showAlert(Translations().error(), shown);
                    } else {
                        // 15., 16.
                        auto item = answerFromResponse(*wait->response, bubble);
                        if (state().isActive()) {
                            loadAnswer(item, bubble);
                            scrollToTopOfAnswer(item);
                        }
                        persistConversationMessage(text, *wait->response);
                    }
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            if (const auto c = handleTurnFailure(failure, isTimeout, bubble)) {
                // A second route for the failures it may survive: the food
                // description first, then the plain question.
                bool answered = false;
                if (auto request = foodDescriptionFallbackRequest(*c, bubble, facts)) {
                    const QString name = QStringLiteral("foodDescriptionFlow");
                    const FunctionOutcome outcome =
                        co_await callFunction(s_.functions, name, std::move(*request), s_.timings.functionCallLimit);
                    answered = finishFoodDescriptionFallback(*c, bubble, facts.text, failure, outcome);
                }
                if (!answered) {
                    if (auto request = generalChatFallbackRequest(*c, bubble, facts)) {
                        const QString name = QStringLiteral("generalChatFlow");
                        const FunctionOutcome outcome =
                            co_await callFunction(s_.functions, name, std::move(*request), s_.timings.functionCallLimit);
                        answered = finishGeneralChatFallback(*c, bubble, facts.text, failure, outcome);
                    }
                }
                if (!answered && !isClosed()) showTurnFailure(*c, failure);
            }
        } catch (...) {
            activeRequestIds_.remove(requestId);
            if (!isClosed()) emitCopy({.isWorking = false});
            throw;
        }
    }
    // 17.
    activeRequestIds_.remove(requestId);
    if (!isClosed()) emitCopy({.isWorking = false});
}

std::shared_ptr<GeminiChatStream> AssistantCubit::sendThroughChat(GeminiChatService &service, QString message,
                                                                  std::optional<QByteArray> image,
                                                                  std::optional<QByteArray> audio) const {
    if (s_.chatSend) return s_.chatSend(service, std::move(message), std::move(image), std::move(audio));
    return service.sendStreamingWithTracking(std::move(message), std::move(image), std::move(audio));
}

void AssistantCubit::showPartialAnswer(const QString &bubbleKey, const std::optional<QString> &question,
                                       const QString &text) {
    // The growing answer shows in an open coach only.
    auto feed = state().answerStream;
    if (!feed.empty() && state().isActive()) {
        auto partial = std::make_shared<AssistantStreamTextAnswer>(text);
        partial->question = question;
        partial->key = bubbleKey;
        partial->index = feed.back()->index;
        partial->isLastIndex = feed.back()->isLastIndex;
        feed.back() = partial;
    }
    emitCopy({.answerStream = feed, .isWorking = true});
}

AssistantStreamAnswerPtr AssistantCubit::answerFromResponse(const GeminiResponse &response,
                                                           const AssistantStreamAnswerPtr &bubble) {
    const std::optional<QString> question = bubble ? bubble->question : std::nullopt;
    if (const auto *nutrition = dynamic_cast<const GeminiNutritionResponse *>(&response)) {
        const SupplementaryDataPtr data = state().supplementaryData;
        const auto *target = supplementaryValue<std::shared_ptr<MealLogItem>>(data, QStringLiteral("targetMeal"));
        const auto *dayLog = supplementaryValue<std::shared_ptr<NutritionDayLogItem>>(data, QStringLiteral("nutritionDayLogItem"));
        std::shared_ptr<MealLogItem> meal = target ? *target : nullptr;
        std::shared_ptr<NutritionDayLogItem> day = dayLog ? *dayLog : nullptr;
        if (!day && s_.tools.nutrition) day = s_.tools.nutrition->nutritionDayLogForDate(clock_.now());
        if (nutrition->isAlreadyLogged() && nutrition->mealType() && !meal && day) {
            const MealType type = fromString(std::string_view(nutrition->mealType()->toStdString()), MealType::snacks);
            meal = day->mealLogItemForType(type);
        }
        auto item = std::make_shared<AssistantStreamNutritionAnswer>(nutrition->foods(), day, question, meal);
        item->textResponse = nutrition->text();
        item->isAlreadyLogged = nutrition->isAlreadyLogged();
        if (bubble) {
            item->inputImage = bubble->inputImage;
            item->inputImageURL = bubble->inputImageURL;
        }
        item->followUpPlaceholder = Translations().nutrition_follow_up_placeholder();
        return item;
    }
    if (const auto *workout = dynamic_cast<const GeminiWorkoutResponse *>(&response)) {
        auto item = std::make_shared<AssistantStreamWorkoutAnswer>(workout->text(), workout->workout(), workout->isEdit());
        item->question = question;
        return item;
    }
    auto item = std::make_shared<AssistantStreamTextAnswer>(response.text());
    if (const auto *text = dynamic_cast<const GeminiTextResponse *>(&response)) {
        item->richCardData = text->richCardData();
        item->toolName = text->toolName();
    }
    item->question = question;
    return item;
}

std::optional<GeminiFailureClassification> AssistantCubit::handleTurnFailure(std::exception_ptr error, bool isTimeout,
                                                                             const AssistantStreamAnswerPtr &bubble) {
    const AppLocalizations &l = Translations();
    if (isError<CoachNotConfigured>(error)) {
        const QString shown = l.ai_not_configured_description() + QStringLiteral(" [code: ") +
                              QLatin1String(kNotConfiguredCode) + QLatin1Char(']');
        turnLog(QStringLiteral("a turn without a configured AI model was refused"), EKorvellaLoggerLevels::info);
        replaceLoadingBubbleWithAiError(bubble, shown);
        showAiErrorDialog(shown, QString::fromLatin1(kNotConfiguredCode), error, QStringLiteral("assistant_chat"));
        return std::nullopt;
    }
    const QString type = errorTypeName(error);
    if (isTimeout) {
        turnLog(QStringLiteral("Gemini timeout: ") + errorText(error));
    } else {
        turnLog(QStringLiteral("Gemini error (") + type + QStringLiteral("): ") + errorText(error));
    }
    if (s_.crashReporter) {
        s_.crashReporter->recordError(CrashReporterProtocol::Report{
            .exception = errorText(error),
            .stackTrace = {},
            .fatal = false,
            .reason = isTimeout ? QStringLiteral("Gemini AI request timed out")
                                : QStringLiteral("Gemini AI request failed: ") + type,
            .information = {}});
    }
    invalidateGeminiService();
    return classifyGeminiFailure(error, isTimeout);
}

void AssistantCubit::showTurnFailure(const GeminiFailureClassification &c, std::exception_ptr error,
                                     const QString &surface) {
    const AppLocalizations &t = Translations();
    QString message;
    switch (c.kind) {
    case GeminiFailureKind::auth: message = t.ai_auth_error_description(); break;
    case GeminiFailureKind::rateLimit: message = t.ai_busy_error_description(); break;
    case GeminiFailureKind::network: message = t.ai_unavailable_error_description(); break;
    case GeminiFailureKind::timeout: message = t.ai_request_timeout_description(); break;
    case GeminiFailureKind::unknown: message = t.ai_generic_error_description(); break;
    }
    showAiErrorDialog(message + QStringLiteral(" [code: ") + c.code + QLatin1Char(']'), c.code, error, surface);
}

void AssistantCubit::showAiErrorDialog(const QString &message, const QString &code, std::exception_ptr error,
                                       const QString &surface) {
    if (s_.alert) s_.alert->showAlert(Translations().error(), message);
    if (!s_.analytics) return;
    try {
        Json parameters = Json::object();
        parameters["code"] = code.toStdString();
        parameters["runtime_type"] = errorTypeName(error).toStdString();
        parameters["surface"] = surface.toStdString();
        s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::ai_assistant_error, parameters);
    } catch (...) {
        // A failure of the logging is ignored.
    }
}

void AssistantCubit::replaceLoadingBubbleWithAiError(const AssistantStreamAnswerPtr &bubble, const QString &message) {
    if (!state().isActive()) return;
    auto item = std::make_shared<AssistantStreamTextAnswer>(message);
    item->question = bubble ? bubble->question : std::nullopt;
    loadAnswer(item, bubble);
}

// ---- the daily briefing ---------------------------------------------------------

QCoro::Task<void> AssistantCubit::triggerDailyBriefing() {
    if (isClosed()) co_return;
    if (!s_.prefs->getBool(QStringLiteral("post_onboarding_completed")).value_or(false)) co_return;
    if (state().isActive() && state().mode != AssistantMode::chat && state().mode != AssistantMode::none) co_return;
    if (!modelConfigured()) {
        turnLog(QStringLiteral("daily briefing skipped: the AI model is not configured"), EKorvellaLoggerLevels::info);
        co_return;
    }
    s_.prefs->setString(QStringLiteral("last_daily_briefing_date"),
                        clock_.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
    toggle(AssistantMode::chat);
    runGuarded(this, QStringLiteral("AssistantCubit.triggerDailyBriefing"), &AssistantCubit::briefingTurn);
}

GuardedTask AssistantCubit::briefingTurn() {
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.briefingWait, scheduler_);
    if (!alive || isClosed()) co_return;
    processChatAction(false, Translations().daily_briefing_chip());
}

// ---- chips ------------------------------------------------------------------------

MealType AssistantCubit::detectMealType(const QDateTime &localNow) {
    const int h = localNow.time().hour();
    if (h < 10) return MealType::breakfast;
    if (h < 14) return MealType::lunch;
    if (h >= 17) return MealType::dinner;
    return MealType::snacks;
}

void AssistantCubit::notifyMealLogged() {
    mealLoggedFromChat_ = true;
    refreshChips();
}

QStringList AssistantCubit::dietChips() const {
    try {
        const auto user = s_.tools.users->currentUser();
        if (!user || !user->bodyMetrics || !user->bodyMetrics->nutritionPlan) return {};
        const NutritionPlan &plan = *user->bodyMetrics->nutritionPlan;
        const AppLocalizations &l = Translations();
        QStringList chips;
        const auto ratio = plan.nutrientRatio;
        if (ratio == NutritionNutrientRatio::keto || ratio == NutritionNutrientRatio::lowCarb ||
            ratio == NutritionNutrientRatio::atkins)
            chips << l.chip_net_carbs_today();
        if (plan.eatingStyle == EatingStyle::if_16_8 || plan.eatingStyle == EatingStyle::if_18_6 ||
            plan.eatingStyle == EatingStyle::if_20_4 || plan.eatingStyle == EatingStyle::omad)
            chips << l.chip_eating_window();
        if (plan.eatingStyle == EatingStyle::calorieCycling) chips << l.chip_high_or_low_day();
        if (ratio != NutritionNutrientRatio::standard && ratio != NutritionNutrientRatio::none)
            chips << l.chip_diet_compliance();
        return chips;
    } catch (...) {
        return {};
    }
}

QStringList AssistantCubit::bodyChips() const {
    try {
        BodyTrackingServiceProtocol *body = s_.tools.bodyTracking ? s_.tools.bodyTracking() : nullptr;
        if (!body || !body->isDataLoaded()) return {};
        const AppLocalizations &l = Translations();
        const auto user = s_.tools.users->currentUser();
        const bool weights = user && user->bodyMetrics && !user->bodyMetrics->weightHistory.empty();
        QStringList chips;
        if (!body->photos().empty()) chips << l.analyze_photo_chip();
        if (body->photos().size() >= 2) chips << l.compare_photos_chip();
        if (!body->measurements().empty()) chips << l.measurement_progress_chip();
        if (weights) chips << l.weight_trend_chip();
        if (weights || !body->measurements().empty()) chips << l.body_assessment_chip();
        return chips;
    } catch (...) {
        return {};
    }
}

QStringList AssistantCubit::chipsFor(const AssistantState &s, int hour) const {
    const AppLocalizations &l = Translations();
    const AssistantStreamAnswer *last = s.answerStream.empty() ? nullptr : s.answerStream.back().get();
    const bool nutrition = dynamic_cast<const AssistantStreamNutritionAnswer *>(last) != nullptr;
    if (mealLoggedFromChat_ && nutrition) return {l.snap_another_chip(), l.todays_macros_chip(), l.adjust_portions_chip()};
    if (nutrition) return {l.remaining_calories_chip(), l.protein_check_chip(), l.what_should_i_eat_chip()};
    if (dynamic_cast<const AssistantStreamWorkoutAnswer *>(last))
        return {l.how_did_i_do_chip(), l.substitute_exercise_chip(), l.log_post_workout_meal_chip()};
    const QStringList diet = dietChips();
    if (last) {
        QStringList body = diet.isEmpty() ? bodyChips() : QStringList();
        const QString third = !diet.isEmpty() ? diet.front() : !body.isEmpty() ? body.front() : l.calorie_check_chip();
        return {l.tell_me_more_chip(), l.whats_todays_workout_chip(), third};
    }
    if (hour < 12) {
        return {l.daily_briefing_chip(), l.snap_meal_chip(), l.whats_todays_workout_chip(),
                diet.isEmpty() ? l.log_breakfast_chip() : diet.front()};
    }
    if (hour < 17) {
        return {l.snap_meal_chip(), l.whats_todays_workout_chip(), diet.isEmpty() ? l.calorie_check_chip() : diet.front(),
                l.diet_insights_chip()};
    }
    QStringList chips{l.snap_meal_chip(), l.calorie_check_chip()};
    if (!diet.isEmpty()) {
        chips << diet.front();
    } else {
        const QStringList body = bodyChips();
        if (!body.isEmpty()) chips << body.front();
    }
    chips << l.weekly_summary_chip();
    return chips;
}

QStringList AssistantCubit::suggestedChips() const {
    QStringList chips = chipsFor(state(), clock_.now().toLocalTime().time().hour());
    // Without a nutrition service that logs, the food camera does not open.
    if (!canOpen(AssistantMode::nutritionCamera)) {
        const AppLocalizations &l = Translations();
        chips.removeAll(l.snap_meal_chip());
        chips.removeAll(l.snap_another_chip());
    }
    return chips;
}

void AssistantCubit::refreshChips() {
    QStringList now = suggestedChips();
    if (now == lastChips_) return;
    lastChips_ = std::move(now);
    Q_EMIT suggestedChipsChanged();
}

void AssistantCubit::scheduleHourBoundary() {
    const QDateTime now = clock_.now();
    const QTime t = now.toLocalTime().time();
    const qint64 toNextHour = qint64(3600 - t.minute() * 60 - t.second()) * 1000 - t.msec();
    hourTimer_ = scheduler_.schedule(std::chrono::milliseconds(std::max<qint64>(toNextHour, 1)), [this] {
        refreshChips();
        scheduleHourBoundary();
    });
}

void AssistantCubit::tapChip(const QString &chip) {
    const AppLocalizations &l = Translations();
    if (chip == l.snap_meal_chip() || chip == l.snap_another_chip()) {
        snapMealFromChat();
        return;
    }
    processChatAction(false, chip);
}

bool AssistantCubit::setPendingChatPhoto(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPhotoBytes) {
        turnLog(QStringLiteral("a chat photo over 10 MB or not a file was refused"), EKorvellaLoggerLevels::warning);
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    pendingImageBytes_ = f.readAll();
    Q_EMIT hasPendingPhotoChanged();
    return true;
}

void AssistantCubit::clearPendingChatPhoto() {
    if (!pendingImageBytes_) return;
    pendingImageBytes_.reset();
    Q_EMIT hasPendingPhotoChanged();
}

}  // namespace korvella
