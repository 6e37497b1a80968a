// The exercise catalogue: a cold load of the largest shipped asset (decode,
// parse, build, sort), identifier lookups (exact and normalised), a
// display-name lookup that misses (every candidate scans the whole list), and
// the full-body muscle filter over the whole catalogue. Before the runs it
// prints the compressed size of every shipped asset.
//
// The shipped assets are used when the resources hold them; otherwise a
// generated catalogue of 320 entries of the same shape stands in (said in the
// output as "generated").

#include "domain/enums.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "support/await_task.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace korvella {
namespace {

QByteArray gzipBytes(const QByteArray &bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("zlib");
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// 320 entries over the drawn muscle groups, with texts of a typical length.
QByteArray generatedAsset() {
    static const char *muscles[] = {"abs",   "biceps",  "calves",   "chest",      "forearms",
                                    "glutes", "hamstrings", "lats",  "lower_back", "middle_back",
                                    "obliques", "quadriceps", "shoulders", "traps", "triceps", "cardio"};
    static const char *equipment[] = {"bodyweight", "dumbbell", "barbell", "cable_machine", "kettlebell"};
    Json catalogue = Json::object();
    for (int i = 0; i < 320; ++i) {
        const std::string name = "Generated Exercise Number " + std::to_string(1000 + i);
        std::string key = name;
        for (char &c : key) c = c == ' ' ? '_' : c;
        catalogue[key] = Json{
            {"name", name},
            {"primaryMuscles", {muscles[i % 16]}},
            {"secondaryMuscles", {muscles[(i + 5) % 15]}},
            {"splitCategories", {"upper"}},
            {"mainEquipment", equipment[i % 5]},
            {"otherEquipment", Json::array()},
            {"keywords", {"generated move " + std::to_string(i), "bench word"}},
            {"exerciseCounterType", "reps_and_weight"},
            {"exerciseMechanics", "compound"},
            {"instructionsArray", {"Stand tall with the weight held close to the body and brace the trunk.",
                                   "Move through the full range under control without bouncing.",
                                   "Pause briefly, then return along the same path to the start.",
                                   "Repeat for the planned repetitions, keeping the same tempo."}},
            {"benefitsArray", {"Builds strength in the target muscles.", "Improves control through the range."}},
            {"tipsArray", {"Keep the neck neutral.", "Stop a repetition short of failure."}},
            {"breathingInstructions", "Breathe out as you lift and in as you lower."},
            {"difficulty", 1 + i % 5},
            {"metabolicEquivalent", 3.5}};
    }
    return gzipBytes(QByteArray::fromStdString(catalogue.dump()));
}

// Answers one language code with the bytes held in memory.
class MemoryAssets : public AssetSource {
public:
    MemoryAssets(QString code, QByteArray asset) : code_(std::move(code)), asset_(std::move(asset)) {}
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString code) override {
        if (code != code_) co_return std::nullopt;
        QByteArray copy = asset_;
        co_return copy;
    }

private:
    QString code_;
    QByteArray asset_;
};

// The shipped assets, (language code, compressed size), by file name.
std::vector<std::pair<QString, qint64>> shippedAssets() {
    std::vector<std::pair<QString, qint64>> out;
    const QDir dir(QStringLiteral(":/assets/exercise_descriptions/compressed"));
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("exercises_*.json.gz")}, QDir::Files, QDir::Name)) {
        const QString name = file.fileName();
        out.emplace_back(name.mid(10, name.size() - 10 - 8), file.size());
    }
    return out;
}

