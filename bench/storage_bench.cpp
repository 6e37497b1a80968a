// Sessions with 4 exercise logs each (5,000 unless the argument
// `--sessions=N` or KORVELLA_BENCH_SESSIONS says otherwise), saved and loaded
// through the storage gateway (local copy and cloud copy, one write per
// record, records built and read back), against bare SQLite inserting and
// selecting the same JSON texts in the same way (one transaction per text,
// two databases), in the same run.
//
// Counters, per phase: the gateway's save and load times (local and cloud),
// its total (gateway_s), bare_s and their ratio (and the same in CPU time:
// gateway_cpu_s, bare_cpu_s, cpu_ratio); the process's resident memory
// before and after each cold load (rss_*_mib; the benchmark's own inputs are
// already in the "before" figure, so each *_held_mib is what the loaded copy
// holds) and the peak. Per loaded log, a session's share included: the heap
// bytes that each load leaves held (*_held_bytes_per_log: the records, and
// what SQLite's page cache grew by, at most 2 MB a file), and the operator
// new calls and bytes of the local load. The app's history service, which
// loads the history on its own as at start-up, is left to finish before
// those loads; what it holds once it has merged both copies is
// app_held_bytes_per_log and app_held_mib. Per log: the allocations (operator
// new calls) and bytes of encoding one log to text and parsing it back, the
// heap bytes one loaded log record holds, and of these, what its sets hold
// (log_sets_bytes) and the tracked values among them
// (log_tracked_values_bytes). The object sizes of a set and of a logged
// exercise (set_object_bytes, exercise_object_bytes): a log of four sets
// holds five such objects, each in a block of its own; the log's own object
// size (log_object_bytes). For logs of a catalogue exercise, whose name,
// equipment, muscles and instructions every log repeats, the heap one record
// holds read as a load reads them (named_log_record_bytes) and with texts of
// its own (named_log_own_texts_bytes).
//
// PreferencesAnswer: the preferences store as an onboarding answer uses it,
// in a store holding 40 other values: the draft (about 4 KB of text) and a
// flag written, then one turn of the event loop, as after a tap. Time and CPU
// are the UI thread's per answer (goal: well inside a 16.7 ms frame); the
// file's writes, off that thread, are not in the figure.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "support/allocation_count.h"
#include "history_seed.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/shared_record_texts.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using bench::newBytes;
using bench::newCalls;

using namespace korvella;

