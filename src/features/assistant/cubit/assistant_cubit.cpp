#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "l10n/translations.h"
#include "platform/ai/generative_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace assistant_cubit_detail {

const QString kLandingRoute = QStringLiteral("LandingRoute");
const QString kAuthenticationRoute = QStringLiteral("AuthenticationRoute");
const QString kForgotPasswordRoute = QStringLiteral("ForgotPasswordRoute");
const QString kUnauthenticatedUserIdKey = QStringLiteral("UnauthenticatedUserId");

// The section base paths of the navigation state holder.
const QStringList &sectionBasePaths() {
    static const QStringList paths = {
        QStringLiteral("/train-route"),
        QStringLiteral("/train-route/workout-route"),
        QStringLiteral("/train-route/exercises-route"),
        QStringLiteral("/train-route/workout-history-route"),
        QStringLiteral("/nutrition-route"),
        QStringLiteral("/nutrition-route/day-journal-route"),
        QStringLiteral("/nutrition-route/nutrition-history-route"),
        QStringLiteral("/nutrition-route/meals-route"),
        QStringLiteral("/insights-route"),
        QStringLiteral("/insights-route/charts-route"),
        QStringLiteral("/achievements-route"),
        QStringLiteral("/body-route"),
        QStringLiteral("/body-route/body-weight-route"),
        QStringLiteral("/body-route/body-measurements-route"),
        QStringLiteral("/body-route/body-photos-route"),
    };
    return paths;
}

bool isOnboardingMode(AssistantMode mode) {
    return mode == AssistantMode::onboarding || mode == AssistantMode::conversationalOnboarding ||
           mode == AssistantMode::postOnboarding;
}

void coachLog(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, level);
}

}  // namespace assistant_cubit_detail

using namespace assistant_cubit_detail;

// ---- presence and busy -----------------------------------------------------------

AssistantPresence::AssistantPresence(AssistantCubit &coach) : coach_(coach) {}
AssistantStatus AssistantPresence::status() const { return coach_.state().status; }
void AssistantPresence::showHiddenAssistant() { coach_.showHiddenAssistant(); }
void AssistantPresence::hideAssistant() { coach_.hideAssistant(); }
void AssistantPresence::onTapAssistant() { coach_.onTapAssistant(); }
bool AssistantPresence::canOpen(AssistantMode mode) const { return coach_.canOpen(mode); }
void AssistantPresence::invalidateGeminiService() { coach_.invalidateGeminiService(); }

AssistantBusy::AssistantBusy(AssistantCubit &coach) : coach_(coach) {}
bool AssistantBusy::isWorking() const { return coach_.state().isWorking; }

// ---- construction ---------------------------------------------------------------

AssistantState AssistantCubit::initialState(const UserServiceProtocol &users, const SharedPrefs &prefs) {
    if (!users.isUserLoggedIn() && !prefs.getString(kUnauthenticatedUserIdKey)) return AssistantState::landedHidden();
    return AssistantState::inactiveState();
}

AssistantCubit::AssistantCubit(Services services, QObject *parent)
    : Cubit<AssistantState>(initialState(*services.tools.users, *services.prefs), parent),
      s_(std::move(services)),
      haptics_(requiredHaptics(s_.haptics, "AssistantCubit")),
      scheduler_(s_.scheduler ? *s_.scheduler : appScheduler()),
      clock_(s_.clock ? *s_.clock : appClock()),
      ids_(s_.ids ? *s_.ids : appIdGenerator()),
      presence_(*this),
      busy_(*this) {
    answerFeed_.setDocuments(s_.tools.documents);  // the photo cards' files
    appCubitSubscription_ = s_.appState->listen(this, [this] {
        if (isClosed()) return;
        coachLog(QStringLiteral("appCubitSubscription ") + s_.appState->locale().name());
        afterNextFrame([this] {
            if (!isClosed()) refreshInputFeed();
        });
    });
    navigationSubscription_ = s_.navigation->listen(this, [this](const CoachPlace &place) { onPlaceChanged(place); });
    checkAndTriggerPostOnboardingIfNeeded();
    if (s_.session) {
        workoutSessionSubscription_ = s_.session->listen(this, [this] { onSessionChanged(); });
    }
    // The diet chips follow the user's nutrition plan.
    userListener_ = connect(s_.tools.users, &UserServiceProtocol::changed, this, [this] {
        if (!isClosed()) refreshChips();
    }, Qt::DirectConnection);
    lastChips_ = suggestedChips();
    scheduleHourBoundary();
}

