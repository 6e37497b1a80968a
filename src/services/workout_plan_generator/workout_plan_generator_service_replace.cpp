// Replacing one exercise of a workout (the user's swap, the shuffle, the
// progression's refresh) and extending a superset by new members that match
// its set structure.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "services/workout_plan/exercise_service.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace generator_replace {

// The counter types whose new exercises work for a cardio duration.
bool isCardioCounterType(ExerciseCounterType type) {
    using T = ExerciseCounterType;
    switch (type) {
    case T::time:
    case T::time_only:
    case T::time_and_distance:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_elevation:
    case T::time_and_floors_and_steps:
    case T::time_and_distance_and_laps:
    case T::time_and_distance_and_resistance: return true;
    default: return false;
    }
}

std::vector<ExerciseStandardSetPtr> loggedCopies(const std::vector<ExerciseStandardSetPtr> &sets) {
    std::vector<ExerciseStandardSetPtr> copies;
    copies.reserve(sets.size());
    for (const auto &set : sets) {
        if (!set) continue;
        auto copy = set->copyObject();
        copy->setLogged = true;
        copies.push_back(std::move(copy));
    }
    return copies;
}

void markLogged(const std::vector<ExerciseStandardSetPtr> &sets) {
    for (const auto &set : sets) {
        if (set) set->setLogged = true;
    }
}

}  // namespace generator_replace

QCoro::Task<WorkoutPlanGeneratorService::ExercisePtr> WorkoutPlanGeneratorService::replaceWorkoutExercise(
    std::shared_ptr<UserEquipmentProfile> profile, GoalType goal, bool inSuperSet, bool isPastWorkout,
    std::optional<std::vector<ExercisePtr>> otherExercises, ExercisePtr exercise, EntryPtr targetExerciseItem) {
    if (!exercise) co_return exercise;

    EntryPtr chosen = std::move(targetExerciseItem);
    if (!chosen) {
        if (exercise->exercisePrimaryMuscles.isEmpty()) {
            KorvellaLogger::log(QStringLiteral("replaceWorkoutExercise: exercise %1 names no primary muscle; kept")
                                    .arg(exercise->exerciseId),
                                EKorvellaLoggerLevels::warning);
            co_return exercise;
        }
        const QString muscle = exercise->exercisePrimaryMuscles.first();
        ExerciseList candidates = exerciseService_.allExerciseItems();
        if (profile && profile->availableEquipment) {
            candidates = ExerciseService::returnExercises(*profile, candidates);
        }
        QSet<QString> avoided{exercise->exerciseId};
        if (otherExercises) {
            for (const auto &other : *otherExercises) {
                if (other) avoided.insert(other->exerciseId);
            }
        }
        std::erase_if(candidates, [&](const auto &entry) {
            return !entry || !entry->primaryMuscles.contains(muscle) || avoided.contains(entry->id);
        });
        if (candidates.empty()) co_return exercise;
        chosen = candidates.at(random_.uniformIndex(candidates.size()));
    }

    const RepsSetsRest &ranges = getRepsSetsRestRanges(goal);
    const double reps = pick(ranges.reps);
    const double drawnSets = pick(ranges.sets);
    const double drawnRest = pick(ranges.rest);
    double exerciseTime = pick(timedSetDurations_);
    double numberOfSets = drawnSets;
    if (generator_replace::isCardioCounterType(chosen->exerciseCounterType)) {
        exerciseTime = pick(cardioDurations_);
        numberOfSets = 1;
    }

    const auto &oldWorking = exercise->workingSets();
    const ExerciseStandardSetPtr oldFirstWorking = oldWorking.empty() ? nullptr : oldWorking.front();
    // A cardio exercise keeps the time the old one was done for; without a
    // working set to read it from, the drawn time stays.
    if (!chosen->primaryMuscles.isEmpty() && chosen->primaryMuscles.first() == QLatin1String("cardio") &&
        oldFirstWorking) {
        exerciseTime = oldFirstWorking->exerciseTime;
    }
    const double rest = oldFirstWorking ? double(oldFirstWorking->restTime) : drawnRest;

    ExercisePtr replacement;
    if (!inSuperSet) {
        replacement =
            createSingleWorkoutExercise(*chosen, exercise->workoutOrder, exerciseTime, reps, rest, numberOfSets);
    } else {
        replacement = createSingleWorkoutExercise(*chosen, exercise->workoutOrder, exerciseTime, reps, rest,
                                                  double(oldWorking.size()));
        const auto &oldWarmups = exercise->warmupSets();
        if (replacement->warmupSets().size() < oldWarmups.size() && oldWarmups.front()) {
            std::vector<ExerciseStandardSetPtr> warmups = replacement->warmupSets();
            while (warmups.size() < oldWarmups.size()) warmups.push_back(oldWarmups.front()->copyObject());
            replacement->setWarmupSets(std::move(warmups));
        }
    }

    if (isPastWorkout) {
        replacement->setWarmupSets(generator_replace::loggedCopies(exercise->warmupSets()));
        replacement->setWorkingSets(generator_replace::loggedCopies(exercise->workingSets()));
    }
    co_return replacement;
}

void WorkoutPlanGeneratorService::appendExercisesToSuperSet(CatalogueEntries exerciseItems, GoalType goal,
                                                            bool isPastWorkout, SuperSetPtr superSet) {
    if (!superSet || superSet->exercises.empty() || !superSet->exercises.back()) {
        throw std::invalid_argument("appendExercisesToSuperSet: the superset has no members to match");
    }
    const RepsSetsRest &ranges = getRepsSetsRestRanges(goal);
    const double rest = pick(ranges.rest);
    const ExercisePtr last = superSet->exercises.back();
    const double numberOfSets = double(last->workingSets().size());
    const std::vector<ExerciseStandardSetPtr> lastWarmups = last->warmupSets();
    int workoutOrder = int(superSet->exercises.size());

    for (const EntryPtr &item : exerciseItems) {
        if (!item) continue;
        const double exerciseTime = randomWorkingTime(item->exerciseCounterType, true);
        const double reps = pick(ranges.reps);
        ExercisePtr exercise = createSingleWorkoutExercise(*item, workoutOrder, exerciseTime, reps, rest, numberOfSets);

        std::vector<ExerciseStandardSetPtr> warmups = exercise->warmupSets();
        while (warmups.size() > lastWarmups.size()) warmups.pop_back();
        while (warmups.size() < lastWarmups.size()) {
            if (!warmups.empty() && warmups.back()) {
                warmups.push_back(warmups.back()->copyObject());
                continue;
            }
            auto set = newSet();
            set->warmupSet = true;
            set->trackedValue = TrackedValue::create();
            const ExerciseCounterType counterType = exercise->exerciseCounterType.value_or(item->exerciseCounterType);
            set->elevation = TrackedValue::create(Json(), exerciseService_.returnTrackedUnit(counterType));
            warmups.push_back(std::move(set));
        }
        for (std::size_t i = 0; i < warmups.size(); ++i) {
            if (warmups[i] && lastWarmups[i]) warmups[i]->restTime = lastWarmups[i]->restTime;
        }
        exercise->setWarmupSets(std::move(warmups));

        if (isPastWorkout) {
            generator_replace::markLogged(exercise->warmupSets());
            generator_replace::markLogged(exercise->workingSets());
        }
        exercise->highlightAsNew = true;
        superSet->exercises.push_back(std::move(exercise));
        ++workoutOrder;
    }
    superSet->notify();
}

}  // namespace korvella