namespace {

int sessionCount = 5000;
constexpr int logsPerSession = 4;

// The process's resident memory, after handing freed pages back.
double rssMiB() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Of the resident memory, the anonymous part (the heap, stacks): what is
// left once the pages mapped from files (the libraries' code and data) are
// taken away.
double anonymousRssMiB() {
    malloc_trim(0);
    long pages = 0, resident = 0, fileBacked = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld %ld", &pages, &resident, &fileBacked) != 3) resident = fileBacked = 0;
        std::fclose(f);
    }
    return double(resident - fileBacked) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// CPU seconds the process has used (user and system): less moved by other
// work on a busy machine than the wall-clock times.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Heap bytes in use (malloc'd, Qt's texts included).
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

using Records = bench::SeededHistory;

Records makeRecords() {
    return bench::seedHistory({.sessions = sessionCount, .logsPerSession = logsPerSession, .setsPerLog = 4});
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct GatewayFigures {
    double saveLocal = 0;
    double saveCloud = 0;
    double loadLocal = 0;
    double loadCloud = 0;
    // CPU seconds of the two loads: steadier than their wall times when
    // other work shares the machine.
    double loadLocalCpu = 0;
    double loadCloudCpu = 0;
    double rssBeforeLoad = 0;
    double rssAfterLocalLoad = 0;
    double rssAfterCloudLoad = 0;
    // Per loaded log (the sessions' share included): heap bytes the loaded
    // records hold, and the allocations (operator new calls and bytes) the
    // load made on the way, freed or not.
    double localHeldPerLog = 0;
    double cloudHeldPerLog = 0;
    double localAllocsPerLog = 0;
    double localAllocBytesPerLog = 0;
    // What the app's own history service holds once it has loaded and
    // merged both copies, as after a start-up: heap bytes per log and the
    // growth of the resident memory.
    double appHeldPerLog = 0;
    double appHeldMib = 0;
    double appHeldAnonymousMib = 0;  // of it, anonymous memory (no library pages)
};

// Runs the event loop until the history service has merged the local and
// the cloud logs and sessions, then a little longer for the writes they
// start; two minutes at most.
void waitForHistory(const ExerciseLogService &logs) {
    const auto loaded = [&] {
        return logs.workoutSessionsLoadedLocally() && logs.advancedExerciseLogsLoadedLocally() &&
               logs.workoutSessionsLoadedFromDatabase() && logs.advancedExerciseLogsLoadedFromDatabase();
    };
    const auto start = std::chrono::steady_clock::now();
    while (!loaded()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(2)) {
            throw std::runtime_error("the history service did not load the history");
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const auto settled = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - settled < std::chrono::milliseconds(500)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Times a whole operation: its task starts running as soon as it is made.
template <typename MakeTask>
auto timed(double &seconds, MakeTask makeTask) {
    const auto start = std::chrono::steady_clock::now();
    auto result = test::awaitTask(makeTask());
    seconds += secondsSince(start);
    return result;
}

template <typename MakeTask>
auto timed(double &seconds, double &cpu, MakeTask makeTask) {
    const double cpuStart = cpuSeconds();
    auto result = timed(seconds, makeTask);
    cpu += cpuSeconds() - cpuStart;
    return result;
}

GatewayFigures throughGateway(const Records &records) {
    QTemporaryDir dir;
    QString uid;
    GatewayFigures f;
    {
        korvella::test::AppRegistry stores(dir.path());
        uid = korvella::test::awaitTask(stores.get<EmbeddedAuthBackend>()->createUserWithEmailAndPassword(
                                            QStringLiteral("bench@example.com"), QStringLiteral("bench-password")))
                  .account.uid;
        DataService &service = *stores.get<DataService>();
        if (!timed(f.saveLocal, [&] { return service.saveWorkoutSessionsLocally(records.sessions); }).ok() ||
            !timed(f.saveLocal, [&] { return service.saveAdvancedExerciseLogsLocally(records.logs); }).ok() ||
            !timed(f.saveCloud, [&] { return service.saveWorkoutSessionsToDatabase(uid, records.sessions); }).ok() ||
            !timed(f.saveCloud, [&] { return service.saveAdvancedExerciseLogsToDatabase(records.logs, uid); }).ok()) {
            throw std::runtime_error("a gateway save failed");
        }
    }
    // A cold read by a new set of stores, as at start-up.
    // The account's session is restored from the folder.
    korvella::test::AppRegistry reopened(dir.path());
    DataService &cold = *reopened.get<DataService>();
    // The registry's history service loads the history itself, as the app
    // does at start-up. It is left to finish first: its copy is measured on
    // its own, and the loads below neither race it nor count what it holds.
    {
        const std::size_t heapBeforeApp = heapInUse();
        const double rssBeforeApp = rssMiB();
        const double anonymousBeforeApp = anonymousRssMiB();
        const auto logs = reopened.get<ExerciseLogService>();
        waitForHistory(*logs);
        if (logs->advancedExerciseLogs()->size() != records.logs.size() ||
            logs->workoutSessions()->size() < records.sessions.size()) {
            throw std::runtime_error("the history service lost records");
        }
        f.appHeldPerLog = double(heapInUse() - heapBeforeApp) / double(records.logs.size());
        f.appHeldMib = rssMiB() - rssBeforeApp;
        f.appHeldAnonymousMib = anonymousRssMiB() - anonymousBeforeApp;
    }
    f.rssBeforeLoad = rssMiB();
    const std::size_t heapBefore = heapInUse(), callsBefore = newCalls, bytesBefore = newBytes;
    const auto localSessions = timed(f.loadLocal, f.loadLocalCpu, [&] { return cold.loadWorkoutSessionsLocally(); });
    const auto localLogs =
        timed(f.loadLocal, f.loadLocalCpu, [&] { return cold.loadAdvancedExerciseLogsLocally(nullptr); });
    const std::size_t heapAfterLocal = heapInUse();
    const double logCount = double(records.logs.size());
    f.localHeldPerLog = double(heapAfterLocal - heapBefore) / logCount;
    f.localAllocsPerLog = double(newCalls - callsBefore) / logCount;
    f.localAllocBytesPerLog = double(newBytes - bytesBefore) / logCount;
    f.rssAfterLocalLoad = rssMiB();
    const auto cloudSessions =
        timed(f.loadCloud, f.loadCloudCpu, [&] { return cold.loadWorkoutSessionsFromDatabase(uid); });
    const auto cloudLogs =
        timed(f.loadCloud, f.loadCloudCpu, [&] { return cold.loadAdvancedExerciseLogsFromDatabase(nullptr, uid); });
    f.cloudHeldPerLog = double(heapInUse() - heapAfterLocal) / logCount;
    f.rssAfterCloudLoad = rssMiB();
    const size_t loaded = localSessions.size() + localLogs.size() + cloudSessions.size() + cloudLogs.size();
    if (loaded != 2 * (records.sessions.size() + records.logs.size())) throw std::runtime_error("gateway lost records");
    return f;
}

struct PerLog {
    double encodeAllocs = 0, encodeBytes = 0, parseAllocs = 0, parseBytes = 0, recordBytes = 0;
    // recordBytes for logs of a catalogue exercise (name, equipment,
    // muscles, instructions), read as a load reads them and with no shared
    // texts at all.
    double namedRecordBytes = 0, namedOwnTextsRecordBytes = 0;
    // Of recordBytes: what the sets of one log hold, and the tracked values
    // (weights, distances, elevations) among them.
    double setBytes = 0, trackedValueBytes = 0;
};

// Allocations of one log's encode and parse (the gateway's own writer and
// reader), and the heap one loaded log
// record holds (averaged over many, the parsed maps already dropped).
PerLog perLogFigures(const std::vector<std::shared_ptr<AdvancedExerciseLogItem>> &logs) {
    PerLog p;
    const auto &sample = *logs.front();
    // The writer keeps its buffer from one record to the next, as it does
    // over a save: the count is that of a write after the first.
    benchmark::DoNotOptimize(sample.storedText());
    std::size_t calls = newCalls, bytes = newBytes;
    const std::string text = sample.storedText();
    p.encodeAllocs = double(newCalls - calls);
    p.encodeBytes = double(newBytes - bytes);
    calls = newCalls, bytes = newBytes;
    {
        const Json parsed = parseJson(text).value();
        benchmark::DoNotOptimize(parsed);
    }
    p.parseAllocs = double(newCalls - calls);
    p.parseBytes = double(newBytes - bytes);

    const std::size_t count = std::min<std::size_t>(logs.size(), 2000);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) texts.push_back(logs[i]->dictionaryObject().dump());
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> held;
    held.reserve(count);
    const std::size_t before = heapInUse();
    {
        // Made as a load makes them: the records share their repeated texts
        // through a table that goes with the load.
        SharedRecordTexts sharedTexts;
        for (std::size_t i = 0; i < count; ++i) {
            const SharedRecordTexts::Use sharing(sharedTexts);
            const Json map = parseJson(texts[i]).value();
            held.push_back(std::make_shared<AdvancedExerciseLogItem>(nullptr, map, logs[i]->id.value_or(QString())));
        }
    }
    p.recordBytes = double(heapInUse() - before) / double(count);

    // The same logs as the app writes them for a catalogue exercise: with
    // its name, equipment, muscles and instructions, which every log of the
    // exercise repeats. Held as a load makes them, and then each with texts
    // of its own (no table), to show what the sharing saves.
    std::vector<std::string> named;
    named.reserve(count);
    for (const std::string &text : texts) {
        Json map = parseJson(text).value();
        Json &item = map["workout_item"];
        item["exercise_name"] = "Barbell Bench Press";
        item["exercise_equipment"] = "barbell";
        item["exercise_primary_muscles"] = Json::array({"chest"});
        item["exercise_secondary_muscles"] = Json::array({"triceps", "front_delts"});
        item["exercise_instructions_array"] = Json::array(
            {"Lie flat on the bench with your eyes under the bar and your feet planted on the floor.",
             "Grip the bar slightly wider than shoulder width and unrack it with straight arms.",
             "Lower the bar under control to the middle of your chest, elbows at about 45 degrees.",
             "Press the bar back up until your arms are straight, keeping your shoulder blades set."});
        named.push_back(map.dump());
    }
    const auto heldNamed = [&](bool sharing) {
        std::vector<std::shared_ptr<AdvancedExerciseLogItem>> namedLogs;
        namedLogs.reserve(count);
        const std::size_t start = heapInUse();
        {
            SharedRecordTexts sharedTexts;
            for (std::size_t i = 0; i < count; ++i) {
                std::optional<SharedRecordTexts::Use> use;
                if (sharing) use.emplace(sharedTexts);
                const Json map = parseJson(named[i]).value();
                namedLogs.push_back(std::make_shared<AdvancedExerciseLogItem>(nullptr, map, logs[i]->id.value_or(QString())));
            }
        }
        return double(heapInUse() - start) / double(count);
    };
    p.namedRecordBytes = heldNamed(true);
    p.namedOwnTextsRecordBytes = heldNamed(false);

    // The same logs' sets alone, and their tracked values.
    std::vector<ExerciseStandardSetPtr> sets;
    std::vector<TrackedValuePtr> values;
    std::size_t heldBefore = heapInUse();
    for (const auto &log : held) {
        for (const auto &set : log->workoutItem->returnSequentialSets()) {
            sets.push_back(ExerciseStandardSet::create(set->trackedDictionaryObject()));
        }
    }
    p.setBytes = double(heapInUse() - heldBefore) / double(count);
    heldBefore = heapInUse();
    for (const auto &set : sets) {
        for (const TrackedValuePtr *value : std::initializer_list<const TrackedValuePtr *>{&set->trackedValue, &set->elevation, &set->planned().trackedValue,
                                             &set->planned().elevation, &set->actualTrackedValue, &set->actualExtras().elevation}) {
            if (*value) values.push_back(TrackedValue::create((*value)->dictionaryObject()));
        }
    }
    p.trackedValueBytes = double(heapInUse() - heldBefore) / double(count);
    return p;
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

void BM_GatewayVersusBareSqlite(benchmark::State &state) {
    int argc = 1;
    char name[] = "storage_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const double rssStart = rssMiB();
    const Records records = makeRecords();
    std::vector<std::pair<std::string, std::string>> sessionTexts, logTexts;
    for (const auto &s : records.sessions) sessionTexts.emplace_back(s->sessionId->toStdString(), s->dictionaryObject().dump());
    for (const auto &l : records.logs) logTexts.emplace_back(l->id->toStdString(), l->dictionaryObject().dump());
    const double rssInputs = rssMiB() - rssStart;
    const PerLog perLog = perLogFigures(records.logs);

    GatewayFigures g;
    double bare = 0, gatewayCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const double cpuStart = cpuSeconds();
        g = throughGateway(records);
        const double cpuGateway = cpuSeconds();
        bare += bareSqlite(sessionTexts, logTexts);
        gatewayCpu += cpuGateway - cpuStart;
        bareCpu += cpuSeconds() - cpuGateway;
    }
    const double runs = double(state.iterations());
    const double gateway = g.saveLocal + g.saveCloud + g.loadLocal + g.loadCloud;
    state.counters["sessions"] = sessionCount;
    state.counters["save_local_s"] = g.saveLocal;
    state.counters["save_cloud_s"] = g.saveCloud;
    state.counters["load_local_s"] = g.loadLocal;
    state.counters["load_cloud_s"] = g.loadCloud;
    state.counters["load_local_cpu_s"] = g.loadLocalCpu;
    state.counters["load_cloud_cpu_s"] = g.loadCloudCpu;
    state.counters["gateway_s"] = gateway;
    state.counters["bare_s"] = bare / runs;
    state.counters["ratio"] = gateway / (bare / runs);
    state.counters["gateway_cpu_s"] = gatewayCpu / runs;
    state.counters["bare_cpu_s"] = bareCpu / runs;
    state.counters["cpu_ratio"] = gatewayCpu / bareCpu;
    state.counters["inputs_mib"] = rssInputs;
    state.counters["rss_before_load_mib"] = g.rssBeforeLoad;
    state.counters["rss_after_local_mib"] = g.rssAfterLocalLoad;
    state.counters["rss_after_cloud_mib"] = g.rssAfterCloudLoad;
    state.counters["local_held_mib"] = g.rssAfterLocalLoad - g.rssBeforeLoad;
    state.counters["cloud_held_mib"] = g.rssAfterCloudLoad - g.rssAfterLocalLoad;
    state.counters["peak_rss_mib"] = peakRssMiB();
    state.counters["local_held_bytes_per_log"] = g.localHeldPerLog;
    state.counters["cloud_held_bytes_per_log"] = g.cloudHeldPerLog;
    state.counters["app_held_bytes_per_log"] = g.appHeldPerLog;
    state.counters["app_held_mib"] = g.appHeldMib;
    state.counters["app_held_anon_mib"] = g.appHeldAnonymousMib;
    state.counters["local_load_allocs_per_log"] = g.localAllocsPerLog;
    state.counters["local_load_bytes_per_log"] = g.localAllocBytesPerLog;
    state.counters["log_encode_allocs"] = perLog.encodeAllocs;
    state.counters["log_encode_bytes"] = perLog.encodeBytes;
    state.counters["log_parse_allocs"] = perLog.parseAllocs;
    state.counters["log_parse_bytes"] = perLog.parseBytes;
    state.counters["log_record_bytes"] = perLog.recordBytes;
    state.counters["named_log_record_bytes"] = perLog.namedRecordBytes;
    state.counters["named_log_own_texts_bytes"] = perLog.namedOwnTextsRecordBytes;
    state.counters["log_sets_bytes"] = perLog.setBytes;
    state.counters["log_tracked_values_bytes"] = perLog.trackedValueBytes;
    state.counters["set_object_bytes"] = double(sizeof(ExerciseStandardSet));
    state.counters["exercise_object_bytes"] = double(sizeof(WorkoutExercise));
    state.counters["log_object_bytes"] = double(sizeof(AdvancedExerciseLogItem));
}

void BM_PreferencesAnswer(benchmark::State &state) {
    int argc = 1;
    char name[] = "storage_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("preferences.ini")));
    SharedPrefs prefs;
    test::awaitTask(prefs.init());
    for (int i = 0; i < 40; ++i) prefs.setString(QStringLiteral("key_%1").arg(i), QString(60, QLatin1Char('v')));
    QCoreApplication::processEvents();
    const QString draft(4000, QLatin1Char('d'));
    int answer = 0;
    for (auto _ : state) {
        prefs.setString(QStringLiteral("conversational_onboarding_draft"), draft + QString::number(answer++));
        prefs.setBool(QStringLiteral("onboarding_started"), true);
        QCoreApplication::processEvents();
    }
    SharedPrefs::resetForTests();
    state.counters["goal_ms"] = 16.7;
}

// `--sessions=N` (taken out before Google Benchmark reads the rest) or
// KORVELLA_BENCH_SESSIONS.
int sessionsFrom(int &argc, char **argv) {
    int sessions = 5000;
    if (const char *env = std::getenv("KORVELLA_BENCH_SESSIONS")) sessions = std::atoi(env);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sessions=", 11) == 0) {
            sessions = std::atoi(argv[i] + 11);
            for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    if (sessions <= 0) throw std::invalid_argument("the session count must be positive");
    return sessions;
}

}  // namespace

int main(int argc, char **argv) {
    sessionCount = sessionsFrom(argc, argv);
    benchmark::RegisterBenchmark(("GatewayVersusBareSqlite/sessions:" + std::to_string(sessionCount)).c_str(),
                                 BM_GatewayVersusBareSqlite)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("PreferencesAnswer", BM_PreferencesAnswer)->Unit(benchmark::kMillisecond)->Iterations(200);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