AssistantCubit::~AssistantCubit() {
    disconnect(userListener_);
    disconnect(tourCheckListener_);
    disposeOnboardingController();
}

void AssistantCubit::onClose() {
    QObject::disconnect(navigationSubscription_);
    QObject::disconnect(workoutSessionSubscription_);
    QObject::disconnect(appCubitSubscription_);
    activeRequestIds_.clear();
    hourTimer_.reset();
    disconnect(userListener_);
    disconnect(tourCheckListener_);
    disposeOnboardingController();
}

bool AssistantCubit::flagIn(const AssistantState &s, const QString &key) {
    const bool *flag = supplementaryValue<bool>(s.supplementaryData, key);
    return flag && *flag;
}

bool AssistantCubit::signedInOrLocal() const {
    return s_.tools.users->isUserLoggedIn() || s_.prefs->getString(kUnauthenticatedUserIdKey).has_value();
}

void AssistantCubit::emitCopy(const AssistantState::Changes &changes) { safeEmit(state().copyWith(changes)); }

void AssistantCubit::afterNextFrame(std::function<void()> work) {
    s_.frames->addPostFrameCallback([self = QPointer<AssistantCubit>(this), work = std::move(work)] {
        if (self) work();
    });
}

void AssistantCubit::stateChanged(const AssistantState &before, const AssistantState &after) {
    if (before.answerStream != after.answerStream) answerFeed_.syncFrom(after.answerStream);
    if (before.inputStream != after.inputStream) inputFeed_.syncFrom(after.inputStream);
    if (before.isWorking != after.isWorking) Q_EMIT busy_.coachStateChanged();
    if (before.status != after.status) Q_EMIT presence_.statusChanged();
    refreshChips();
}

// ---- subscriptions ----------------------------------------------------------------

void AssistantCubit::onPlaceChanged(const CoachPlace &place) {
    if (isClosed()) return;
    if (!signedInOrLocal()) return;
    coachLog(QStringLiteral("navigationSubscription ") + place.route);
    coachLog(QStringLiteral("state.status ") + storedName(state().status));
    coachLog(QStringLiteral("state.mode ") + storedName(state().mode));
    coachLog(QStringLiteral("state ") + describe(state().kind));
    if (state().status != AssistantStatus::active && place.route != kLandingRoute &&
        !s_.tools.users->isUserLoggedIn() && place.route != kAuthenticationRoute &&
        place.route != kForgotPasswordRoute && s_.signUpRedirect && s_.signUpRedirect()) {
        s_.navigation->replaceWithSignUp();
    }
    alignAssistant(place);
}

bool AssistantCubit::sessionRunning() const { return s_.session && s_.session->isSessionRunning(); }

void AssistantCubit::onSessionChanged() {
    if (isClosed() || state().status == AssistantStatus::active) return;
    const bool running = sessionRunning();
    emitCopy({.assistantCharacterSize = running ? 50.0 : 70.0,
              .bottomMargin = running ? 25.0 : 20.0,
              .floatRight = running});
}

// ---- visibility ----------------------------------------------------------------

void AssistantCubit::alignAssistant(const CoachPlace &place) {
    if (state().isLoading()) return;
    const bool basePage = place.route == QLatin1String("HomeRoute") || place.route == kLandingRoute ||
                          place.route == kAuthenticationRoute || sectionBasePaths().contains(place.path);
    if (!basePage) {
        emitCopy({.status = AssistantStatus::inactive, .assistantCharacterSize = 50.0, .bottomMargin = 25.0,
                  .floatRight = true});
        return;
    }
    if (place.route == kLandingRoute && state().mode != AssistantMode::postOnboarding) {
        safeEmit(AssistantState::landedVisible());
        return;
    }
    const bool running = sessionRunning();
    emitCopy({.status = AssistantStatus::inactive,
              .assistantCharacterSize = running ? 50.0 : 70.0,
              .bottomMargin = running ? 25.0 : 20.0,
              .floatRight = running});
}

