// Workout plans and saved (bank) workouts: one realtime-database record and
// one local document per record, keyed by the record's identifier.
#include "services/database/data_service.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "services/database/data_service_support.h"

namespace korvella {

using dataservice::forEachDocument;
using dataservice::lcStorage;
using dataservice::loadAll;
using dataservice::recordKey;
using dataservice::recordPath;
using dataservice::saveEach;

namespace {

const QString plansNode = QStringLiteral("advanced_workout_plans");
const QString savedWorkoutsNode = QStringLiteral("saved_workouts");

// A saved workout takes its identifier from its map; older records without
// one keep the key they are stored under, so a later save overwrites them
// instead of adding a copy.
WorkoutPtr savedWorkoutFrom(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                            const QString &key, const Json &map) {
    WorkoutPtr workout = Workout::create(exerciseService, userService, map);
    if (!workout->workoutId || workout->workoutId->isEmpty()) workout->workoutId = key;
    return workout;
}

}  // namespace

// --- Workout plans ---

QCoro::Task<bool> DataService::saveWorkoutPlanToDatabase(QString uid, std::shared_ptr<WorkoutPlan> plan) {
    if (!plan) co_return false;
    bool written = false;
    std::optional<QString> attempted;  // the key of a cloud write that was tried
    try {
        stampForCloud(*plan, uid);
        Json map = plan->dictionaryObject();
        const auto key = recordKey(plan->planId);
        if (identity_.currentUserId() && key) {
            attempted = *key;
            co_await realTimeDB_.set(recordPath(plansNode, *key), std::move(map));
            written = true;
        } else if (!key) {
            KorvellaLogger::log(
                lcStorage(),
                QStringLiteral("[DataService.saveWorkoutPlanToDatabase] the plan has no usable identifier"),
                EKorvellaLoggerLevels::warning);
        }
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveWorkoutPlanToDatabase] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    if (attempted) {
        // Named lists: GCC 12 mishandles temporaries made inside a co_await's arguments.
        const QStringList tried(*attempted);
        const QStringList failed = written ? QStringList() : tried;
        co_await trackUploads(plansNode, tried, failed);
    }
    co_return written;
}

QCoro::Task<SaveReport> DataService::saveWorkoutPlansLocally(std::vector<std::shared_ptr<WorkoutPlan>> plans) {
    SaveReport report;
    for (const auto &plan : plans) {
        const auto key = plan ? recordKey(plan->planId) : std::nullopt;
        if (!key) {
            ++report.withoutId;
            continue;
        }
        try {
            plan->lastDateUpdated = clock().now();
            co_await localDB_.writeDocument(plansNode, *key, plan->dictionaryObject());
        } catch (...) {
            report.failedIds.append(*key);
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.saveWorkoutPlansLocally] ") + describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_return report;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> DataService::loadWorkoutPlansFromDatabase(
    ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) {
    KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.loadWorkoutPlansFromDatabase] workoutPlans start"));
    std::vector<std::shared_ptr<WorkoutPlan>> plans;
    co_await dataservice::streamOwned(realTimeDB_, plansNode, uid, [&](const QString &key, const Json &map) {
        plans.push_back(WorkoutPlan::create(exerciseService, userService, map, key));
    });
    KorvellaLogger::log(lcStorage(), QStringLiteral("[DataService.loadWorkoutPlansFromDatabase] workoutPlans next"));
    co_return plans;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutPlan>>> DataService::loadWorkoutPlansLocally(
    ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) {
    co_return co_await loadAll<WorkoutPlanPtr>(localDB_, plansNode, [=](const QString &id, const Json &map) {
        return WorkoutPlan::create(exerciseService, userService, map, id);
    });
}

QCoro::Task<void> DataService::deleteWorkoutPlanFromLocal(std::shared_ptr<WorkoutPlan> plan) {
    if (!plan || !dataservice::checkedKey(QStringLiteral("deleteWorkoutPlanFromLocal"), plan->planId)) co_return;
    try {
        co_await localDB_.deleteDocument(plansNode, *plan->planId);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteWorkoutPlanFromLocal] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<void> DataService::deleteWorkoutPlanFromDatabase(std::optional<QString> uid,
                                                             std::shared_ptr<WorkoutPlan> plan) {
    if (!uid || !plan) co_return;
    const auto key = dataservice::checkedKey(QStringLiteral("deleteWorkoutPlanFromDatabase"), plan->planId);
    if (!key) co_return;
    try {
        co_await realTimeDB_.remove(recordPath(plansNode, *key));
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteWorkoutPlanFromDatabase] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

// --- Saved workouts ---

QCoro::Task<bool> DataService::saveSavedWorkoutToDatabase(QString uid, std::shared_ptr<Workout> workout) {
    if (!workout) co_return false;
    bool written = false;
    std::optional<QString> attempted;  // the key of a cloud write that was tried
    try {
        stampForCloud(*workout, uid);
        Json map = workout->dictionaryObject();  // gives a new workout its identifier
        const auto key = recordKey(workout->workoutId);
        if (identity_.currentUserId() && key) {
            attempted = *key;
            co_await realTimeDB_.set(recordPath(savedWorkoutsNode, *key), std::move(map));
            written = true;
        } else if (!key) {
            KorvellaLogger::log(
                lcStorage(),
                QStringLiteral("[DataService.saveSavedWorkoutToDatabase] the workout has no usable identifier"),
                EKorvellaLoggerLevels::warning);
        }
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.saveSavedWorkoutToDatabase] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    if (attempted) {
        // Named lists: GCC 12 mishandles temporaries made inside a co_await's arguments.
        const QStringList tried(*attempted);
        const QStringList failed = written ? QStringList() : tried;
        co_await trackUploads(savedWorkoutsNode, tried, failed);
    }
    co_return written;
}

QCoro::Task<SaveReport> DataService::saveSavedWorkoutsLocally(std::vector<std::shared_ptr<Workout>> workouts) {
    SaveReport report;
    for (const auto &workout : workouts) {
        if (!workout) {
            ++report.withoutId;
            continue;
        }
        try {
            Json map = workout->dictionaryObject();  // gives a new workout its identifier
            const auto key = recordKey(workout->workoutId);
            if (!key) {
                ++report.withoutId;
                continue;
            }
            co_await localDB_.writeDocument(savedWorkoutsNode, *key, std::move(map));
        } catch (...) {
            report.failedIds.append(workout->workoutId.value_or(QString()));
            KorvellaLogger::log(lcStorage(),
                                QStringLiteral("[DataService.saveSavedWorkoutsLocally] ") + describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    co_return report;
}

QCoro::Task<std::vector<std::shared_ptr<Workout>>> DataService::loadSavedWorkoutsFromDatabase(
    ExerciseServiceProtocol *exerciseService, QString uid, UserServiceProtocol *userService) {
    std::vector<std::shared_ptr<Workout>> workouts;
    co_await dataservice::streamOwned(realTimeDB_, savedWorkoutsNode, uid, [&](const QString &key, const Json &map) {
        workouts.push_back(savedWorkoutFrom(exerciseService, userService, key, map));
    });
    co_return workouts;
}

QCoro::Task<std::vector<std::shared_ptr<Workout>>> DataService::loadSavedWorkoutsLocally(
    ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService) {
    co_return co_await loadAll<WorkoutPtr>(localDB_, savedWorkoutsNode, [=](const QString &id, const Json &map) {
        return savedWorkoutFrom(exerciseService, userService, id, map);
    });
}

QCoro::Task<void> DataService::deleteSavedWorkoutFromDatabase(std::shared_ptr<Workout> workout) {
    const auto key =
        workout ? dataservice::checkedKey(QStringLiteral("deleteSavedWorkoutFromDatabase"), workout->workoutId) : std::nullopt;
    if (!key) co_return;
    try {
        co_await realTimeDB_.remove(recordPath(savedWorkoutsNode, *key));
    } catch (...) {
        KorvellaLogger::log(
            lcStorage(), QStringLiteral("[DataService.deleteSavedWorkoutFromDatabase] ") + describeCurrentException(),
            EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<void> DataService::deleteSavedWorkoutFromLocal(std::shared_ptr<Workout> workout) {
    if (!workout || !dataservice::checkedKey(QStringLiteral("deleteSavedWorkoutFromLocal"), workout->workoutId)) co_return;
    try {
        co_await localDB_.deleteDocument(savedWorkoutsNode, *workout->workoutId);
    } catch (...) {
        KorvellaLogger::log(lcStorage(),
                            QStringLiteral("[DataService.deleteSavedWorkoutFromLocal] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
