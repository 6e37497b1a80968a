// The end of the coach's guided workout and workout-plan flows: the answers
// become the user's, the generator makes the workout or the plan, and the
// coach closes onto the page that shows it. A failing step closes the coach
// with the app-wide alert instead of leaving the loading display up.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

namespace korvella {

namespace assistant_completion_detail {

const QString kHomeRoute = QStringLiteral("HomeRoute");
const QString kTrainRoute = QStringLiteral("TrainRoute");

}  // namespace assistant_completion_detail

using namespace assistant_completion_detail;

void AssistantCubit::showCompletionLoading() {
    safeEmit(AssistantState::loadingState());
    emitCopy({.loadingProgress = 1.0});
}

void AssistantCubit::failCompletion(const char *step, const QString &reason) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + QLatin1String(step) + QStringLiteral(" failed: ") + reason,
                        EKorvellaLoggerLevels::error);
    if (isClosed()) return;
    deactivate();
    const AppLocalizations &l = Translations();
    if (s_.alert) s_.alert->showAlert(l.error(), l.ai_generic_error_description());
}

GuardedTask AssistantCubit::completeGuidedWorkout(OnboardingInformationPtr record) {
    if (!record || !record->targetWorkoutDay || !s_.tools.plans) {
        failCompletion("completeGuidedWorkout", QStringLiteral("no week day or no plan service"));
        co_return;
    }
    const std::shared_ptr<WorkoutPlan> plan = s_.tools.plans->workoutPlan();
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::generate_automatic_workout);
    showCompletionLoading();
    const auto user = s_.tools.users->currentUser();
    const UserBodyMetrics *body = user ? user->bodyMetrics.get() : nullptr;
    const GoalType goal = plan ? plan->goal : body ? body->goal : record->goal;
    const ExperienceLevel experience = plan ? plan->experienceLevel : body ? body->experienceLevel : record->experienceLevel;
    try {
        co_await s_.tools.plans->generateAndAddAutomaticWorkoutToPlan(record->equipmentProfile, experience, goal,
                                                                      record->targetMuscles, *record->targetWorkoutDay,
                                                                      record->workoutDuration);
    } catch (const std::exception &e) {
        failCompletion("completeGuidedWorkout", QString::fromUtf8(e.what()));
        co_return;
    }
    if (isClosed()) co_return;
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.completionWait, scheduler_);
    if (!alive || isClosed()) co_return;
    deactivate();
    s_.navigation->navigateTo(kTrainRoute);
}

GuardedTask AssistantCubit::completeWorkoutPlan(OnboardingInformationPtr record) {
    if (!record || !s_.tools.plans) {
        failCompletion("completeWorkoutPlan", QStringLiteral("no plan service"));
        co_return;
    }
    if (s_.analytics) s_.analytics->logCustomEvent(KVAnalyticsEvent::finish_generate_workout_plan);
    showCompletionLoading();
    if (const auto user = s_.tools.users->currentUser(); user && user->bodyMetrics) {
        user->bodyMetrics->goal = record->goal;
        user->bodyMetrics->experienceLevel = record->experienceLevel;
        user->bodyMetrics->injuries = record->injuries;
        s_.tools.users->saveUserInDatabase();
    }
    try {
        // The answered injuries go to the generator too, so the plan avoids them.
        co_await s_.tools.plans->generateWorkoutPlan(record->equipmentProfile, record->experienceLevel, record->goal,
                                                     record->workoutPlanType, record->workoutDays,
                                                     record->workoutDuration, record->injuries, std::nullopt);
    } catch (const std::exception &e) {
        failCompletion("completeWorkoutPlan", QString::fromUtf8(e.what()));
        co_return;
    }
    if (isClosed()) co_return;
    runDetached(s_.tools.plans->saveCurrentWorkoutPlanToDatabase());
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.completionWait, scheduler_);
    if (!alive || isClosed()) co_return;
    deactivate();
    s_.navigation->navigateTo(kHomeRoute);  // its first page
}

}  // namespace korvella
