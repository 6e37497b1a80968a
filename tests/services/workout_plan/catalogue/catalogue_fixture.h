#pragma once

// The exercise service over the real gateway (embedded stores in a temporary
// folder) with catalogue assets from a fake source: small fixture catalogues
// per language, assets that are missing, late (held until released) or
// corrupt; a fake user service that announces signed-out and signed-in users.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/async.h"
#include "core/completer.h"
#include "core/korvella_logger.h"
#include "support/event_loop.h"
#include "services/database/data_service_fixture.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"

#include <zlib.h>

#include <map>

namespace korvella::test {

// gzip (RFC 1952) of `bytes`, as the build writes the assets.
inline QByteArray gzipBytes(const QByteArray &bytes) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline QByteArray gzipJson(const Json &json) { return gzipBytes(QByteArray::fromStdString(json.dump())); }

class FakeAssetSource : public AssetSource {
public:
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString code) override {
        reads.push_back(code);
        if (auto held = holds.find(code); held != holds.end()) {
            Completer<bool> gate = held->second;
            co_await gate.future();
        }
        auto it = assets.find(code);
        if (it == assets.end()) co_return std::nullopt;
        // A copy: QCoro's co_return moves from what it is given.
        QByteArray bytes = it->second;
        co_return bytes;
    }
    // Reads of `code` wait until release(code).
    void hold(const QString &code) { holds[code] = Completer<bool>(); }
    void release(const QString &code) {
        auto gate = holds.at(code);
        holds.erase(code);
        gate.complete(true);
    }

    std::map<QString, QByteArray> assets;
    std::map<QString, Completer<bool>> holds;
    std::vector<QString> reads;
};

inline Json entry(const char *name, std::vector<std::string> primary, const char *equipment, const char *type,
                  std::vector<std::string> secondary = {}, std::vector<std::string> other = {},
                  std::vector<std::string> splits = {}, std::vector<std::string> keywords = {}) {
    return Json{{"name", name},
                {"primaryMuscles", primary},
                {"secondaryMuscles", secondary},
                {"splitCategories", splits},
                {"mainEquipment", equipment},
                {"otherEquipment", other},
                {"keywords", keywords},
                {"exerciseCounterType", type},
                {"exerciseMechanics", "compound"},
                {"instructionsArray", {"Set up.", "Move.", "Return."}},
                {"difficulty", 2},
                {"metabolicEquivalent", 4.0}};
}

// A small English catalogue, in an order that is not the name order.
inline Json englishCatalogue() {
    Json c = Json::object();
    c["Seated_Leg_Curl"] = entry("Seated Leg Curl", {"hamstrings"}, "leg_curl_machine", "reps_and_weight", {}, {},
                                 {"legs", "lower"}, {"hamstring curl"});
    c["Zercher_Squat"] = entry("Zercher Squat", {"quadriceps"}, "barbell", "reps_and_weight", {"glutes"});
    c["Band_Pull_Apart"] = entry("band pull apart", {"shoulders"}, "resistance_band", "resistance_band_strength",
                                 {"traps"});
    c["Standing_Leg_Swings_(Forward_and_Backward)"] =
        entry("Standing Leg Swings (Forward and Backward)", {"hamstrings"}, "bodyweight", "time_only", {"glutes"});
    c["Long_Distance_Running"] = entry("Long Distance Running", {"cardio"}, "bodyweight", "time_only", {}, {},
                                       {"cardio"});
    c["Plank"] = entry("Plank", {"abs"}, "bodyweight", "time", {"obliques"}, {"exercise_mat"}, {"core"});
    c["Close_Grip_Push_Up"] = entry("Close Grip Push Up", {"triceps", "chest"}, "bodyweight", "reps_only",
                                    {"shoulders"}, {}, {"push", "arms"});
    c["Bench_Press"] = entry("Bench Press", {"chest", "triceps"}, "barbell", "reps_and_weight", {"shoulders"},
                             {"bench"}, {"push", "upper"}, {"flat press"});
    c["Cable_Crossover"] = entry("Cable Crossover", {"chest"}, "cable_machine", "reps_and_weight", {"chest"});
    c["Goblet_Squat"] = entry("Goblet Squat", {"quadriceps"}, "dumbbell", "reps_and_weight", {"glutes"}, {},
                              {"legs"});
    c["Dumbbell_Row"] = entry("Dumbbell Row", {"lats"}, "barbell", "reps_and_weight", {"biceps"}, {"dumbbell"});
    c["Motion_Lunge"] = entry("Motion Lunge", {"glutes"}, "bodyweight", "reps_only", {}, {"motion_capture"});
    c["Ring_Dip"] = entry("Ring Dip", {"triceps"}, "bodyweight", "reps_only", {}, {"gymnastics_rings"});
    return c;
}

inline Json frenchCatalogue() {
    Json c = Json::object();
    c["Seated_Leg_Curl"] = entry("Leg curl assis", {"hamstrings"}, "leg_curl_machine", "reps_and_weight");
    c["Plank"] = entry("Gainage", {"abs"}, "bodyweight", "time");
    return c;
}

inline Json germanCatalogue() {
    Json c = Json::object();
    c["Seated_Leg_Curl"] = entry("Beinbeuger sitzend", {"hamstrings"}, "leg_curl_machine", "reps_and_weight");
    return c;
}

class CatalogueTest : public DataServiceTest {
protected:
    void SetUp() override {
        DataServiceTest::SetUp();
        setAppClock(&time);
        assets = std::make_shared<FakeAssetSource>();
        assets->assets[QStringLiteral("en")] = gzipJson(englishCatalogue());
        setUncaughtHandler([this](std::exception_ptr error, const QString &) {
            ++crashReports;
            lastCrash = exceptionTypeName(error);
        });
        makeExercises();
    }
    void TearDown() override {
        exercises.reset();
        setUncaughtHandler(nullptr);
        setAppClock(nullptr);
        DataServiceTest::TearDown();
    }

    void makeExercises() {
        exercises.reset();
        exercises = std::make_unique<ExerciseService>(*service, user, assets);
        QObject::connect(exercises.get(), &ExerciseService::changed, [this] { ++notifications; });
    }

    void load(const char *locale) { awaitTask(exercises->loadExerciseData(QString::fromLatin1(locale))); }
    // Starts a load without waiting, as the app shell does.
    void startLoad(const char *locale) {
        ExerciseService *service = exercises.get();
        QString code = QString::fromLatin1(locale);
        runDetached([service, code]() { return service->loadExerciseData(code); }, QStringLiteral("load"));
    }

    void signIn(const char *uid = "u1") {
        user.user = KorvellaUser::create(Json(), QString::fromLatin1(uid));
        user.userId = QString::fromLatin1(uid);
        user.loggedIn = true;
        identity.signIn(QString::fromLatin1(uid), QStringLiteral("token-") + QString::fromLatin1(uid));
        user.announce();
    }
    void signOut() {
        user.user = KorvellaUser::create(Json());
        user.userId.reset();
        user.loggedIn = false;
        user.localLoaded = user.serverLoaded = false;
        user.announce();
    }
    void announceLocal() { user.announceLocal(); }
    void announceServer() { user.announceServer(); }
    template <typename Pred>
    bool settle(Pred done) {
        return settleEventLoop(done, 3000);
    }
    static void drain() { drainEventLoop(10); }

    QStringList ids(const ExerciseItemList &list) const {
        QStringList out;
        for (const auto &item : list) out << item->id;
        return out;
    }
    QStringList names(const ExerciseItemList &list) const {
        QStringList out;
        for (const auto &item : list) out << item->name;
        return out;
    }
    MutableExerciseItemPtr customExercise(const QString &id, const QString &name, const QString &primary = "chest") {
        return ExerciseService::createCustomExerciseFrom(id, time.now(), QStringLiteral("desc"),
                                                         QStringLiteral("reps_and_weight"), QStringLiteral("bench"),
                                                         name, primary, {}, user.userId, {QStringLiteral("Push.")});
    }

    FakeUserService user;
    std::shared_ptr<FakeAssetSource> assets;
    std::unique_ptr<ExerciseService> exercises;
    int notifications = 0;
    int crashReports = 0;
    QString lastCrash;
};

}  // namespace korvella::test
