#pragma once

// A paired watch for the session benchmarks: it counts the contexts it is
// sent and keeps the latest one's text, as the watch link does, so that a
// context costs what it costs the app and no more.

#include "services/watch/watch_service_protocol.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

class BenchWatch : public korvella::WatchServiceProtocol {
public:
    BenchWatch() { watchPaired_ = watchReachable_ = watchAppStarted_ = true; }
    void activate() override {}
    QCoro::Task<void> sendWatchObject(Json context) override {
        ++sends;
        benchmark::DoNotOptimize(context);
        co_return;
    }
    QCoro::Task<void> sendWatchObjectText(std::string context) override {
        ++sends;
        latest = std::move(context);
        co_return;
    }
    QCoro::Task<void> startWatchApp() override { co_return; }
    void dispose() override {}

    int sends = 0;
    std::string latest;
};

}  // namespace bench
