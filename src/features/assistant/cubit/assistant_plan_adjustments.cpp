// The plan and workout changes that need new workouts: the coach shows its
// loading look for two seconds, has the plan service regenerate what is
// needed, closes and opens the page with the result.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/crash_reporter.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

namespace korvella {

namespace assistant_adjustment_detail {

// A regeneration that is started and left to run: its failure is logged.
void startDetached(QCoro::Task<void> task, const char *what) {
    runDetached([task = std::move(task), what]() mutable -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const std::exception &e) {
            KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + QLatin1String(what) + QStringLiteral(" failed: ") +
                                    QString::fromUtf8(e.what()),
                                EKorvellaLoggerLevels::error);
        }
    });
}

double minutesOf(int seconds) { return double(seconds) / 60.0; }

// The first week's days that hold workouts, and each day's categories.
std::vector<WeekDay> firstWeekDays(const WorkoutPlan &plan) {
    return plan.schedule.empty() || !plan.schedule.front() ? std::vector<WeekDay>{}
                                                            : plan.schedule.front()->returnListOfWorkoutDays();
}
std::vector<std::vector<SplitCategory>> firstWeekSplits(const WorkoutPlan &plan) {
    std::vector<std::vector<SplitCategory>> out;
    if (plan.schedule.empty() || !plan.schedule.front()) return out;
    for (const auto &day : plan.schedule.front()->returnWorkoutDaysSplitCategories()) {
        std::vector<SplitCategory> categories;
        for (const auto &workout : day) {
            for (const SplitCategory c : workout) {
                if (std::find(categories.begin(), categories.end(), c) == categories.end()) categories.push_back(c);
            }
        }
        out.push_back(std::move(categories));
    }
    return out;
}

}  // namespace assistant_adjustment_detail

using namespace assistant_adjustment_detail;

WorkoutPlanServiceProtocol &AssistantCubit::planService() const {
    if (!s_.tools.plans) throw std::runtime_error("the workout plan service is not available");
    return *s_.tools.plans;
}

std::shared_ptr<UserEquipmentProfile> AssistantCubit::profileFor(const QString &profileId) const {
    UserEquipmentProfileServiceProtocol *profiles = s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
    if (!profiles) throw std::runtime_error("the equipment profile service is not available");
    return profiles->returnEquipmentProfile(profileId);
}

void AssistantCubit::finishAdjustment(const QString &route) {
    deactivate();
    haptics_.mediumImpact();
    s_.navigation->navigateTo(route);
}

void AssistantCubit::failAdjustment(std::exception_ptr error) {
    // The loading look does not stay up: the coach closes and says so.
    QString what = QStringLiteral("unknown error");
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
    }
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] a plan adjustment failed: ") + what, EKorvellaLoggerLevels::error);
    if (s_.crashReporter) {
        s_.crashReporter->recordError(CrashReporterProtocol::Report{
            .exception = what, .stackTrace = {}, .fatal = false, .reason = QStringLiteral("Plan adjustment failed"),
            .information = {}});
    }
    if (isClosed()) return;
    deactivate();
    if (s_.alert) s_.alert->showAlert(Translations().error(), Translations().ai_generic_error_description());
}

