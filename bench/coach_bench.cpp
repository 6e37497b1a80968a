// The coach's per-chat and per-call costs on a large history: the system
// prompt (built synchronously on the UI thread when a chat starts) for a user
// with 5,000 sessions, 50,000 exercise logs, 2,000 day logs, 1,000
// measurements and 200 photos; the recent-exercise walk and the name
// lookup's history pass over the same logs; and one log_mood_check_in call
// through the tool handler on the embedded document store; and the
// recovery, achievement and progress tools through the handler.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_system_prompt.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/exercise_tool_constraints.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "quiet_bench_main.h"
#include "support/await_task.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

using namespace korvella;
using namespace korvella::test;

namespace {

const QDateTime kNow(QDate(2024, 4, 2), QTime(9, 30), Qt::UTC);

class FixedClock : public Clock {
public:
    QDateTime now() const override { return kNow; }
};

class NoAssets : public AssetSource {
public:
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString) override { co_return std::nullopt; }
};

struct World {
    World() {
        setAppClock(&clock);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->accountDetails->firstName = QStringLiteral("Mia");
        auto plan = std::make_shared<NutritionPlan>();
        plan->calories = 2000;
        users.user->bodyMetrics->nutritionPlan = plan;
        for (int i = 0; i < 400; ++i) {
            auto entry = TrackedValue::fromValueAndUnit(80 - i * 0.01, UnitKilograms::instance());
            entry->dateAdded = StoredDateTime(kNow.addDays(i - 400));
            users.user->bodyMetrics->weightHistory.push_back(entry);
        }
        static const char *const kMuscles[] = {"Chest, Triceps", "Back, Biceps", "Quadriceps, Glutes", "Shoulders"};
        for (int i = 0; i < 5000; ++i) {
            history.session(QStringLiteral("Session %1").arg(i), kNow.addSecs(-qint64(i) * 3 * 3600),
                            QString::fromLatin1(kMuscles[i % 4]), 3000);
        }
        for (int i = 0; i < 50000; ++i) {
            history.log(QStringLiteral("Exercise_%1").arg(i % 400), QStringLiteral("Exercise %1").arg(i % 400),
                        QStringLiteral("barbell"), {QStringLiteral("chest")}, kNow.addSecs(-qint64(i) * 600));
        }
        history.log(QStringLiteral("custom-farmer"), QStringLiteral("Farmer Carry"), QString(), {}, kNow.addDays(-900));
        for (int i = 0; i < 2000; ++i) nutrition.add(kNow.addDays(-i), 1800, 120);
        static const BodyMeasurementType kTypes[] = {BodyMeasurementType::waist, BodyMeasurementType::chest,
                                                     BodyMeasurementType::biceps, BodyMeasurementType::thighs};
        for (int i = 0; i < 1000; ++i) body.measure(kTypes[i % 4], 50 + i * 0.01, kNow.addDays(-i));
        for (int i = 0; i < 200; ++i) body.photo(i % 2 ? PhotoPose::front : PhotoPose::side, kNow.addDays(-i * 3));
        inputs.locale = QLocale(QStringLiteral("en_US"));
        inputs.userService = &users;
        inputs.gamificationService = &gamification;
        inputs.nutritionService = &nutrition;
        inputs.exerciseLogService = &history;
        inputs.workoutPlanService = &plans;
        inputs.bodyTracking = [this]() -> BodyTrackingServiceProtocol * { return &body; };
        inputs.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        inputs.structuredMemory = Json{{"goals", {{"primary", "strength"}}}};
        inputs.trainerNotes = QStringLiteral("Prefers mornings.");

        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token"));
        documents = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")),
                                                               identity, &clock);
        realtime = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
        local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        data = std::make_unique<DataService>(*documents, *realtime, *local, identity, prefs);
        exercises = std::make_unique<ExerciseService>(*data, users, std::make_shared<NoAssets>());
        ExerciseItemList custom;
        for (int i = 0; i < 300; ++i) {
            custom.push_back(ExerciseService::createCustomExerciseFrom(
                QStringLiteral("custom-%1").arg(i), kNow, QString(), QStringLiteral("reps_only"),
                QStringLiteral("custom_exercise"), QStringLiteral("Custom Lift %1").arg(i), QStringLiteral("chest"), {},
                QStringLiteral("u1")));
        }
        exercises->setCustomExerciseItemsArray(std::move(custom));
        GeminiToolHandler::Services services;
        services.firestore = documents.get();
        handler = std::make_unique<GeminiToolHandler>(services, QStringLiteral("u1"), nullptr, std::nullopt);
        GeminiToolHandler::Services reads;
        reads.exerciseLogs = &history;
        reads.gamification = &gamification;
        reads.users = &users;
        reads.exercises = exercises.get();
        readHandler = std::make_unique<GeminiToolHandler>(reads, QStringLiteral("u1"), nullptr, std::nullopt);
    }
    ~World() { setAppClock(nullptr); }

    FixedClock clock;
    FakeUserService users;
    StreakGamification gamification{users};
    DayLogs nutrition;
    HeldHistory history;
    PlanHeld plans;
    HeldBody body;
    HeldProfiles profiles;
    GeminiSystemPromptInputs inputs;
    QTemporaryDir dir;
    SessionIdentity identity;
    SharedPrefs prefs;
    std::unique_ptr<EmbeddedDocumentDatabase> documents;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> data;
    std::unique_ptr<ExerciseService> exercises;
    std::unique_ptr<GeminiToolHandler> handler;
    // The read-only data tools over the same history.
    std::unique_ptr<GeminiToolHandler> readHandler;
};

