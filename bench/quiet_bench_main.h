#pragma once

// The main of a benchmark over the app's services: their console lines are
// silenced (they would dominate the figures), and `release` drops the shared
// fixtures while the application still exists, before the benchmark library
// shuts down.

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

inline int runQuietBenchmarks(int argc, char **argv, const std::function<void()> &release) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("korvella.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    release();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
