// Number texts of logged sets: 100,000 values formatted, then parsed back,
// each through a decimalNumberFormatter() built for that one call, as the
// session store does per logged set. "per_value" is the time of one
// formatter call plus its format or parse.
#include "core/number_formatters.h"
#include "platform/device/device_locale_info.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

constexpr int kValues = 100000;

std::vector<double> values() {
    std::vector<double> out;
    out.reserve(kValues);
    for (int i = 0; i < kValues; ++i) out.push_back(double(i % 4000) * 0.25 + double(i % 7) * 0.01);
    return out;
}

void setLocale(const benchmark::State &state) {
    korvella::DeviceLocaleInfo::setLocaleName(state.range(0) == 0 ? QStringLiteral("en_US") : QStringLiteral("de_DE"));
}

void perValue(benchmark::State &state) {
    state.SetItemsProcessed(state.iterations() * kValues);
    state.counters["per_value"] = benchmark::Counter(double(state.iterations()) * kValues,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(state.range(0) == 0 ? "en_US" : "de_DE");
}

void BM_Format100k(benchmark::State &state) {
    setLocale(state);
    const std::vector<double> input = values();
    for (auto _ : state) {
        for (double v : input) benchmark::DoNotOptimize(korvella::decimalNumberFormatter().format(v));
    }
    perValue(state);
}
BENCHMARK(BM_Format100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Parse100k(benchmark::State &state) {
    setLocale(state);
    std::vector<QString> texts;
    texts.reserve(kValues);
    for (double v : values()) texts.push_back(korvella::decimalNumberFormatter().format(v));
    for (auto _ : state) {
        for (const QString &t : texts) benchmark::DoNotOptimize(korvella::decimalNumberFormatter().parse(t));
    }
    perValue(state);
}
BENCHMARK(BM_Parse100k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// The share of the above that is finding the formatter of the device locale.
void BM_FormatterOnly100k(benchmark::State &state) {
    setLocale(state);
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) benchmark::DoNotOptimize(korvella::decimalNumberFormatter());
    }
    perValue(state);
}
BENCHMARK(BM_FormatterOnly100k)->Arg(0)->Unit(benchmark::kMillisecond);
}  // namespace
