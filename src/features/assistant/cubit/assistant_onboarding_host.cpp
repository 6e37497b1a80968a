// The coach's side of the conversational onboarding: the controller's eight
// callbacks, the one entry for answers with the user's answer bubble, the
// rewind, and the finishing flow after the last step (the user record, the
// plans, the reveal, the sign-up sheet, the closing call to action and the
// way home). A failing step of the finishing flow closes the coach with the
// app-wide alert and keeps the draft, so the next opening resumes.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/enums.h"
#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_answer_format.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/database/data_migration_service.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QTimer>

#include <cmath>

namespace korvella {

namespace assistant_onboarding_host_detail {

const QString kTextStepId = QStringLiteral("onboarding_text_step_id");
const QString kTextPlaceholder = QStringLiteral("onboarding_text_placeholder");
const QString kTextAutofill = QStringLiteral("onboarding_text_autofill");
const QString kPlanReveal = QStringLiteral("plan_reveal");
const QString kPlanContinue = QStringLiteral("plan_continue");
const QString kGetStarted = QStringLiteral("get_started");
const QString kWorkoutRoute = QStringLiteral("WorkoutRoute");

void hostLog(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, level);
}

bool belongsToStep(const AssistantStreamAnswer &item, const QString &stepId) {
    if (const auto *text = dynamic_cast<const AssistantStreamTextAnswer *>(&item))
        return text->onboardingTextStepId == stepId;
    if (const auto *input = dynamic_cast<const AssistantStreamOnboardingInput *>(&item)) return input->stepId == stepId;
    if (const auto *card = dynamic_cast<const AssistantStreamOnboardingCard *>(&item)) return card->stepId == stepId;
    return false;
}

// The feed with the step's inputs greyed out: each becomes a copy (same key)
// that is inactive. Its view parameters stay as they are, so the row keeps
// its view (with what the user set in it) and only fades: the row's own
// presenter reads the flag.
std::vector<AssistantStreamAnswerPtr> withStepInactive(std::vector<AssistantStreamAnswerPtr> feed, const QString &stepId) {
    for (auto &item : feed) {
        const auto *input = dynamic_cast<const AssistantStreamOnboardingInput *>(item.get());
        if (!input || input->stepId != stepId || !input->isActive) continue;
        auto copy = std::make_shared<AssistantStreamOnboardingInput>(*input);
        copy->isActive = false;
        item = copy;
    }
    return feed;
}

std::shared_ptr<AssistantStreamOnboardingInput> getStartedButton(const QString &stepId, const QString &label,
                                                                 AnswerShape shape) {
    auto input = std::make_shared<AssistantStreamOnboardingInput>(stepId, QStringLiteral("InlineGetStartedButton"));
    input->viewParameters.insert(QStringLiteral("label"), label);
    // The button's view answers by its step: a flag to continue, a text to start.
    input->viewParameters.insert(QStringLiteral("stepId"), stepId);
    input->alignEnd = false;
    input->answer = AnswerWrite{.shape = shape, .write = {}};
    return input;
}

}  // namespace assistant_onboarding_host_detail

using namespace assistant_onboarding_host_detail;

// ---- opening and the controller ----------------------------------------------------------

QCoro::Task<void> AssistantCubit::openConversationalOnboarding(SupplementaryDataPtr data) {
    onboardingExperiment_ = ConversationalOnboardingExperiment::resolve(s_.remoteValues);
    if (s_.analytics) {
        Json parameters = onboardingExperiment_.analyticsParameters();
        s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::conversational_onboarding_variant_assigned,
                                                   parameters);
    }
    disposeOnboardingController();
    onboardingController_ = s_.onboardingControllers->create(onboardingExperiment_.variant, onboardingCallbacks());
    auto map = std::make_shared<SupplementaryData>();
    (*map)[QStringLiteral("hide_close_button")] = false;
    (*map)[QStringLiteral("hide_top_bar")] = false;
    if (data) {
        for (const auto &[key, value] : *data) (*map)[key] = value;
    }
    const UserEquipmentProfileServiceProtocol *profiles =
        s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
    safeEmit(AssistantState::activeState(AssistantMode::conversationalOnboarding,
                                         std::make_shared<OnboardingInformation>(profiles), map));
    co_await sleepFor(s_.timings.conversationalOnboardingWait, scheduler_);
    if (isClosed() || !onboardingController_) co_return;
    onboardingController_->start();
}

