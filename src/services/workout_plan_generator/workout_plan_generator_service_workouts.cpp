// Automatic workouts: the exercises that a day's split categories call for,
// chosen among those the equipment profile allows. Cardio comes first with
// its own share of the time (cardio exercises, or a circuit of bodyweight
// exercises when there are none); every other muscle group is filled up to
// its share and trimmed back towards it; then maybe a superset, and the whole
// list is fitted into the time budget.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "core/random_source.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace korvella {

namespace generator_workouts {

using Group = SplitCategory;

// Budgets below 5 minutes (and budgets that are no number) count as 45;
// budgets beyond a day count as a day, so that the cardio circuit, which
// grows and stretches a few seconds at a time, ends soon on any input.
constexpr double kLongestBudgetMinutes = 24 * 60;
double budgetMinutes(double minutes) {
    if (!(minutes >= 5)) return 45;
    return std::min(minutes, kLongestBudgetMinutes);
}

template <typename T>
bool has(const std::vector<T> &list, const T &value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool isCardioEntry(const ExerciseItem &entry) {
    return entry.primaryMuscles.contains(QStringLiteral("cardio")) || has(entry.splitCategories, Group::cardio);
}

// An entry trains the group when its primary or secondary muscles name it,
// as its value name or with spaces in place of the underscores.
bool trainsGroup(const ExerciseItem &entry, const QString &name, const QString &spaced) {
    return entry.primaryMuscles.contains(name) || entry.primaryMuscles.contains(spaced) ||
           entry.secondaryMuscles.contains(name) || entry.secondaryMuscles.contains(spaced);
}

// The working time of each of `count` cardio exercises sharing `minutes`:
// the share per exercise rounded to an even number of minutes, in seconds.
double cardioSeconds(double minutes, std::size_t count) {
    return std::round(minutes / double(count) / 2) * 2 * 60;
}

// Minutes of a group's exercises, 45 s of changeover each.
double groupMinutes(const std::vector<std::shared_ptr<WorkoutExercise>> &exercises) {
    double seconds = 0;
    for (const auto &exercise : exercises) seconds += exercise->returnEstimateDuration() + 45;
    return seconds / 60;
}

double circuitMinutes(const WorkoutSuperSet &circuit) { return circuit.returnEstimateDuration() / 60.0; }

// Applies to the exercise the first trimming step that fits it; false when
// none does (it is at its floors).
bool trimOnce(WorkoutExercise &exercise, int minimumSets, int minimumReps) {
    auto &sets = exercise.setList(false);
    if (int(sets.size()) > minimumSets) {
        sets.pop_back();
        return true;
    }
    if (sets.empty()) return false;
    const ExerciseStandardSet &first = *sets.front();
    if (first.reps > minimumReps) {
        for (const auto &set : sets) set->reps = minimumReps;
        return true;
    }
    // Prefilled sets may differ within one exercise: none goes below 0.
    if (first.exerciseTime > 20) {
        for (const auto &set : sets) set->exerciseTime = std::max(0, set->exerciseTime - 5);
        return true;
    }
    if (first.restTime > 30) {
        for (const auto &set : sets) set->restTime = std::max(0, set->restTime - 5);
        return true;
    }
    return false;
}

// One pass of the circuit's shrinking over its members; true when it
// changed anything. `overMinutes` is how far the circuit overran its share
// when the pass began, `lastSetsMinutes` the working time of the members'
// last working sets together.
bool shrinkCircuitOnce(WorkoutSuperSet &circuit, double overMinutes, double lastSetsMinutes) {
    bool changed = false;
    for (const auto &member : circuit.exercises) {
        auto &sets = member->setList(false);
        if (lastSetsMinutes <= overMinutes && sets.size() > 1) {
            sets.pop_back();
            changed = true;
            continue;
        }
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (sets[i]->exerciseTime > 20) {
                sets[i]->exerciseTime -= 5;
                changed = true;
                continue;
            }
            if (sets.size() > 1) {
                sets.pop_back();
                changed = true;
            }
            break;
        }
    }
    // The members keep one round count: each is cut to the smallest.
    std::size_t rounds = std::numeric_limits<std::size_t>::max();
    for (const auto &member : circuit.exercises) rounds = std::min(rounds, member->workingSets().size());
    for (const auto &member : circuit.exercises) {
        auto &sets = member->setList(false);
        if (sets.size() > rounds) {
            sets.resize(rounds);
            changed = true;
        }
    }
    return changed;
}

// Adds 5 s to every working set of every member; false when there is none.
bool stretchCircuitOnce(WorkoutSuperSet &circuit) {
    bool stretched = false;
    for (const auto &member : circuit.exercises) {
        for (const auto &set : member->workingSets()) {
            set->exerciseTime += 5;
            stretched = true;
        }
    }
    return stretched;
}

template <typename List>
void appendItems(std::vector<std::shared_ptr<WorkoutItem>> &items, List added) {
    items.insert(items.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

// Removes every item equal to an earlier one; the first of each stays, in order.
void dropRepeatedItems(std::vector<std::shared_ptr<WorkoutItem>> &items) {
    std::vector<std::shared_ptr<WorkoutItem>> kept;
    kept.reserve(items.size());
    for (auto &item : items) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const auto &k) { return *k == *item; });
        if (!seen) kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

}  // namespace generator_workouts

QCoro::Task<std::shared_ptr<Workout>> WorkoutPlanGeneratorService::createAutomaticWorkout(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
    std::vector<SplitCategory> splitCategories, double minutes, std::vector<SplitCategory> excluding) {
    if (!profile) throw std::invalid_argument("createAutomaticWorkout: no equipment profile");
    auto workout = Workout::create(&exerciseService_, &userService_);
    setShareableItemVariables(static_cast<ShareableItem &>(*workout));
    workout->workoutId = ids_.newId();
    workout->workoutReminderTime = QDateTime(clock_.now().toLocalTime().date(), QTime(7, 0), Qt::LocalTime);
    workout->reminderActivated = true;
    workout->compoundToIsolationRatio = compoundToIsolationRatio(experienceLevel);
    workout->cardioToWeightTrainingRatio = cardioToWeightTrainingRatio(goal);
    workout->setWorkoutItems(
        co_await createNewWorkoutItems(profile, std::move(excluding), experienceLevel, goal, splitCategories, minutes));
    workout->name = getWorkoutNameString(splitCategories);
    workout->createdByAppVersion = appVersion_;
    workout->equipmentProfileId = profile->id;
    co_return workout;
}

QCoro::Task<WorkoutPlanGeneratorService::Items> WorkoutPlanGeneratorService::createNewWorkoutItems(
    std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
    ExperienceLevel experienceLevel, GoalType goal, std::vector<SplitCategory> splitCategories, double minutes) {
    if (!profile) throw std::invalid_argument("createNewWorkoutItems: no equipment profile");
    std::vector<SplitCategory> muscleGroups;
    for (SplitCategory category : splitCategories) {
        const auto &groups = returnMuscleSplit(category);
        muscleGroups.insert(muscleGroups.end(), groups.begin(), groups.end());
    }

    ExerciseList candidates =
        filterExerciseForEquipment(*profile, availableExercisesFromSplitCategory(splitCategories, excludedCategories));
    if (candidates.size() < 3) {
        candidates = filterExerciseForEquipment(
            *profile, availableExercisesFromSplitCategory(splitCategories, excludedCategories, true));
    }

    Items items = co_await createNewWorkoutExercises(profile, std::move(candidates), goal, muscleGroups, minutes);
    generator_workouts::dropRepeatedItems(items);
    items = addRandomSuperSets(experienceLevel, std::move(items));
    generator_workouts::dropRepeatedItems(items);
    co_return fitWorkoutItemsToDurationBudget(muscleGroups, items, minutes);
}

WorkoutPlanGeneratorService::ExerciseList WorkoutPlanGeneratorService::availableExercisesFromSplitCategory(
    const std::vector<SplitCategory> &splitCategories, const std::vector<SplitCategory> &excludedCategories,
    bool includeSecondaryMuscless) const {
    ExerciseList exercises;
    for (SplitCategory category : splitCategories) {
        const std::vector<SplitCategory> &muscleGroups = returnMuscleSplit(category);
        std::vector<SplitCategory> exclusions = excludedCategories;
        if (category == SplitCategory::upper_without_core && !generator_workouts::has(exclusions, SplitCategory::core)) {
            exclusions.push_back(SplitCategory::core);
        }
        ExerciseList found = exerciseService_.filterExercisesBySplitCategory(
            exclusions, muscleGroups, includeSecondaryMuscless ? muscleGroups : std::vector<SplitCategory>{});
        exercises.insert(exercises.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return exercises;
}

QCoro::Task<WorkoutPlanGeneratorService::Items> WorkoutPlanGeneratorService::createNewWorkoutExercises(
    std::shared_ptr<UserEquipmentProfile> profile, ExerciseList candidates, GoalType goal,
    std::vector<SplitCategory> muscleGroups, double minutes) {
    using namespace generator_workouts;
    if (!profile) throw std::invalid_argument("createNewWorkoutExercises: no equipment profile");
    double strengthMinutes = budgetMinutes(minutes);
    double cardioMinutes = 0;
    if (auto cardio = std::find(muscleGroups.begin(), muscleGroups.end(), Group::cardio); cardio != muscleGroups.end()) {
        std::rotate(muscleGroups.begin(), cardio, cardio + 1);
        cardioMinutes = strengthMinutes / double(muscleGroups.size());
        strengthMinutes -= cardioMinutes;
    }
    const double share = muscleGroups.empty() ? 0 : strengthMinutes / double(muscleGroups.size());

    Items items;
    for (SplitCategory group : muscleGroups) {
        const int order = int(items.size());
        ExerciseList pool;
        if (group == Group::cardio) {
            for (const auto &entry : candidates) {
                if (entry && isCardioEntry(*entry)) pool.push_back(entry);
            }
            if (!pool.empty()) {
                appendItems(items, createCardioExercises(std::move(pool), cardioMinutes, order));
            } else {
                appendItems(items, co_await createCardioCircuit(goal, cardioMinutes, order));
            }
            continue;
        }
        const QString name = QString::fromLatin1(toString(group));
        const QString spaced = QString(name).replace(QLatin1Char('_'), QLatin1Char(' '));
        for (const auto &entry : candidates) {
            if (entry && trainsGroup(*entry, name, spaced)) pool.push_back(entry);
        }
        appendItems(items, co_await createMuscleGroupExercises(std::move(pool), profile, goal, group, share, order));
    }
    co_return items;
}

WorkoutPlanGeneratorService::Items WorkoutPlanGeneratorService::createCardioExercises(ExerciseList pool,
                                                                                     double cardioMinutes,
                                                                                     int firstOrder) {
    Items items;
    const double wanted = std::ceil(cardioMinutes / 30);
    const std::size_t count = wanted >= double(pool.size()) ? pool.size() : std::size_t(std::max(wanted, 0.0));
    if (count == 0) return items;
    const double seconds = generator_workouts::cardioSeconds(cardioMinutes, count);
    for (std::size_t k = 0; k < count && !pool.empty(); ++k) {
        const EntryPtr entry = takeRandomEntry(pool);
        items.push_back(createSingleWorkoutExercise(*entry, firstOrder + int(k), seconds, 0, 0, 1));
    }
    return items;
}

QCoro::Task<WorkoutPlanGeneratorService::Items> WorkoutPlanGeneratorService::createCardioCircuit(GoalType goal,
                                                                                                double cardioMinutes,
                                                                                                int order) {
    using namespace generator_workouts;
    Items items;
    const auto bodyweight = userEquipmentProfileService_.returnEquipmentProfile(QStringLiteral("no_equipment"));
    if (!bodyweight) co_return items;
    ExerciseList pool =
        filterExerciseForEquipment(*bodyweight, exerciseService_.filterExercisesBySplitCategory({}, {}, {Group::cardio}));
    // With one exercise it is done on its own, as a cardio exercise; with
    // none cardio adds nothing.
    if (pool.size() < 2) co_return createCardioExercises(std::move(pool), cardioMinutes, order);

    CatalogueEntries members;
    members.push_back(takeRandomEntry(pool));
    members.push_back(takeRandomEntry(pool));
    SuperSetPtr circuit =
        co_await createAutomaticSingleSuperSet(members, goal, false, ExerciseCounterType::time_and_sets);
    const double firstMemberMinutes =
        circuit->exercises.empty() ? 0 : circuit->exercises.front()->returnEstimateDuration(true) / 60.0;

    // Grow: one more member while a member's time still fits, else one more
    // round.
    while (cardioMinutes > circuitMinutes(*circuit)) {
        if (firstMemberMinutes <= cardioMinutes - circuitMinutes(*circuit)) {
            if (pool.empty()) break;
            members.push_back(takeRandomEntry(pool));
            circuit = co_await createAutomaticSingleSuperSet(members, goal, false, ExerciseCounterType::time_and_sets,
                                                             Group::cardio);
        } else {
            const int before = circuit->returnEstimateDuration();
            circuit->addSet(&exerciseLogService_, false, nullptr);
            // A round that takes no time would never end the growing.
            if (circuit->returnEstimateDuration() <= before) break;
        }
    }

    // Shrink: drop rounds and shorten sets until it fits or a pass changes
    // nothing.
    double lastSetsMinutes = 0;
    for (const auto &member : circuit->exercises) {
        if (!member->workingSets().empty()) lastSetsMinutes += member->workingSets().back()->exerciseTime;
    }
    lastSetsMinutes /= 60;
    while (circuitMinutes(*circuit) > cardioMinutes) {
        if (!shrinkCircuitOnce(*circuit, circuitMinutes(*circuit) - cardioMinutes, lastSetsMinutes)) break;
    }

    // Stretch: lengthen every working set until the share is filled. It
    // ends when a pass lengthens nothing: no member has a working set, or
    // no member's estimate counts its working time (repetition counters).
    while (cardioMinutes > circuitMinutes(*circuit)) {
        const int before = circuit->returnEstimateDuration();
        if (!stretchCircuitOnce(*circuit) || circuit->returnEstimateDuration() <= before) break;
    }

    circuit->workoutOrder = order;
    items.push_back(std::move(circuit));
    co_return items;
}

QCoro::Task<std::vector<WorkoutPlanGeneratorService::ExercisePtr>>
WorkoutPlanGeneratorService::createMuscleGroupExercises(ExerciseList pool, std::shared_ptr<UserEquipmentProfile> profile,
                                                        GoalType goal, SplitCategory group, double shareMinutes,
                                                        int firstOrder) {
    using namespace generator_workouts;
    std::vector<ExercisePtr> exercises;
    while (groupMinutes(exercises) < shareMinutes && !pool.empty()) {
        const EntryPtr entry = takeRandomEntry(pool);
        const int order = firstOrder + int(exercises.size());
        ExercisePtr exercise =
            co_await createAutomaticSingleWorkoutExercise(entry, goal, order, profile->bodyweightOnly, group);
        exercise->workoutOrder = order;
        exercises.push_back(std::move(exercise));
    }

    const RepsSetsRest &ranges = getRepsSetsRestRanges(goal, profile->bodyweightOnly);
    const int minimumSets = int(ranges.sets.front());
    const int minimumReps = int(ranges.reps.front());
    bool trimming = true;
    while (trimming && groupMinutes(exercises) > shareMinutes) {
        for (const auto &exercise : exercises) {
            if (!trimOnce(*exercise, minimumSets, minimumReps)) {
                trimming = false;
                break;
            }
        }
    }
    co_return exercises;
}

WorkoutPlanGeneratorService::EntryPtr WorkoutPlanGeneratorService::takeRandomEntry(ExerciseList &pool) {
    EntryPtr entry = pool.at(random_.uniformIndex(pool.size()));
    std::erase_if(pool, [&](const auto &other) { return other->id == entry->id; });
    return entry;
}

}  // namespace korvella