// The gateway over embedded stores in a temporary folder; loads, lookups and
// filters never call it.
struct Catalogue {
    Catalogue() {
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        test::awaitTask(prefs.init());
        documents = std::make_unique<EmbeddedDocumentDatabase>(dir.filePath(QStringLiteral("documents.sqlite")), identity);
        realtime = std::make_unique<EmbeddedRealtimeDatabase>(dir.filePath(QStringLiteral("realtime.sqlite")), identity);
        local = std::make_unique<LocalDocumentStore>(dir.filePath(QStringLiteral("local.sqlite")));
        data = std::make_unique<DataService>(*documents, *realtime, *local, identity, prefs);
        qint64 largest = -1;
        for (const auto &[code, size] : shippedAssets()) {
            if (size > largest) {
                largest = size;
                assetCode = code;
            }
        }
        QFile shipped(ResourceAssetSource::resourcePath(assetCode));
        if (largest >= 0 && shipped.open(QIODevice::ReadOnly)) {
            asset = shipped.readAll();
            source = "shipped";
        } else {
            assetCode = QStringLiteral("en");
            asset = generatedAsset();
            source = "generated";
        }
    }
    std::unique_ptr<ExerciseService> make() {
        return std::make_unique<ExerciseService>(*data, users, std::make_shared<MemoryAssets>(assetCode, asset));
    }
    QTemporaryDir dir;
    SessionIdentity identity;
    SharedPrefs prefs;
    std::unique_ptr<EmbeddedDocumentDatabase> documents;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DataService> data;
    QByteArray asset;
    QString assetCode = QStringLiteral("en");
    const char *source = "";
    test::FakeUserService users;
};

Catalogue &catalogue() {
    static Catalogue c;
    return c;
}

std::unique_ptr<ExerciseService> &loaded() {
    static std::unique_ptr<ExerciseService> service = [] {
        auto s = catalogue().make();
        test::awaitTask(s->loadExerciseData(catalogue().assetCode));
        return s;
    }();
    return service;
}

void BM_ColdLoad(benchmark::State &state) {
    for (auto _ : state) {
        auto service = catalogue().make();
        test::awaitTask(service->loadExerciseData(catalogue().assetCode));
        benchmark::DoNotOptimize(service->exerciseItemsArray().size());
    }
    state.SetLabel(std::string(catalogue().source) + " " + catalogue().assetCode.toStdString() + ", " +
                   std::to_string(loaded()->exerciseItemsArray().size()) +
                   " entries, " + std::to_string(catalogue().asset.size()) + " bytes");
}
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond);

void BM_LookupExact(benchmark::State &state) {
    auto &service = *loaded();
    const QString id = service.exerciseItemsArray()[service.exerciseItemsArray().size() / 2]->id;
    for (auto _ : state) benchmark::DoNotOptimize(service.returnSingleExerciseItem(id));
}
BENCHMARK(BM_LookupExact)->Unit(benchmark::kMicrosecond);

void BM_LookupNormalised(benchmark::State &state) {
    auto &service = *loaded();
    const QString id = service.exerciseItemsArray().back()->id.toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    for (auto _ : state) benchmark::DoNotOptimize(service.returnSingleExerciseItem(id));
}
BENCHMARK(BM_LookupNormalised)->Unit(benchmark::kMicrosecond);

void BM_DisplayNameMiss(benchmark::State &state) {
    auto &service = *loaded();
    const QString name = QStringLiteral("Nonexistent Bench Movement (Cable) (Single Arm)");
    for (auto _ : state) benchmark::DoNotOptimize(service.returnSingleExerciseItemByDisplayName(name));
}
BENCHMARK(BM_DisplayNameMiss)->Unit(benchmark::kMicrosecond);

void BM_FullBodyFilter(benchmark::State &state) {
    auto &service = *loaded();
    const auto &muscles = SplitCategoryExtension::fullBodyMuscles();
    for (auto _ : state) benchmark::DoNotOptimize(service.filterExercisesBySplitCategory({}, muscles, {}));
}
BENCHMARK(BM_FullBodyFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvella

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const auto &[code, size] : korvella::shippedAssets())
        std::printf("asset exercises_%s.json.gz: %lld bytes compressed\n", code.toUtf8().constData(),
                    static_cast<long long>(size));
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    korvella::loaded().reset();
    benchmark::Shutdown();
    return 0;
}