std::unique_ptr<World> &world() {
    static std::unique_ptr<World> w = std::make_unique<World>();
    return w;
}

void BM_SystemPromptBuild(benchmark::State &state) {
    World &w = *world();
    qsizetype length = 0;
    for (auto _ : state) {
        const QString prompt = GeminiSystemPrompt::build(w.inputs);
        length = prompt.size();
        benchmark::DoNotOptimize(prompt.data());
    }
    state.counters["prompt_units"] = double(length);
}
BENCHMARK(BM_SystemPromptBuild)->Unit(benchmark::kMillisecond);

void BM_RecentExerciseRecords(benchmark::State &state) {
    World &w = *world();
    for (auto _ : state) {
        auto records = ExerciseToolConstraints::recentExerciseRecords(w.history, kNow, 30);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_RecentExerciseRecords)->Unit(benchmark::kMillisecond);

// A name known only from the oldest log: every pass runs, the history pass
// over all 50,001 logs.
void BM_ResolverHistoryPass(benchmark::State &state) {
    World &w = *world();
    for (auto _ : state) {
        auto found = ExerciseNameResolver::resolve(*w.exercises, QStringLiteral("farmer carry"), &w.history);
        if (!found) state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ResolverHistoryPass)->Unit(benchmark::kMillisecond);

void BM_MoodCheckInThroughTheHandler(benchmark::State &state) {
    World &w = *world();
    for (auto _ : state) {
        const Json result = awaitTask(w.handler->handle(
            ModelFunctionCall{QStringLiteral("log_mood_check_in"), Json{{"energy", 4}, {"mood", 3}}, QString()}));
        if (result["status"] != "success") state.SkipWithError("check-in failed");
    }
}
BENCHMARK(BM_MoodCheckInThroughTheHandler)->Unit(benchmark::kMillisecond);

// One data tool call through the handler, on the UI thread.
void runDataTool(benchmark::State &state, const char *tool, Json arguments) {
    World &w = *world();
    for (auto _ : state) {
        const Json result =
            awaitTask(w.readHandler->handle(ModelFunctionCall{QString::fromUtf8(tool), arguments, QString()}));
        if (result["status"] != "success") state.SkipWithError(result.dump().c_str());
    }
}

// 5,000 sessions: the 3- and 7-day windows scan them all.
void BM_RecoveryStatusThroughTheHandler(benchmark::State &state) { runDataTool(state, "get_recovery_status", Json::object()); }
BENCHMARK(BM_RecoveryStatusThroughTheHandler)->Unit(benchmark::kMillisecond);

// 50,001 exercise logs for the distinct exercises.
void BM_AchievementsThroughTheHandler(benchmark::State &state) { runDataTool(state, "get_achievements", Json::object()); }
BENCHMARK(BM_AchievementsThroughTheHandler)->Unit(benchmark::kMillisecond);

// The sessions of a year and the 400 weigh-ins.
void BM_ProgressTrendsThroughTheHandler(benchmark::State &state) {
    runDataTool(state, "get_progress_trends", Json{{"period_days", 365}});
}
BENCHMARK(BM_ProgressTrendsThroughTheHandler)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] { world().reset(); });
}
