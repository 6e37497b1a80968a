// Finishing and cancelling the running workout: the session and its logs are
// stored, points awarded, Apple Health written and the plan moved on; either
// way everything the session set up is torn down. Every wait on an outside
// service has its own limit on the waiting side; the operation itself runs
// on.

#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include "app/models/user/korvella_user.h"
#include "app/models/user/user_service_protocol.h"
#include "app/models/workout_plan/exercise_set/measurement_unit.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "app/models/workout_plan/workout.h"
#include "app/models/workout_plan/workout_plan.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/workout/cubit/workout_session/workout_session_log.h"
#include "platform/device/wake_lock.h"
#include "utilities/services/analytics/analytics_service_protocol.h"
#include "utilities/services/data_analysis/data_analysis_service_protocol.h"
#include "utilities/services/gamification/gamification_service_protocol.h"
#include "utilities/services/health_kit/health_kit_service_protocol.h"
#include "utilities/services/notifications/notification_service_protocol.h"
#include "utilities/services/workout_plan/exercise_log_service.h"
#include "utilities/services/workout_plan/workout_plan_service_protocol.h"
#include "utilities/services/workout_plan_generator/workout_plan_generator_service_protocol.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace korvella {

namespace {

using namespace std::chrono_literals;

// The limits on the waiting side.
constexpr std::chrono::milliseconds kGamificationLimit = 15s;
constexpr std::chrono::milliseconds kProgressionLimit = 10s;
constexpr std::chrono::milliseconds kHealthAuthorisationLimit = 10s;
constexpr std::chrono::milliseconds kHealthSaveLimit = 10s;
constexpr std::chrono::milliseconds kSnapshotDeleteLimit = 3s;
constexpr std::chrono::milliseconds kDynamicWorkoutLimit = 15s;
// How far back the streak is recomputed after a finish.
constexpr int kStreakRecalculationDays = 156 * 7;

// A service of a later subsystem that is not registered: its step fails as
// any failure of that step does.
class ServiceNotRegistered : public std::runtime_error {
public:
    explicit ServiceNotRegistered(const char *service)
        : std::runtime_error(std::string(service) + " is not registered") {}
};

void logSession(const QString &message, EKorvellaLoggerLevels level, const std::optional<QString> &error = std::nullopt) {
    KorvellaLogger::log(lcWorkoutSession(), message, level, error);
}

Scheduler &schedulerOf(Scheduler *scheduler) { return scheduler ? *scheduler : appScheduler(); }

int numberOfSuperSets(const Workout &workout) {
    return int(std::ranges::count_if(workout.workoutItems(), [](const WorkoutItemPtr &item) {
        return item && item->workoutItemType == WorkoutItemType::superset;
    }));
}

// The plan moves on only when a day of its current week holds a workout.
bool currentWeekHoldsAWorkout(const WorkoutPlan &plan) {
    for (int day = 0; day < 7; ++day) {
        if (!plan.returnWorkoutList(day).empty()) return true;
    }
    return false;
}

}  // namespace

