// The onboarding questionnaire and the post-onboarding tour as coach modes:
// opening them with their Live Activity, their step events, the sign-up
// check at their end and their completions, the guided nutrition plan's
// completion, and the start-up check that opens the tour for a local user
// who has not seen it. A failing step of a completion closes the coach with
// the app-wide alert (failCompletion) instead of leaving the loading display up.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/onboarding_flows.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/database/data_migration_service.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <algorithm>

namespace korvella {

namespace assistant_onboarding_modes_detail {

const QString kPostOnboardingCompleted = QStringLiteral("post_onboarding_completed");
const QString kOnboardingInfo = QStringLiteral("onboarding_info");
const QString kDayJournalRoute = QStringLiteral("DayJournalRoute");
const QString kLocalUserIdKey = QStringLiteral("UnauthenticatedUserId");  // set for a user without an account

void modesLog(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, level);
}

}  // namespace assistant_onboarding_modes_detail

using namespace assistant_onboarding_modes_detail;

// ---- opening --------------------------------------------------------------------------

QString AssistantCubit::liveActivityFirstName() const {
    const auto user = s_.tools.users->currentUser();
    if (user && user->accountDetails && user->accountDetails->firstName) return *user->accountDetails->firstName;
    if (state().onboardingInformation) return state().onboardingInformation->firstName;
    return QStringLiteral("there");
}

QCoro::Task<void> AssistantCubit::openOnboardingFlow(AssistantMode mode, SupplementaryDataPtr data) {
    const bool tour = mode == AssistantMode::postOnboarding;
    OnboardingInformationPtr info;
    if (tour) {
        const OnboardingInformationPtr *given = supplementaryValue<OnboardingInformationPtr>(data, kOnboardingInfo);
        info = given && *given ? *given : informationFromUser();
    } else {
        const UserEquipmentProfileServiceProtocol *profiles =
            s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
        info = std::make_shared<OnboardingInformation>(profiles);
    }
    auto map = std::make_shared<SupplementaryData>(*data);
    (*map)[QStringLiteral("hide_close_button")] = tour;
    (*map)[QStringLiteral("hide_top_bar")] = tour;
    // The order of the record the flow runs on.
    const std::vector<AssistantInput> order = tour ? PostOnboardingFlow::build(info.get()) : OnboardingFlow::build(info.get());
    if (order.empty()) co_return;
    if (s_.notifications) {
        auto started = s_.notifications->startOnboardingLiveActivity(0, onboardingStepLabel(order.front()),
                                                                     liveActivityFirstName(), int(order.size()));
        co_await std::move(started);
        if (isClosed()) co_return;
    }
    safeEmit(AssistantState::activeState(mode, info, map));
    co_await sleepFor(s_.timings.openWait, scheduler_);
    if (isClosed()) co_return;
    AssistantStreamInputPtr first = returnInputFromType(order.front());
    emitCopy({.inputStream = addToStream(state().inputStream, first), .inputOrder = order});
    updateHideFlagsForInput(order.front());
}

void AssistantCubit::startPostOnboarding(SupplementaryDataPtr data) {
    auto map = std::make_shared<SupplementaryData>();
    (*map)[QStringLiteral("hide_close_button")] = true;
    (*map)[QStringLiteral("hide_top_bar")] = true;
    if (data) {
        for (const auto &[key, value] : *data) (*map)[key] = value;
    }
    toggle(AssistantMode::postOnboarding, map);
}

// ---- the steps -------------------------------------------------------------------------

void AssistantCubit::logOnboardingStep(int index) {
    const AssistantState &s = state();
    if (!s_.analytics || index < 0 || index >= int(s.inputOrder.size())) return;
    const AssistantInput input = s.inputOrder[std::size_t(index)];
    Json parameters = Json::object();
    parameters["order"] = index;
    parameters["mode"] = storedName(s.mode).toStdString();
    if (input == AssistantInput::appIntention && s.onboardingInformation)
        parameters["intention"] = storedName(s.onboardingInformation->appIntention).toStdString();
    s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::assistant_onboarding_step, parameters,
                                               QStringLiteral("onboarding_step_") + storedName(input));
}

GuardedTask AssistantCubit::finishOnboardingFlow(AssistantMode mode, OnboardingInformationPtr record) {
    bool hasAccount = s_.tools.users->isUserLoggedIn();
    if (!hasAccount) {
        // The sheet is a page of the app's router, under the coach's layer:
        // the coach closes while it is shown, and the flow comes back on its
        // last input when no account was made.
        const AssistantState flow = state();
        safeEmit(AssistantState::inactiveState());
        auto sheet = s_.navigation->presentSignUpSheet(std::nullopt, false);
        const std::optional<bool> result = co_await std::move(sheet);
        if (isClosed()) co_return;
        hasAccount = (result && *result) || s_.tools.users->isUserLoggedIn();
        if (!hasAccount) safeEmit(flow);
    }
    if (!hasAccount) {
        revertToLastStepAndStopTransition();
        co_return;
    }
    if (s_.notifications) {
        auto ended = s_.notifications->endOnboardingLiveActivity();
        co_await std::move(ended);
        if (isClosed()) co_return;
    }
    if (mode == AssistantMode::onboarding) {
        runGuarded(this, QStringLiteral("AssistantCubit.completeOnboarding"), &AssistantCubit::completeOnboarding, record);
    } else {
        runGuarded(this, QStringLiteral("AssistantCubit.completePostOnboarding"), &AssistantCubit::completePostOnboarding,
                   record);
    }
}