void AssistantCubit::showHiddenAssistant() { safeEmit(AssistantState::landedVisible()); }
void AssistantCubit::hideAssistant() { safeEmit(AssistantState::hiddenState()); }
void AssistantCubit::showLoading() { safeEmit(AssistantState::loadingState()); }

void AssistantCubit::deactivate() {
    haptics_.mediumImpact();
    Q_EMIT overlayFocusDropRequested();
    activeRequestIds_.clear();
    disposeOnboardingController();
    const AssistantMode mode = state().mode;
    if (isOnboardingMode(mode) && s_.notifications) runDetached(s_.notifications->endOnboardingLiveActivity());
    const CoachPlace place = s_.navigation->currentPlace();
    if (place.route == kLandingRoute) {
        safeEmit(mode == AssistantMode::postOnboarding ? AssistantState::inactiveState()
                                                       : AssistantState::landedVisible());
        // After the tour the landing page keeps the closed state: its
        // character is not landed again.
        if (mode == AssistantMode::postOnboarding) return;
    } else {
        safeEmit(AssistantState::inactiveState());
    }
    alignAssistant(place);
}

void AssistantCubit::onTapAssistant() {
    if (isClosed()) return;
    if (state().isActive()) {
        if (!isOnboardingMode(state().mode)) deactivate();
        return;
    }
    const QString route = s_.navigation->currentPlace().route;
    if (route == kAuthenticationRoute) {
        toggle(AssistantMode::unauthenticated);
    } else if (route == kLandingRoute) {
        // The conversational onboarding comes with its controller.
        if (canOpen(AssistantMode::conversationalOnboarding) && s_.analytics)
            s_.analytics->logCustomEvent(KVAnalyticsEvent::started_initial_onboarding);
        toggle(AssistantMode::conversationalOnboarding);
    } else {
        toggle(AssistantMode::chat);
    }
}

bool AssistantCubit::canOpen(AssistantMode mode) const {
    switch (mode) {
    case AssistantMode::chat:
    case AssistantMode::workoutCompleted:
    case AssistantMode::unauthenticated:
    case AssistantMode::foodDescription:
    case AssistantMode::workoutModification:
    // The plan adjustments run in workoutCreation.
    case AssistantMode::workoutCreation:
    case AssistantMode::guidedWorkout:
    case AssistantMode::guidedWorkoutPlan:
    case AssistantMode::onboarding:
    case AssistantMode::postOnboarding: return !isClosed();
    case AssistantMode::nutritionCamera:
        return !isClosed() && s_.tools.nutrition && s_.nutritionLogging && s_.nutritionLogging();
    // Their completions need the nutrition plan's calculation.
    case AssistantMode::guidedNutritionPlan: return !isClosed() && s_.tools.nutrition && s_.userWrites;
    // Opens only when every view its steps name is registered.
    case AssistantMode::conversationalOnboarding:
        return !isClosed() && s_.onboardingControllers && s_.userWrites &&
               s_.onboardingControllers->missingViewNames().isEmpty();
    default: return false;
    }
}

bool AssistantCubit::canOpenMode(const QString &mode) const {
    const auto m = tryFromString<AssistantMode>(mode.toStdString());
    return m && canOpen(*m);
}

void AssistantCubit::logNotAvailable(AssistantMode mode, const char *what) const {
    coachLog(QStringLiteral("the coach's ") + storedName(mode) + QStringLiteral(" mode is not available yet: ") +
                 QLatin1String(what) + QStringLiteral(" changes nothing"),
             EKorvellaLoggerLevels::warning);
}

void AssistantCubit::toggle(AssistantMode mode, SupplementaryDataPtr data) {
    if (isClosed()) return;
    if (mode == AssistantMode::none || mode == AssistantMode::workoutCreation) {
        throw std::logic_error(("toggle is not implemented for " + storedName(mode)).toStdString());
    }
    if (!canOpen(mode)) {
        logNotAvailable(mode, "opening it");
        return;
    }
    runGuarded(this, QStringLiteral("AssistantCubit.toggle"), &AssistantCubit::toggleTask, mode, std::move(data));
}

