// Supersets (of given exercises, of catalogue entries, and the random one a
// generated workout may get), item numbering, and fitting a workout's items
// into its time budget.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/random_source.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace korvella {

namespace generator_supersets {

int firstRest(const std::vector<ExerciseStandardSetPtr> &sets) {
    return sets.empty() || !sets.front() ? 0 : sets.front()->restTime;
}

void cutAndRest(std::vector<ExerciseStandardSetPtr> &sets, std::size_t count, int rest) {
    if (sets.size() > count) sets.resize(count);
    for (const auto &set : sets) {
        if (set) set->restTime = rest;
    }
}

// How well an item covers the muscle groups: a plain exercise by its
// catalogue entry (0 without one), a superset by the sum of its members.
int coverageScore(const WorkoutItem &item, const std::vector<SplitCategory> &muscleGroups) {
    const auto exerciseScore = [&](const WorkoutExercise &exercise) {
        const auto entry = exercise.exerciseItem();
        return entry ? entry->returnMuscleCoverageScore(muscleGroups) : 0;
    };
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item)) return exerciseScore(*exercise);
    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(&item)) {
        int score = 0;
        for (const auto &member : superSet->exercises) {
            if (member) score += exerciseScore(*member);
        }
        return score;
    }
    return 0;
}

}  // namespace generator_supersets

WorkoutPlanGeneratorService::SuperSetPtr WorkoutPlanGeneratorService::createWorkoutSuperSet(
    std::vector<ExercisePtr> exercises) {
    using namespace generator_supersets;
    auto superSet = WorkoutSuperSet::create(&exerciseService_);
    superSet->workoutItemType = WorkoutItemType::superset;
    setShareableItemVariables(static_cast<WorkoutItem &>(*superSet));
    exercises.erase(std::remove(exercises.begin(), exercises.end(), nullptr), exercises.end());
    superSet->exercises = std::move(exercises);
    const auto &members = superSet->exercises;
    if (members.empty()) return superSet;

    const int warmupRest = firstRest(members.back()->warmupSets());
    const int workingRest = firstRest(members.back()->workingSets());
    std::size_t warmups = std::numeric_limits<std::size_t>::max();
    std::size_t working = std::numeric_limits<std::size_t>::max();
    if (members.size() > 1) {
        for (const auto &member : members) {
            warmups = std::min(warmups, member->warmupSets().size());
            working = std::min(working, member->workingSets().size());
        }
    }
    for (const auto &member : members) {
        cutAndRest(member->setList(true), warmups, warmupRest);
        cutAndRest(member->setList(false), working, workingRest);
    }
    superSet->orderWorkoutItems();
    return superSet;
}

QCoro::Task<WorkoutPlanGeneratorService::SuperSetPtr> WorkoutPlanGeneratorService::createAutomaticSingleSuperSet(
    CatalogueEntries exerciseItems, GoalType goal, bool emptySets, std::optional<ExerciseCounterType> overrideCounterType,
    std::optional<SplitCategory> overrideWorkoutSplitCategory) {
    const RepsSetsRest &ranges = getRepsSetsRestRanges(goal);
    const double sets = pick(ranges.sets);
    const double rest = pick(ranges.rest);
    std::vector<ExercisePtr> members;
    int position = 0;
    for (const auto &entry : exerciseItems) {
        if (!entry) continue;
        const double exerciseTime =
            randomWorkingTime(overrideCounterType.value_or(entry->exerciseCounterType), true);
        const double reps = pick(ranges.reps);
        auto member = createSingleWorkoutExercise(*entry, position++, exerciseTime, reps, rest, sets);
        if (overrideWorkoutSplitCategory) {
            QStringList primaryMuscles{QString::fromLatin1(toString(*overrideWorkoutSplitCategory))};
            primaryMuscles += entry->primaryMuscles;
            member->exercisePrimaryMuscles = std::move(primaryMuscles);
        }
        if (emptySets) {
            member->setWarmupSets({});
            member->setWorkingSets({});
        }
        members.push_back(std::move(member));
    }
    co_return createWorkoutSuperSet(std::move(members));
}

QCoro::Task<WorkoutPlanGeneratorService::SuperSetPtr> WorkoutPlanGeneratorService::createAutomaticSingleSuperSet(
    CatalogueEntries exerciseItems, GoalType goal, bool emptySets) {
    auto task = createAutomaticSingleSuperSet(std::move(exerciseItems), goal, emptySets, std::nullopt);
    co_return co_await std::move(task);
}

WorkoutPlanGeneratorService::Items WorkoutPlanGeneratorService::addRandomSuperSets(ExperienceLevel experienceLevel,
                                                                                   Items workoutItems) {
    Items others;
    std::vector<ExercisePtr> plain;
    for (const auto &item : workoutItems) {
        if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
            plain.push_back(std::move(exercise));
        } else {
            others.push_back(item);
        }
    }
    if (plain.size() < 2 || experienceLevel == ExperienceLevel::beginner || !random_.coin()) return workoutItems;

    const std::size_t firstIndex = random_.uniformIndex(plain.size() - 1);
    const ExercisePtr first = plain[firstIndex];
    plain.erase(plain.begin() + std::ptrdiff_t(firstIndex));
    const auto partner = std::find_if(plain.begin(), plain.end(), [&](const ExercisePtr &candidate) {
        return candidate->workingSets().size() == first->workingSets().size() &&
               candidate->warmupSets().size() == first->warmupSets().size() &&
               (candidate->exercisePrimaryMuscles.isEmpty() ||
                candidate->exercisePrimaryMuscles.front() != QLatin1String("cardio"));
    });
    if (partner == plain.end()) return workoutItems;
    const ExercisePtr second = *partner;
    plain.erase(partner);

    const SuperSetPtr superSet = createWorkoutSuperSet({first, second});
    const std::size_t at = plain.empty() ? 0 : random_.uniformIndex(plain.size());
    Items result = std::move(others);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i == at) result.push_back(superSet);
        result.push_back(plain[i]);
    }
    if (plain.empty()) result.push_back(superSet);
    return orderWorkoutItems(result);
}

WorkoutPlanGeneratorService::Items &WorkoutPlanGeneratorService::orderWorkoutItems(Items &workoutItems) {
    for (std::size_t i = 0; i < workoutItems.size(); ++i) workoutItems[i]->workoutOrder = int(i);
    return workoutItems;
}

WorkoutPlanGeneratorService::Items WorkoutPlanGeneratorService::fitWorkoutItemsToDurationBudget(
    const std::vector<SplitCategory> &muscleGroups, const Items &workoutItems, double minutes) const {
    Items items = workoutItems;
    if (!(minutes >= 5)) minutes = 45;  // a budget below 5 minutes (or none) counts as 45
    const double budget = std::round(minutes * 60);
    if (estimatedWorkoutTime(items) <= budget) return items;

    struct Ranked {
        std::shared_ptr<WorkoutItem> item;
        int score;
        int duration;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(items.size());
    for (auto &item : items) {
        ranked.push_back({item, generator_supersets::coverageScore(*item, muscleGroups), item->returnEstimateDuration()});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.score != b.score) return a.score > b.score;
        return a.duration < b.duration;
    });
    double total = 0;
    for (const auto &r : ranked) total += double(r.duration) + 45;
    while (ranked.size() > 1 && total > budget) {
        total -= double(ranked.back().duration) + 45;
        ranked.pop_back();
    }
    items.clear();
    for (auto &r : ranked) items.push_back(std::move(r.item));
    return orderWorkoutItems(items);
}

}  // namespace korvella
