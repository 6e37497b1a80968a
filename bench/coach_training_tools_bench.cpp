// The coach's training tools per call, through the tool handler on the UI
// thread, over a large history on the real exercise log store: 5,000
// sessions of 10 exercise logs each (50,000 logs of 4 logged sets, 40
// exercises, one session a day, seeded as history_seed.h seeds them) and a
// catalogue of 3,000 exercises on the real exercise service.
//
// Each benchmark reports `ui_cpu_ms`, the UI thread's CPU time per call
// (the benchmark runs on the UI thread; work a call hands to a worker is
// not in it), beside `goal_ms`, 8 ms: a tool call must leave the frame it
// lands in room to draw. The first call after a change of the logs is
// timed apart (`First` benchmarks): the store's indexes are made again then.
//
// - QueryExerciseHistory: one exercise's sessions of ten years with their
//   sets, the record and the trend.
// - ProgressiveOverload, DetectPlateau: the exercise's series over every
//   stored log (two series, one).
// - ProgressTrends: a year's sessions per week and the exercise's heaviest
//   weights.
// - RecoveryStatus: the sessions of the last three and seven days.
// - SystemPromptBuild: the coach's instruction text, as a chat starts, with
//   the history's sections over the same store.
// - SubstituteExercise: the alternatives among the 3,000 exercises, with the
//   seven-day walk over the logs.
// - EditWorkout50Operations: 50 operations on a 12-item workout (set, rep,
//   weight, rest and intensity edits, a reorder, a rename, an added and a
//   removed exercise); the workout is rebuilt outside the timing.

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "core/json_parse.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "history_seed.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "quiet_bench_main.h"
#include "support/await_task.h"
#include "core/random_source.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <ctime>
#include <memory>
#include <stdexcept>

using namespace korvella;
using namespace korvella::test;

namespace {

const QDateTime kNow(QDate(2024, 3, 2), QTime(9, 30), Qt::UTC);
constexpr int kSeededExercises = 40;
constexpr int kCatalogueSize = 3000;

class FixedClock : public Clock {
public:
    QDateTime now() const override { return kNow; }
};

class NoAssets : public AssetSource {
public:
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString) override { co_return std::nullopt; }
};

const char *const kMuscles[] = {"chest", "lats", "quadriceps", "shoulders", "biceps", "triceps", "abs", "glutes"};
const char *const kEquipment[] = {"barbell", "dumbbell", "bodyweight", "cable_machine", "kettlebell"};

struct World {
    World() {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        setAppClock(&clock);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token"));
        documents = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")),
                                                               identity, &clock);
        realtime = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
        local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        data = std::make_unique<DataService>(*documents, *realtime, *local, identity, prefs);
        exercises = std::make_unique<ExerciseService>(*data, users, std::make_shared<NoAssets>());
        // The seeded exercises are "ex0" ... "ex39", named "Seed Lift 0" ...;
        // the rest fill the catalogue across muscles and equipment.
        ExerciseItemList catalogue;
        for (int i = 0; i < kCatalogueSize; ++i) {
            const QString id = i < kSeededExercises ? QStringLiteral("ex%1").arg(i) : QStringLiteral("lift-%1").arg(i);
            const QString name =
                i < kSeededExercises ? QStringLiteral("Seed Lift %1").arg(i) : QStringLiteral("Catalogue Lift %1").arg(i);
            auto item = ExerciseService::createCustomExerciseFrom(
                id, kNow, QString(), QStringLiteral("reps_and_weight"), QString::fromLatin1(kEquipment[i % 5]), name,
                QString::fromLatin1(kMuscles[i % 8]), {}, QStringLiteral("u1"));
            item->difficulty = 1 + i % 3;
            catalogue.push_back(item);
        }
        exercises->setCustomExerciseItemsArray(std::move(catalogue));

        logs = std::make_unique<ExerciseLogService>(*data, *exercises, health, users);
        const auto history = bench::seedHistory(
            {.sessions = 5000, .logsPerSession = 10, .setsPerLog = 4, .exercises = kSeededExercises, .daysApart = 1},
            exercises.get());
        logs->setWorkoutSessions(history.sessions);
        logs->setAdvancedExerciseLogs(history.logs);
        if (logs->advancedExerciseLogs()->size() != 50000) throw std::runtime_error("the history was not seeded");

        WorkoutPlanGeneratorService::Options options;
        options.clock = &clock;
        options.random = &random;
        options.appVersion = QStringLiteral("3.14.0");
        generator = std::make_unique<WorkoutPlanGeneratorService>(*logs, *exercises, profiles, users, options);

        services.exerciseLogs = logs.get();
        services.exercises = exercises.get();
        services.users = &users;
        services.planGenerator = generator.get();
        services.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };

        // A year of weigh-ins for the progress trends and the prompt.
        for (int i = 0; i < 365; ++i) {
            auto entry = TrackedValue::fromValueAndUnit(80 - i * 0.01, UnitKilograms::instance());
            entry->dateAdded = StoredDateTime(kNow.addDays(-i));
            users.user->bodyMetrics->weightHistory.push_back(entry);
        }
        prompt.locale = QLocale(QStringLiteral("en_US"));
        prompt.userService = &users;
        prompt.gamificationService = &gamification;
        prompt.exerciseLogService = logs.get();
        prompt.workoutPlanService = &plans;
        prompt.bodyTracking = [this]() -> BodyTrackingServiceProtocol * { return &body; };
        prompt.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
    }
    ~World() { setAppClock(nullptr); }

    // A 12-item workout of catalogue exercises, 4 sets each.
    std::shared_ptr<Workout> workout() {
        std::vector<WorkoutItemPtr> items;
        for (int i = 0; i < 12; ++i) {
            Json sets = Json::array();
            for (int s = 0; s < 4; ++s) {
                sets.push_back(Json{{"reps", 10}, {"rest_time", 90},
                                    {"tracked_value", Json{{"value", 60.0}, {"unit", "kg"}}}});
            }
            items.push_back(WorkoutExercise::create(
                exercises.get(), Json{{"exercise_id", QStringLiteral("lift-%1").arg(100 + i).toStdString()},
                                      {"exercise_name", QStringLiteral("Catalogue Lift %1").arg(100 + i).toStdString()},
                                      {"exercise_counter_type", "reps_and_weight"},
                                      {"working_sets", sets}}));
        }
        auto w = Workout::create(exercises.get(), &users);
        w->name = QStringLiteral("Bench Day");
        w->setWorkoutItems(std::move(items));
        w->orderWorkoutItems();
        return w;
    }

    FixedClock clock;
    QTemporaryDir dir;
    SessionIdentity identity;
    SharedPrefs prefs;
    FakeUserService users;
    FakeHealthKit health;
    HeldProfiles profiles;
    StreakGamification gamification{users};
    PlanHeld plans;
    HeldBody body;
    GeminiSystemPromptInputs prompt;
    SeededRandom random{20241219};
    std::unique_ptr<EmbeddedDocumentDatabase> documents;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> data;
    std::unique_ptr<ExerciseService> exercises;
    std::unique_ptr<ExerciseLogService> logs;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
    GeminiToolHandler::Services services;
};

std::unique_ptr<World> &world() {
    static std::unique_ptr<World> w = std::make_unique<World>();
    return w;
}

constexpr double kGoalMs = 8.0;

// The calling thread's own CPU time.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// The UI thread's CPU per call, timed by hand around the call alone.
struct UiCpu {
    double totalMs = 0;
    long long calls = 0;
    double worstMs = 0;
    void add(double ms) {
        totalMs += ms;
        ++calls;
        worstMs = std::max(worstMs, ms);
    }
    void report(benchmark::State &state) const {
        const double perCall = calls ? totalMs / double(calls) : 0;
        state.counters["ui_cpu_ms"] = perCall;
        state.counters["ui_cpu_worst_ms"] = worstMs;
        state.counters["goal_ms"] = kGoalMs;
        state.counters["within_goal"] = perCall <= kGoalMs ? 1 : 0;
    }
};

// A new list of the same logs, outside the timing: the store's change, as a
// logged set makes it.
void changeStoredLogs(benchmark::State &state, World &w) {
    state.PauseTiming();
    w.logs->setAdvancedExerciseLogs(std::vector(*w.logs->advancedExerciseLogs()));
    state.ResumeTiming();
}

// With `first`, every call follows a change of the stored logs (outside the
// timing), as the first call after a set was logged does.
void runTool(benchmark::State &state, const char *tool, const char *arguments, bool first = false) {
    World &w = *world();
    GeminiToolHandler handler(w.services, QStringLiteral("u1"), nullptr, std::nullopt);
    const Json args = *parseJson(arguments);
    UiCpu cpu;
    for (auto _ : state) {
        if (first) changeStoredLogs(state, w);
        const double before = threadCpuMs();
        const Json result = awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), args, QString()}));
        cpu.add(threadCpuMs() - before);
        if (result["status"] != "success") state.SkipWithError(result.dump().c_str());
    }
    cpu.report(state);
}

void BM_QueryExerciseHistory(benchmark::State &state) {
    runTool(state, "query_exercise_history", R"({"exercise_name": "Seed Lift 7", "days_back": 3650, "include_sets": true})");
}
BENCHMARK(BM_QueryExerciseHistory)->Unit(benchmark::kMillisecond);

void BM_QueryExerciseHistoryFirst(benchmark::State &state) {
    runTool(state, "query_exercise_history", R"({"exercise_name": "Seed Lift 7", "days_back": 3650, "include_sets": true})",
            true);
}
BENCHMARK(BM_QueryExerciseHistoryFirst)->Unit(benchmark::kMillisecond);

