// A 12-exercise workout with 60 sets: decode, encode, and its volume,
// personal records and estimated time.
#include "domain/workout_plan/workout.h"

#include <benchmark/benchmark.h>

using namespace korvella;

namespace {
Json workoutMap() {
    Json items = Json::array();
    for (int e = 0; e < 12; ++e) {
        Json sets = Json::array();
        for (int s = 0; s < 5; ++s) {
            sets.push_back(Json{{"reps", 8 + s},
                                {"tracked_value", Json{{"value", 40.0 + e * 5}, {"unit", "kg"}}},
                                {"rest_time", 90},
                                {"set_logged", s % 2 == 0},
                                {"actual_tracked_reps", 8 + s},
                                {"actual_tracked_value", Json{{"value", 40.0 + e * 5}, {"unit", "kg"}}},
                                {"actual_tracked_records_map", Json{{"weight", s == 0}, {"reps", false}}}});
        }
        items.push_back(Json{{"exercise_id", "exercise-" + std::to_string(e)},
                             {"exercise_name", "Exercise " + std::to_string(e)},
                             {"exercise_counter_type", "reps_and_weight"},
                             {"exercise_primary_muscles", Json::array({"chest", "triceps"})},
                             {"working_sets", std::move(sets)}});
    }
    return Json{{"name", "Push"}, {"reminder_time", "7:00 AM"}, {"workout_items", std::move(items)}};
}

void BM_DecodeWorkout(benchmark::State &state) {
    const Json map = workoutMap();
    for (auto _ : state) benchmark::DoNotOptimize(Workout::create(nullptr, nullptr, map));
}
BENCHMARK(BM_DecodeWorkout)->Unit(benchmark::kMicrosecond);

void BM_EncodeWorkout(benchmark::State &state) {
    const auto workout = Workout::create(nullptr, nullptr, workoutMap());
    for (auto _ : state) {
        benchmark::DoNotOptimize(workout->dictionaryObject());
        benchmark::DoNotOptimize(workout->massiveDictionaryObject());
    }
}
BENCHMARK(BM_EncodeWorkout)->Unit(benchmark::kMicrosecond);

void BM_WorkoutCalculations(benchmark::State &state) {
    const auto workout = Workout::create(nullptr, nullptr, workoutMap());
    for (auto _ : state) {
        benchmark::DoNotOptimize(workout->returnTotalTrackedWeightVolumeKg());
        benchmark::DoNotOptimize(workout->getTotalNumberOfPersonalRecords());
        benchmark::DoNotOptimize(workout->getWorkoutExercisesWithPersonalRecords());
        benchmark::DoNotOptimize(workout->returnEstimatedWorkoutTime());
    }
}
BENCHMARK(BM_WorkoutCalculations)->Unit(benchmark::kMicrosecond);
}  // namespace
