#include "support/coach_fixture_catalogue.h"

#include "app/models/user/user_equipment.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/generator_fixture_catalogue.h"
#include "support/virtual_time.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/database/local_document_store.h"
#include "utilities/services/workout_plan/catalogue/catalogue_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test {

namespace {

Json coachEntry(const char *name, std::vector<std::string> primary, const char *equipment, const char *type,
                const char *mechanics, int difficulty, std::vector<std::string> other = {}) {
    Json e = entry(name, std::move(primary), equipment, type, {}, std::move(other));
    e["exerciseMechanics"] = mechanics;
    e["difficulty"] = difficulty;
    return e;
}

}  // namespace

Json coachFixtureCatalogueJson() {
    Json c = generatorFixtureCatalogueJson();
    c["Seated_Leg_Curl"] =
        coachEntry("Seated Leg Curl", {"hamstrings"}, "leg_curl_machine", "reps_and_weight", "isolation", 2);
    c["Incline_Dumbbell_Bench_Press"] =
        coachEntry("Incline Dumbbell Bench Press", {"chest"}, "dumbbell", "reps_and_weight", "compound", 2,
                   {"incline_bench"});
    c["Wall_Sit"] = coachEntry("Wall Sit", {"quadriceps"}, "bodyweight", "time_only", "isolation", 1);
    c["Outdoor_Cycling"] = coachEntry("Outdoor Cycling", {"cardio"}, "bodyweight", "time_and_distance", "compound", 1);
    c["Band_Pull_Apart"] =
        coachEntry("Band Pull Apart", {"shoulders"}, "resistance_band", "resistance_band_strength", "isolation", 1);
    c["Hamstring_Stretch"] = coachEntry("Hamstring Stretch", {}, "bodyweight", "time_only", "stretch", 1);
    return c;
}

CoachFixtureCatalogue::CoachFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time) : users_(users) {
    EXPECT_TRUE(dir_.isValid());
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir_.filePath(QStringLiteral("prefs.ini")));
    prefs_ = std::make_unique<SharedPrefs>();
    awaitTask(prefs_->init());
    identity_ = std::make_unique<SessionIdentity>();
    documents_ =
        std::make_unique<EmbeddedDocumentDatabase>(dir_.filePath(QStringLiteral("documents.sqlite")), *identity_);
    realtime_ =
        std::make_unique<EmbeddedRealtimeDatabase>(dir_.filePath(QStringLiteral("realtime.sqlite")), *identity_);
    local_ = std::make_unique<LocalDocumentStore>(dir_.filePath(QStringLiteral("local.sqlite")));
    DataService::Options options;
    options.clock = &time;
    options.scheduler = &time;
    options.baseApiUrl = [] { return QStringLiteral("http://127.0.0.1:9"); };
    data_ = std::make_unique<DataService>(*documents_, *realtime_, *local_, *identity_, *prefs_, options);
    assets_ = std::make_shared<FakeAssetSource>();
    assets_->assets[QStringLiteral("en")] = gzipJson(coachFixtureCatalogueJson());
    exercises_ = std::make_unique<ExerciseService>(*data_, users, assets_);
    awaitTask(exercises_->loadExerciseData(QStringLiteral("en")));
    EXPECT_EQ(exercises_->exerciseItemsArray().size(), coachFixtureCatalogueJson().size());
    auto custom = ExerciseService::createCustomExerciseFrom(
        QStringLiteral("custom-sled"), time.now(), QStringLiteral("Pushing a loaded sled."),
        QStringLiteral("time_and_distance"), QStringLiteral("custom_exercise"), QStringLiteral("My Sled Push"),
        QStringLiteral("quadriceps"), {QStringLiteral("glutes")}, QStringLiteral("u1"));
    exercises_->setCustomExerciseItemsArray({custom});
}

CoachFixtureCatalogue::~CoachFixtureCatalogue() {
    exercises_.reset();
    data_.reset();
    SharedPrefs::resetForTests();
}

MutableExerciseItemPtr CoachFixtureCatalogue::entry(const char *id) const {
    auto item = exercises_->returnSingleExerciseItem(QString::fromLatin1(id));
    EXPECT_TRUE(item) << "no fixture entry " << id;
    return item;
}

std::shared_ptr<UserEquipmentProfile> CoachFixtureCatalogue::profile(const QStringList &equipment,
                                                                     bool bodyweightOnly) {
    auto profile = std::make_shared<UserEquipmentProfile>(users_, Json(), QStringLiteral("coach-profile"));
    for (const QString &piece : equipment) {
        profile->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", piece.toStdString()}}));
    }
    profile->bodyweightOnly = bodyweightOnly;
    return profile;
}

}  // namespace korvella::test
