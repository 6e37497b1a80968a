#include "services/database/data_service_fixture.h"

#include "domain/nutrition/food.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/current_user_source.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/constants.h"
#include "core/korvella_logger.h"

namespace data_service_nutrition_test {

using namespace korvella;
using namespace korvella::test;

namespace {

const QString dayLogs = QStringLiteral("nutrition_day_logs");

std::shared_ptr<NutritionDayLogItem> day(const char *id, double calories) {
    auto d = std::make_shared<NutritionDayLogItem>();
    d->identifier = QString::fromLatin1(id);
    if (calories > 0) d->breakfast->addFoodLog(std::make_shared<LoggedCalories>(Json{{"calories", calories}}));
    return d;
}

std::shared_ptr<Food> food(const char *id, const char *name) {
    auto f = std::make_shared<Food>();
    f->foodId = QString::fromLatin1(id);
    f->name = QString::fromLatin1(name);
    f->caloriesPerGram = 1.5;
    f->isCustomFood = true;
    return f;
}

ExerciseItemPtr exercise(const char *id, const char *name) {
    return std::make_shared<const ExerciseItem>(
        Json{{"name", name}, {"mainEquipment", "custom_exercise"}, {"primaryMuscles", {"biceps"}}},
        QString::fromLatin1(id));
}

class FakeUserService : public CurrentUserSource {
public:
    ChangeNotifier &userChanges() override { return notifier; }
    std::shared_ptr<KorvellaUser> currentUser() const override { return nullptr; }
    ChangeNotifier notifier;
};

struct LogCapture {
    LogCapture() { KorvellaLogger::setSink([this](const LogEntry &e) { entries.push_back(e); }); }
    ~LogCapture() { KorvellaLogger::setSink(nullptr); }
    bool has(const QString &text, EKorvellaLoggerLevels level) const {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const LogEntry &e) { return e.level == level && e.message.contains(text); });
    }
    std::vector<LogEntry> entries;
};

// Fails every operation of `kind` on `path`.
FaultInjector::Rule failOn(const char *kind, QString path) {
    return [kind, path](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String(kind) && op.path == path) return Fault::failure();
        return std::nullopt;
    };
}

QStringList idsOf(const auto &records) {
    QStringList ids;
    for (const auto &r : records) ids.append(r->identifier);
    ids.sort();
    return ids;
}

using NutritionStoreTest = DataServiceTest;

}  // namespace

// --- Food day logs ---

TEST_F(NutritionStoreTest, DaysWithoutEntriesAreWrittenNowhereAndCloudCopiesAreStamped) {
    const std::vector days{day("d1", 200), day("d2", 0), day("d3", 350)};
    days[1]->water->addFoodLog(std::make_shared<LoggedCalories>(Json{{"calories", 10}}));  // water does not count

    EXPECT_TRUE(awaitTask(service->saveNutritionDayLogsLocally(days)).ok());
    EXPECT_EQ(localCollection(dayLogs).size(), 2u);
    EXPECT_TRUE(readLocal(dayLogs, QStringLiteral("d2")).is_null());
    EXPECT_FALSE(readLocal(dayLogs, QStringLiteral("d1")).contains("user_id"));  // local saves stamp nothing

    EXPECT_TRUE(awaitTask(service->saveNutritionDayLogsToDatabase(days, QStringLiteral("u1"))).ok());
    const Json cloud = awaitTask(realTime->get(dayLogs));
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud["d1"]["user_id"], "u1");
    EXPECT_EQ(cloud["d1"]["identifier"], "d1");
    EXPECT_EQ(cloud["d3"]["last_date_updated"], Constants::formatDatabaseDate(time.now()).toStdString());
    EXPECT_EQ(days[0]->userID, QStringLiteral("u1"));  // the record keeps its stamp
    EXPECT_EQ(days[1]->userID, std::nullopt);

    const auto fromCloud = awaitTask(service->loadNutritionDayLogsFromDatabase(QStringLiteral("u1")));
    EXPECT_EQ(idsOf(fromCloud), (QStringList{QStringLiteral("d1"), QStringLiteral("d3")}));
    ASSERT_EQ(fromCloud.size(), 2u);
    EXPECT_DOUBLE_EQ(fromCloud[0]->getCaloriesEaten() + fromCloud[1]->getCaloriesEaten(), 550);
    EXPECT_EQ(idsOf(awaitTask(service->loadNutritionDayLogsLocally())), idsOf(fromCloud));
}