QCoro::Task<void> AssistantCubit::adjustWorkoutPlanGoal(GoalType goal, std::shared_ptr<WorkoutPlan> plan) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        if (!plan) throw std::runtime_error("no plan to adjust");
        showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
        if (plan->planType == WorkoutPlanType::dynamic) {
            co_await planService().updateOverallDynamicGoal(goal, plan);
        } else {
            auto profile = profileFor(plan->equipmentProfileId);
            const double minutes = minutesOf(plan->returnAverageWorkoutTime());
            auto days = firstWeekDays(*plan);
            co_await planService().regenerateWorkoutPlan(profile, plan->experienceLevel, goal, plan->planType, plan,
                                                         minutes, std::move(days), std::nullopt);
        }
        if (!self) co_return;
        finishAdjustment(QStringLiteral("TrainRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

QCoro::Task<void> AssistantCubit::adjustWorkoutPlanDifficulty(ExperienceLevel level, std::shared_ptr<WorkoutPlan> plan) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        if (!plan) throw std::runtime_error("no plan to adjust");
        showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
        if (plan->planType == WorkoutPlanType::dynamic) {
            co_await planService().updateOverallDynamicDifficulty(level, plan);
        } else {
            auto profile = profileFor(plan->equipmentProfileId);
            const double minutes = minutesOf(plan->returnAverageWorkoutTime());
            auto days = firstWeekDays(*plan);
            std::optional<std::vector<std::vector<SplitCategory>>> splits = firstWeekSplits(*plan);
            co_await planService().regenerateWorkoutPlan(profile, level, plan->goal, plan->planType, plan, minutes,
                                                         std::move(days), std::move(splits));
        }
        if (!self) co_return;
        finishAdjustment(QStringLiteral("TrainRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

QCoro::Task<void> AssistantCubit::adjustTargetEquipmentProfile(bool forWholePlan,
                                                               std::shared_ptr<UserEquipmentProfile> profile,
                                                               std::shared_ptr<Workout> workout) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        if (!profile) throw std::runtime_error("no equipment profile to apply");
        const AppLocalizations &l = Translations();
        std::vector<AlertButton> buttons{{l.cancel(), AlertButtonType::cancel}, {l.apply(), AlertButtonType::confirm}};
        const QString title = profile->name;
        const std::optional<QString> message = forWholePlan ? l.activate_equipment_profile_message_workout_plan()
                                                            : l.activate_equipment_profile_message();
        const bool confirmed = co_await s_.alert->showAlertWithConfirmation(std::move(buttons), title, message);
        if (!self || !confirmed) co_return;
        showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
        const std::shared_ptr<WorkoutPlan> plan = planService().workoutPlan();
        if (!plan) throw std::runtime_error("no current plan");
        if (plan->planType == WorkoutPlanType::dynamic) {
            startDetached(planService().updateDynamicWorkoutEquipmentProfile(profile, plan),
                          "updateDynamicWorkoutEquipmentProfile");
        } else if (forWholePlan) {
            const double minutes = minutesOf(plan->returnAverageWorkoutTime());
            auto days = firstWeekDays(*plan);
            std::optional<std::vector<std::vector<SplitCategory>>> splits = firstWeekSplits(*plan);
            co_await planService().regenerateWorkoutPlan(profile, plan->experienceLevel, plan->goal, plan->planType,
                                                         plan, minutes, std::move(days), std::move(splits));
            if (!self) co_return;
        } else {
            if (!workout) throw std::runtime_error("no workout to regenerate");
            startDetached(planService().regenerateWorkout(profile, plan->experienceLevel, plan->goal, workout,
                                                          minutesOf(workout->returnEstimatedWorkoutTime()),
                                                          std::nullopt),
                          "regenerateWorkout");
            workout->equipmentProfileId = profile->id;
        }
        finishAdjustment(QStringLiteral("TrainRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

QCoro::Task<void> AssistantCubit::adjustDynamicWorkoutPlanTargetMuscles(std::vector<SplitCategory> muscles,
                                                                        std::shared_ptr<WorkoutPlan> plan) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        if (!plan) throw std::runtime_error("no plan to adjust");
        const std::vector<SplitCategory> trained =
            plan->dynamicWorkout ? plan->dynamicWorkout->returnSplitCategoriesFromPrimaryMuscles()
                                 : std::vector<SplitCategory>{};
        const bool allKept = std::all_of(trained.begin(), trained.end(), [&muscles](SplitCategory c) {
            return std::find(muscles.begin(), muscles.end(), c) != muscles.end();
        });
        if (allKept) {
            // The workout can stay: only the settings change.
            startDetached(planService().updateOverallDynamicWorkoutTargetMuscles(false, muscles, plan),
                          "updateOverallDynamicWorkoutTargetMuscles");
            haptics_.mediumImpact();
            s_.navigation->navigateTo(QStringLiteral("WorkoutPlanSettingsRoute"));
            co_return;
        }
        const AppLocalizations &l = Translations();
        std::vector<AlertButton> buttons{{l.cancel(), AlertButtonType::cancel},
                                         {l.continue_text(), AlertButtonType::confirm}};
        const QString title = l.warning();
        const std::optional<QString> message = l.workout_target_muscles_change_warning();
        const bool confirmed = co_await s_.alert->showAlertWithConfirmation(std::move(buttons), title, message);
        if (!self) co_return;
        if (confirmed) {
            showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
            co_await planService().updateOverallDynamicWorkoutTargetMuscles(true, muscles, plan);
            if (!self) co_return;
            deactivate();
        }
        haptics_.mediumImpact();
        s_.navigation->navigateTo(QStringLiteral("WorkoutPlanSettingsRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

QCoro::Task<void> AssistantCubit::adjustWorkoutDuration(int minutes, std::shared_ptr<Workout> workout) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<WorkoutPlan> plan = planService().workoutPlan();
        if (!plan) throw std::runtime_error("no current plan");
        showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
        if (plan->planType == WorkoutPlanType::dynamic) {
            startDetached(planService().updateDynamicWorkoutTime(plan, double(minutes)), "updateDynamicWorkoutTime");
        } else {
            if (!workout) throw std::runtime_error("no workout to regenerate");
            if (plan->planId) planService().loadCurrentWorkoutPlan(*plan->planId);
            auto profile = profileFor(workout->equipmentProfileId.value_or(plan->equipmentProfileId));
            std::optional<std::vector<SplitCategory>> focus = workout->returnSplitCategoriesFromPrimaryMuscles();
            startDetached(planService().regenerateWorkout(profile, plan->experienceLevel, plan->goal, workout,
                                                          double(minutes), std::move(focus)),
                          "regenerateWorkout");
        }
        finishAdjustment(QStringLiteral("TrainRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

QCoro::Task<void> AssistantCubit::adjustTargetMusclesInWorkout(std::vector<SplitCategory> muscles,
                                                               std::shared_ptr<Workout> workout) {
    QPointer<AssistantCubit> self(this);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<WorkoutPlan> plan = planService().workoutPlan();
        if (!plan) throw std::runtime_error("no current plan");
        if (!workout) throw std::runtime_error("no workout to regenerate");
        showLoading();
        co_await sleepFor(s_.timings.adjustmentWait, scheduler_);
        if (!self || isClosed()) co_return;
        if (plan->planId) planService().loadCurrentWorkoutPlan(*plan->planId);
        auto profile = profileFor(workout->equipmentProfileId.value_or(plan->equipmentProfileId));
        std::optional<std::vector<SplitCategory>> split = std::move(muscles);
        startDetached(planService().regenerateWorkout(profile, plan->experienceLevel, plan->goal, workout,
                                                      minutesOf(workout->returnEstimatedWorkoutTime()),
                                                      std::move(split)),
                      "regenerateWorkout");
        finishAdjustment(QStringLiteral("WorkoutRoute"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self) failAdjustment(failure);
}

}  // namespace korvella
