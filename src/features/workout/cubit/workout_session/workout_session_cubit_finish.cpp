// Finishing and cancelling the running workout: the session and its logs are
// stored, points awarded, Apple Health written and the plan moved on; either
// way everything the session set up is torn down. Every wait on an outside
// service has its own limit on the waiting side; the operation itself runs
// on.
//
// The session and its logs are stored locally before anything else is given
// or changed. When that fails the finish raises: the snapshot stays (so the
// next start offers the workout again with every logged set), nothing is
// reset and no points are awarded. Once they are stored, a mark beside the
// snapshot says so until the snapshot is deleted: a finish cut short after
// that (the app killed while it waits for the progression, say) is completed
// at the next start without storing the workout or awarding its points a
// second time, and the plan moves on only if it has not yet.

#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "features/workout/cubit/workout_session/workout_session_log.h"
#include "platform/cloud/cloud_error.h"
#include "platform/device/wake_lock.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/database/data_service_protocol.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QPointer>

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

// Whether finishing a workout of `plan` moves it on: a temporary workout is a
// one-off run that leaves the schedule where it is.
bool planMovesOn(const WorkoutPlan *plan) {
    return plan && !plan->temporaryWorkout && plan->planType == WorkoutPlanType::periodized;
}

// The finished mark's keys.
constexpr const char *kMarkSessionId = "workout_session_id";
constexpr const char *kMarkPlanId = "workout_plan_id";
constexpr const char *kMarkCycleIndex = "workout_cycle_index";
constexpr const char *kMarkMovesPlan = "moves_plan";

QString textAt(const Json &map, const char *key) {
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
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
    const QPointer<WorkoutSessionCubit> alive(this);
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

            // Stored first: a failure raises before anything is given or reset.
            const StoredLogs logs = co_await storeSessionAndLogs(copy);
            if (!alive) co_return std::nullopt;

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
            if (!alive) co_return std::nullopt;

            co_await uploadSessionAndLogs(sendToHealthKit, copy, logs);
            if (!alive) co_return std::nullopt;

            const std::shared_ptr<WorkoutPlan> plan = plans ? plans->workoutPlan() : nullptr;
            if (planMovesOn(plan.get())) {
                co_await movePlanOn(plan, workout, copy);
                if (!alive) co_return std::nullopt;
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
        if (!alive) co_return result;
        // Through the feeds, so a context send still on its way cannot land
        // after the empty one.
        startDetached(feeds_->sendEmptyWatchObject(), "WorkoutSessionCubit.sendEmptyWatchObject");
        startDetached(endLiveActivity(), "WorkoutSessionCubit.endLiveActivity");
        endFinishedSession(record);
        co_return result;
    } catch (...) {
        logSession(QStringLiteral("Error finishing workout session: ") + describeCurrentException(),
                   EKorvellaLoggerLevels::error, describeCurrentException());
        if (alive) endFinishedSession(record);
        throw;
    }
}

void WorkoutSessionCubit::endFinishedSession(const std::shared_ptr<WorkoutSessionItem> &record) {
    isFinishing_ = false;
    // Only the session this finish ended: never one that runs in its place.
    const WorkoutSessionActive *running = active();
    if (!running || running->workoutSessionItem == record) safeEmit(WorkoutSessionInactive{});
}

QCoro::Task<void> WorkoutSessionCubit::movePlanOn(std::shared_ptr<WorkoutPlan> plan, std::shared_ptr<Workout> workout,
                                                  std::shared_ptr<Workout> copy) {
    const QPointer<WorkoutSessionCubit> alive(this);
    Scheduler &scheduler = schedulerOf(services_.scheduler);
    workout->incrementExerciseCycleIndexForLoggedExercises();
    plan->settings.workoutCycleIndex += 1;
    if (plan->settings.progressionEnabled) {
        try {
            WorkoutPlanGeneratorServiceProtocol *generator = services_.workoutPlanGeneratorService;
            if (!generator) throw ServiceNotRegistered("WorkoutPlanGeneratorService");
            const std::optional<QString> profileId = workout->equipmentProfileId
                                                         ? workout->equipmentProfileId
                                                         : std::optional<QString>(plan->equipmentProfileId);
            std::optional<ProgressedWorkoutItems> progressed;
            try {
                progressed = co_await withTimeout(
                    generator->generateProgressedWorkoutItems(plan, profileId, workout->workoutItems()),
                    kProgressionLimit, scheduler);
            } catch (const TimeoutError &) {
                logSession(QStringLiteral("generateProgressedWorkoutItems timed out"), EKorvellaLoggerLevels::warning);
            }
            if (!alive) co_return;
            if (progressed && !progressed->items.empty()) {
                workout->setWorkoutItems(progressed->items);
                if (copy) copy->progressionChanges = progressed->progressionChanges;
            }
        } catch (...) {
            logSession(QStringLiteral("Error generating progressed workout items: ") + describeCurrentException(),
                       EKorvellaLoggerLevels::error, describeCurrentException());
        }
        if (!alive) co_return;
    }
    WorkoutPlanServiceProtocol *plans = services_.workoutPlanService;
    if (plans && currentWeekHoldsAWorkout(*plan)) {
        plan->goToNextWorkout();
        plans->selectWorkout(plan->settings.currentWeekDayIndex, plan->settings.currentWeekIndex,
                             plan->settings.currentWorkoutIndex);
    }
}