TEST_F(NutritionStoreTest, DaySavesGoOnPastAFailedDayAndNameIt) {
    const std::vector days{day("d1", 200), day("d2", 300), day("", 100), day("d3", 400)};
    local->faults().setRule(failOn("set", QStringLiteral("nutrition_day_logs/d2")));
    const SaveReport localReport = awaitTask(service->saveNutritionDayLogsLocally(days));
    EXPECT_EQ(localReport.failedIds, QStringList{QStringLiteral("d2")});
    EXPECT_EQ(localReport.withoutId, 1);
    EXPECT_FALSE(readLocal(dayLogs, QStringLiteral("d3")).is_null());

    realTime->faults().setRule(failOn("set", QStringLiteral("nutrition_day_logs/d1")));
    const SaveReport cloudReport = awaitTask(service->saveNutritionDayLogsToDatabase(days, QStringLiteral("u1")));
    EXPECT_EQ(cloudReport.failedIds, QStringList{QStringLiteral("d1")});
    EXPECT_FALSE(cloudReport.ok());
    realTime->faults().clear();
    EXPECT_EQ(awaitTask(realTime->get(dayLogs)).size(), 2u);
}

TEST_F(NutritionStoreTest, DeletingDaysTriesEveryCloudDayAndLeavesEmptyLocalDays) {
    const std::vector days{day("d1", 200), day("d2", 300), day("d3", 400)};
    awaitTask(service->saveNutritionDayLogsToDatabase(days, QStringLiteral("u1")));
    awaitTask(service->saveNutritionDayLogsLocally(days));

    realTime->faults().setRule(failOn("delete", QStringLiteral("nutrition_day_logs/d1")));
    awaitTask(service->deleteNutritionDayLogsFromDatabase({days[0], days[1]}));
    realTime->faults().clear();

    const Json cloud = awaitTask(realTime->get(dayLogs));
    EXPECT_TRUE(cloud.contains("d1"));  // its delete failed
    EXPECT_FALSE(cloud.contains("d2"));
    EXPECT_TRUE(cloud.contains("d3"));
    // The local copies of both are emptied even though one cloud delete failed.
    EXPECT_EQ(readLocal(dayLogs, QStringLiteral("d1")), Json::object());
    EXPECT_EQ(readLocal(dayLogs, QStringLiteral("d2")), Json::object());
    EXPECT_FALSE(readLocal(dayLogs, QStringLiteral("d3")).empty());

    const auto loaded = awaitTask(service->loadNutritionDayLogsLocally());
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(), [](const auto &d) { return d->hasNoLogs(); }), 2);
}

TEST_F(NutritionStoreTest, DayLoadsSkipAnUnreadableDayAndCloudReadFailuresThrow) {
    awaitTask(service->saveNutritionDayLogsToDatabase({day("d1", 200)}, QStringLiteral("u1")));
    awaitTask(realTime->set(QStringLiteral("nutrition_day_logs/bad"), Json{{"user_id", "u1"}, {"lunch", "soup"}}));
    writeLocal(dayLogs, QStringLiteral("d1"), day("d1", 100)->dictionaryObject());
    writeLocal(dayLogs, QStringLiteral("bad"), Json{{"lunch", 5}});

    LogCapture log;
    EXPECT_EQ(idsOf(awaitTask(service->loadNutritionDayLogsFromDatabase(QStringLiteral("u1")))),
              QStringList{QStringLiteral("d1")});
    EXPECT_EQ(idsOf(awaitTask(service->loadNutritionDayLogsLocally())), QStringList{QStringLiteral("d1")});
    EXPECT_TRUE(log.has(QStringLiteral("nutrition_day_logs/bad"), EKorvellaLoggerLevels::warning));

    realTime->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadNutritionDayLogsFromDatabase(QStringLiteral("u1"))), CloudError);
}

// --- Custom foods ---