void AssistantCubit::toggleMode(const QString &mode, const QVariantMap &data) {
    const auto m = tryFromString<AssistantMode>(mode.toStdString());
    if (!m) {
        coachLog(QStringLiteral("toggleMode: no mode named ") + mode, EKorvellaLoggerLevels::warning);
        return;
    }
    auto map = std::make_shared<SupplementaryData>();
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.value().typeId() == QMetaType::Bool) (*map)[it.key()] = it.value().toBool();
        else if (it.value().typeId() == QMetaType::QString) (*map)[it.key()] = it.value().toString();
    }
    try {
        toggle(*m, map);
    } catch (const std::exception &e) {
        coachLog(QStringLiteral("toggleMode: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
    }
}

void AssistantCubit::toggle(AssistantMode mode, WorkoutModificationRequest request) {
    auto map = std::make_shared<SupplementaryData>();
    (*map)[QStringLiteral("instructions")] = request.instructions;
    (*map)[QStringLiteral("isAudio")] = request.isAudio;
    if (request.workout) (*map)[QStringLiteral("workout")] = request.workout;
    toggle(mode, map);
}

void AssistantCubit::toggleFoodLogging(AssistantMode mode, QString description, bool isAudio,
                                       std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) {
    auto map = std::make_shared<SupplementaryData>();
    if (mode == AssistantMode::foodDescription) {
        (*map)[QStringLiteral("description")] = std::move(description);
        (*map)[QStringLiteral("isAudio")] = isAudio;
    }
    if (meal) (*map)[QStringLiteral("targetMeal")] = std::move(meal);
    if (dayLog) (*map)[QStringLiteral("nutritionDayLogItem")] = std::move(dayLog);
    toggle(mode, map);
}

void AssistantCubit::openGuidedNutritionPlan() { toggle(AssistantMode::guidedNutritionPlan); }

void AssistantCubit::askInChat(QString question, bool isAudio) {
    if (question.trimmed().isEmpty()) return;
    if (isClosed() || !canOpen(AssistantMode::chat)) {
        logNotAvailable(AssistantMode::chat, "a question asked from another page");
        if (isAudio) dropRecording(question);
        return;
    }
    if (state().isActive() && state().mode == AssistantMode::chat) {
        processChatAction(isAudio, question);
        return;
    }
    auto map = std::make_shared<SupplementaryData>();
    (*map)[QStringLiteral("chat_question")] = std::move(question);
    (*map)[QStringLiteral("chat_question_is_audio")] = isAudio;
    toggle(AssistantMode::chat, map);
}

void AssistantCubit::openNutritionCamera(std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) {
    toggleFoodLogging(AssistantMode::nutritionCamera, QString(), false, std::move(meal), std::move(dayLog));
}

void AssistantCubit::describeFood(QString description, bool isAudio, std::shared_ptr<MealLogItem> meal,
                                  std::shared_ptr<NutritionDayLogItem> dayLog) {
    toggleFoodLogging(AssistantMode::foodDescription, std::move(description), isAudio, std::move(meal), std::move(dayLog));
}

void AssistantCubit::openGuidedWorkout(WeekDay day) {
    auto map = std::make_shared<SupplementaryData>();
    (*map)[QStringLiteral("targetWorkoutDay")] = day;
    toggle(AssistantMode::guidedWorkout, map);
}

void AssistantCubit::showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) {
    auto map = std::make_shared<SupplementaryData>();
    if (workout) (*map)[QStringLiteral("completedWorkout")] = workout;
    if (session) (*map)[QStringLiteral("completedWorkoutSession")] = session;
    (*map)[QStringLiteral("hide_close_button")] = true;
    (*map)[QStringLiteral("hide_top_bar")] = true;
    toggle(AssistantMode::workoutCompleted, map);
}

OnboardingInformationPtr AssistantCubit::informationFromUser() const {
    const UserEquipmentProfileServiceProtocol *profiles = s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
    const auto user = s_.tools.users->currentUser();
    if (!user) return std::make_shared<OnboardingInformation>(profiles);
    return OnboardingInformation::fromUser(*user, profiles);
}