QCoro::Task<void> WorkoutSessionCubit::saveSessionAndLogs(bool sendToHealthKit, std::shared_ptr<Workout> workout) {
    const QPointer<WorkoutSessionCubit> alive(this);
    const StoredLogs logs = co_await storeSessionAndLogs(workout);
    if (!alive) co_return;
    co_await uploadSessionAndLogs(sendToHealthKit, std::move(workout), logs);
}

QCoro::Task<WorkoutSessionCubit::StoredLogs> WorkoutSessionCubit::storeSessionAndLogs(std::shared_ptr<Workout> workout) {
    const WorkoutSessionActive *running = active();
    if (!running || !workout) co_return StoredLogs{};
    const QPointer<WorkoutSessionCubit> alive(this);
    const std::shared_ptr<WorkoutSessionItem> record = running->workoutSessionItem;
    ExerciseLogService *store = services_.exerciseLogService;
    if (!store) throw ServiceNotRegistered("ExerciseLogService");

    // Ids that follow from the session and the item's place: were the finish
    // run a second time, these logs would replace the first ones.
    StoredLogs logs = store->createFinishedWorkoutLogs(*workout, *record);
    if (logs.empty()) {
        logSession(QStringLiteral("Empty exercise logs despite hasLoggedAnySet. WorkoutItems: %1, LoggedSets total: %2, "
                                  "SuperSets: %3")
                       .arg(workout->workoutItems().size())
                       .arg(workout->returnNumberOfLoggedTotalSets())
                       .arg(numberOfSuperSets(*workout)),
                   EKorvellaLoggerLevels::error);
    } else {
        if (!services_.userService || !services_.userService->currentUserId())
            logSession(QStringLiteral("userId is null during workout save \u2014 workout will be saved locally but NOT "
                                      "synced to Firestore. Auth may have expired."),
                       EKorvellaLoggerLevels::warning);
        record->averageHeartRateBpm = 0;
    }
    // The snapshot's last write lands first: a session whose sets could not
    // be saved on the way is not stored as finished, and no write of the
    // running session lands after its finish.
    if (!co_await flushSnapshot()) throw StorageError(QStringLiteral("The running workout session could not be saved"));
    if (!alive) co_return logs;
    // Throws when the local store fails: the finish then raises.
    co_await store->storeWorkoutSessionAndLogs(record, logs);
    if (!alive) co_return logs;
    co_await markSnapshotFinished(record);
    co_return logs;
}

QCoro::Task<void> WorkoutSessionCubit::markSnapshotFinished(std::shared_ptr<WorkoutSessionItem> record) {
    DataServiceProtocol *data = services_.dataService;
    if (!data) co_return;
    const QPointer<WorkoutSessionCubit> alive(this);
    Json mark = Json::object();
    mark[kMarkSessionId] = record->sessionId.value_or(QString()).toStdString();
    const std::shared_ptr<WorkoutPlan> plan =
        services_.workoutPlanService ? services_.workoutPlanService->workoutPlan() : nullptr;
    if (plan) {
        mark[kMarkPlanId] = plan->planId.value_or(QString()).toStdString();
        mark[kMarkCycleIndex] = plan->settings.workoutCycleIndex;
        mark[kMarkMovesPlan] = planMovesOn(plan.get());
    }
    mark["time_saved"] = clock().nowMs();
    std::optional<QString> error;
    try {
        const QString storedUnder =
            snapshotWriter_ ? snapshotWriter_->sessionId() : record->sessionId.value_or(QString());
        co_await data->savePartialWorkoutSessionFinishedMark(storedUnder, std::move(mark));
        co_return;
    } catch (...) {
        error = describeCurrentException();
    }
    if (!alive) co_return;
    // Without the mark the snapshot would offer the stored workout again.
    logSession(QStringLiteral("Could not mark the partial workout session finished; deleting it"),
               EKorvellaLoggerLevels::warning, error);
    co_await deletePartialWorkoutSessionFile();
}

