// Reading stored JSON: one map of 80,000 keys (a remote-config table or a
// damaged document that wide) through the app's stored-data parser, which
// appends members, against the library's own parse, which looks every new
// key up in the members before it. Also a value nested 200,000 deep, which
// the stored-data parser refuses after 512 levels.
#include "core/json_parse.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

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

// The baseline: one run is enough to show its cost.
void BM_LibraryParseWideObject(benchmark::State &state) {
    const std::string text = wideObject(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_LibraryParseWideObject)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StoredParseRefusesDeepNesting(benchmark::State &state) {
    const std::string text = std::string(std::size_t(state.range(0)), '[') + std::string(std::size_t(state.range(0)), ']');
    for (auto _ : state) {
        if (korvella::parseJson(text)) throw std::logic_error("a deep value was read");
    }
}
BENCHMARK(BM_StoredParseRefusesDeepNesting)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace
