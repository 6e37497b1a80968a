#include "support/generator_fixture_catalogue.h"

#include "domain/user/user_equipment.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test {

Json generatorFixtureCatalogueJson() {
    Json c = Json::object();
    // Chest.
    c["Bench_Press"] = entry("Bench Press", {"chest", "triceps"}, "barbell", "reps_and_weight", {"shoulders"},
                             {"bench"}, {"push", "upper"});
    c["Dumbbell_Fly"] = entry("Dumbbell Fly", {"chest"}, "dumbbell", "reps_and_weight", {"shoulders"}, {"bench"});
    c["Cable_Crossover"] = entry("Cable Crossover", {"chest"}, "cable_machine", "reps_and_weight");
    c["Push_Up"] = entry("Push Up", {"triceps", "chest"}, "bodyweight", "reps_only", {"shoulders"}, {}, {"push"});
    c["Band_Push_Up"] =
        entry("Band Push Up", {"chest"}, "resistance_band", "resistance_band_strength", {"triceps"}, {"bodyweight"});
    // Shoulders.
    c["Overhead_Press"] = entry("Overhead Press", {"shoulders"}, "barbell", "reps_and_weight", {"triceps"});
    c["Lateral_Raise"] = entry("Lateral Raise", {"shoulders"}, "dumbbell", "time_and_weight");
    c["Pike_Push_Up"] = entry("Pike Push Up", {"shoulders"}, "bodyweight", "reps_only", {"triceps"}, {"exercise_mat"});
    // Legs.
    c["Goblet_Squat"] = entry("Goblet Squat", {"quadriceps"}, "dumbbell", "reps_and_weight", {"glutes"}, {}, {"legs"});
    // Bodyweight entries that are not timed read as reps_only whatever
    // their asset says.
    c["Bodyweight_Squat"] =
        entry("Bodyweight Squat", {"quadriceps", "glutes"}, "bodyweight", "reps_and_weight", {"hamstrings"});
    c["Walking_Lunge"] =
        entry("Walking Lunge", {"glutes"}, "bodyweight", "reps_only", {"quadriceps"}, {"motion_capture"});
    // Back and arms.
    c["Dumbbell_Row"] = entry("Dumbbell Row", {"lats"}, "dumbbell", "reps", {"biceps"}, {"bench"});
    c["Pull_Up"] = entry("Pull Up", {"lats", "biceps"}, "bodyweight", "reps_only", {"middle_back"}, {"pull_up_bar"});
    c["Back_Extension"] = entry("Back Extension", {"glutes", "lower back"}, "bodyweight", "reps_only", {"glutes"});
    c["Barbell_Curl"] = entry("Barbell Curl", {"biceps"}, "barbell", "reps_and_weight", {"forearms"});
    c["Band_Curl_Hold"] = entry("Band Curl Hold", {"biceps"}, "resistance_band", "resistance_band_strength_and_time");
    // Abs.
    c["Plank"] = entry("Plank", {"abs"}, "bodyweight", "time_and_sets", {"obliques"}, {"exercise_mat"}, {"core"});
    c["Crunch"] = entry("Crunch", {"abs"}, "bodyweight", "reps_only", {}, {"exercise_mat"}, {"core"});
    c["Hanging_Leg_Raise"] =
        entry("Hanging Leg Raise", {"abs"}, "bodyweight", "reps_only", {"obliques"}, {"pull_up_bar"});
    c["Weighted_Sit_Up"] = entry("Weighted Sit Up", {"abs"}, "dumbbell", "reps_and_weight", {}, {"exercise_mat"});
    // Cardio machines.
    c["Treadmill_Run"] =
        entry("Treadmill Run", {"cardio"}, "treadmill", "time_and_distance", {"quadriceps"}, {}, {"cardio"});
    c["Rowing_Machine"] = entry("Rowing Machine", {"cardio"}, "rowing_machine", "time_and_distance_and_resistance",
                                {"lats"}, {}, {"cardio"});
    // Bodyweight with cardio as a secondary muscle.
    c["Jumping_Jacks"] = entry("Jumping Jacks", {"calves"}, "bodyweight", "time_only", {"cardio", "shoulders"});
    c["Burpee"] = entry("Burpee", {"quadriceps"}, "bodyweight", "reps_only", {"cardio", "chest"});
    c["Mountain_Climber"] =
        entry("Mountain Climber", {"abs"}, "bodyweight", "time_and_sets", {"cardio"}, {"exercise_mat"});
    return c;
}

GeneratorFixtureCatalogue::GeneratorFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time)
    : GeneratorFixtureCatalogue(users, time, generatorFixtureCatalogueJson(), QStringLiteral("fixture-profile")) {}

GeneratorFixtureCatalogue::GeneratorFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time,
                                                     const Json &catalogue, QString profileId)
    : users_(users), profileId_(std::move(profileId)) {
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
    assets_->assets[QStringLiteral("en")] = gzipJson(catalogue);
    exercises_ = std::make_unique<ExerciseService>(*data_, users, assets_);
    awaitTask(exercises_->loadExerciseData(QStringLiteral("en")));
    EXPECT_EQ(exercises_->exerciseItemsArray().size(), catalogue.size());
}

GeneratorFixtureCatalogue::~GeneratorFixtureCatalogue() {
    exercises_.reset();
    data_.reset();
    SharedPrefs::resetForTests();
}

MutableExerciseItemPtr GeneratorFixtureCatalogue::entry(const char *id) const {
    auto item = exercises_->returnSingleExerciseItem(QString::fromLatin1(id));
    EXPECT_TRUE(item) << "no fixture entry " << id;
    return item;
}

ExerciseItemList GeneratorFixtureCatalogue::entries(std::initializer_list<const char *> ids) const {
    ExerciseItemList out;
    for (const char *id : ids) out.push_back(entry(id));
    return out;
}

std::shared_ptr<UserEquipmentProfile> GeneratorFixtureCatalogue::profile(const QStringList &equipment,
                                                                         bool bodyweightOnly) {
    auto profile = std::make_shared<UserEquipmentProfile>(users_, Json(), profileId_);
    for (const QString &piece : equipment) {
        profile->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", piece.toStdString()}}));
    }
    profile->bodyweightOnly = bodyweightOnly;
    return profile;
}

QStringList GeneratorFixtureCatalogue::ids(const ExerciseItemList &list) {
    QStringList out;
    for (const auto &item : list) out << (item ? item->id : QStringLiteral("<null>"));
    return out;
}

}  // namespace korvella::test
