// The generator over the shipped English catalogue. Automatic workouts, per
// workout: a full-body day of 60 minutes with the built-in all-equipment
// profile, a core-and-cardio day with the built-in bodyweight profile, and
// the seven workouts of a 7-day plan together (the goal: under 20 ms for all
// seven). Whole 7-day plans with each of three profiles (built-in all
// equipment, built-in bodyweight, a dumbbell and a bench); progression of a
// 10-item workout after a session; a workout built from a 12-entry coach
// description. Random picks come from the app's own source (fresh entropy
// per pick); the progression's input is generated once from a fixed seed.

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/random_source.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvella {
namespace {

// The gateway over embedded stores in a temporary folder (generation never
// calls it), the catalogue, the equipment profiles and the generator.
struct Generation {
    Generation() {
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        test::awaitTask(prefs.init());
        documents = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")), identity);
        realtime = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
        local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        data = std::make_unique<DataService>(*documents, *realtime, *local, identity, prefs);
        exercises = std::make_unique<ExerciseService>(*data, users, std::make_shared<ResourceAssetSource>());
        test::awaitTask(exercises->loadExerciseData(QStringLiteral("en")));
        if (exercises->exerciseItemsArray().empty()) throw std::runtime_error("the English catalogue is not in the resources");
        profiles = std::make_unique<UserEquipmentProfileService>(*data, *exercises, users);
        generator = std::make_unique<WorkoutPlanGeneratorService>(logs, *exercises, *profiles, users);
    }
    ~Generation() {
        generator.reset();
        profiles.reset();
        exercises.reset();
    }

    std::shared_ptr<Workout> workout(const UserEquipmentProfilePtr &profile, std::vector<SplitCategory> categories,
                                     double minutes) {
        return test::awaitTask(generator->createAutomaticWorkout(profile, ExperienceLevel::intermediate,
                                                                 GoalType::general_fitness, std::move(categories),
                                                                 minutes, {}));
    }

    QTemporaryDir dir;
    SessionIdentity identity;
    SharedPrefs prefs;
    std::unique_ptr<EmbeddedDocumentDatabase> documents;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> data;
    test::FakeUserService users;
    test::FakeExerciseLogService logs;
    std::unique_ptr<ExerciseService> exercises;
    std::unique_ptr<UserEquipmentProfileService> profiles;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
};

const std::vector<WeekDay> kWholeWeek{WeekDay::sunday,   WeekDay::monday, WeekDay::tuesday, WeekDay::wednesday,
                                      WeekDay::thursday, WeekDay::friday, WeekDay::saturday};

std::unique_ptr<Generation> &generationHolder() {
    static std::unique_ptr<Generation> g;
    return g;
}

Generation &generation() {
    auto &g = generationHolder();
    if (!g) g = std::make_unique<Generation>();
    return *g;
}

// Items and exercises per workout, as counters.
void countItems(benchmark::State &state, double items, double exercises, double workouts) {
    state.counters["items_per_workout"] = items / workouts;
    state.counters["exercises_per_workout"] = exercises / workouts;
}

void BM_FullBody60AllEquipment(benchmark::State &state) {
    auto &g = generation();
    const auto profile = g.profiles->defaultEquipmentProfileObject();
    double items = 0, exercises = 0, workouts = 0;
    for (auto _ : state) {
        auto workout = g.workout(profile, {SplitCategory::full_body}, 60);
        items += double(workout->workoutItems().size());
        exercises += double(workout->totalNumberOfExercises());
        ++workouts;
    }
    countItems(state, items, exercises, workouts);
}
BENCHMARK(BM_FullBody60AllEquipment)->Unit(benchmark::kMillisecond);

void BM_CoreCardio60Bodyweight(benchmark::State &state) {
    auto &g = generation();
    const auto profile = g.profiles->defaultBodyweightEquipmentProfileObject();
    double items = 0, exercises = 0, workouts = 0;
    for (auto _ : state) {
        auto workout = g.workout(profile, {SplitCategory::core, SplitCategory::cardio}, 60);
        items += double(workout->workoutItems().size());
        exercises += double(workout->totalNumberOfExercises());
        ++workouts;
    }
    countItems(state, items, exercises, workouts);
}
BENCHMARK(BM_CoreCardio60Bodyweight)->Unit(benchmark::kMillisecond);

// The seven workouts of a 7-day plan of the given level, 60 minutes each,
// all equipment: one iteration is the whole week (goal: under 20 ms).
void BM_SevenDayPlanWorkouts(benchmark::State &state) {
    auto &g = generation();
    const auto level = ExperienceLevel(state.range(0));
    const auto profile = g.profiles->defaultEquipmentProfileObject();
    const auto split = g.generator->getTrainingSplit(level, kWholeWeek);
    double items = 0, exercises = 0, workouts = 0;
    for (auto _ : state) {
        for (const auto &day : split) {
            for (const auto &categories : day) {
                auto workout = g.workout(profile, categories, 60);
                items += double(workout->workoutItems().size());
                exercises += double(workout->totalNumberOfExercises());
                ++workouts;
            }
        }
    }
    countItems(state, items, exercises, workouts);
    state.SetLabel(std::string(toString(level)) + ", " + std::to_string(split.size()) + " workouts per iteration");
}
BENCHMARK(BM_SevenDayPlanWorkouts)
    ->Arg(int(ExperienceLevel::intermediate))
    ->Arg(int(ExperienceLevel::advanced))
    ->Unit(benchmark::kMillisecond);

// The three profiles of the plan benchmark, by its argument.
constexpr std::array<const char *, 3> kProfileNames{"all equipment", "bodyweight", "dumbbell and bench"};

UserEquipmentProfilePtr profileOf(Generation &g, int index) {
    switch (index) {
    case 0: return g.profiles->defaultEquipmentProfileObject();
    case 1: return g.profiles->defaultBodyweightEquipmentProfileObject();
    default:
        return std::make_shared<UserEquipmentProfile>(
            g.users,
            Json{{"name", "Dumbbells"},
                 {"bodyweight_only", false},
                 {"available_equipment", {Json{{"equipment_id", "dumbbell"}}, Json{{"equipment_id", "bench"}}}}},
            QStringLiteral("dumbbell_and_bench"));
    }
}

// The workouts of a plan's schedule, week by week and day by day.
std::vector<WorkoutPtr> planWorkouts(const WorkoutPlan &plan) {
    std::vector<WorkoutPtr> out;
    for (const auto &week : plan.schedule) {
        if (!week) continue;
        for (int day = 0; day < 7; ++day) {
            if (const auto planDay = week->returnWorkoutPlanDay(day)) {
                for (const auto &workout : planDay->workouts()) {
                    if (workout) out.push_back(workout);
                }
            }
        }
    }
    return out;
}

// A periodized plan for all seven weekdays, 60 minutes a workout, with the
// profile of the argument: one iteration is the whole plan.
void BM_SevenDayPlan(benchmark::State &state) {
    auto &g = generation();
    const auto index = int(state.range(0));
    const auto profile = profileOf(g, index);
    double items = 0, exercises = 0, workouts = 0;
    for (auto _ : state) {
        auto plan = test::awaitTask(g.generator->createWorkoutPlan(
            profile, ExperienceLevel::intermediate, GoalType::general_fitness, QStringLiteral("bench-plan"),
            std::nullopt, 60, WorkoutPlanType::periodized, kWholeWeek));
        for (const auto &workout : planWorkouts(*plan)) {
            items += double(workout->workoutItems().size());
            exercises += double(workout->totalNumberOfExercises());
            ++workouts;
        }
        benchmark::DoNotOptimize(plan);
    }
    countItems(state, items, exercises, workouts);
    state.counters["workouts_per_plan"] = workouts / double(state.iterations());
    state.SetLabel(kProfileNames.at(std::size_t(index)));
}
BENCHMARK(BM_SevenDayPlan)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Every set of an item, drop sets included (each member's for a superset).
std::vector<ExerciseStandardSetPtr> everySet(const WorkoutItem &item) {
    std::vector<const WorkoutExercise *> members;
    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) members.push_back(member.get());
    } else if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item)) {
        members.push_back(exercise);
    }
    std::vector<ExerciseStandardSetPtr> out;
    for (const auto *member : members) {
        for (const auto &set : member->allSets()) {
            out.push_back(set);
            out.insert(out.end(), set->dropSets.begin(), set->dropSets.end());
        }
    }
    return out;
}