ConversationalOnboardingCallbacks AssistantCubit::onboardingCallbacks() {
    ConversationalOnboardingCallbacks c;
    c.onItems = [this](std::vector<AssistantStreamAnswerPtr> items) { onConversationalOnboardingItems(std::move(items)); };
    c.onRemoveItems = [this](std::function<bool(const AssistantStreamAnswer &)> predicate) {
        onRemoveConversationalOnboardingItems(predicate);
    };
    c.onTextInput = [this](std::optional<QString> stepId, std::optional<QString> placeholder,
                           std::optional<QStringList> hints) {
        onConversationalOnboardingTextInput(std::move(stepId), std::move(placeholder), std::move(hints));
    };
    c.onComplete = [this](OnboardingInformationPtr record) { onConversationalOnboardingComplete(std::move(record)); };
    c.logStarted = [this](const QString &id, int index, int total) {
        logConversationalOnboardingEvent(KVAnalyticsEvent::conversational_onboarding_started, id, index, total);
    };
    c.logResumed = [this](const QString &id, int index, int total) {
        logConversationalOnboardingEvent(KVAnalyticsEvent::conversational_onboarding_resumed, id, index, total);
    };
    c.logStepViewed = [this](const QString &id, int index, int total) {
        logConversationalOnboardingEvent(KVAnalyticsEvent::conversational_onboarding_step_viewed, id, index, total);
    };
    c.logStepAnswered = [this](const QString &id, int index, int total) {
        logConversationalOnboardingEvent(KVAnalyticsEvent::conversational_onboarding_step_answered, id, index, total);
    };
    return c;
}

void AssistantCubit::disposeOnboardingController() {
    if (!onboardingController_) return;
    std::shared_ptr<ConversationalOnboardingControllerProtocol> gone(std::move(onboardingController_));
    gone->dispose();
    // The controller may be calling in right now (its completion): it is
    // destroyed once that call has returned.
    QTimer::singleShot(0, [gone] {});
}

void AssistantCubit::logConversationalOnboardingEvent(KVAnalyticsEvent event, const QString &stepId, int stepIndex,
                                                      int totalSteps) {
    if (!s_.analytics) return;
    Json parameters = Json::object();
    parameters["flow_version"] = 2;
    parameters["step_id"] = stepId.toStdString();
    parameters["step_index"] = stepIndex;
    parameters["total_steps"] = totalSteps;
    parameters["source"] = "native";
    const Json variant = onboardingExperiment_.analyticsParameters();
    for (auto it = variant.begin(); it != variant.end(); ++it) parameters[it.key()] = it.value();
    s_.analytics->logCustomEventWithParameters(event, parameters);
}

// ---- the callbacks ---------------------------------------------------------------------

void AssistantCubit::onConversationalOnboardingItems(std::vector<AssistantStreamAnswerPtr> items) {
    if (isClosed()) return;
    auto feed = state().answerStream;
    bool typing = false;
    for (auto &item : items) {
        if (!item) continue;
        if (auto *input = dynamic_cast<AssistantStreamOnboardingInput *>(item.get()); input && input->answer) {
            // Every answer of an onboarding control comes through the one entry.
            input->answer->write = [this, stepId = input->stepId](const AnswerValue &value) {
                onConversationalOnboardingStepAnswered(stepId, value);
            };
        }
        typing = typing || dynamic_cast<const AssistantStreamTypingIndicator *>(item.get()) != nullptr;
        item->index = int(feed.size());
        feed.push_back(item);
    }
    emitCopy({.answerStream = feed, .isWorking = typing ? std::optional<bool>(true) : std::nullopt});
    scrollToAnswer();
}

void AssistantCubit::onRemoveConversationalOnboardingItems(
    const std::function<bool(const AssistantStreamAnswer &)> &predicate) {
    if (isClosed()) return;
    auto feed = state().answerStream;
    std::erase_if(feed, [&](const AssistantStreamAnswerPtr &item) { return item && predicate(*item); });
    emitCopy({.answerStream = feed, .isWorking = false});
}

void AssistantCubit::onConversationalOnboardingTextInput(std::optional<QString> stepId,
                                                         std::optional<QString> placeholder,
                                                         std::optional<QStringList> autofillHints) {
    if (isClosed()) return;
    auto map = state().supplementaryData ? std::make_shared<SupplementaryData>(*state().supplementaryData)
                                         : std::make_shared<SupplementaryData>();
    if (!stepId) {
        map->erase(kTextStepId);
        map->erase(kTextPlaceholder);
        map->erase(kTextAutofill);
    } else {
        (*map)[kTextStepId] = *stepId;
        (*map)[kTextPlaceholder] = placeholder.value_or(QString());
        (*map)[kTextAutofill] = autofillHints.value_or(QStringList());
    }
    emitCopy({.supplementaryData = map});
}