TEST_F(NutritionStoreTest, CustomFoodsCarryTheOwnerInTheCloudOnly) {
    const auto oats = food("f1", "Oats");
    awaitTask(service->saveCustomFoodInRealtimeDatabase(oats, QStringLiteral("u1")));
    awaitTask(service->saveCustomFoodLocally(oats));

    const auto cloud = awaitTask(fireStore->get(QStringLiteral("users/u1/custom_foods/f1")));
    ASSERT_TRUE(cloud.exists);
    EXPECT_EQ(cloud.data["user_id"], "u1");
    EXPECT_EQ(cloud.data["name"], "Oats");
    const Json stored = readLocal(QStringLiteral("custom_foods"), QStringLiteral("f1"));
    EXPECT_FALSE(stored.contains("user_id"));
    Json withoutDate = stored;
    withoutDate.erase("date_created");
    EXPECT_EQ(withoutDate, oats->toJson());
    EXPECT_EQ(stored["date_created"], oats->dateCreated.storedText().toStdString());

    const auto fromCloud = awaitTask(service->loadCustomFoodsFromRealtimeDatabase(QStringLiteral("u1")));
    ASSERT_EQ(fromCloud.size(), 1u);
    EXPECT_EQ(fromCloud[0]->foodId, QStringLiteral("f1"));
    EXPECT_DOUBLE_EQ(fromCloud[0]->caloriesPerGram, 1.5);
    const auto fromLocal = awaitTask(service->loadCustomFoodsLocally());
    ASSERT_EQ(fromLocal.size(), 1u);
    EXPECT_EQ(fromLocal[0]->toJson(), oats->toJson());

    awaitTask(service->deleteCustomFood(oats, QStringLiteral("u1")));
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("users/u1/custom_foods/f1"))).exists);
    EXPECT_TRUE(localCollection(QStringLiteral("custom_foods")).is_null());
}

TEST_F(NutritionStoreTest, CustomFoodsKeepTheirCreationDateThroughBothStores) {
    const auto older = food("f1", "Oats");
    older->dateCreated = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 5));
    const auto newer = food("f2", "Rice");
    newer->dateCreated = QDateTime(QDate(2026, 3, 2), QTime(19, 30, 0));
    awaitTask(service->saveCustomFoodsLocally({newer, older}));
    awaitTask(service->saveCustomFoodInRealtimeDatabase(older, QStringLiteral("u1")));

    EXPECT_EQ(readLocal(QStringLiteral("custom_foods"), QStringLiteral("f1"))["date_created"],
              "2026-03-01 08:00:05 ");
    for (const auto &loaded : {awaitTask(service->loadCustomFoodsLocally()),
                               awaitTask(service->loadCustomFoodsFromRealtimeDatabase(QStringLiteral("u1")))}) {
        ASSERT_FALSE(loaded.empty());
        for (const auto &f : loaded) {
            EXPECT_EQ(f->dateCreated.dateTime(), (f->foodId == QLatin1String("f1") ? older : newer)->dateCreated.dateTime())
                << f->foodId.toStdString();
        }
    }

    // A food stored before the date was written, and one whose date is not
    // in the stored form, are still read, with the date of their reading.
    Json undated = older->toJson();
    undated["foodId"] = "f3";
    writeLocal(QStringLiteral("custom_foods"), QStringLiteral("f3"), undated);
    Json badDate = older->toJson();
    badDate["foodId"] = "f4";
    badDate["date_created"] = "yesterday";
    writeLocal(QStringLiteral("custom_foods"), QStringLiteral("f4"), badDate);
    const auto loaded = awaitTask(service->loadCustomFoodsLocally());
    ASSERT_EQ(loaded.size(), 4u);
    for (const auto &f : loaded) {
        if (f->foodId == QLatin1String("f3") || f->foodId == QLatin1String("f4")) {
            EXPECT_TRUE(f->dateCreated.isValid());
            EXPECT_NE(f->dateCreated.dateTime(), older->dateCreated.dateTime()) << f->foodId.toStdString();
        }
    }
}

TEST_F(NutritionStoreTest, CustomFoodCloudWriteIsNotWaitedFor) {
    fireStore->faults().stallAll();
    awaitTask(service->saveCustomFoodInRealtimeDatabase(food("f1", "Oats"), QStringLiteral("u1")));
    EXPECT_EQ(fireStore->faults().stalledCount(), 1);  // returned while the write hangs
    fireStore->faults().clear();
    fireStore->faults().releaseStalled();
    EXPECT_TRUE(awaitTask(fireStore->get(QStringLiteral("users/u1/custom_foods/f1"))).exists);

    // A failing write is not seen by the caller.
    fireStore->faults().failAll();
    awaitTask(service->saveCustomFoodInRealtimeDatabase(food("f2", "Rice"), QStringLiteral("u1")));
    fireStore->faults().clear();
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("users/u1/custom_foods/f2"))).exists);
}

