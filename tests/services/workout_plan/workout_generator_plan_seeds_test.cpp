// Many seeded plans over the shipped English catalogue: periodized, fixed
// and dynamic plans for one to seven weekdays, given in calendar order and
// shuffled, for every experience level, with the built-in all-equipment and
// bodyweight profiles and a dumbbell-and-bench profile. Goal and budget
// rotate with the seed; some runs name an injury. Every run must end (the
// ctest time-out fails a hang). A periodized or fixed plan has one week with
// one workout in each given weekday's slot and nothing in the others; a
// dynamic plan has its workout instead. Every workout passes the shared
// checks of the seeded workout runs; with an injury, no exercise outside a
// cardio circuit (whose pool takes no exclusions) names an injured group. On
// one run in ten the plan is also progressed (cycle 0, 5 and 6) and rebuilt
// (with the run's injuries in its settings), and checked again.

#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "services/workout_plan/generator_seed_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korvella::test::workout_generator_plan_seeds_test {
namespace {

using S = SplitCategory;
using O = ProgressionOption;

// Per combination of weekday count, weekday order and level: runs without
// an injury, then runs with one (rotating over kInjuries).
constexpr int kCleanSeeds = 12;
constexpr int kInjuredSeeds = 6;
constexpr int kSeeds = kCleanSeeds + kInjuredSeeds;
// One run in kSideRunEvery is also progressed and rebuilt.
constexpr int kSideRunEvery = 10;
const double kBudgets[] = {0, 4, 5, 30, 45, 90};
const std::vector<SplitCategory> kInjuries[] = {{S::legs}, {S::upper}, {S::core}};

template <typename T>
bool has(const std::vector<T> &list, const T &value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What a run draws from its seed: goal and budget (every goal meets every
// budget over 72 consecutive seeds) and its weekdays, distinct, in calendar
// order or shuffled.
struct RunSettings {
    GoalType goal;
    double minutes;
    std::vector<WeekDay> days;
};
RunSettings settingsOf(int seed, int dayCount, bool shuffled) {
    const auto &goals = EnumTraits<GoalType>::values;
    RunSettings s{goals[std::size_t(seed) % goals.size()],
                  kBudgets[std::size_t(seed + seed / int(goals.size())) % std::size(kBudgets)],
                  {}};
    // The weekdays come from a source of their own, so that the generator's
    // draws start from the seed alone.
    SeededRandom pick(std::uint64_t(seed) * 7919 + 17);
    std::vector<WeekDay> week(EnumTraits<WeekDay>::values.begin(), EnumTraits<WeekDay>::values.end());
    for (std::size_t i = 0; i + 1 < week.size(); ++i) std::swap(week[i], week[i + pick.uniformIndex(week.size() - i)]);
    week.resize(std::size_t(dayCount));
    std::sort(week.begin(), week.end());
    if (shuffled && week.size() > 1) {
        const std::vector<WeekDay> calendar = week;
        for (std::size_t i = 0; i + 1 < week.size(); ++i) {
            std::swap(week[i], week[i + pick.uniformIndex(week.size() - i)]);
        }
        if (week == calendar) std::rotate(week.begin(), week.begin() + 1, week.end());
    }
    s.days = std::move(week);
    return s;
}

struct PlanCase {
    const char *name;
    std::size_t profile;  // index into seedProfiles()
    WorkoutPlanType type;
};
void PrintTo(const PlanCase &c, std::ostream *os) { *os << c.name; }

std::vector<PlanCase> planCases() {
    using T = WorkoutPlanType;
    return {{"AllEquipmentPeriodized", 0, T::periodized}, {"AllEquipmentFixed", 0, T::fixed},
            {"AllEquipmentDynamic", 0, T::dynamic},       {"BodyweightPeriodized", 1, T::periodized},
            {"BodyweightFixed", 1, T::fixed},             {"BodyweightDynamic", 1, T::dynamic},
            {"DumbbellPeriodized", 2, T::periodized},     {"DumbbellFixed", 2, T::fixed},
            {"DumbbellDynamic", 2, T::dynamic}};
}

class ManySeedPlans : public EnglishCatalogueGeneratorTest, public ::testing::WithParamInterface<PlanCase> {
protected:
    // Whether the generator gives a workout of the categories a cardio
    // circuit: cardio is among its muscle groups and no candidate (the same
    // search as the generator's, exclusions and profile applied) is a
    // cardio exercise.
    bool buildsCircuit(const UserEquipmentProfile &profile, const std::vector<SplitCategory> &categories,
                       const std::vector<SplitCategory> &excluded) const {
        bool cardio = false;
        for (SplitCategory category : categories) {
            cardio = cardio || has(generator->returnMuscleSplit(category), S::cardio);
        }
        if (!cardio) return false;
        auto candidates = Generator::filterExerciseForEquipment(
            profile, generator->availableExercisesFromSplitCategory(categories, excluded));
        if (candidates.size() < 3) {
            candidates = Generator::filterExerciseForEquipment(
                profile, generator->availableExercisesFromSplitCategory(categories, excluded, true));
        }
        return std::none_of(candidates.begin(), candidates.end(), [](const auto &entry) {
            return entry->primaryMuscles.contains(QStringLiteral("cardio")) || has(entry->splitCategories, S::cardio);
        });
    }

    // The injured categories with their muscle groups, as value names and
    // spelt with spaces.
    struct Injured {
        std::vector<SplitCategory> categories;
        QStringList names;
    };
    Injured expandInjuries(const std::vector<SplitCategory> &injuries) const {
        Injured injured;
        const auto add = [&](SplitCategory category) {
            if (has(injured.categories, category)) return;
            injured.categories.push_back(category);
            const QString name = QString::fromLatin1(toString(category));
            injured.names << name << QString(name).replace(QLatin1Char('_'), QLatin1Char(' '));
        };
        for (SplitCategory category : injuries) {
            add(category);
            for (SplitCategory group : generator->returnMuscleSplit(category)) add(group);
        }
        return injured;
    }

    void checkNotInjured(const WorkoutExercise &exercise, const Injured &injured, SeedFaults &faults) const {
        const auto names = [&](const QStringList &muscles) {
            return std::any_of(muscles.begin(), muscles.end(),
                               [&](const QString &m) { return injured.names.contains(m); });
        };
        bool hit = names(exercise.exercisePrimaryMuscles) || names(exercise.exerciseSecondaryMuscles);
        if (const auto entry = exercises->returnSingleExerciseItem(exercise.exerciseId)) {
            hit = hit || names(entry->primaryMuscles) || names(entry->secondaryMuscles) ||
                  std::any_of(entry->splitCategories.begin(), entry->splitCategories.end(),
                              [&](SplitCategory c) { return has(injured.categories, c); });
        }
        if (hit) faults.add(exercise.exerciseId.toStdString() + " trains an injured group");
    }

    void checkInjuries(const Workout &workout, bool circuitDay, const Injured &injured, SeedFaults &faults) {
        for (const auto &item : workout.workoutItems()) {
            if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
                if (isCircuit(*superSet, circuitDay)) continue;
                for (const auto &member : superSet->exercises) checkNotInjured(*member, injured, faults);
            } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(item.get())) {
                checkNotInjured(*exercise, injured, faults);
            }
        }
    }

    // One week, one workout in each given weekday's slot (split day i in the
    // slot of the i-th weekday), nothing in the other slots; every workout
    // checked, and with injuries checked for them.
    void checkSchedule(const WorkoutPlan &plan, const UserEquipmentProfile &profile, ExperienceLevel level,
                       const RunSettings &settings, const std::vector<SplitCategory> &injuries, SeedFaults &faults) {
        if (plan.schedule.size() != 1 || !plan.schedule.front()) {
            faults.add(std::to_string(plan.schedule.size()) + " weeks");
            return;
        }
        const auto &split = generator->getTrainingSplit(level, settings.days);
        if (split.size() != settings.days.size()) faults.add("a split of " + std::to_string(split.size()) + " days");
        const Injured injured = expandInjuries(injuries);
        for (int slot = 0; slot < 7; ++slot) {
            const auto day = plan.schedule.front()->returnWorkoutPlanDay(slot);
            const auto given = std::find(settings.days.begin(), settings.days.end(), WeekDay(slot));
            if (given == settings.days.end()) {
                if (day) faults.add("weekday " + std::to_string(slot) + " is not a training day but has a day");
                continue;
            }
            if (!day || day->workouts().size() != 1 || !day->workouts().front()) {
                faults.add("weekday " + std::to_string(slot) + " has no single workout");
                continue;
            }
            const std::size_t position = std::size_t(given - settings.days.begin());
            const std::vector<SplitCategory> categories =
                position < split.size() && !split[position].empty() ? split[position].front() : std::vector<S>{};
            const bool circuitDay = buildsCircuit(profile, categories, injuries);
            const Workout &workout = *day->workouts().front();
            checkWorkout(workout, profile, circuitDay, settings.minutes, faults, injuries.empty());
            if (!injuries.empty()) checkInjuries(workout, circuitDay, injured, faults);
        }
    }

    static void forEachExercise(const Generator::Items &items, const std::function<void(WorkoutExercise &)> &fn) {
        for (const auto &item : items) {
            if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                for (const auto &member : superSet->exercises) fn(*member);
            } else if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                fn(*exercise);
            }
        }
    }

    // The first workout's items with every set logged, progressed at cycle
    // 0, 5 and 6: as many items and option lists come back, one option per
    // exercise or member. Without a refresh interval nothing changes; a
    // periodized plan (interval 6) replaces its exercises at cycle 6 and only
    // there. The cycle is set on the plan and on every exercise, which is
    // where the refresh reads it.
    void checkProgression(const std::shared_ptr<WorkoutPlan> &plan, const Workout &workout,
                          const UserEquipmentProfile &profile, SeedFaults &faults) {
        const Generator::Items items = workout.workoutItems();
        forEachExercise(items, [](WorkoutExercise &exercise) {
            for (const auto &set : exercise.allSets()) {
                set->setLogged = true;
                for (const auto &drop : set->dropSets) drop->setLogged = true;
            }
        });
        for (int cycle : {0, 5, 6}) {
            plan->settings.workoutCycleIndex = cycle;
            forEachExercise(items, [cycle](WorkoutExercise &exercise) { exercise.exerciseCycleIndex = cycle; });
            auto progressed = awaitTask(generator->generateProgressedWorkoutItems(plan, profile.id, items));
            const std::string at = "progressed at cycle " + std::to_string(cycle);
            if (!progressed) {
                faults.add(at + ": no result");
                continue;
            }
            const ProgressedWorkoutItems *result = &*progressed;
            if (result->items.size() != items.size() || result->progressionChanges.size() != items.size()) {
                faults.add(at + ": " + std::to_string(result->items.size()) + " items and " +
                           std::to_string(result->progressionChanges.size()) + " option lists for " +
                           std::to_string(items.size()) + " items");
                continue;
            }
            const int interval = plan->settings.exerciseRefreshInterval;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(items[i].get());
                const std::size_t members = superSet ? superSet->exercises.size() : 1;
                const auto &options = result->progressionChanges[i];
                if (!result->items[i] || !options || options->size() != members) {
                    faults.add(at + ": item " + std::to_string(i) + " came back without its options");
                    continue;
                }
                // An item without logged sets stays as it is.
                const bool logged = items[i]->returnNumberOfLoggedTotalSets() > 0;
                for (O option : *options) {
                    const bool replaced = option == O::new_exercise;
                    const bool expected = !logged || interval == -1 ? option == O::no_changes
                                                                    : replaced == (cycle >= interval);
                    if (!expected) {
                        faults.add(at + ": item " + std::to_string(i) + " got " + std::string(toString(option)) +
                                   " with refresh interval " + std::to_string(interval));
                    }
                }
            }
        }
    }
};

TEST(ManySeedPlansSettings, EveryGoalMeetsEveryBudgetAndTheWeekdaysAreDistinct) {
    std::set<std::pair<GoalType, double>> pairs;
    for (int seed = 0; seed < 72; ++seed) {
        const RunSettings s = settingsOf(seed, 1 + seed % 7, seed % 2 == 1);
        pairs.insert({s.goal, s.minutes});
        const std::set<WeekDay> distinct(s.days.begin(), s.days.end());
        EXPECT_EQ(distinct.size(), std::size_t(1 + seed % 7));
        EXPECT_EQ(std::is_sorted(s.days.begin(), s.days.end()), seed % 2 == 0 || s.days.size() == 1) << seed;
    }
    EXPECT_EQ(pairs.size(), EnumTraits<GoalType>::values.size() * std::size(kBudgets));
}

TEST_P(ManySeedPlans, EveryRunGivesASoundPlan) {
    const PlanCase &c = GetParam();
    const UserEquipmentProfilePtr profile = seedProfiles().at(c.profile).second;
    const bool scheduled = c.type != WorkoutPlanType::dynamic;
    // The circuit is a superset only with two or more exercises in its pool.
    const auto circuitPool = exercises->filterExercisesBySplitCategory({}, {}, {S::cardio});
    ASSERT_GE(Generator::filterExerciseForEquipment(*bodyweight, circuitPool).size(), 2u);

    int runs = 0, workouts = 0, items = 0, progressedRuns = 0, rebuiltRuns = 0, injuredRuns = 0;
    const auto &levels = EnumTraits<ExperienceLevel>::values;
    for (int dayCount = 1; dayCount <= 7; ++dayCount) {
        for (bool shuffled : {false, true}) {
            for (std::size_t level = 0; level < levels.size(); ++level) {
                for (int s = 0; s < kSeeds; ++s) {
                    const int combination = ((dayCount - 1) * 2 + int(shuffled)) * int(levels.size()) + int(level);
                    const int seed = (int(c.profile) * 3 + int(c.type)) * 1000 + combination * kSeeds + s;
                    const RunSettings settings = settingsOf(seed, dayCount, shuffled);
                    const std::vector<SplitCategory> injuries =
                        s < kCleanSeeds ? std::vector<S>{} : kInjuries[std::size_t(seed) % std::size(kInjuries)];
                    std::ostringstream run;
                    run << c.name << ", seed " << seed << " (" << toString(levels[level]) << ", "
                        << toString(settings.goal) << ", " << settings.minutes << " min, days";
                    for (WeekDay day : settings.days) run << ' ' << toString(day);
                    for (SplitCategory injury : injuries) run << ", injured " << toString(injury);
                    run << ')';
                    SeedFaults faults{run.str()};

                    random.reseed(std::uint64_t(seed));
                    auto task = generator->createWorkoutPlan(
                        profile, levels[level], settings.goal, QStringLiteral("plan-%1").arg(seed),
                        injuries.empty() ? std::nullopt : std::optional(injuries), settings.minutes, c.type,
                        settings.days);
                    const auto plan = awaitTask(std::move(task));
                    ASSERT_TRUE(plan) << faults.run;
                    ++runs;
                    injuredRuns += injuries.empty() ? 0 : 1;
                    if (plan->planType != c.type) faults.add("another plan type");

                    std::shared_ptr<Workout> first;
                    if (scheduled) {
                        checkSchedule(*plan, *profile, levels[level], settings, injuries, faults);
                        if (!plan->schedule.empty() && plan->schedule.front()) {
                            for (int slot = 0; slot < 7; ++slot) {
                                const auto day = plan->schedule.front()->returnWorkoutPlanDay(slot);
                                if (!day) continue;
                                for (const auto &workout : day->workouts()) {
                                    ++workouts;
                                    items += workout ? int(workout->workoutItems().size()) : 0;
                                }
                            }
                            const auto firstDay =
                                plan->schedule.front()->returnWorkoutPlanDay(int(settings.days.front()));
                            if (firstDay && !firstDay->workouts().empty()) first = firstDay->workouts().front();
                        }
                    } else {
                        if (!plan->schedule.empty()) faults.add("a dynamic plan with a schedule");
                        first = plan->dynamicWorkout;
                        if (!first) {
                            faults.add("no dynamic workout");
                        } else {
                            ++workouts;
                            items += int(first->workoutItems().size());
                            // Without minutes no muscle group fits, and the
                            // workout is generated for none.
                            checkWorkout(*first, *profile, has(plan->settings.targetMuscles, S::cardio),
                                         settings.minutes, faults, injuries.empty() && settings.minutes > 0);
                        }
                    }
                    ASSERT_EQ(faults.count, 0) << faults.run << ": " << faults.count << " faults";

                    if (seed % kSideRunEvery != 0) continue;
                    if (first) {
                        checkProgression(plan, *first, *profile, faults);
                        ++progressedRuns;
                    }
                    if (scheduled) {
                        // Rebuilt for the next goal. A new plan's settings
                        // name no injuries; the run's are put there, as the
                        // rebuilt schedule excludes the ones they name.
                        const auto &goals = EnumTraits<GoalType>::values;
                        RunSettings rebuilt = settings;
                        rebuilt.goal = goals[(std::size_t(seed) + 1) % goals.size()];
                        if (!plan->settings.injuredMuscles.empty()) faults.add("a new plan names injuries");
                        plan->settings.injuredMuscles = injuries;
                        auto recreate = generator->recreateWorkoutPlan(
                            profile, levels[level], rebuilt.goal, c.type, plan, settings.minutes,
                            std::optional<Generator::TrainingSplit>{}, settings.days);
                        const auto again = awaitTask(std::move(recreate));
                        if (again != plan) faults.add("recreating gave another plan");
                        if (again) checkSchedule(*again, *profile, levels[level], rebuilt, injuries, faults);
                        ++rebuiltRuns;
                    }
                    ASSERT_EQ(faults.count, 0)
                        << faults.run << ", progressed or rebuilt: " << faults.count << " faults";
                }
            }
        }
    }
    EXPECT_EQ(runs, 7 * 2 * 3 * kSeeds);
    EXPECT_GT(progressedRuns, 0);
    EXPECT_EQ(rebuiltRuns > 0, scheduled);
    std::cout << c.name << ": " << runs << " plans (" << injuredRuns << " with an injury, " << progressedRuns
              << " progressed, " << rebuiltRuns << " rebuilt), " << workouts << " workouts, " << items << " items, "
              << supersets << " supersets, " << circuits << " cardio circuits\n";
    // Without a cardio machine the cardio days of the longer splits get
    // their circuit (kept by the fitting in some runs at least).
    if (scheduled && profile->id == QLatin1String("dumbbell_and_bench")) {
        EXPECT_GT(circuits, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishCatalogue, ManySeedPlans, ::testing::ValuesIn(planCases()),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::workout_generator_plan_seeds_test