void AssistantCubit::onConversationalOnboardingComplete(OnboardingInformationPtr record) {
    const int index = onboardingController_ ? onboardingController_->currentVisibleStepIndex() : 0;
    const int total = onboardingController_ ? onboardingController_->totalSteps() : 0;
    logConversationalOnboardingEvent(KVAnalyticsEvent::conversational_onboarding_completed, QStringLiteral("complete"),
                                     index, total);
    disposeOnboardingController();
    if (isClosed()) return;
    runGuarded(this, QStringLiteral("AssistantCubit.runPostBuildFlow"), &AssistantCubit::runPostBuildFlow,
               std::move(record));
}

// ---- answers and rewinds -------------------------------------------------------------------

void AssistantCubit::onConversationalOnboardingStepAnswered(const QString &stepId, const AnswerValue &value) {
    if (isClosed()) return;
    if (onboardingController_) {
        if (!onboardingController_->isAwaitingAnswer(stepId)) {
            hostLog(QStringLiteral("an answer for the onboarding step ") + stepId +
                        QStringLiteral(", which is not waiting for one, was ignored"),
                    EKorvellaLoggerLevels::warning);
            return;
        }
        auto feed = withStepInactive(state().answerStream, stepId);
        const bool isContinue = value.kind() == AnswerValue::Kind::text && value.asText() == QLatin1String("continue");
        if (!isContinue) {
            auto bubble = std::make_shared<AssistantStreamTextAnswer>(QString());
            bubble->question = formatUserAnswer(value, clock_.now());
            bubble->onboardingTextStepId = stepId;
            bubble->index = int(feed.size());
            feed.push_back(bubble);
        }
        emitCopy({.answerStream = feed});
        if (!isContinue) scrollToAnswer();
        onboardingController_->onStepAnswered(stepId, value);
        return;
    }
    deactivateStreamInput(stepId);
    if (stepId == kPlanContinue) {
        runGuarded(this, QStringLiteral("AssistantCubit.planContinue"), &AssistantCubit::planContinueTask);
    } else if (stepId == kGetStarted) {
        runGuarded(this, QStringLiteral("AssistantCubit.finalizeAndNavigateHome"),
                   &AssistantCubit::finalizeAndNavigateHome, state().onboardingInformation);
    }
}

bool AssistantCubit::answerOnboardingTextBar(const QString &text) {
    const QString *stepId = supplementaryValue<QString>(state().supplementaryData, kTextStepId);
    if (!stepId) {
        hostLog(QStringLiteral("a text-bar answer without an onboarding step was refused"), EKorvellaLoggerLevels::warning);
        return false;
    }
    onConversationalOnboardingStepAnswered(QString(*stepId), AnswerValue::text(text));
    return true;
}

void AssistantCubit::deactivateStreamInput(const QString &stepId) {
    emitCopy({.answerStream = withStepInactive(state().answerStream, stepId)});
}

void AssistantCubit::rewindOnboardingToStep(const QString &stepId) {
    if (isClosed() || !onboardingController_) return;
    auto feed = state().answerStream;
    const auto first = std::find_if(feed.begin(), feed.end(), [&](const AssistantStreamAnswerPtr &item) {
        return item && belongsToStep(*item, stepId);
    });
    feed.erase(first, feed.end());
    emitCopy({.answerStream = feed});
    onboardingController_->rewindToStep(stepId);
}

// ---- the finishing flow -------------------------------------------------------------------

QStringList AssistantCubit::onboardingPlanReasons(const OnboardingInformation &record) {
    const AppLocalizations &l = Translations();
    QStringList reasons{GoalTypeExtension::translatedString(record.goal),
                        l.planPreviewWorkoutSplit(int(record.workoutDays.size()), int(std::lround(record.workoutDuration)))};
    const QString dot = QStringLiteral(" \u00b7 ");
    if (!record.onboardingEquipment.empty()) {
        QStringList labels;
        for (const OnboardingEquipment e : record.onboardingEquipment)
            labels << OnboardingEquipmentExtension::translatedString(e);
        reasons << labels.join(dot);
    }
    if (!record.injuries.empty()) {
        QStringList labels;
        for (const SplitCategory c : record.injuries) labels << SplitCategoryExtension::translatedString(c);
        reasons << labels.join(dot);
    }
    return reasons;
}

