// The message catalogue: reading a plain key through Translations(), building a
// message and a plural message. "allocs/op" counts heap allocations per read
// (malloc is wrapped in this program); a plain key must show 0.
#include "l10n/translations.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void __libc_free(void *);
}

namespace {
std::atomic<long> allocations{0};
}

extern "C" {
void *malloc(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void *calloc(std::size_t n, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void *realloc(void *p, std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void *p) { __libc_free(p); }
}

namespace {

using korvella::Translations;

template <typename Read>
void measure(benchmark::State &state, Read read) {
    const long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(read());
    state.counters["allocs/op"] = benchmark::Counter(double(allocations.load() - before) / double(state.iterations()));
}

void BM_PlainKey(benchmark::State &state) {
    measure(state, [] { return Translations().cancel(); });
}
BENCHMARK(BM_PlainKey)->Iterations(1000000);

void BM_PlainKeyRegionalFallback(benchmark::State &state) {
    const korvella::AppLocalizationsEnGb gb;
    measure(state, [&] { return gb.cancel(); });
}
BENCHMARK(BM_PlainKeyRegionalFallback)->Iterations(1000000);

void BM_PluralMessage(benchmark::State &state) {
    const QString text = QStringLiteral("21");
    measure(state, [&] { return Translations().setCount(21, text); });
}
BENCHMARK(BM_PluralMessage)->Iterations(1000000);

void BM_MessageWithIntegerValue(benchmark::State &state) {
    measure(state, [] { return Translations().hours(12345); });
}
BENCHMARK(BM_MessageWithIntegerValue)->Iterations(1000000);

}  // namespace