void setCycleIndex(WorkoutItem &item, int index) {
    if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) member->exerciseCycleIndex = index;
    } else if (auto *exercise = dynamic_cast<WorkoutExercise *>(&item)) {
        exercise->exerciseCycleIndex = index;
    }
}

// What a finished session hands to progression: a periodized plan and a
// workout of 10 items (full-body workouts of the all-equipment profile from
// a fixed seed, the first 10 items) with every set logged. The given number
// of items (the 4th and the 9th first) have reached the plan's refresh
// interval and are replaced; the others take one random option each.
struct ProgressionInput {
    std::shared_ptr<WorkoutPlan> plan;
    WorkoutPtr workout;
    WorkoutPlanGeneratorService::Items items;
    int supersets = 0;
};

ProgressionInput progressionInput(Generation &g, int replaced) {
    SeededRandom seeded(2026);
    WorkoutPlanGeneratorService::Options options;
    options.random = &seeded;
    WorkoutPlanGeneratorService seededGenerator(g.logs, *g.exercises, *g.profiles, g.users, options);
    const auto profile = g.profiles->defaultEquipmentProfileObject();

    ProgressionInput input;
    input.plan = test::awaitTask(seededGenerator.createWorkoutPlan(
        profile, ExperienceLevel::intermediate, GoalType::general_fitness, QStringLiteral("bench-progression"),
        std::nullopt, 60, WorkoutPlanType::periodized, kWholeWeek));
    for (int attempt = 0; attempt < 10 && input.items.size() < 10; ++attempt) {
        auto workout = test::awaitTask(seededGenerator.createAutomaticWorkout(
            profile, ExperienceLevel::intermediate, GoalType::general_fitness, {SplitCategory::full_body}, 60, {}));
        for (const auto &item : workout->workoutItems()) {
            if (input.items.size() < 10) input.items.push_back(item->copyKeepingIdentity());
        }
    }
    if (input.items.size() != 10) throw std::runtime_error("the generator gave fewer than 10 items");

    const int refresh = input.plan->settings.exerciseRefreshInterval;
    if (refresh <= 1) throw std::runtime_error("the periodized plan has no refresh interval");
    const QDateTime loggedAt = QDateTime::currentDateTime();
    for (std::size_t i = 0; i < input.items.size(); ++i) {
        WorkoutItem &item = *input.items[i];
        item.setUpForTracking();
        for (const auto &set : everySet(item)) {
            set->setLogged = true;
            set->timeStamp = loggedAt;
        }
        const bool due = (i == 3 && replaced >= 1) || (i == 8 && replaced >= 2);
        setCycleIndex(item, due ? refresh : 1);
        if (dynamic_cast<const WorkoutSuperSet *>(&item)) ++input.supersets;
    }
    input.workout = Workout::create(g.exercises.get(), &g.users);
    input.workout->setWorkoutItems(input.items);
    input.workout->orderWorkoutItems();
    return input;
}

