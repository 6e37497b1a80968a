// Encoding and decoding sets in each of their map forms; times are per set.
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout_exercise.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace korvella;

namespace {
constexpr int kSets = 10000;

std::vector<ExerciseStandardSetPtr> makeSets() {
    std::vector<ExerciseStandardSetPtr> sets;
    sets.reserve(kSets);
    for (int i = 0; i < kSets; ++i) {
        auto set = ExerciseStandardSet::create();
        set->reps = 8 + i % 5;
        set->trackedValue->measurement->value = 60 + i % 40;
        set->setIndex = i % 5;
        if (i % 4 == 0) set->dropSets.push_back(ExerciseStandardSet::create());
        set->setUpForTracking();
        set->setLogged = i % 2 == 0;
        set->timeStamp = QDateTime::currentDateTime();
        sets.push_back(std::move(set));
    }
    return sets;
}

enum Form { stored, tracked, massive, ai, watch };

Json encode(const ExerciseStandardSet &set, Form form) {
    static const std::vector<SetFieldType> sequence{SetFieldType::weight, SetFieldType::reps};
    static const WorkoutExercise exercise(nullptr, Json{{"exercise_name", "Bench Press"}});
    switch (form) {
    case stored: return set.dictionaryObject();
    case tracked: return set.trackedDictionaryObject();
    case massive: return set.massiveDictionaryObject();
    case ai: return set.aiDictionaryObject();
    case watch: return set.watchObject(exercise, sequence, UnitSystem::metric);
    }
    return {};
}

void BM_EncodeSets(benchmark::State &state) {
    const auto sets = makeSets();
    const Form form = Form(state.range(0));
    for (auto _ : state) {
        for (const auto &set : sets) benchmark::DoNotOptimize(encode(*set, form));
    }
    state.SetItemsProcessed(state.iterations() * kSets);
}
BENCHMARK(BM_EncodeSets)->DenseRange(stored, watch)->ArgName("form")->Unit(benchmark::kMillisecond);

void BM_DecodeSets(benchmark::State &state) {
    const auto sets = makeSets();
    const Form form = Form(state.range(0));
    std::vector<Json> maps;
    maps.reserve(kSets);
    for (const auto &set : sets) maps.push_back(encode(*set, form));
    for (auto _ : state) {
        if (form == watch) {
            for (std::size_t i = 0; i < maps.size(); ++i) sets[i]->updateFromWatchObject(UnitSystem::metric, maps[i]);
        } else {
            for (const auto &map : maps) benchmark::DoNotOptimize(ExerciseStandardSet::create(map));
        }
    }
    state.SetItemsProcessed(state.iterations() * kSets);
}
// The coach payload is sent only, never read back.
BENCHMARK(BM_DecodeSets)->Arg(stored)->Arg(tracked)->Arg(massive)->Arg(watch)->ArgName("form")
    ->Unit(benchmark::kMillisecond);
}  // namespace
