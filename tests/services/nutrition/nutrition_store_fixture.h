#pragma once

// The nutrition store over the real gateway and user service (embedded
// stores in a temporary folder, behind fault-injecting decorators), with a
// recording Apple Health, on virtual time in Berlin.

#include "accounts/accounts_fixture.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "services/nutrition/nutrition_service.h"
#include "support/recording_health_kit.h"

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace korvella::test {

inline QDateTime berlinClock(int year, int month, int day, int hour, int minute = 0) {
    static const QTimeZone zone("Europe/Berlin");
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone).toLocalTime();
}

class NutritionStoreTest : public AccountsTest {
protected:
    void SetUp() override {
        setZone("Europe/Berlin");
        AccountsTest::SetUp();
        time.setNow(berlinClock(2024, 3, 7, 12));
    }
    void TearDown() override {
        store.reset();
        AccountsTest::TearDown();
        setZone("UTC");
    }
    static void setZone(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // The user service (signed in when the backend holds an account) and the
    // store following it, made together as the registry makes them.
    void start() {
        store.reset();
        makeUserService();
        NutritionService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.healthKit = [this]() -> HealthKitServiceProtocol * { return &health; };
        options.exportRecords = local.get();
        store = std::make_unique<NutritionService>(*dataService, *userService, options);
        QObject::connect(store.get(), &NutritionServiceProtocol::changed, [this] { ++notifications; });
    }
    // A signed-in user with both user documents and both day-log loads done.
    void startSignedIn() {
        if (uid.isEmpty()) uid = signUp();
        start();
        ASSERT_TRUE(waitUntil([&] {
            return store->hasLoadedNutritionDayLogsFromDatabase() && store->hasLoadedLocalNutritionDayLogs() &&
                   store->hasLoadedCustomFoodsFromDatabase() && store->hasLoadedLocalCustomFoods();
        }));
    }
    // A guest with a local user document and its local loads done.
    void startGuest(bool create = true) {
        start();
        if (create) awaitTask(userService->createLocalUser(QStringLiteral("Lou")));
        ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalNutritionDayLogs() && store->hasLoadedLocalCustomFoods(); }));
    }
    // The app ends and starts again over the same folder.
    void restartSignedIn() {
        store.reset();
        restart();
        startSignedIn();
    }
    // Some notification of the user service.
    void userNotifies() { userService->setUserFirstName(QStringLiteral("Ann")); }

    static FoodLogItemPtr entry(const QString &id, double kcal, double carbs = 0, double protein = 0, double fat = 0,
                                const QString &title = {}) {
        auto e = std::make_shared<LoggedCalories>();
        e->identifier = id;
        e->calories = kcal;
        e->carbs = carbs;
        e->protein = protein;
        e->fats = fat;
        e->description = title.isEmpty() ? id : title;
        return e;
    }
    static NutritionDayLogItemPtr dayLog(const QString &id, const QDateTime &date, std::vector<FoodLogItemPtr> breakfast,
                                         std::vector<FoodLogItemPtr> snacks = {}) {
        auto log = std::make_shared<NutritionDayLogItem>();
        log->identifier = id;
        log->dateCreated = StoredDateTime(date);
        log->breakfast->foodLogs = std::move(breakfast);
        log->snacks->foodLogs = std::move(snacks);
        return log;
    }
    static QStringList entryIds(const NutritionDayLogItem &log) {
        QStringList ids;
        for (const auto &meal : {log.breakfast, log.lunch, log.dinner, log.snacks}) {
            for (const auto &e : meal->foodLogs) ids << e->identifier;
        }
        return ids;
    }
    static QStringList idsOf(const NutritionServiceProtocol::DayLogList &logs) {
        QStringList ids;
        for (const auto &l : logs) ids << l->identifier;
        return ids;
    }
    // The identifiers of the day logs with entries in the local store.
    QStringList localDayLogs() {
        QStringList ids;
        const Json all = awaitTask(localBackend->readCollection(QStringLiteral("nutrition_day_logs")));
        if (!all.is_object()) return ids;
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QString id = QString::fromStdString(it.key()).section(QLatin1Char('/'), -1);
            const NutritionDayLogItem log(it.value(), id);
            if (!log.hasNoLogs()) ids << log.identifier;
        }
        ids.sort();
        return ids;
    }
    // The identifiers of the day logs in the cloud.
    QStringList cloudDayLogs() {
        QStringList ids;
        const Json all = awaitTask(realTimeBackend->get(QStringLiteral("nutrition_day_logs")));
        if (!all.is_object()) return ids;
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it.value().is_object() && !it.value().empty()) ids << QString::fromStdString(it.key());
        }
        ids.sort();
        return ids;
    }
    // Writes a stored day log straight into the local store.
    void storeLocally(const NutritionDayLogItem &log) {
        awaitTask(localBackend->writeDocument(QStringLiteral("nutrition_day_logs"), log.identifier, log.dictionaryObject()));
    }
    void giveBodyMetrics(double weightKg, UserGender gender = UserGender::male) {
        auto user = userService->currentUser();
        user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(weightKg, UnitKilograms::instance());
        user->bodyMetrics->height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
        user->bodyMetrics->birthDate = QDateTime(QDate(1994, 1, 1), QTime(0, 0));
        user->bodyMetrics->gender = gender;
    }
    // Lets the writes nobody waits for land.
    static void settle() { turnEventLoop(); }

    RecordingHealthKit health;
    std::unique_ptr<NutritionService> store;
    QString uid;
    int notifications = 0;
};

}  // namespace korvella::test