QCoro::Task<std::optional<FinishedWorkoutSession>> WorkoutSessionCubit::finishWorkoutSession(bool finishAndSave,
                                                                                             bool sendToHealthKit) {
    // A second finish while one runs would award the points and move the
    // plan on twice: it is refused like a finish without a session.
    const WorkoutSessionActive *running = active();
    if (!running || isFinishing_) {
        logSession(QStringLiteral("Cannot finish workout session - state is not WorkoutSessionActive"),
                   EKorvellaLoggerLevels::warning);
        co_return std::nullopt;
    }
    isFinishing_ = true;
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<Workout> workout = running->workout;
    const std::shared_ptr<WorkoutSessionItem> record = running->workoutSessionItem;
    Scheduler &scheduler = schedulerOf(services_.scheduler);
    std::optional<FinishedWorkoutSession> result;

    try {
        // Released without waiting: the platform follows when it can.
        if (services_.wakeLock) startDetached(services_.wakeLock->disable(), "WorkoutSessionCubit.wakeLock.disable");

        const QDateTime end = clock().now();
        record->endTime = end;
        int duration = 0;
        if (record->startTime)
            duration = workoutClock_->returnAdjustedWorkoutDuration(end, *record->startTime,
                                                                    workoutClock_->pauseResumeEvents());
        if (duration <= 0) duration = workoutClock_->shownSeconds();
        if (duration <= 0 && record->startTime) duration = int(std::max<qint64>(0, record->startTime->secsTo(end)));
        record->workoutDuration = std::max(0, duration);

        workoutClock_->endTimer();
        endRestTimer();

        WorkoutPlanServiceProtocol *plans = services_.workoutPlanService;
        if (finishAndSave) {
            // The copy keeps the logged values: it becomes the stored logs and
            // the result, while the performed workout is reset below.
            const std::shared_ptr<Workout> copy = workout->copyObject();

            try {
                if (!services_.gamificationService) throw ServiceNotRegistered("GamificationService");
                const GamificationResult earned = co_await withTimeout(
                    services_.gamificationService->processWorkoutCompletion(copy, record), kGamificationLimit, scheduler);
                logSession(QStringLiteral("Gamification: Earned %1 XP (PR bonus: %2, Streak bonus: %3)")
                               .arg(earned.xpGained)
                               .arg(earned.personalRecordXp)
                               .arg(earned.streakXp),
                           EKorvellaLoggerLevels::info);
                if (earned.rankedUp)
                    logSession(QStringLiteral("Gamification: Ranked up to %1!")
                                   .arg(QString::fromUtf8(toString(earned.newRank).data())),
                               EKorvellaLoggerLevels::info);
            } catch (...) {
                logSession(QStringLiteral("Failed to process gamification: ") + describeCurrentException(),
                           EKorvellaLoggerLevels::error, describeCurrentException());
            }
            if (!*alive) co_return std::nullopt;

            co_await saveSessionAndLogs(sendToHealthKit, copy);
            if (!*alive) co_return std::nullopt;

            // A temporary workout is a one-off run: the schedule stays where it is.
            const std::shared_ptr<WorkoutPlan> plan = plans ? plans->workoutPlan() : nullptr;
            if (plan && !plan->temporaryWorkout && plan->planType == WorkoutPlanType::periodized) {
                workout->incrementExerciseCycleIndexForLoggedExercises();
                plan->settings.workoutCycleIndex += 1;
                if (plan->settings.progressionEnabled) {
                    try {
                        WorkoutPlanGeneratorServiceProtocol *generator = services_.workoutPlanGeneratorService;
                        if (!generator) throw ServiceNotRegistered("WorkoutPlanGeneratorService");
                        const std::optional<QString> profileId =
                            workout->equipmentProfileId ? workout->equipmentProfileId
                                                        : std::optional<QString>(plan->equipmentProfileId);
                        std::optional<ProgressedWorkoutItems> progressed;
                        try {
                            progressed = co_await withTimeout(
                                generator->generateProgressedWorkoutItems(plan, profileId, workout->workoutItems()),
                                kProgressionLimit, scheduler);
                        } catch (const TimeoutError &) {
                            logSession(QStringLiteral("generateProgressedWorkoutItems timed out"),
                                       EKorvellaLoggerLevels::warning);
                        }
                        if (!*alive) co_return std::nullopt;
                        if (progressed && !progressed->items.empty()) {
                            workout->setWorkoutItems(progressed->items);
                            copy->progressionChanges = progressed->progressionChanges;
                        }
                    } catch (...) {
                        logSession(QStringLiteral("Error generating progressed workout items: ") +
                                       describeCurrentException(),
                                   EKorvellaLoggerLevels::error, describeCurrentException());
                    }
                    if (!*alive) co_return std::nullopt;
                }
                if (currentWeekHoldsAWorkout(*plan)) {
                    plan->goToNextWorkout();
                    plans->selectWorkout(plan->settings.currentWeekDayIndex, plan->settings.currentWeekIndex,
                                         plan->settings.currentWorkoutIndex);
                }
            }

            result = FinishedWorkoutSession{copy, record->copyObject()};

            if (services_.analyticsService) {
                Json parameters = Json::object();
                parameters["exercises_completed"] = copy->numberOfCompletedExercises();
                parameters["personal_records_broken"] = copy->getTotalNumberOfPersonalRecords();
                parameters["no_of_progression_changes"] = copy->getTotalNumberOfProgressionChanges();
                parameters["workout_duration"] = record->workoutDuration;
                services_.analyticsService->logCustomEventWithParameters(KVAnalyticsEvent::finish_workout, parameters);
                services_.analyticsService->logKeyEvent();
            }

            const std::shared_ptr<WorkoutPlan> current = plans ? plans->workoutPlan() : nullptr;
            if (current && !current->temporaryWorkout && current->planType == WorkoutPlanType::dynamic)
                updateDynamicWorkoutInBackground();

            if (plans) {
                plans->notifyListeners();
                plans->clearTemporaryWorkout();
            }
        } else if (services_.analyticsService) {
            services_.analyticsService->logCustomEvent(KVAnalyticsEvent::cancel_workout);
        }

        // The plan's workout is fresh for the next time.
        workout->resetTrackingVariables();
        if (plans) startDetached(plans->saveCurrentWorkoutPlanToDatabase(), "WorkoutSessionCubit.savePlan");
        if (NotificationServiceProtocol *notifications = services_.notificationService) {
            startDetached(notifications->resetWorkoutInactivityNotification(),
                          "WorkoutSessionCubit.resetWorkoutInactivityNotification");
            notifications->resetRestTimerNotification();
        }
        try {
            co_await withTimeout(deletePartialWorkoutSessionFile(), kSnapshotDeleteLimit, scheduler);
        } catch (const TimeoutError &) {
            logSession(QStringLiteral("Timed out deleting partial workout session; finishing anyway"),
                       EKorvellaLoggerLevels::warning);
        }
        if (!*alive) co_return result;
        // Through the feeds, so a context send still on its way cannot land
        // after the empty one.
        startDetached(feeds_->sendEmptyWatchObject(), "WorkoutSessionCubit.sendEmptyWatchObject");
        startDetached(endLiveActivity(), "WorkoutSessionCubit.endLiveActivity");
        safeEmit(WorkoutSessionInactive{});
        isFinishing_ = false;
        co_return result;
    } catch (...) {
        logSession(QStringLiteral("Error finishing workout session: ") + describeCurrentException(),
                   EKorvellaLoggerLevels::error, describeCurrentException());
        if (*alive) {
            safeEmit(WorkoutSessionInactive{});
            isFinishing_ = false;
        }
        throw;
    }
}