TEST_F(NutritionStoreTest, CustomFoodLoadSkipsAnUnreadableFoodButAFailedReadThrows) {
    awaitTask(service->saveCustomFoodInRealtimeDatabase(food("f1", "Oats"), QStringLiteral("u1")));
    awaitTask(fireStore->set(QStringLiteral("users/u1/custom_foods/bad"), Json{{"foodId", "bad"}}));  // no name
    LogCapture log;
    const auto foods = awaitTask(service->loadCustomFoodsFromRealtimeDatabase(QStringLiteral("u1")));
    ASSERT_EQ(foods.size(), 1u);
    EXPECT_EQ(foods[0]->foodId, QStringLiteral("f1"));
    EXPECT_TRUE(log.has(QStringLiteral("custom_foods/bad"), EKorvellaLoggerLevels::warning));
    EXPECT_TRUE(log.has(QStringLiteral("loadCustomFoodsFromRealtimeDatabase DONE"), EKorvellaLoggerLevels::verbose));

    log.entries.clear();
    fireStore->faults().failAll(CloudErrorCode::unavailable);
    EXPECT_THROW(awaitTask(service->loadCustomFoodsFromRealtimeDatabase(QStringLiteral("u1"))), CloudError);
    EXPECT_TRUE(log.has(QStringLiteral("loadCustomFoodsFromRealtimeDatabase STARTED"), EKorvellaLoggerLevels::verbose));
    EXPECT_TRUE(log.has(QStringLiteral("injected failure"), EKorvellaLoggerLevels::warning));
    EXPECT_FALSE(log.has(QStringLiteral("loadCustomFoodsFromRealtimeDatabase DONE"), EKorvellaLoggerLevels::verbose));
    // Every line of the gateway is in the storage category.
    ASSERT_FALSE(log.entries.empty());
    for (const LogEntry &e : log.entries) EXPECT_EQ(e.category, QStringLiteral("korvella.storage")) << e.message.toStdString();
}

TEST_F(NutritionStoreTest, CustomFoodsSaveGoesOnPastAFailedFood) {
    local->faults().setRule(failOn("set", QStringLiteral("custom_foods/f1")));
    const SaveReport report =
        awaitTask(service->saveCustomFoodsLocally({food("f1", "Oats"), food("", "No id"), food("f2", "Rice")}));
    EXPECT_EQ(report.failedIds, QStringList{QStringLiteral("f1")});
    EXPECT_EQ(report.withoutId, 1);
    local->faults().clear();
    EXPECT_EQ(localCollection(QStringLiteral("custom_foods")).size(), 1u);
    EXPECT_FALSE(readLocal(QStringLiteral("custom_foods"), QStringLiteral("f2")).is_null());
}

// --- Custom exercises ---