void BM_ProgressiveOverload(benchmark::State &state) {
    runTool(state, "calculate_progressive_overload", R"({"exercise_name": "Seed Lift 7"})");
}
BENCHMARK(BM_ProgressiveOverload)->Unit(benchmark::kMillisecond);

void BM_ProgressiveOverloadFirst(benchmark::State &state) {
    runTool(state, "calculate_progressive_overload", R"({"exercise_name": "Seed Lift 7"})", true);
}
BENCHMARK(BM_ProgressiveOverloadFirst)->Unit(benchmark::kMillisecond);

void BM_DetectPlateau(benchmark::State &state) {
    runTool(state, "detect_plateau", R"({"exercise_name": "Seed Lift 7", "period_days": 365})");
}
BENCHMARK(BM_DetectPlateau)->Unit(benchmark::kMillisecond);

void BM_ProgressTrends(benchmark::State &state) {
    runTool(state, "get_progress_trends", R"({"exercise_name": "Seed Lift 7", "period_days": 365})");
}
BENCHMARK(BM_ProgressTrends)->Unit(benchmark::kMillisecond);

void BM_ProgressTrendsFirst(benchmark::State &state) {
    runTool(state, "get_progress_trends", R"({"exercise_name": "Seed Lift 7", "period_days": 365})", true);
}
BENCHMARK(BM_ProgressTrendsFirst)->Unit(benchmark::kMillisecond);

void BM_RecoveryStatus(benchmark::State &state) { runTool(state, "get_recovery_status", "{}"); }
BENCHMARK(BM_RecoveryStatus)->Unit(benchmark::kMillisecond);

void runSystemPrompt(benchmark::State &state, bool first) {
    World &w = *world();
    UiCpu cpu;
    qsizetype length = 0;
    for (auto _ : state) {
        if (first) changeStoredLogs(state, w);
        const double before = threadCpuMs();
        const QString text = GeminiSystemPrompt::build(w.prompt);
        cpu.add(threadCpuMs() - before);
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["prompt_units"] = double(length);
    cpu.report(state);
}

void BM_SystemPromptBuild(benchmark::State &state) { runSystemPrompt(state, false); }
BENCHMARK(BM_SystemPromptBuild)->Unit(benchmark::kMillisecond);

void BM_SystemPromptBuildFirst(benchmark::State &state) { runSystemPrompt(state, true); }
BENCHMARK(BM_SystemPromptBuildFirst)->Unit(benchmark::kMillisecond);

void BM_SubstituteExercise(benchmark::State &state) {
    runTool(state, "substitute_exercise", R"({"exercise_name": "Seed Lift 7", "reason": "busy"})");
}
BENCHMARK(BM_SubstituteExercise)->Unit(benchmark::kMillisecond);

Json fiftyOperations() {
    Json ops = Json::array();
    for (int i = 0; i < 10; ++i) {
        const std::string target = std::to_string(1 + i);
        ops.push_back(Json{{"action", "update_reps"}, {"target", target}, {"value", 8 + i % 3}});
        ops.push_back(Json{{"action", "update_weight"}, {"target", target}, {"value", 62.5}});
        ops.push_back(Json{{"action", "add_set"}, {"target", target}});
        ops.push_back(Json{{"action", "remove_set"}, {"target", target}});
    }
    for (int i = 0; i < 5; ++i) ops.push_back(Json{{"action", "scale_intensity"}, {"target", "all"}, {"value", 1.05}});
    ops.push_back(Json{{"action", "update_rest"}, {"target", "last"}, {"value", 120}});
    ops.push_back(Json{{"action", "reorder_exercise"}, {"target", "Catalogue Lift 111"}, {"value", 1}});
    ops.push_back(Json{{"action", "rename_workout"}, {"name", "Heavy Bench Day"}});
    ops.push_back(Json{{"action", "add_exercise"}, {"exercise_name", "Catalogue Lift 205"}, {"sets", 3}});
    ops.push_back(Json{{"action", "remove_exercise"}, {"target", "Catalogue Lift 100"}});
    return Json{{"operations", ops}};
}

void BM_EditWorkout50Operations(benchmark::State &state) {
    World &w = *world();
    const Json args = fiftyOperations();
    std::size_t applied = 0;
    UiCpu cpu;
    for (auto _ : state) {
        state.PauseTiming();
        GeminiToolHandler handler(w.services, QStringLiteral("u1"), w.workout(), std::nullopt);
        state.ResumeTiming();
        const double before = threadCpuMs();
        const Json result =
            awaitTask(handler.handle(ModelFunctionCall{QStringLiteral("edit_workout"), args, QString()}));
        cpu.add(threadCpuMs() - before);
        if (result["status"] != "success") state.SkipWithError(result.dump().c_str());
        applied = result["operations_applied"].size();
    }
    state.counters["applied"] = double(applied);
    cpu.report(state);
}
BENCHMARK(BM_EditWorkout50Operations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] { world().reset(); });
}
