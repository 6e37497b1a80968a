// Reading and writing stored JSON.
//  - One exercise log as the stores hold it (4 sets), read by the stored-data
//    parser (its fast reader) and by its reference parser alone, and its map
//    written by the direct writer and by the library's dump; with the
//    allocations of one call (counters allocs and bytes).
//  - One map of 80,000 keys (a remote-config table or a damaged document that
//    wide) through the stored-data parser and through the library's own
//    parse, which looks every new key up in the members before it (through
//    the map's key index once the map is wide).
//  - A value nested 200,000 deep, which the stored-data parser refuses after
//    512 levels.
#include "support/allocation_count.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "core/json_parse.h"
#include "core/json_write.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// The map of one exercise log with four logged sets.
Json logMap() {
    Json sets = Json::array();
    for (int s = 0; s < 4; ++s) {
        sets.push_back(Json{{"reps", 10}, {"set_logged", true}, {"actual_tracked_reps", 10},
                            {"time_stamp", "2024-03-01 10:00:00 "}});
    }
    const Json map{{"workout_item", Json{{"exercise_id", "bench"}, {"exercise_counter_type", "reps_and_weight"},
                                         {"working_sets", sets}}},
                   {"workout_session_id", "s00001"},
                   {"time_stamp", "2024-03-01 10:30:00 "}};
    return korvella::AdvancedExerciseLogItem(nullptr, map, QStringLiteral("s00001-0")).dictionaryObject();
}

std::string logText() { return logMap().dump(); }

// Allocations and bytes of one call of `read`, as counters.
template <typename Read>
void countAllocations(benchmark::State &state, Read read) {
    const std::size_t calls = bench::newCalls, bytes = bench::newBytes;
    read();
    state.counters["allocs"] = double(bench::newCalls - calls);
    state.counters["bytes"] = double(bench::newBytes - bytes);
}

void BM_StoredParseLog(benchmark::State &state) {
    const std::string text = logText();
    const auto read = [&] {
        auto value = korvella::parseJsonObject(text);
        if (!value) throw std::logic_error("not parsed");
        benchmark::DoNotOptimize(value);
    };
    for (auto _ : state) read();
    countAllocations(state, read);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_StoredParseLog)->Unit(benchmark::kMicrosecond);

void BM_ReferenceParseLog(benchmark::State &state) {
    const std::string text = logText();
    const auto read = [&] {
        auto value = korvella::detail::parseJsonReference(text);
        if (!value) throw std::logic_error("not parsed");
        benchmark::DoNotOptimize(value);
    };
    for (auto _ : state) read();
    countAllocations(state, read);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_ReferenceParseLog)->Unit(benchmark::kMicrosecond);

void BM_DirectWriteLog(benchmark::State &state) {
    const Json map = logMap();
    const auto write = [&] { benchmark::DoNotOptimize(korvella::jsonText(map)); };
    for (auto _ : state) write();
    countAllocations(state, write);
}
BENCHMARK(BM_DirectWriteLog)->Unit(benchmark::kMicrosecond);

void BM_LibraryDumpLog(benchmark::State &state) {
    const Json map = logMap();
    const auto write = [&] { benchmark::DoNotOptimize(map.dump()); };
    for (auto _ : state) write();
    countAllocations(state, write);
}
BENCHMARK(BM_LibraryDumpLog)->Unit(benchmark::kMicrosecond);

std::string wideObject(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        if (i) text += ',';
        text += "\"key" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

void BM_StoredParseWideObject(benchmark::State &state) {
    const std::string text = wideObject(int(state.range(0)));
    for (auto _ : state) {
        auto value = korvella::parseJsonObject(text);
        if (!value || value->size() != std::size_t(state.range(0))) throw std::logic_error("not parsed");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_StoredParseWideObject)->Arg(80000)->Unit(benchmark::kMillisecond);

// The library's own parser, whose builder inserts every member by key.
void BM_LibraryParseWideObject(benchmark::State &state) {
    const std::string text = wideObject(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_LibraryParseWideObject)->Arg(80000)->Unit(benchmark::kMillisecond);

void BM_StoredParseRefusesDeepNesting(benchmark::State &state) {
    const std::string text = std::string(std::size_t(state.range(0)), '[') + std::string(std::size_t(state.range(0)), ']');
    for (auto _ : state) {
        if (korvella::parseJson(text)) throw std::logic_error("a deep value was read");
    }
}
BENCHMARK(BM_StoredParseRefusesDeepNesting)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace
