// The REST document client's local view, which every read of the user
// document and of the coach's conversations goes through, against bare
// SQLite in the same run:
// - read_user_document/0: the user document read through the cache with no
//   queued write, against a bare select of the same JSON text and its
//   parseJson (goal: ratio within 2x);
// - read_user_document/200: the same with 200 queued merge writes for it
//   (goal: view_ms within one 16.7 ms frame);
// - conversations_value_form: 1,000 conversation documents encoded to the
//   service's value form and decoded back, against parseJson and dump of
//   their JSON text (goal: ratio within 3x).
// Counters: view_ms or form_ms per operation, bare_ms, and their ratio.

#include "core/blocking_wait.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/rest/document_cache.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_document_database.h"

#include "quiet_bench_main.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

using namespace korvella;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Json userDocument() {
    Json user = Json::object();
    user["name"] = "Ada";
    user["email"] = "ada@example.test";
    user["last_activity_date"] = timestampValue(QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    Json goals = Json::object();
    for (int i = 0; i < 40; ++i) goals["goal_" + std::to_string(i)] = Json{{"target", i * 2.5}, {"done", i % 2 == 0}};
    user["goals"] = std::move(goals);
    Json days = Json::object();
    for (int d = 1; d <= 28; ++d) days["2024-05-" + std::to_string(100 + d).substr(1)] = d % 3 == 0;
    user["days"] = std::move(days);
    return user;
}

Json conversation(int n) {
    Json messages = Json::array();
    for (int i = 0; i < 10; ++i) {
        messages.push_back(Json{{"role", i % 2 ? "assistant" : "user"},
                                {"text", "A message about squats and rest days, number " + std::to_string(i)},
                                {"createdAt", timestampValue(QDateTime(QDate(2024, 5, 1), QTime(10, i), Qt::UTC))}});
    }
    return Json{{"title", "Conversation " + std::to_string(n)},
                {"messageCount", 10},
                {"updatedAt", timestampValue(QDateTime(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC))},
                {"messages", std::move(messages)}};
}

struct World {
    QTemporaryDir dir;
    SessionIdentity identity;
    std::unique_ptr<RestDocumentDatabase> documents;
    sqlite3 *bare = nullptr;
    sqlite3_stmt *select = nullptr;
    const QString path = QStringLiteral("users/u1");

    explicit World(int queued) {
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token"));
        const QString file = dir.filePath(QStringLiteral("documents.sqlite"));
        const std::string text = jsonText(userDocument());
        {
            DocumentCache cache(file);
            cache.store(QStringLiteral("u1"), path, userDocument());
        }
        RestCloudOptions project;
        project.projectId = QStringLiteral("demo-bench");
        project.endpoints[QStringLiteral("firestore")] = QStringLiteral("http://127.0.0.1:9");
        RestDocumentDatabaseOptions options;
        options.cacheFile = file;
        options.firstRetryDelay = std::chrono::hours(1);
        documents = std::make_unique<RestDocumentDatabase>(project, identity, options);
        for (int i = 0; i < queued; ++i) {
            Json change = Json::object();
            change["goals"] = Json{{"goal_" + std::to_string(i % 40), Json{{"done", true}}}};
            change["streak"] = i;
            runDetached(documents->set(path, change, true));
        }
        // The same JSON text in a table of its own, read the way the cache does.
        sqlite3_open(dir.filePath(QStringLiteral("bare.sqlite")).toUtf8().constData(), &bare);
        sqlite3_exec(bare, "PRAGMA journal_mode=WAL; CREATE TABLE t (account TEXT, path TEXT, data TEXT, "
                           "PRIMARY KEY (account, path))", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(bare, "INSERT INTO t VALUES ('u1', 'users/u1', ?)", -1, &insert, nullptr);
        sqlite3_bind_text(insert, 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
        sqlite3_prepare_v2(bare, "SELECT data FROM t WHERE account = ? AND path = ?", -1, &select, nullptr);
    }
    ~World() {
        sqlite3_finalize(select);
        sqlite3_close(bare);
    }
    Json bareRead() {
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, "u1", -1, SQLITE_STATIC);
        sqlite3_bind_text(select, 2, "users/u1", -1, SQLITE_STATIC);
        Json data;
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(select, 0));
            data = parseJsonObject(std::string_view(text, std::size_t(sqlite3_column_bytes(select, 0)))).value_or(Json());
        }
        return data;
    }
};

std::unique_ptr<World> world;

void read_user_document(benchmark::State &state) {
    world = std::make_unique<World>(int(state.range(0)));
    double view = 0;
    double bare = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const DocumentSnapshot read = blockingWait(world->documents->get(world->path, ReadSource::cache));
        view += msSince(start);
        benchmark::DoNotOptimize(read.data.size());
        start = Clock::now();
        const Json plain = world->bareRead();
        bare += msSince(start);
        benchmark::DoNotOptimize(plain.size());
        if (!read.exists || read.hasPendingWrites != (state.range(0) > 0)) state.SkipWithError("the local view is wrong");
    }
    const double runs = double(state.iterations());
    state.counters["view_ms"] = view / runs;
    state.counters["bare_ms"] = bare / runs;
    state.counters["ratio"] = view / bare;
    world.reset();
}

void conversations_value_form(benchmark::State &state) {
    std::vector<Json> documents;
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        documents.push_back(conversation(i));
        texts.push_back(jsonText(documents.back()));
    }
    double form = 0;
    double bare = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const Json &d : documents) {
            const Json back = firestore::decodeFields(firestore::encodeFields(d));
            benchmark::DoNotOptimize(back.size());
        }
        form += msSince(start);
        start = Clock::now();
        for (const std::string &t : texts) {
            const std::string again = jsonText(*parseJson(t));
            benchmark::DoNotOptimize(again.size());
        }
        bare += msSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["form_ms"] = form / runs;
    state.counters["bare_ms"] = bare / runs;
    state.counters["ratio"] = form / bare;
}

}  // namespace

BENCHMARK(read_user_document)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(conversations_value_form)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] { world.reset(); });
}