GuardedTask AssistantCubit::runPostBuildFlow(OnboardingInformationPtr record) {
    if (!record || !s_.userWrites || !s_.tools.nutrition) {
        failCompletion("runPostBuildFlow", QStringLiteral("no record, user writes or nutrition service"));
        co_return;
    }
    // 1. - 3.
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::finished_initial_onboarding);
    const std::vector<AssistantStreamAnswerPtr> conversation = state().answerStream;
    safeEmit(AssistantState::loadingState());
    emitCopy({.mode = AssistantMode::conversationalOnboarding, .loadingProgress = 1.0, .onboardingInformation = record});
    CoachUserWritesProtocol &writes = *s_.userWrites;
    UserServiceProtocol &users = *s_.tools.users;
    const bool fullService = record->appIntention == AppIntention::fullService;
    // The waits run from the start of the build, beside the work: the plans
    // are made while the build shows, and its marks (the account at the
    // first, the reveal at the second) come when the display has run that
    // long, not that long after the work.
    const qint64 buildStartedMs = clock_.nowMs();
    const auto untilMark = [this, buildStartedMs](std::chrono::milliseconds mark) {
        const qint64 spent = std::max<qint64>(0, clock_.nowMs() - buildStartedMs);
        return std::chrono::milliseconds(std::max<qint64>(0, mark.count() - spent));
    };
    try {
        // 4.
        writes.setUserBodyMetrics(record->bodyMetrics);
        writeWeightsFromRecord(*record, "runPostBuildFlow");
        writes.setUserBodyMetrics(record->bodyMetrics);
        writes.setUserActivityLevel(record->activityLevel);
        writes.setUnitSystem(record->unitSystem);
        writes.setUserFirstName(record->firstName);
        writes.setUserGoal(record->goal);
        writes.setUserExperienceLevel(record->experienceLevel);
        writes.setUserBodyType(record->bodyType);
        writes.setUserInjuries(record->injuries);
        if (const auto user = users.currentUser()) {
            if (user->accountDetails) {
                user->accountDetails->trainerPersonality = record->trainerPersonality;
                if (record->ageVerifiedFor17Plus) user->accountDetails->ageVerifiedFor17Plus = true;
            }
            if (user->korvella) user->korvella->countExternalWorkoutsForStreak = record->countExternalWorkouts;
        }
        if (fullService) {
            // The workout plan first, then the account that keeps it.
            if (!s_.tools.plans) throw std::runtime_error("no workout plan service");
            auto generated = s_.tools.plans->generateWorkoutPlan(
                record->equipmentProfile, record->experienceLevel, record->goal, record->workoutPlanType,
                record->workoutDays, record->workoutDuration, record->injuries, std::nullopt);
            co_await std::move(generated);
            if (isClosed()) co_return;
            co_await sleepFor(untilMark(s_.timings.completionWait), scheduler_);
            if (isClosed()) co_return;
            auto created = writes.createLocalUser(record->firstName);
            co_await std::move(created);
            if (isClosed()) co_return;
            if (const auto plan = s_.tools.plans->workoutPlan())
                DataMigrationService(users.appVersion()).createWeeklyWorkoutGoalFromWorkoutPlan(*plan, users);
            auto saved = writes.saveUserInDatabase();
            co_await std::move(saved);
        } else {
            // Calorie-only: an account without a workout plan.
            auto created = writes.createLocalUser(record->firstName);
            co_await std::move(created);
            if (isClosed()) co_return;
            auto saved = writes.saveUserLocally();
            co_await std::move(saved);
        }
        if (isClosed()) co_return;
        // The nutrition plan, with the answered eating style.
        co_await generateNutritionPlanFrom(*record);
        if (isClosed()) co_return;
        const auto user = users.currentUser();
        const NutritionPlanPtr plan = user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
        if (plan && record->eatingStyle) {
            plan->eatingStyle = record->eatingStyle;
            plan->eatingStyleConfig = EatingStyleConfig::defaultConfigForStyle(*record->eatingStyle);
            auto saved = writes.saveUserInDatabase();
            co_await std::move(saved);
            if (isClosed()) co_return;
        }
    } catch (const std::exception &e) {
        failCompletion("runPostBuildFlow", QString::fromUtf8(e.what()));
        co_return;
    }
    // The plan shows once its build has had its moment on screen.
    const auto revealMark =
        fullService ? s_.timings.completionWait + s_.timings.revealWait : s_.timings.calorieOnlyRevealWait;
    co_await sleepFor(untilMark(revealMark), scheduler_);
    if (isClosed()) co_return;
    s_.prefs->setBool(QStringLiteral("post_onboarding_completed"), true);
    if (s_.onboardingDraft) s_.onboardingDraft->clear();
    // The conversation again, without the text bar.
    safeEmit(AssistantState::activeState(AssistantMode::conversationalOnboarding, record, nullptr)
                 .copyWith({.answerStream = conversation}));
    const AppLocalizations &l = Translations();
    if (fullService) {
        if (onboardingExperiment_.variant == ConversationalOnboardingVariant::control) {
            addBotMessage(l.your_plan_is_ready() + QStringLiteral("!"));
        } else {
            const QString name = record->firstName.isEmpty() ? QStringLiteral("there") : record->firstName;
            addBotMessage(l.onboardingPersonalizedPlanReady(name, int(record->workoutDays.size()),
                                                            GoalTypeExtension::translatedString(record->goal),
                                                            int(std::lround(record->workoutDuration))));
        }
        const auto user = users.currentUser();
        const bool hasNutrition = user && user->bodyMetrics && user->bodyMetrics->nutritionPlan;
        if (s_.tools.plans && s_.tools.plans->workoutPlan() && hasNutrition) {
            auto card = std::make_shared<AssistantStreamOnboardingCard>(kPlanReveal, QStringLiteral("InlinePlanRevealCard"));
            card->viewParameters.insert(QStringLiteral("reasons"), onboardingPlanReasons(*record));
            addToAnswerStream({card});
        }
    } else {
        addBotMessage(l.yourNutritionPlanIsReady());
    }
    // 7.
    co_await sleepFor(s_.timings.planContinueWait, scheduler_);
    if (isClosed()) co_return;
    const QString label = onboardingExperiment_.variant == ConversationalOnboardingVariant::control
                              ? l.continue_text()
                              : l.onboardingUnlockMyPlan();
    std::vector<AssistantStreamAnswerPtr> items{getStartedButton(kPlanContinue, label, {.kind = AnswerValue::Kind::flag})};
    onConversationalOnboardingItems(items);
}

