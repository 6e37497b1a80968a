// Reading records tolerantly: the cost of the casting helpers on a typical map.
#include "core/helper_functions.h"

#include <benchmark/benchmark.h>

namespace {
void BM_TryCastFields(benchmark::State &state) {
    const Json map = Json::parse(R"({"user_id":"u1","reps":10,"weight":62.5,"done":true,"tags":["a","b",3]})");
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvella::tryCastAt<QString>(map, "user_id"));
        benchmark::DoNotOptimize(korvella::tryCastAt<int>(map, "reps"));
        benchmark::DoNotOptimize(korvella::tryCastAt<korvella::Number>(map, "weight"));
        benchmark::DoNotOptimize(korvella::tryCastAt<bool>(map, "done"));
        benchmark::DoNotOptimize(korvella::tryCastList<std::string>(korvella::jsonAt(map, "tags")));
    }
}
BENCHMARK(BM_TryCastFields);
}  // namespace