QCoro::Task<void> WorkoutSessionCubit::saveSessionAndLogs(bool sendToHealthKit, std::shared_ptr<Workout> workout) {
    const WorkoutSessionActive *running = active();
    if (!running || !workout) co_return;
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<WorkoutSessionItem> record = running->workoutSessionItem;
    ExerciseLogService *store = services_.exerciseLogService;
    if (!store) throw ServiceNotRegistered("ExerciseLogService");
    Scheduler &scheduler = schedulerOf(services_.scheduler);
    const std::shared_ptr<KorvellaUser> user =
        services_.userService ? services_.userService->currentUser() : std::shared_ptr<KorvellaUser>();
    const QDateTime recalculateFrom = clock().now().addDays(-kStreakRecalculationDays);

    ExerciseLogServiceProtocol::LogList logs;
    for (const WorkoutItemPtr &item : workout->workoutItems()) {
        if (!item) continue;
        if (AdvancedExerciseLogItemPtr log = store->createAdvancedExerciseLog(*item, *record)) logs.push_back(log);
    }

    if (logs.empty()) {
        logSession(QStringLiteral("Empty exercise logs despite hasLoggedAnySet. WorkoutItems: %1, LoggedSets total: %2, "
                                  "SuperSets: %3")
                       .arg(workout->workoutItems().size())
                       .arg(workout->returnNumberOfLoggedTotalSets())
                       .arg(numberOfSuperSets(*workout)),
                   EKorvellaLoggerLevels::error);
        co_await store->saveWorkoutSession(record);
        if (!*alive) co_return;
        co_await store->calculateKorvellaCount(recalculateFrom);
        co_return;
    }

    if (!services_.userService || !services_.userService->currentUserId())
        logSession(QStringLiteral("userId is null during workout save \u2014 workout will be saved locally but NOT synced "
                                  "to Firestore. Auth may have expired."),
                   EKorvellaLoggerLevels::warning);
    record->averageHeartRateBpm = 0;
    co_await store->saveAdvancedExerciseLogs(logs);
    if (!*alive) co_return;
    co_await store->saveWorkoutSession(record);
    if (!*alive) co_return;
    co_await store->calculateKorvellaCount(recalculateFrom);
    if (!*alive) co_return;

    const UnitSystem unitSystem = user ? user->unitSystem() : UnitSystem::metric;
    Measurement energy(0, defaultEnergyUnit(unitSystem));
    try {
        if (!services_.dataAnalysisService) throw ServiceNotRegistered("DataAnalysisService");
        energy = services_.dataAnalysisService->calculateCaloriesBurned(user, record->workoutDuration, 0);
    } catch (...) {
        logSession(QStringLiteral("Failed to estimate the energy burned: ") + describeCurrentException(),
                   EKorvellaLoggerLevels::error, describeCurrentException());
    }
    printSessionLine(QStringLiteral("Send workout to health kit: ") +
                     (sendToHealthKit ? QStringLiteral("true") : QStringLiteral("false")));
    if (!sendToHealthKit) co_return;

    printSessionLine(QStringLiteral("Authorizing health kit"));
    HealthKitServiceProtocol *health = services_.healthKitService;
    bool authorised = false;
    if (health) {
        try {
            authorised = co_await withTimeout(health->authorizeHealthKit(), kHealthAuthorisationLimit, scheduler);
        } catch (const TimeoutError &) {
            logSession(QStringLiteral("Timed out authorizing Apple Health during workout completion"),
                       EKorvellaLoggerLevels::warning);
        } catch (...) {
            logSession(QStringLiteral("Apple Health authorization failed: ") + describeCurrentException(),
                       EKorvellaLoggerLevels::error, describeCurrentException());
        }
        if (!*alive) co_return;
    }
    if (!authorised) {
        logSession(QStringLiteral("Apple Health authorization failed, cannot save workout"),
                   EKorvellaLoggerLevels::warning);
        co_return;
    }
    printSessionLine(QStringLiteral("Saving workout to health kit"));
    try {
        co_await withTimeout(health->save(energy, unitSystem, record), kHealthSaveLimit, scheduler);
        logSession(QStringLiteral("Workout save to Apple Health completed successfully"), EKorvellaLoggerLevels::info);
    } catch (const TimeoutError &) {
        logSession(QStringLiteral("Timed out saving workout to Apple Health"), EKorvellaLoggerLevels::warning);
    } catch (...) {
        const QString error = describeCurrentException();
        logSession(QStringLiteral("Failed to save workout to Apple Health: ") + error, EKorvellaLoggerLevels::error,
                   error);
        if (error.contains(QLatin1String("permission denied"), Qt::CaseInsensitive))
            logSession(QStringLiteral("User needs to enable workout write permission in Apple Health app"),
                       EKorvellaLoggerLevels::warning);
    }
}

void WorkoutSessionCubit::updateDynamicWorkoutInBackground() {
    WorkoutPlanServiceProtocol *plans = services_.workoutPlanService;
    if (!plans) return;
    Scheduler *scheduler = &schedulerOf(services_.scheduler);
    runDetached(
        [plans, scheduler]() -> QCoro::Task<void> {
            const std::shared_ptr<WorkoutPlan> plan = plans->workoutPlan();
            if (!plan) co_return;
            try {
                co_await withTimeout(plans->updateDynamicWorkout(plan), kDynamicWorkoutLimit, *scheduler);
            } catch (const TimeoutError &) {
                logSession(QStringLiteral("updateDynamicWorkout timed out after 15 seconds"),
                           EKorvellaLoggerLevels::warning);
            } catch (...) {
                logSession(QStringLiteral("Error updating dynamic workout in background: ") + describeCurrentException(),
                           EKorvellaLoggerLevels::error, describeCurrentException());
            }
        },
        QStringLiteral("WorkoutSessionCubit.updateDynamicWorkoutInBackground"));
}

}  // namespace korvella
