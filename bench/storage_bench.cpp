// 5,000 sessions with 4 exercise logs each, saved and loaded through the
// storage gateway (local copy and cloud copy, one write per record, records
// built and read back), against bare SQLite inserting and selecting the same
// JSON texts in the same way (one transaction per text, two databases), in
// the same run. Counters: the gateway's save and load times, its total
// (gateway_s), bare_s and their ratio. Most of the gateway's time goes into
// turning records into maps and back, which bare SQLite does not do.

#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"
#include "app/app_stores.h"
#include "app/models/workout_plan/logs/workout_session_item.h"
#include "platform/cloud/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/database/data_service.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <stdexcept>

using namespace korvella;

namespace {

constexpr int sessionCount = 5000;
constexpr int logsPerSession = 4;

Json logMap(const QString &sessionId) {
    Json sets = Json::array();
    for (int s = 0; s < 4; ++s) {
        sets.push_back(Json{{"reps", 10}, {"set_logged", true}, {"actual_tracked_reps", 10},
                            {"time_stamp", "2024-03-01 10:00:00 "}});
    }
    return Json{{"workout_item", Json{{"exercise_id", "bench"}, {"exercise_counter_type", "reps_and_weight"},
                                      {"working_sets", sets}}},
                {"workout_session_id", sessionId.toStdString()},
                {"time_stamp", "2024-03-01 10:30:00 "}};
}

struct Records {
    std::vector<std::shared_ptr<WorkoutSessionItem>> sessions;
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs;
};

Records makeRecords() {
    Records r;
    const Json session = Json{{"start_time", "2024-03-01 10:00:00 "}, {"workout_name", "Push"},
                              {"workout_duration", 3600}, {"target_muscles", "Chest, Triceps"}};
    for (int i = 0; i < sessionCount; ++i) {
        const QString sid = QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0'));
        r.sessions.push_back(std::make_shared<WorkoutSessionItem>(session, sid));
        for (int l = 0; l < logsPerSession; ++l) {
            r.logs.push_back(std::make_shared<AdvancedExerciseLogItem>(nullptr, logMap(sid),
                                                                       sid + QStringLiteral("-%1").arg(l)));
        }
    }
    return r;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct GatewayTimes {
    double save = 0;
    double load = 0;
};

GatewayTimes throughGateway(const Records &records) {
    QTemporaryDir dir;
    SharedPrefs prefs;
    AppStores stores(dir.path(), prefs);
    stores.identity().signIn(QStringLiteral("u1"), QStringLiteral("t"));
    DataService &service = stores.dataService();
    const QString uid = QStringLiteral("u1");

    const auto start = std::chrono::steady_clock::now();
    if (!test::awaitTask(service.saveWorkoutSessionsLocally(records.sessions)).ok() ||
        !test::awaitTask(service.saveAdvancedExerciseLogsLocally(records.logs)).ok() ||
        !test::awaitTask(service.saveWorkoutSessionsToDatabase(uid, records.sessions)).ok() ||
        !test::awaitTask(service.saveAdvancedExerciseLogsToDatabase(records.logs, uid)).ok()) {
        throw std::runtime_error("a gateway save failed");
    }
    const double saved = secondsSince(start);
    AppStores reopened(dir.path(), prefs);  // a cold read, not the written documents in memory
    reopened.identity().signIn(uid, QStringLiteral("t"));
    DataService &cold = reopened.dataService();
    const size_t loaded = test::awaitTask(cold.loadWorkoutSessionsLocally()).size() +
                          test::awaitTask(cold.loadAdvancedExerciseLogsLocally(nullptr)).size() +
                          test::awaitTask(cold.loadWorkoutSessionsFromDatabase(uid)).size() +
                          test::awaitTask(cold.loadAdvancedExerciseLogsFromDatabase(nullptr, uid)).size();
    const double total = secondsSince(start);
    if (loaded != 2 * (records.sessions.size() + records.logs.size())) throw std::runtime_error("gateway lost records");
    return {saved, total - saved};
}

void check(int rc, sqlite3 *db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// One database file as the gateway's stores use them: WAL, one transaction
// per record, then every text of the table read back.
struct BareTable {
    explicit BareTable(const QString &path) {
        check(sqlite3_open(path.toUtf8().constData(), &db), db);
        check(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                               "CREATE TABLE docs (collection TEXT, id TEXT, value TEXT, PRIMARY KEY (collection, id))",
                           nullptr, nullptr, nullptr),
              db);
        check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO docs VALUES (?, ?, ?)", -1, &insert, nullptr), db);
        check(sqlite3_prepare_v2(db, "SELECT id, value FROM docs WHERE collection = ? ORDER BY id", -1, &select, nullptr),
              db);
    }
    ~BareTable() {
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    void put(const char *collection, const std::string &id, const std::string &text) {
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_bind_text(insert, 1, collection, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, id.data(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    }
    size_t readAll(const char *collection) {
        size_t bytes = 0;
        sqlite3_bind_text(select, 1, collection, -1, SQLITE_STATIC);
        while (sqlite3_step(select) == SQLITE_ROW) bytes += size_t(sqlite3_column_bytes(select, 1));
        sqlite3_reset(select);
        return bytes;
    }
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    sqlite3_stmt *select = nullptr;
};

double bareSqlite(const std::vector<std::pair<std::string, std::string>> &sessions,
                  const std::vector<std::pair<std::string, std::string>> &logs) {
    QTemporaryDir dir;
    const auto start = std::chrono::steady_clock::now();
    BareTable local(dir.filePath(QStringLiteral("local.sqlite")));
    BareTable cloud(dir.filePath(QStringLiteral("cloud.sqlite")));
    for (BareTable *table : {&local, &cloud}) {
        for (const auto &[id, text] : sessions) table->put("workout_sessions", id, text);
        for (const auto &[id, text] : logs) table->put("advanced_exercise_logs", id, text);
    }
    size_t bytes = 0;
    for (BareTable *table : {&local, &cloud}) {
        bytes += table->readAll("workout_sessions") + table->readAll("advanced_exercise_logs");
    }
    const double seconds = secondsSince(start);
    benchmark::DoNotOptimize(bytes);
    return seconds;
}

void BM_GatewayVersusBareSqlite5000Sessions(benchmark::State &state) {
    int argc = 1;
    char name[] = "storage_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const Records records = makeRecords();
    std::vector<std::pair<std::string, std::string>> sessionTexts, logTexts;
    for (const auto &s : records.sessions) sessionTexts.emplace_back(s->sessionId->toStdString(), s->dictionaryObject().dump());
    for (const auto &l : records.logs) logTexts.emplace_back(l->id->toStdString(), l->dictionaryObject().dump());

    double save = 0, load = 0, bare = 0;
    for (auto _ : state) {
        const GatewayTimes times = throughGateway(records);
        save += times.save;
        load += times.load;
        bare += bareSqlite(sessionTexts, logTexts);
    }
    const double runs = double(state.iterations());
    const double gateway = save + load;
    state.counters["gateway_save_s"] = save / runs;
    state.counters["gateway_load_s"] = load / runs;
    state.counters["gateway_s"] = gateway / runs;
    state.counters["bare_s"] = bare / runs;
    state.counters["ratio"] = gateway / bare;
}
BENCHMARK(BM_GatewayVersusBareSqlite5000Sessions)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
