// Reading a streamed model answer: a 64 MiB response made of events of 1 KiB
// or of 1 MiB, arriving in 16 KiB reads, through the event splitter and the
// answer decoder, as the model client reads it. Reports the throughput
// (bytes_per_second), the bytes the splitter copies per input byte and the
// peak of heap memory held above what was held before the read.

#include "platform/ai/model_content.h"
#include "platform/ai/sse_event_splitter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void noteAllocated(void *p) {
    const long long now = liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
}  // namespace

void *operator new(std::size_t size) {
    void *p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    noteAllocated(p);
    return p;
}
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept {
    if (p) liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete[](void *p) noexcept { operator delete(p); }
void operator delete(void *p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void *p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr std::size_t kResponseBytes = 64u * 1024 * 1024;
constexpr std::size_t kReadBytes = 16 * 1024;

// A stream of text events of about `eventBytes` each, `kResponseBytes` in all.
std::string makeStream(std::size_t eventBytes) {
    const std::string head = R"(data: {"candidates":[{"content":{"role":"model","parts":[{"text":")";
    const std::string tail = "\"}]}}]}\n\n";
    const std::string text(eventBytes - head.size() - tail.size(), 'a');
    const std::string event = head + text + tail;
    std::string stream;
    stream.reserve(kResponseBytes);
    while (stream.size() + event.size() <= kResponseBytes) stream += event;
    return stream;
}

void BM_ModelStream(benchmark::State &state) {
    const std::string stream = makeStream(std::size_t(state.range(0)));
    double copiedPerByte = 0;
    long long peakAbove = 0;
    std::size_t events = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes.store(before);
        korvella::SseEventSplitter splitter;
        std::vector<korvella::SseEvent> batch;
        events = 0;
        for (std::size_t at = 0; at < stream.size(); at += kReadBytes) {
            splitter.feed(std::string_view(stream).substr(at, kReadBytes), batch);
            for (const korvella::SseEvent &event : batch) {
                benchmark::DoNotOptimize(korvella::decodeModelResponse(event.data));
                ++events;
            }
            batch.clear();
        }
        splitter.finish(batch);
        copiedPerByte = double(splitter.bytesCopied()) / double(stream.size());
        peakAbove = peakBytes.load() - before;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream.size()));
    state.counters["events"] = double(events);
    state.counters["copied_per_input_byte"] = copiedPerByte;
    state.counters["peak_heap_MiB"] = double(peakAbove) / (1024.0 * 1024.0);
}

BENCHMARK(BM_ModelStream)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