std::vector<AssistantStreamInputPtr> AssistantCubit::addFirstInputFeed(AssistantInput input) {
    auto feed = addToStream(state().inputStream, returnInputFromType(input));
    emitCopy({.inputStream = feed});
    updateHideFlagsForInput(input);
    return feed;
}

void AssistantCubit::settleOpening(const AssistantState &open, std::vector<AssistantStreamInputPtr> feed) {
    const AssistantState &now = state();
    if (!now.isActive() || now.mode != open.mode) {
        safeEmit(open.copyWith({.inputStream = std::move(feed)}));
        return;
    }
    // The first input answered during the wait: its step runs on from the
    // state that holds the answer, which the opener's data would drop.
    if (now.inputTransitioning || now.currentInputIndex != open.currentInputIndex) return;
    // A turn begun during the wait without the first input (a chip, the daily
    // briefing) has loaded its bubble in the input's place: the input stays
    // gone, as after a send from it.
    const bool turnLoaded = !now.answerStream.empty() && now.answerStream != open.answerStream;
    if (turnLoaded) feed = now.inputStream;
    // The opener's flags and data again (the first input set its own meanwhile).
    safeEmit(open.copyWith({.answerStream = now.answerStream,
                            .inputStream = std::move(feed),
                            .isWorking = now.isWorking,
                            .showNextButton = now.showNextButton}));
}

GuardedTask AssistantCubit::toggleTask(AssistantMode mode, SupplementaryDataPtr data) {
    if (isClosed()) co_return;
    haptics_.mediumImpact();
    const auto dataOrEmpty = data ? data : std::make_shared<SupplementaryData>();
    switch (mode) {
    case AssistantMode::chat: {
        const AssistantState open = AssistantState::activeState(mode, informationFromUser(), dataOrEmpty);
        safeEmit(open);
        auto feed = addFirstInputFeed(AssistantInput::chat);
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        settleOpening(open, std::move(feed));
        // A question asked from another page is the chat's first turn.
        if (const QString *question = supplementaryValue<QString>(dataOrEmpty, QStringLiteral("chat_question"))) {
            const bool *isAudio = supplementaryValue<bool>(dataOrEmpty, QStringLiteral("chat_question_is_audio"));
            if (state().isActive() && state().mode == AssistantMode::chat) {
                processChatAction(isAudio && *isAudio, *question);
            } else if (isAudio && *isAudio) {
                dropRecording(*question);  // the chat closed meanwhile: nobody takes the recording
            }
        }
        break;
    }
    case AssistantMode::workoutCompleted: {
        const AssistantState open = AssistantState::activeState(mode, nullptr, data);
        safeEmit(open);
        auto feed = addFirstInputFeed(AssistantInput::workoutCompleted);
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        settleOpening(open, std::move(feed));
        break;
    }
    case AssistantMode::nutritionCamera: {
        const AssistantState open = AssistantState::activeState(mode, nullptr, dataOrEmpty);
        safeEmit(open);
        auto feed = addFirstInputFeed(AssistantInput::nutritionCamera);
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        settleOpening(open, std::move(feed));
        break;
    }
    case AssistantMode::unauthenticated: {
        const AssistantState open = AssistantState::activeState(mode, nullptr, dataOrEmpty);
        safeEmit(open);
        auto feed = addFirstInputFeed(AssistantInput::unauthenticated);
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        safeEmit(open.copyWith({.inputStream = feed, .onboardingInformation = informationFromUser()}));
        break;
    }
    case AssistantMode::foodDescription: {
        safeEmit(AssistantState::activeState(mode, nullptr, data));
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        const bool *isAudio = supplementaryValue<bool>(data, QStringLiteral("isAudio"));
        const QString *description = supplementaryValue<QString>(data, QStringLiteral("description"));
        processChatAction(isAudio && *isAudio, description ? *description : QString());
        break;
    }
    case AssistantMode::workoutModification: {
        auto info = informationFromUser();
        const auto plan = s_.tools.plans ? s_.tools.plans->workoutPlan() : nullptr;
        const auto current = plan ? plan->currentWorkout() : nullptr;
        const QString profileId = current && current->equipmentProfileId ? *current->equipmentProfileId
                                  : plan                                  ? plan->equipmentProfileId
                                                                          : QStringLiteral("all_equipment");
        if (UserEquipmentProfileServiceProtocol *profiles =
                s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr) {
            if (auto profile = profiles->returnEquipmentProfile(profileId)) info->equipmentProfile = profile;
        }
        safeEmit(AssistantState::activeState(mode, info, data));
        const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
        co_await sleepFor(s_.timings.openWait, scheduler_);
        if (!alive || isClosed()) co_return;
        const QString *instructions = supplementaryValue<QString>(data, QStringLiteral("instructions"));
        if (instructions) {
            const bool *isAudio = supplementaryValue<bool>(data, QStringLiteral("isAudio"));
            processChatAction(isAudio && *isAudio, *instructions);
        }
        break;
    }
    case AssistantMode::guidedWorkout:
    case AssistantMode::guidedWorkoutPlan:
    case AssistantMode::guidedNutritionPlan: co_await openGuidedFlow(mode, dataOrEmpty); break;
    case AssistantMode::onboarding:
    case AssistantMode::postOnboarding: co_await openOnboardingFlow(mode, dataOrEmpty); break;
    case AssistantMode::conversationalOnboarding: co_await openConversationalOnboarding(dataOrEmpty); break;
    default: logNotAvailable(mode, "opening it"); break;
    }
}