QCoro::Task<void> WorkoutSessionCubit::uploadSessionAndLogs(bool sendToHealthKit, std::shared_ptr<Workout> workout,
                                                            StoredLogs logs) {
    const WorkoutSessionActive *running = active();
    ExerciseLogService *store = services_.exerciseLogService;
    if (!running || !workout || !store) co_return;
    const QPointer<WorkoutSessionCubit> alive(this);
    const std::shared_ptr<WorkoutSessionItem> record = running->workoutSessionItem;
    Scheduler &scheduler = schedulerOf(services_.scheduler);
    const std::shared_ptr<KorvellaUser> user =
        services_.userService ? services_.userService->currentUser() : std::shared_ptr<KorvellaUser>();
    const QDateTime recalculateFrom = clock().now().addDays(-kStreakRecalculationDays);
    const bool anyLog = !logs.empty();

    co_await store->uploadWorkoutSessionAndLogs(record, std::move(logs));
    if (!alive) co_return;
    co_await store->calculateKorvellaCount(recalculateFrom);
    if (!alive || !anyLog) co_return;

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
        if (!alive) co_return;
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

bool WorkoutSessionCubit::marksSnapshot(const Json &mark, const Json &snapshot) {
    const auto item = snapshot.find("workout_session_item");
    if (item == snapshot.end() || !item->is_object()) return false;
    const QString id = textAt(*item, "identifier");
    return !id.isEmpty() && textAt(mark, kMarkSessionId) == id;
}

QCoro::Task<void> WorkoutSessionCubit::completeStoredFinish(Json snapshot, Json mark) {
    const QPointer<WorkoutSessionCubit> alive(this);
    Scheduler &scheduler = schedulerOf(services_.scheduler);
    WorkoutPlanServiceProtocol *plans = services_.workoutPlanService;
    printSessionLine(QStringLiteral("Partial workout session was stored already; completing its finish"));
    try {
        const std::shared_ptr<Workout> workout =
            Workout::create(services_.exerciseService, services_.userService, snapshot.at("current_workout"));
        const Json &sessionMap = snapshot.at("workout_session_item");
        const auto record = std::make_shared<WorkoutSessionItem>(sessionMap, textAt(sessionMap, "identifier"));
        // The workout takes its place in the plan, as a recovered one does,
        // so that the plan moves on from it and keeps it fresh.
        attachRecoveredWorkout(workout, record);
        const std::shared_ptr<WorkoutPlan> plan = plans ? plans->workoutPlan() : nullptr;
        // The plan moves on unless the cut-short finish moved it already
        // (and its save landed): its cycle index tells.
        const auto moves = mark.find(kMarkMovesPlan);
        if (plan && moves != mark.end() && moves->is_boolean() && moves->get<bool>() && planMovesOn(plan.get()) &&
            plan->planId.value_or(QString()) == textAt(mark, kMarkPlanId) &&
            jsonAt(mark, kMarkCycleIndex) == plan->settings.workoutCycleIndex) {
            co_await movePlanOn(plan, workout, nullptr);
            if (!alive) co_return;
        }
        if (plan && !plan->temporaryWorkout && plan->planType == WorkoutPlanType::dynamic)
            updateDynamicWorkoutInBackground();
        if (plans) {
            plans->notifyListeners();
            plans->clearTemporaryWorkout();
        }
        workout->resetTrackingVariables();
        if (plans) startDetached(plans->saveCurrentWorkoutPlanToDatabase(), "WorkoutSessionCubit.savePlan");
    } catch (...) {
        if (!alive) co_return;
        logSession(QStringLiteral("Error completing a stored workout session's finish: ") + describeCurrentException(),
                   EKorvellaLoggerLevels::error, describeCurrentException());
    }
    try {
        co_await withTimeout(deletePartialWorkoutSessionFile(), kSnapshotDeleteLimit, scheduler);
    } catch (const TimeoutError &) {
        if (alive)
            logSession(QStringLiteral("Timed out deleting partial workout session; finishing anyway"),
                       EKorvellaLoggerLevels::warning);
    }
    if (alive) endAllLiveActivities();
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