// One iteration progresses all 10 items, none or two of them replaced (the
// argument); the call copies them, so the input is the same each time.
void BM_ProgressTenLoggedItems(benchmark::State &state) {
    auto &g = generation();
    const ProgressionInput input = progressionInput(g, int(state.range(0)));
    double items = 0, replaced = 0;
    for (auto _ : state) {
        auto progressed = test::awaitTask(
            g.generator->generateProgressedWorkoutItems(input.plan, std::nullopt, input.items));
        if (!progressed) {
            state.SkipWithError("progression gave no result");
            break;
        }
        const auto &result = *progressed;
        items += double(result.items.size());
        for (const auto &options : result.progressionChanges) {
            if (options) replaced += double(std::count(options->begin(), options->end(), ProgressionOption::new_exercise));
        }
        benchmark::DoNotOptimize(progressed);
    }
    const double runs = double(state.iterations());
    state.counters["items_per_call"] = items / runs;
    state.counters["replaced_per_call"] = replaced / runs;
    state.SetLabel(std::to_string(input.items.size()) + " items, " + std::to_string(input.supersets) + " supersets");
}
BENCHMARK(BM_ProgressTenLoggedItems)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The part of the progression above that copies: the 10 logged items, each
// copied keeping its identity.
void BM_CopyTenLoggedItems(benchmark::State &state) {
    auto &g = generation();
    const ProgressionInput input = progressionInput(g, 0);
    double sets = 0;
    for (auto _ : state) {
        for (const auto &item : input.items) {
            auto copy = item->copyKeepingIdentity();
            sets += double(copy->returnNumberOfTotalSets());
            benchmark::DoNotOptimize(copy);
        }
    }
    state.counters["sets_per_call"] = sets / double(state.iterations());
}
BENCHMARK(BM_CopyTenLoggedItems)->Unit(benchmark::kMicrosecond);

