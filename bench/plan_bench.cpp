// A 52-week plan and 1,000 sessions with 8 exercise logs of 5 sets each:
// decode and encode time, and the peak memory of the process after each.
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_plan.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace korvella;

namespace {
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

Json exerciseMap(int sets) {
    Json list = Json::array();
    for (int s = 0; s < sets; ++s) {
        list.push_back(Json{{"reps", 10}, {"tracked_value", Json{{"value", 60.0}, {"unit", "kg"}}}, {"set_logged", true},
                            {"actual_tracked_reps", 10}, {"time_stamp", "2024-03-01 10:00:00 "}});
    }
    return Json{{"exercise_id", "bench"}, {"exercise_counter_type", "reps_and_weight"}, {"working_sets", list}};
}

Json planMap() {
    Json weeks = Json::array();
    for (int w = 0; w < 52; ++w) {
        Json days = Json::object();
        for (const char *day : {"monday", "wednesday", "friday"}) {
            Json items = Json::array();
            for (int e = 0; e < 6; ++e) items.push_back(exerciseMap(4));
            days[day] = Json{{"workouts", Json::array({Json{{"reminder_time", "7:00 AM"}, {"workout_items", items}}})}};
        }
        weeks.push_back(Json{{"days", days}, {"week_order", w}});
    }
    return Json{{"name", "Year"}, {"schedule", weeks}};
}

void BM_Plan52Weeks(benchmark::State &state) {
    const Json map = planMap();
    for (auto _ : state) {
        auto plan = WorkoutPlan::create(nullptr, nullptr, map, QStringLiteral("p"));
        benchmark::DoNotOptimize(plan->dictionaryObject());
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Plan52Weeks)->Unit(benchmark::kMillisecond);

void BM_Sessions1000With8Logs(benchmark::State &state) {
    const Json session = Json{{"start_time", "2024-03-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}};
    const Json log = Json{{"workout_item", exerciseMap(5)}, {"workout_session_id", "s"}, {"time_stamp", "2024-03-01 10:30:00 "}};
    for (auto _ : state) {
        std::vector<std::unique_ptr<WorkoutSessionItem>> sessions;
        std::vector<std::unique_ptr<AdvancedExerciseLogItem>> logs;
        for (int i = 0; i < 1000; ++i) {
            sessions.push_back(std::make_unique<WorkoutSessionItem>(session, QString::number(i)));
            for (int l = 0; l < 8; ++l) logs.push_back(std::make_unique<AdvancedExerciseLogItem>(nullptr, log, QString::number(l)));
        }
        for (const auto &s : sessions) benchmark::DoNotOptimize(s->dictionaryObject());
        for (const auto &l : logs) benchmark::DoNotOptimize(l->dictionaryObject());
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_Sessions1000With8Logs)->Unit(benchmark::kMillisecond);
}  // namespace