GuardedTask AssistantCubit::planContinueTask() {
    if (!s_.tools.users->isUserLoggedIn()) {
        // The sheet is a page of the app's router: it closes the coach as any
        // page does, and back on the page it covered the coach would land.
        // The conversation comes back once the sheet has gone.
        const AssistantState conversation = state();
        auto sheet = s_.navigation->presentSignUpSheet(Translations().save_your_progress(), true);
        co_await std::move(sheet);
        if (isClosed()) co_return;
        if (!state().isActive()) safeEmit(conversation);
    }
    emitGetStartedStep();
}

QString AssistantCubit::ctaMessage(TrainerPersonality personality) {
    const AppLocalizations &l = Translations();
    switch (personality) {
    case TrainerPersonality::toughLove: return l.ctaMessageToughLove();
    case TrainerPersonality::hypeMan: return l.ctaMessageHypeMan();
    case TrainerPersonality::chillCoach: return l.ctaMessageChillCoach();
    case TrainerPersonality::dataDriven: return l.ctaMessageDataDriven();
    case TrainerPersonality::unfiltered: return l.ctaMessageUnfiltered();
    }
    return l.ctaMessageHypeMan();
}

void AssistantCubit::emitGetStartedStep() {
    const OnboardingInformationPtr &record = state().onboardingInformation;
    addBotMessage(ctaMessage(record ? record->trainerPersonality : TrainerPersonality::hypeMan));
    const AppLocalizations &l = Translations();
    const bool fullService = record && record->appIntention == AppIntention::fullService;
    std::vector<AssistantStreamAnswerPtr> items{
        getStartedButton(kGetStarted, fullService ? l.start_workout() : l.continue_text(), {.kind = AnswerValue::Kind::text})};
    onConversationalOnboardingItems(items);
}

GuardedTask AssistantCubit::finalizeAndNavigateHome(OnboardingInformationPtr record) {
    if (s_.notifications) runDetached(s_.notifications->endOnboardingLiveActivity());
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::onboarding_completed);
    safeEmit(AssistantState::loadingState());
    co_await sleepFor(s_.timings.leaveWait, scheduler_);
    if (isClosed()) co_return;
    deactivate();
    if (record && record->appIntention == AppIntention::calorieOnly) {
        s_.navigation->replaceWithHome(1);
        co_return;
    }
    s_.navigation->replaceWithHome(0);
    const auto plan = s_.tools.plans ? s_.tools.plans->workoutPlan() : nullptr;
    if (!plan || !plan->currentWorkout()) co_return;
    co_await sleepFor(s_.timings.workoutScreenWait, scheduler_);
    if (isClosed()) co_return;
    s_.navigation->navigateTo(kWorkoutRoute);
}

}  // namespace korvella