void AssistantCubit::refreshInputFeed() {
    const AssistantState &s = state();
    try {
        if (s.inputStream.empty() || s.inputOrder.empty()) {
            if (s.mode == AssistantMode::chat) {
                emitCopy({.inputStream = replaceAllInStream<AssistantStreamInput>({returnInputFromType(AssistantInput::chat)})});
            }
            return;
        }
        const int i = std::clamp(s.currentInputIndex, 0, int(s.inputOrder.size()) - 1);
        emitCopy({.inputStream = replaceAllInStream<AssistantStreamInput>({returnInputFromType(s.inputOrder[std::size_t(i)])})});
    } catch (const std::exception &e) {
        coachLog(QStringLiteral("refreshInputFeed: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
    }
}

// ---- feeds ----------------------------------------------------------------------

void AssistantCubit::addToAnswerStream(std::vector<AssistantStreamAnswerPtr> items) {
    auto feed = state().answerStream;
    for (auto &item : items) {
        item->index = int(feed.size());
        feed.push_back(item);
    }
    emitCopy({.answerStream = feed});
    scrollToAnswer();
}

void AssistantCubit::addBotMessage(const QString &text) {
    auto item = std::make_shared<AssistantStreamTextAnswer>(text);
    item->index = int(state().answerStream.size());
    auto feed = state().answerStream;
    feed.push_back(item);
    emitCopy({.answerStream = feed});
    scrollToAnswer();
}

void AssistantCubit::loadAnswer(AssistantStreamAnswerPtr answer, const AssistantStreamAnswerPtr &bubble) {
    haptics_.lightImpact();
    auto feed = state().answerStream;
    if (!feed.empty()) feed.pop_back();
    if (bubble) answer->key = bubble->key;
    feed = addToStream(feed, answer);
    std::erase_if(feed, [](const AssistantStreamAnswerPtr &item) {
        return dynamic_cast<const EmptyAssistantStreamAnswer *>(item.get()) != nullptr;
    });
    emitCopy({.answerStream = feed, .isWorking = false});
}

std::shared_ptr<EmptyAssistantStreamAnswer> AssistantCubit::loadEmptyAnswer(const QString &question, bool isAudio,
                                                                            std::optional<QString> inputImage) {
    const AppLocalizations &l = Translations();
    auto bubble = std::make_shared<EmptyAssistantStreamAnswer>();
    bubble->question = inputImage ? l.analyzing_photo() : isAudio ? l.analyzing_input() : question;
    bubble->inputImage = std::move(inputImage);
    emitCopy({.answerStream = addToStream(state().answerStream, bubble),
              .inputStream = std::vector<AssistantStreamInputPtr>{},
              .isWorking = true});
    scrollToAnswer();
    return bubble;
}

void AssistantCubit::scrollToAnswer() {
    afterNextFrame([this] {
        if (answerFeedOnScreen_)
            Q_EMIT answerFeedScrollRequested(0, int(s_.timings.feedScroll.count()), QStringLiteral("easeOut"));
    });
}

void AssistantCubit::scrollToTopOfAnswer(AssistantStreamAnswerPtr answer) {
    if (!answer) return;
    afterNextFrame([this, key = answer->key] {
        if (!answerFeedOnScreen_) return;
        const double h = itemHeights_.value(key, 0);
        if (h <= 0) return;
        const double v = answerViewport_;
        if (h < 0.6 * v) return;
        const double offset = std::clamp(h - v + 170, 0.0, std::max(0.0, answerMaxScroll_));
        const double duration = std::clamp(h * 1.2, double(s_.timings.answerScrollMin.count()),
                                           double(s_.timings.answerScrollMax.count()));
        Q_EMIT answerFeedScrollRequested(offset, int(duration), QStringLiteral("easeOutCubic"));
    });
}

void AssistantCubit::reportAnswerFeedGeometry(bool onScreen, double viewportHeight, double maxScrollExtent) {
    answerFeedOnScreen_ = onScreen;
    answerViewport_ = viewportHeight;
    answerMaxScroll_ = maxScrollExtent;
}

void AssistantCubit::reportItemHeight(const QString &key, double height) {
    if (height > 0) itemHeights_.insert(key, height);
    else itemHeights_.remove(key);
}

// ---- typed answers ----------------------------------------------------------------

bool AssistantCubit::answer(const QString &key, const AnswerValue &value) {
    const std::optional<AnswerWrite> *write = nullptr;
    for (const auto &item : state().inputStream) {
        if (item->key == key) write = &item->answer;
    }
    if (!write) {
        for (const auto &item : state().answerStream) {
            if (item->key != key) continue;
            if (auto *input = dynamic_cast<AssistantStreamOnboardingInput *>(item.get())) write = &input->answer;
        }
    }
    if (!write) {
        coachLog(QStringLiteral("an answer for a key no longer in a feed was refused"), EKorvellaLoggerLevels::warning);
        return false;
    }
    if (!*write || !(*write)->write) {
        coachLog(QStringLiteral("an answer for an item that takes none was refused"), EKorvellaLoggerLevels::warning);
        return false;
    }
    if (!(*write)->shape.accepts(value)) {
        coachLog(QStringLiteral("an answer of the wrong kind (") + value.describeKind() +
                     QStringLiteral(", expected ") + AnswerValue::kindName((*write)->shape.kind) +
                     QStringLiteral(") was refused"),
                 EKorvellaLoggerLevels::warning);
        return false;
    }
    const auto run = (*write)->write;  // the write may replace the item
    try {
        run(value);
    } catch (const WrongAnswerKind &e) {
        coachLog(QStringLiteral("an answer was refused: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
        return false;
    }
    return true;
}

bool AssistantCubit::answerText(const QString &key, const QString &text, bool isAudio) {
    return answer(key, AnswerValue::map({{QStringLiteral("text"), AnswerValue::text(text)},
                                         {QStringLiteral("isAudio"), AnswerValue::flag(isAudio)}}));
}

bool AssistantCubit::chooseButton(const QString &key, int buttonIndex) {
    for (const auto &item : state().inputStream) {
        if (item->key != key) continue;
        const auto *buttons = dynamic_cast<const AssistantStreamButtonsInput *>(item.get());
        if (!buttons || buttonIndex < 0 || buttonIndex >= int(buttons->buttons.size())) break;
        const AnswerValue value = buttons->buttons[std::size_t(buttonIndex)].value;
        return answer(key, buttons->isMultiSelect ? AnswerValue::list({value}) : value);
    }
    coachLog(QStringLiteral("a button for a key no longer in the input feed was refused"), EKorvellaLoggerLevels::warning);
    return false;
}

// ---- the workout editor's regenerations (they come with the plan adjustments) ----

}  // namespace korvella