// A coach's description of 12 entries (10 exercises and 2 supersets of two)
// of the English catalogue, each with its sets, a drop set and a timed
// exercise among them; the cap of 60 minutes is exactly 12 entries.
Json coachWorkout() {
    const auto sets = [](int count, int reps, double weight, int rest) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) {
            list.push_back(Json{{"set_type", "standard"}, {"reps", reps}, {"weight", weight}, {"rest_time", rest}});
        }
        return list;
    };
    const auto exercise = [&](const char *id, int count, int reps, double weight, int rest = 90) {
        return Json{{"id", id}, {"sets", sets(count, reps, weight, rest)}};
    };
    const auto superSet = [](Json members) { return Json{{"id", "superset"}, {"exercises", std::move(members)}}; };

    Json bench = exercise("Barbell_Bench_Press", 4, 8, 70, 120);
    bench["instructions"] = {"Grip the bar just wider than the shoulders.", "Lower to the chest.", "Press up."};
    Json row = exercise("Barbell_Bent-Over_Row", 3, 10, 50);
    row["sets"].push_back(Json{{"set_type", "dropset"}, {"reps", 12}, {"weight", 35.0}, {"rest_time", 90}});
    Json plank{{"id", "Plank"},
               {"sets", Json::array({Json{{"set_type", "standard"}, {"time", 45}, {"rest_time", 60}},
                                     Json{{"set_type", "standard"}, {"time", 45}, {"rest_time", 60}},
                                     Json{{"set_type", "standard"}, {"time", 60}, {"rest_time", 60}}})}};
    Json entries = Json::array({
        std::move(bench),
        exercise("Barbell_Back_Squat", 4, 6, 90, 150),
        superSet(Json::array({exercise("Dumbbell_Fly", 3, 12, 12.5, 30), exercise("Push-Up", 3, 15, 0, 75)})),
        std::move(row),
        exercise("Overhead_Barbell_Press", 3, 8, 40),
        exercise("Romanian_Deadlift", 3, 10, 60),
        superSet(Json::array({exercise("Barbell_Curl", 3, 10, 25, 30), exercise("Cable_Rope_Pushdown", 3, 12, 20, 60)})),
        exercise("Wide-Grip_Lat_Pulldown", 3, 10, 55),
        exercise("Leg_Press", 3, 12, 120),
        exercise("Dumbbell_Lateral_Raise", 3, 15, 8, 60),
        std::move(plank),
        exercise("Seated_Calf_Raise", 4, 15, 30, 45),
    });
    return Json{{"name", "Coach Full Body"},
                {"explanation", "Heavy compounds first, then two supersets and core."},
                {"target_duration_minutes", 60},
                {"exercises", std::move(entries)}};
}

// One iteration builds the whole workout (equipment filter with the
// all-equipment profile, sets, history prefill); the description is read,
// never changed.
void BM_CoachWorkoutTwelveEntries(benchmark::State &state) {
    auto &g = generation();
    const Json data = coachWorkout();
    const auto profile = g.profiles->defaultEquipmentProfileObject();
    const QDateTime reminder = QDateTime::currentDateTime().addDays(1);
    double items = 0, exercises = 0, workouts = 0;
    for (auto _ : state) {
        auto workout = g.generator->createWorkoutFromAssistantData(data, reminder, profile);
        items += double(workout->workoutItems().size());
        exercises += double(workout->totalNumberOfExercises());
        ++workouts;
        benchmark::DoNotOptimize(workout);
    }
    countItems(state, items, exercises, workouts);
}
BENCHMARK(BM_CoachWorkoutTwelveEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvella

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    korvella::generationHolder().reset();
    benchmark::Shutdown();
    return 0;
}
