// The exercise-video pre-cache of the workout store: when a workout becomes
// current or is added, its videos are queued in exercise order. It never
// fails its caller: every error is caught and written to the console.

#include "services/workout_plan/workout_plan_service.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/korvella_logger.h"
#include "services/video/exercise_video_queue.h"

namespace korvella {

namespace {

const QString kCacheInfo = QStringLiteral("\u2139\uFE0F ");
const QString kCacheCamera = QStringLiteral("\U0001F4F9 ");
const QString kCacheTarget = QStringLiteral("\U0001F3AF ");
const QString kCacheInbox = QStringLiteral("\U0001F4E5 ");
const QString kCacheClipboard = QStringLiteral("\U0001F4CB ");
const QString kCacheCross = QStringLiteral("\u274C ");

// The catalogue-entry ids of the workout's exercises in item order, superset
// members in member order; exercises without an entry give nothing.
QStringList cacheCatalogueIdsOf(const Workout &workout) {
    QStringList ids;
    const auto add = [&](const WorkoutExercise &exercise) {
        if (const auto entry = exercise.exerciseItem()) ids.append(entry->id);
    };
    for (const auto &item : workout.workoutItems()) {
        if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(item.get())) {
            add(*exercise);
        } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
            for (const auto &member : superSet->exercises) {
                if (member) add(*member);
            }
        }
    }
    return ids;
}

}  // namespace

QStringList WorkoutPlanService::extractExerciseIds(const Workout &workout) {
    QStringList ids;
    for (const auto &item : workout.workoutItems()) {
        if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(item.get())) {
            ids.append(exercise->exerciseId);
        } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
            for (const auto &member : superSet->exercises) {
                if (member) ids.append(member->exerciseId);
            }
        }
    }
    return ids;
}

ExerciseVideoQueue *WorkoutPlanService::videoCache() {
    ExerciseVideoQueue *cache = options_.videoCache ? options_.videoCache() : nullptr;
    if (!cache) debugLine(kCacheInfo + QStringLiteral("VideoCacheService not yet registered, skipping cache"));
    return cache;
}

void WorkoutPlanService::cacheWorkoutPlanVideosIfNeeded(const WorkoutPlan &plan) {
    try {
        ExerciseVideoQueue *cache = videoCache();
        if (!cache) return;
        if (!cache->isInitialized()) {
            debugLine(kCacheInfo + QStringLiteral("VideoCacheService not initialized, skipping cache"));
            return;
        }
        const WorkoutPtr workout = plan.currentWorkout();
        if (!workout) {
            debugLine(kCacheInfo + kCacheCamera + QStringLiteral("WORKOUT_PLAN: No current workout to cache"));
            return;
        }
        debugLine(kCacheTarget + kCacheCamera + QStringLiteral("WORKOUT_PLAN: Caching videos for current workout only"));
        cacheCurrentWorkoutVideos(*workout, *cache);
    } catch (...) {
        debugLine(kCacheInfo + QStringLiteral("Could not cache workout videos: ") + describeCurrentException());
    }
}

void WorkoutPlanService::cacheCurrentWorkoutVideos(const Workout &workout, ExerciseVideoQueue &cache) {
    try {
        const QStringList ids = cacheCatalogueIdsOf(workout);
        if (ids.isEmpty()) {
            debugLine(kCacheInfo + QStringLiteral("No exercises found in current workout"));
            return;
        }
        cache.queueVideos(ids);
        debugLine(kCacheInbox + QStringLiteral("Queued %1 videos from current workout in exercise order").arg(ids.size()));
        debugLine(kCacheClipboard + QStringLiteral("Exercise order: ") + ids.join(QStringLiteral(" \u2192 ")));
    } catch (...) {
        debugLine(kCacheCross + QStringLiteral("Error queueing current workout videos: ") + describeCurrentException());
    }
}

void WorkoutPlanService::cacheWorkoutVideos(const Workout &workout) {
    const QStringList ids = extractExerciseIds(workout);
    queueVideoKeys(ids, kCacheInbox + QStringLiteral("Queued %1 videos for caching").arg(ids.size()));
}

void WorkoutPlanService::queueVideoKeys(const QStringList &keys, const QString &queuedLine) {
    if (keys.isEmpty()) return;
    try {
        ExerciseVideoQueue *cache = videoCache();
        if (!cache) return;
        cache->queueVideos(keys);
        debugLine(queuedLine);
    } catch (...) {
        debugLine(kCacheCross + QStringLiteral("Error queueing videos for cache: ") + describeCurrentException());
    }
}

}  // namespace korvella
