// Automatic workouts over the shipped English catalogue, per workout: a
// full-body day of 60 minutes with the built-in all-equipment profile, a
// core-and-cardio day with the built-in bodyweight profile, and the seven
// workouts of a 7-day plan together (the goal: under 20 ms for all seven).
// Random picks come from the app's own source (fresh entropy per pick).

#include "app/models/enums.h"
#include "app/models/user/user_equipment.h"
#include "app/models/workout_plan/fake_workout_services.h"
#include "app/models/workout_plan/workout.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/database/local_document_store.h"
#include "utilities/services/workout_plan/exercise_asset_source.h"
#include "utilities/services/workout_plan/exercise_service.h"
#include "utilities/services/workout_plan/user_equipment_profile_service.h"
#include "utilities/services/workout_plan/workout_plan_generator_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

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
    const std::vector<WeekDay> week{WeekDay::sunday,   WeekDay::monday, WeekDay::tuesday, WeekDay::wednesday,
                                    WeekDay::thursday, WeekDay::friday, WeekDay::saturday};
    const auto split = g.generator->getTrainingSplit(level, week);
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