TEST_F(NutritionStoreTest, CustomExercisesRoundTripAndACloudDocumentWithoutTextIdIsSkipped) {
    const auto curl = exercise("e1", "Curl");
    awaitTask(service->saveCustomExerciseInRealtimeDatabase(curl, QStringLiteral("u1")));
    awaitTask(service->saveCustomExerciseLocally(curl));
    Json noId = curl->customExerciseDictionaryObject();
    noId["id"] = 7;
    awaitTask(fireStore->set(QStringLiteral("users/u1/custom_exercises/e2"), noId));
    noId.erase("id");
    awaitTask(fireStore->set(QStringLiteral("users/u1/custom_exercises/e3"), noId));

    const auto cloud = awaitTask(fireStore->get(QStringLiteral("users/u1/custom_exercises/e1")));
    EXPECT_EQ(cloud.data["user_id"], "u1");
    EXPECT_NE(readLocal(QStringLiteral("custom_exercises"), QStringLiteral("e1"))["user_id"], "u1");

    LogCapture log;
    const auto fromCloud = awaitTask(service->loadCustomExercisesFromRealtimeDatabase(QStringLiteral("u1")));
    // The load names the document and its fields, never their values.
    EXPECT_TRUE(log.has(QStringLiteral("doc id: e1"), EKorvellaLoggerLevels::verbose));
    EXPECT_TRUE(log.has(QStringLiteral("dataDict: {"), EKorvellaLoggerLevels::verbose));
    for (const LogEntry &e : log.entries) EXPECT_FALSE(e.message.contains(QStringLiteral("Curl"))) << e.message.toStdString();
    ASSERT_EQ(fromCloud.size(), 1u);
    EXPECT_EQ(fromCloud[0]->id, QStringLiteral("e1"));
    EXPECT_EQ(fromCloud[0]->name, QStringLiteral("Curl"));
    EXPECT_TRUE(fromCloud[0]->isCustomExercise());
    const auto fromLocal = awaitTask(service->loadCustomExercisesLocally());
    ASSERT_EQ(fromLocal.size(), 1u);
    EXPECT_EQ(fromLocal[0]->id, QStringLiteral("e1"));

    // The cloud delete leaves the local copy; the local delete removes it.
    awaitTask(service->deleteCustomExercise(curl, QStringLiteral("u1")));
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("users/u1/custom_exercises/e1"))).exists);
    EXPECT_EQ(awaitTask(service->loadCustomExercisesLocally()).size(), 1u);
    awaitTask(service->deleteCustomExerciseFromLocal(curl));
    EXPECT_TRUE(awaitTask(service->loadCustomExercisesLocally()).empty());

    fireStore->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadCustomExercisesFromRealtimeDatabase(QStringLiteral("u1"))), CloudError);
}

// --- Equipment profiles ---

TEST_F(NutritionStoreTest, EquipmentProfilesGetTheirOwnerAndRoundTrip) {
    FakeUserService users;
    auto home = std::make_shared<UserEquipmentProfile>(
        users, Json{{"name", "Home"}, {"available_equipment", {{{"equipment_id", "barbell"}}}}}, QStringLiteral("p1"));
    service->saveEquipmentProfileToDatabase(home, QStringLiteral("u1"));
    EXPECT_EQ(home->userID, QStringLiteral("u1"));
    const auto cloud = awaitTask(fireStore->get(QStringLiteral("equipment_profiles/p1")));
    ASSERT_TRUE(cloud.exists);
    EXPECT_EQ(cloud.data["user_id"], "u1");
    EXPECT_EQ(cloud.data["last_date_updated"], home->dictionaryObject()["last_date_updated"]);  // no new time

    const auto fromCloud = awaitTask(service->loadEquipmentProfilesFromDatabase(QStringLiteral("u1"), users));
    ASSERT_EQ(fromCloud.size(), 1u);
    EXPECT_EQ(fromCloud[0]->id, QStringLiteral("p1"));
    EXPECT_EQ(fromCloud[0]->name, QStringLiteral("Home"));
    EXPECT_EQ(fromCloud[0]->availableEquipment->size(), 1u);

    auto gym = std::make_shared<UserEquipmentProfile>(users, Json{{"name", "Gym"}}, QStringLiteral("p2"));
    local->faults().setRule(failOn("set", QStringLiteral("equipment_profiles/p1")));
    EXPECT_EQ(awaitTask(service->saveEquipmentProfilesLocally({home, gym})).failedIds,
              QStringList{QStringLiteral("p1")});
    local->faults().clear();
    awaitTask(service->saveEquipmentProfilesLocally({home, gym}));
    const auto fromLocal = awaitTask(service->loadEquipmentProfilesLocally(users));
    ASSERT_EQ(fromLocal.size(), 2u);
    EXPECT_EQ(fromLocal[0]->id, QStringLiteral("p1"));
    EXPECT_EQ(fromLocal[1]->name, QStringLiteral("Gym"));

    service->deleteEquipmentProfileFromDatabase(home);
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("equipment_profiles/p1"))).exists);
    awaitTask(service->deleteEquipmentProfileFromLocal(home));
    EXPECT_EQ(awaitTask(service->loadEquipmentProfilesLocally(users)).size(), 1u);

    fireStore->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadEquipmentProfilesFromDatabase(QStringLiteral("u1"), users)), CloudError);
}

}  // namespace data_service_nutrition_test