void AssistantCubit::revertToLastStepAndStopTransition() {
    const std::vector<AssistantInput> &order = state().inputOrder;
    const int last = order.empty() ? 0 : int(order.size()) - 1;
    const double progress = order.empty() ? 0.0 : std::clamp(double(last) / double(order.size()), 0.0, 1.0);
    std::vector<AssistantStreamInputPtr> stream = state().inputStream;
    if (!order.empty()) stream = replaceAllInStream<AssistantStreamInput>({returnInputFromType(order.back())});
    emitCopy({.inputStream = stream,
              .currentInputIndex = last,
              .progress = progress,
              .inputTransitioning = false,
              .showNextButton = true});
    afterNextFrame([this] {
        if (!isClosed()) showNextButtonNow();
    });
}

// ---- the completions -------------------------------------------------------------------

QCoro::Task<void> AssistantCubit::generateNutritionPlanFrom(const OnboardingInformation &record) {
    co_await s_.tools.nutrition->generateNutritionPlan(
        record.activityLevel, record.nutritionGoal.value_or(NutritionGoalType::maintain_weight), record.nutrientRatio,
        s_.tools.users->currentUser(), record.calorieDeficit);
}

void AssistantCubit::writeWeightsFromRecord(const OnboardingInformation &record, const char *caller) {
    CoachUserWritesProtocol &writes = *s_.userWrites;
    const UserBodyMetrics *body = record.bodyMetrics.get();
    // The writes replace the user's weights, which may be this record's own
    // (the body metrics were handed on first): each is copied before.
    if (body && body->weight && body->weight->measurement.has_value()) {
        const Measurement weight = *body->weight->measurement;
        writes.setUserWeight(weight);
    } else {
        const bool male = body && body->gender == UserGender::male;
        writes.setUserWeight(Measurement(male ? 70.0 : 55.0, UnitKilograms::instance()));
        modesLog(QStringLiteral("WARNING: Weight measurementValue was null in ") + QLatin1String(caller) +
                     QStringLiteral(", using default weight"),
                 EKorvellaLoggerLevels::warning);
    }
    if (body && body->targetWeight) {
        if (body->targetWeight->measurement.has_value()) {
            const Measurement target = *body->targetWeight->measurement;
            writes.setUserTargetWeight(target);
        } else {
            modesLog(QStringLiteral("WARNING: Target weight measurementValue was null in ") + QLatin1String(caller) +
                         QStringLiteral(", skipping target weight"),
                     EKorvellaLoggerLevels::warning);
        }
    }
}

GuardedTask AssistantCubit::completeNutritionPlan(OnboardingInformationPtr record) {
    if (!record || !s_.userWrites || !s_.tools.nutrition) {
        failCompletion("completeNutritionPlan", QStringLiteral("no user writes or no nutrition service"));
        co_return;
    }
    showCompletionLoading();
    try {
        writeWeightsFromRecord(*record, "completeNutritionPlan");
        s_.userWrites->setUnitSystem(record->unitSystem);
        s_.userWrites->setUserActivityLevel(record->activityLevel);
        auto saved = s_.userWrites->saveUserLocally();
        co_await std::move(saved);
        if (isClosed()) co_return;
        co_await generateNutritionPlanFrom(*record);
    } catch (const std::exception &e) {
        failCompletion("completeNutritionPlan", QString::fromUtf8(e.what()));
        co_return;
    }
    if (isClosed()) co_return;
    co_await sleepFor(s_.timings.completionWait, scheduler_);
    if (isClosed()) co_return;
    deactivate();
    s_.navigation->navigateTo(kDayJournalRoute);
}

GuardedTask AssistantCubit::completeOnboarding(OnboardingInformationPtr record) {
    if (!record || !s_.userWrites || !s_.tools.nutrition) {
        failCompletion("completeOnboarding", QStringLiteral("no user writes or no nutrition service"));
        co_return;
    }
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::finished_initial_onboarding);
    CoachUserWritesProtocol &writes = *s_.userWrites;
    writes.setUserBodyMetrics(record->bodyMetrics);
    safeEmit(AssistantState::loadingState());
    emitCopy({.mode = AssistantMode::onboarding, .loadingProgress = 1.0, .onboardingInformation = record});
    const bool fullService = record->appIntention == AppIntention::fullService;
    try {
        writeWeightsFromRecord(*record, "completeOnboarding");
        writes.setUserBodyMetrics(record->bodyMetrics);
        writes.setUserActivityLevel(record->activityLevel);
        writes.setUnitSystem(record->unitSystem);
        writes.setUserFirstName(record->firstName);
        writes.setUserGoal(record->goal);
        writes.setUserExperienceLevel(record->experienceLevel);
        writes.setUserBodyType(record->bodyType);
        writes.setUserInjuries(record->injuries);
        if (fullService) {
            if (!s_.tools.plans) throw std::runtime_error("no workout plan service");
            auto plan = s_.tools.plans->generateWorkoutPlan(record->equipmentProfile, record->experienceLevel,
                                                            record->goal, record->workoutPlanType, record->workoutDays,
                                                            record->workoutDuration, record->injuries, std::nullopt);
            co_await std::move(plan);
            if (isClosed()) co_return;
            // Stored at once, as the guided plan's completion does: nothing
            // else saves a new plan before the user first changes it, and
            // the account made a moment ago would come back without one.
            runDetached(s_.tools.plans->saveCurrentWorkoutPlanToDatabase());
            co_await sleepFor(s_.timings.completionWait, scheduler_);
            if (isClosed()) co_return;
            auto created = writes.createLocalUser(record->firstName);
            co_await std::move(created);
            if (isClosed()) co_return;
            auto saved = writes.saveUserInDatabase();
            co_await std::move(saved);
        } else {
            auto created = writes.createLocalUser(record->firstName);
            co_await std::move(created);
            if (isClosed()) co_return;
            auto saved = writes.saveUserLocally();
            co_await std::move(saved);
        }
        if (isClosed()) co_return;
        co_await generateNutritionPlanFrom(*record);
    } catch (const std::exception &e) {
        failCompletion("completeOnboarding", QString::fromUtf8(e.what()));
        co_return;
    }
    if (isClosed()) co_return;
    co_await sleepFor(s_.timings.onboardingPlanWait, scheduler_);
    if (isClosed()) co_return;
    deactivate();
    const auto user = s_.tools.users->currentUser();
    auto data = std::make_shared<SupplementaryData>();
    (*data)[kOnboardingInfo] = record;
    if (fullService && s_.tools.plans) {
        if (auto plan = s_.tools.plans->workoutPlan()) (*data)[QStringLiteral("workout_plan")] = plan;
    }
    if (user && user->bodyMetrics && user->bodyMetrics->nutritionPlan)
        (*data)[QStringLiteral("nutrition_plan")] = user->bodyMetrics->nutritionPlan;
    if (user) (*data)[QStringLiteral("user")] = user;
    (*data)[QStringLiteral("app_intention")] = storedName(record->appIntention);
    startPostOnboarding(data);
}

GuardedTask AssistantCubit::completePostOnboarding(OnboardingInformationPtr record) {
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::onboarding_completed);
    s_.prefs->setBool(kPostOnboardingCompleted, true);
    deactivate();
    s_.navigation->replaceWithHome(record && record->appIntention == AppIntention::calorieOnly ? 1 : 0);
    co_return;
}

// ---- the tour check at start --------------------------------------------------------------

void AssistantCubit::checkAndTriggerPostOnboardingIfNeeded() {
    UserServiceProtocol &users = *s_.tools.users;
    if (users.isUserLoggedIn()) return;
    if (!users.isLocalUserDataLoaded()) {
        if (tourCheckListener_) return;
        tourCheckListener_ = connect(&users, &UserServiceProtocol::changed, this, [this] {
            if (isClosed() || !s_.tools.users->isLocalUserDataLoaded()) return;
            disconnect(std::exchange(tourCheckListener_, {}));
            if (state().status == AssistantStatus::inactive) checkAndTriggerPostOnboardingIfNeeded();
        }, Qt::DirectConnection);
        return;
    }
    runGuarded(this, QStringLiteral("AssistantCubit.checkAndTriggerPostOnboardingIfNeeded"), &AssistantCubit::tourCheckTask);
}

GuardedTask AssistantCubit::tourCheckTask() {
    co_await sleepFor(s_.timings.tourCheckWait, scheduler_);
    if (isClosed()) co_return;
    if (s_.notifications && s_.notifications->openedFromExternalSource()) co_return;
    const auto user = s_.tools.users->currentUser();
    const bool named = user && user->accountDetails && user->accountDetails->firstName &&
                       !user->accountDetails->firstName->isEmpty();
    // Only a user who went on without an account: after a sign-out the
    // signed-out app's leftover records name nobody who is on the tour.
    const bool local = s_.prefs->getString(kLocalUserIdKey).has_value();
    if (!named || !local || s_.prefs->getBool(kPostOnboardingCompleted).value_or(false)) co_return;
    const UserEquipmentProfileServiceProtocol *profiles =
        s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
    auto data = std::make_shared<SupplementaryData>();
    (*data)[kOnboardingInfo] = OnboardingInformation::fromUser(*user, profiles);
    if (s_.tools.plans) {
        if (auto plan = s_.tools.plans->workoutPlan()) (*data)[QStringLiteral("workout_plan")] = plan;
    }
    const auto nutrition = user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
    if (nutrition) (*data)[QStringLiteral("nutrition_plan")] = nutrition;
    (*data)[QStringLiteral("user")] = user;
    (*data)[QStringLiteral("app_intention")] =
        storedName(nutrition ? AppIntention::fullService : AppIntention::calorieOnly);
    startPostOnboarding(data);
}

}  // namespace korvella
