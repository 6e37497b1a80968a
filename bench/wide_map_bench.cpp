// Wide record maps: a stored food whose nutrient map holds tens of thousands
// of keys (a remote search hit or a damaged record can), and the map
// operations it goes through. Each case runs at 8,000 and 80,000 keys and
// fits its growth (the "BigO" line): filling, reading and writing a map must
// stay linear in its keys.
//  - WideMapFill: `map[key] = value` for every key, as the record writers do.
//  - WideMapLookup: every key found again in the filled map.
//  - WideMapDropNulls: the nulls dropped from a map where every other value
//    is null, in place.
//  - WideFoodRead: the stored text parsed and read into a Food.
//  - WideFoodWrite: that Food's map built and written as text.
#include "domain/nutrition/food.h"
#include "core/helper_functions.h"
#include "core/json_parse.h"
#include "core/json_write.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> nutrientKeys(std::int64_t count) {
    std::vector<std::string> keys;
    keys.reserve(std::size_t(count));
    for (std::int64_t i = 0; i < count; ++i) {
        std::string digits = std::to_string(i);
        keys.push_back("NUTR_" + std::string(6 - std::min<std::size_t>(6, digits.size()), '0') + digits);
    }
    return keys;
}

Json filledMap(const std::vector<std::string> &keys) {
    Json map = Json::object();
    double v = 0.25;
    for (const auto &key : keys) map[key] = v += 1;
    return map;
}

std::string wideFoodText(std::int64_t count) {
    Json food = Json::object();
    food["foodId"] = "wide";
    food["name"] = "Wide food";
    food["brand"] = "";
    food["caloriesPerGram"] = 1.5;
    food["nutrientsPerGram"] = filledMap(nutrientKeys(count));
    food["servings"] = Json::array();
    food["isCustomFood"] = false;
    food["customDefaultServing"] = nullptr;
    return korvella::jsonText(food);
}

korvella::FoodPtr readFood(const std::string &text) {
    auto map = korvella::parseJsonObject(text);
    if (!map) throw std::logic_error("the food text does not parse");
    return korvella::Food::fromLocalDictionary(*map);
}

void BM_WideMapFill(benchmark::State &state) {
    const auto keys = nutrientKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(filledMap(keys));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WideMapFill)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WideMapLookup(benchmark::State &state) {
    const auto keys = nutrientKeys(state.range(0));
    const Json map = filledMap(keys);
    for (auto _ : state) {
        double sum = 0;
        for (const auto &key : keys) sum += korvella::jsonAt(map, key).get<double>();
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WideMapLookup)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WideMapDropNulls(benchmark::State &state) {
    const auto keys = nutrientKeys(state.range(0));
    Json withNulls = Json::object();
    for (std::size_t i = 0; i < keys.size(); ++i) withNulls[keys[i]] = i % 2 ? Json(double(i)) : Json();
    for (auto _ : state) {
        state.PauseTiming();
        Json map = withNulls;
        state.ResumeTiming();
        Json kept = korvella::removeNull(std::move(map));
        if (kept.size() != keys.size() / 2) throw std::logic_error("nulls not dropped");
        benchmark::DoNotOptimize(kept);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WideMapDropNulls)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WideFoodRead(benchmark::State &state) {
    const std::string text = wideFoodText(state.range(0));
    for (auto _ : state) {
        auto food = readFood(text);
        if (food->nutrientsPerGram.values().size() != std::size_t(state.range(0))) throw std::logic_error("short read");
        benchmark::DoNotOptimize(food);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_WideFoodRead)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WideFoodWrite(benchmark::State &state) {
    const std::string text = wideFoodText(state.range(0));
    const auto food = readFood(text);
    for (auto _ : state) {
        const std::string written = korvella::jsonText(food->toJson());
        if (written != text) throw std::logic_error("the food is not written back as read");
        benchmark::DoNotOptimize(written);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WideFoodWrite)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
