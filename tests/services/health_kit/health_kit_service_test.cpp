#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/korvella_logger.h"
#include "platform/apple/health_store.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "support/null_analytics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/health_kit/health_integration_service.h"
#include "services/health_kit/health_kit_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace health_kit_service_test {

using namespace korvella;
using korvella::test::awaitTask;

namespace {

QDateTime at(int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(2024, 1, day), QTime(hour, minute, second));
}

class CountingAnalytics : public korvella::test::NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back(event); }
    std::vector<KVAnalyticsEvent> events;
};

// The health services over a store in a temporary data folder, on a fixed
// "now" (Monday 15 January 2024, 09:00), with the log captured.
class HealthServices : public ::testing::Test {
protected:
    void SetUp() override {
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        KorvellaLogger::setSink([this](const LogEntry &entry) { log.push_back(entry); });
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        SharedPrefs::resetForTests();
    }

    SqliteHealthStore::Options storeOptions() {
        SqliteHealthStore::Options options;
        options.databaseFile = dir.filePath(QStringLiteral("health/health_store.sqlite"));
        options.bundleId = QStringLiteral("com.korvella.app");
        options.askUser = [this](QList<HealthPermission> asked) -> QCoro::Task<std::optional<bool>> {
            ++questions;
            lastQuestion = asked;
            co_return userAnswer;
        };
        return options;
    }
    // The store the adapter makes on its first initialise (kept reachable
    // here to set faults).
    HealthIntegrationService::StoreFactory factory() {
        return [this] {
            auto created = std::make_unique<SqliteHealthStore>(storeOptions());
            store = created.get();
            return std::unique_ptr<HealthStore>(std::move(created));
        };
    }
    void loadWeek() {
        SqliteHealthStore seed(storeOptions());
        loadHealthFixtureFile(seed, QStringLiteral(KORVELLA_TEST_DATA "/data/health_week.json"), time.now());
    }
    bool logged(const QString &message, EKorvellaLoggerLevels level) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const LogEntry &e) { return e.message == message && e.level == level; });
    }

    QTemporaryDir dir;
    test::VirtualTime time{at(15, 9)};
    SharedPrefs prefs;
    CountingAnalytics analytics;
    test::FakeUserService users;
    std::optional<bool> userAnswer = true;
    int questions = 0;
    QList<HealthPermission> lastQuestion;
    SqliteHealthStore *store = nullptr;
    std::vector<LogEntry> log;
    HealthIntegrationService integration{analytics, factory(), time};
    SqliteHealthStore workoutQuery{storeOptions()};
    std::optional<QString> packageName = QStringLiteral("com.korvella.app");
    HealthKitService health{users,     analytics, integration,
                            workoutQuery, prefs,  [this] { return packageName; },
                            time};
};

TEST_F(HealthServices, AuthorisingAsksFor33TypesInOrderAndRemembersTheGrant) {
    EXPECT_FALSE(health.accessWasGranted());
    EXPECT_TRUE(awaitTask(health.authorizeHealthKit()));
    EXPECT_TRUE(health.accessWasGranted());
    EXPECT_EQ(prefs.getBool(QStringLiteral("AppleHealthConnected")), true);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0], KVAnalyticsEvent::apple_health_connected);
    EXPECT_TRUE(logged(QStringLiteral("Requesting health permissions including workout write access"),
                       EKorvellaLoggerLevels::info));
    EXPECT_TRUE(logged(QStringLiteral("Health authorization granted successfully"), EKorvellaLoggerLevels::info));

    const QList<HealthPermission> asked = healthPermissionsToRequest();
    ASSERT_EQ(asked.size(), 33);
    EXPECT_EQ(asked[0], (HealthPermission{HealthDataType::body_mass, HealthAccess::readWrite}));
    EXPECT_EQ(asked[3], (HealthPermission{HealthDataType::nutrition, HealthAccess::readWrite}));
    EXPECT_EQ(asked[4], (HealthPermission{HealthDataType::height, HealthAccess::read}));
    EXPECT_EQ(asked[17], (HealthPermission{HealthDataType::sleep_in_bed, HealthAccess::read}));
    EXPECT_EQ(asked[18], (HealthPermission{HealthDataType::dietary_energy_consumed, HealthAccess::readWrite}));
    EXPECT_EQ(asked[32], (HealthPermission{HealthDataType::dietary_vitamin_d, HealthAccess::readWrite}));
    // 33 read answers and 19 write answers, asked in one question.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(lastQuestion.size(), 33 + 19);
}

TEST_F(HealthServices, AuthorisingWhenAccessIsAlreadyHeldSendsNoEventButSetsThePreference) {
    loadWeek();  // every type already granted
    EXPECT_TRUE(awaitTask(health.authorizeHealthKit()));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(health.accessWasGranted());
    EXPECT_TRUE(logged(QStringLiteral("Health permissions already granted"), EKorvellaLoggerLevels::info));
}

TEST_F(HealthServices, ADeniedOrUnansweredRequestLeavesAccessNotGranted) {
    for (std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(answer ? "denied" : "no answer");
        userAnswer = answer;
        log.clear();
        EXPECT_FALSE(awaitTask(health.authorizeHealthKit()));
        EXPECT_FALSE(health.accessWasGranted());
        EXPECT_TRUE(analytics.events.empty());
        EXPECT_TRUE(logged(QStringLiteral("Health authorization was denied or failed"), EKorvellaLoggerLevels::warning));
    }
    // A failing store: logged as an error, false.
    userAnswer = true;
    store->setFault(HealthStoreOperation::hasPermissions, HealthFault::error);
    EXPECT_FALSE(awaitTask(health.authorizeHealthKit()));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry &e) {
        return e.level == EKorvellaLoggerLevels::error &&
               e.message.startsWith(QStringLiteral("Error requesting health authorization: "));
    }));
    EXPECT_FALSE(health.accessWasGranted());
}

TEST_F(HealthServices, ReadsAndWritesBeforeAuthorisingGiveTheirEmptyResults) {
    loadWeek();
    EXPECT_FALSE(awaitTask(health.getRecentHeight()));
    EXPECT_FALSE(awaitTask(health.getRecentWeight()));
    EXPECT_FALSE(awaitTask(health.getBirthDate()));
    EXPECT_FALSE(awaitTask(health.getBiologicalSex()));
    EXPECT_EQ(awaitTask(health.getStepsCount(at(14, 0), at(15, 0))), 0);
    EXPECT_EQ(awaitTask(integration.getActiveEnergyBurned(at(14, 0), at(15, 0))), 0.0);
    EXPECT_FALSE(awaitTask(health.getRestingHeartRate(at(14, 0), at(15, 0))));
    EXPECT_FALSE(awaitTask(health.getHeartRateVariability(at(14, 0), at(15, 0))));
    EXPECT_FALSE(awaitTask(integration.getSleepData(at(14, 0), at(15, 0))));

    EXPECT_FALSE(awaitTask(health.writeWeight(at(15, 8), 80)));
    EXPECT_TRUE(logged(QStringLiteral("Health not initialized, cannot write weight"), EKorvellaLoggerLevels::warning));
    EXPECT_FALSE(awaitTask(health.logFood(HealthMealType::lunch, QStringLiteral("Soup"), at(15, 8), 200, 20, 5, 10)));
    EXPECT_TRUE(logged(QStringLiteral("Health not initialized, cannot log food to Apple Health"),
                       EKorvellaLoggerLevels::warning));
    auto session = std::make_shared<WorkoutSessionItem>();
    session->startTime = at(15, 7);
    session->endTime = at(15, 8);
    awaitTask(health.save(Measurement(300, UnitKilocalories::instance()), UnitSystem::metric, session));
    EXPECT_TRUE(logged(QStringLiteral("Health not initialized, cannot save workout"), EKorvellaLoggerLevels::warning));
    EXPECT_EQ(store, nullptr);  // no facility was made
}

TEST_F(HealthServices, SingleTypeReadsTakeTheirPositionsSumsAndTruncations) {
    loadWeek();
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));

    // The last by end time, not the last written.
    const TrackedValuePtr height = awaitTask(health.getRecentHeight());
    ASSERT_TRUE(height);
    EXPECT_EQ(*height->measurement, Measurement(1.75, UnitMeters::instance()));
    EXPECT_EQ(height->dateAdded, at(11, 7));
    const TrackedValuePtr weight = awaitTask(health.getRecentWeight());
    ASSERT_TRUE(weight);
    EXPECT_EQ(*weight->measurement, Measurement(80.0, UnitKilograms::instance()));
    EXPECT_EQ(weight->dateAdded, at(14, 8));

    EXPECT_EQ(awaitTask(health.getBirthDate()), QDateTime(QDate(1990, 8, 1), QTime(0, 0)));
    EXPECT_EQ(awaitTask(health.getBiologicalSex()), UserGender::female);  // 1.9 truncated

    // Each sample truncated, then added.
    EXPECT_EQ(awaitTask(health.getStepsCount(at(14, 0), at(15, 0))), 3000);
    // The sum of the window's samples, not the last one alone.
    EXPECT_DOUBLE_EQ(awaitTask(integration.getActiveEnergyBurned(at(14, 0), at(15, 0))), 321.3);
    EXPECT_EQ(awaitTask(health.getRestingHeartRate(at(14, 0), at(15, 0))), 61);
    EXPECT_EQ(awaitTask(health.getHeartRateVariability(at(14, 0), at(15, 0))), 50.25);

    const auto sleep = awaitTask(integration.getSleepData(at(14, 0), at(15, 0)));
    ASSERT_TRUE(sleep);
    EXPECT_EQ(*sleep, (SleepDuration{450, 7, 30}));
    EXPECT_FALSE(awaitTask(integration.getSleepData(at(13, 0), at(14, 0))));
}

TEST_F(HealthServices, BiologicalSexValuesAndNonNumbers) {
    struct Case {
        Json value;
        std::optional<UserGender> expected;
    };
    const Case cases[] = {{1, UserGender::female}, {2, UserGender::male}, {3, std::nullopt}, {"female", std::nullopt}};
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Each case is the first sample of its own, earlier, day.
        HealthSample sample;
        sample.type = HealthDataType::biological_sex;
        sample.start = sample.end = QDateTime(QDate(1995 - n++, 1, 1), QTime(0, 0));
        sample.value = c.value;
        store->insert({sample}, {});
        EXPECT_EQ(awaitTask(health.getBiologicalSex()), c.expected);
    }
    // A last sample whose value is not a number is no value.
    HealthSample weight;
    weight.type = HealthDataType::body_mass;
    weight.start = weight.end = at(15, 8);
    weight.value = "eighty";
    store->insert({weight}, {});
    EXPECT_FALSE(awaitTask(health.getRecentWeight()));
}

TEST_F(HealthServices, AFailingStoreReadIsLoggedAndGivesTheEmptyResult) {
    loadWeek();
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));
    store->setFault(HealthStoreOperation::readSamples, HealthFault::error);
    log.clear();
    EXPECT_EQ(awaitTask(health.getStepsCount(at(14, 0), at(15, 0))), 0);
    EXPECT_FALSE(awaitTask(health.getRecentWeight()));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const LogEntry &e) {
                                return e.level == EKorvellaLoggerLevels::error && e.exception &&
                                       e.message.contains(QStringLiteral("injected"));
                            }),
              2);
    EXPECT_TRUE(awaitTask(health.getStepsAndCaloriesForLast7Days()).size() == 7);  // days of zeros
}

TEST_F(HealthServices, SevenDaySummariesWithADayWithoutData) {
    loadWeek();
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));

    const std::vector<DailyActivity> days = awaitTask(health.getStepsAndCaloriesForLast7Days());
    ASSERT_EQ(days.size(), 7u);
    const char *names[] = {"Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(days[i].date, at(9 + i, 0));
        EXPECT_EQ(days[i].dayName, QLatin1String(names[i]));
    }
    EXPECT_EQ(days[0].steps, 100);
    EXPECT_EQ(days[4].steps, 0);  // 13 January: nothing recorded
    EXPECT_EQ(days[4].calories, 0);
    EXPECT_EQ(days[5].steps, 3000);
    EXPECT_EQ(days[5].calories, 321);  // 120.6 + 200.7, truncated after summing
    EXPECT_EQ(days[6].steps, 500);
    EXPECT_EQ(days[6].calories, 50);
    EXPECT_EQ(days[5].toJson(),
              (Json{{"date", "2024-01-14 00:00:00 "}, {"steps", 3000}, {"calories", 321}, {"dayName", "Sun"}}));

    const SleepSummary sleep = awaitTask(health.getSleepDataForLast7Days());
    ASSERT_EQ(sleep.weeklyData.size(), 7u);
    EXPECT_EQ(sleep.weeklyData[3], (SleepDay{at(12, 0), {420, 7, 0}}));
    EXPECT_EQ(sleep.weeklyData[4], (SleepDay{at(13, 0), {0, 0, 0}}));
    EXPECT_EQ(sleep.weeklyData[5], (SleepDay{at(14, 0), {450, 7, 30}}));
    // Days without sleep do not lower the average: (420 + 450) / 2.
    EXPECT_EQ(sleep.average, (SleepDuration{435, 7, 15}));
    ASSERT_TRUE(sleep.lastNight);
    EXPECT_EQ(*sleep.lastNight, (SleepDay{at(15, 0), {0, 0, 0}}));
    EXPECT_EQ(sleep.toJson()["average"], (Json{{"totalMinutes", 435}, {"hours", 7}, {"minutes", 15}}));
}

TEST_F(HealthServices, NoSleepAtAllAveragesZero) {
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));
    const SleepSummary sleep = awaitTask(health.getSleepDataForLast7Days());
    ASSERT_EQ(sleep.weeklyData.size(), 7u);
    EXPECT_EQ(sleep.average, SleepDuration{});
    ASSERT_TRUE(sleep.lastNight);
    EXPECT_EQ(sleep.lastNight->date, at(15, 0));
    EXPECT_EQ(sleep.toJson()["lastNight"]["totalMinutes"], 0);
}

TEST_F(HealthServices, WritesWeightAndMealsWithTheirLogLines) {
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));
    EXPECT_TRUE(awaitTask(health.writeWeight(at(15, 8), 80.5)));
    EXPECT_TRUE(logged(QStringLiteral("Successfully wrote weight (80.5 kg) to Apple Health"), EKorvellaLoggerLevels::info));
    EXPECT_EQ(*awaitTask(health.getRecentWeight())->measurement, Measurement(80.5, UnitKilograms::instance()));

    EXPECT_TRUE(awaitTask(health.logFood(HealthMealType::dinner, QStringLiteral("Salmon"), at(15, 8), 520, 10.5, 30, 45)));
    EXPECT_TRUE(logged(QStringLiteral("Logging food to Apple Health: Salmon - 520.0 kcal, 10.5g carbs, 45.0g protein, "
                                      "30.0g fat"),
                       EKorvellaLoggerLevels::info));
    EXPECT_TRUE(logged(QStringLiteral("Successfully logged food to Apple Health"), EKorvellaLoggerLevels::info));
    const auto energy = awaitTask(store->samples(HealthDataType::dietary_energy_consumed, at(15, 0), at(16, 0)));
    ASSERT_EQ(energy->size(), 1);
    EXPECT_EQ(energy->at(0).end, at(15, 8, 30));  // the meal spans 30 minutes

    store->setFault(HealthStoreOperation::writeSample, HealthFault::noAnswer);
    EXPECT_FALSE(awaitTask(health.writeWeight(at(15, 8), 81)));
    EXPECT_TRUE(logged(QStringLiteral("Failed to write weight to Apple Health"), EKorvellaLoggerLevels::error));
    store->setFault(HealthStoreOperation::writeSample, HealthFault::error);
    EXPECT_FALSE(awaitTask(health.writeWeight(at(15, 8), 81)));
    EXPECT_TRUE(logged(QStringLiteral("Error writing weight to Apple Health: the health store failed to write a sample "
                                      "(injected)"),
                       EKorvellaLoggerLevels::error));
    store->setFault(HealthStoreOperation::writeMeal, HealthFault::noAnswer);
    EXPECT_FALSE(awaitTask(health.logFood(HealthMealType::snack, QStringLiteral("Nuts"), at(15, 8), 100, 1, 2, 3)));
    EXPECT_TRUE(logged(QStringLiteral("Failed to log food to Apple Health - writeMeal returned false"),
                       EKorvellaLoggerLevels::error));
    store->setFault(HealthStoreOperation::writeMeal, HealthFault::error);
    EXPECT_FALSE(awaitTask(health.logFood(HealthMealType::snack, QStringLiteral("Nuts"), at(15, 8), 100, 1, 2, 3)));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry &e) {
        return e.level == EKorvellaLoggerLevels::error &&
               e.message.startsWith(QStringLiteral("Error logging food to Apple Health: "));
    }));
}

TEST_F(HealthServices, SavingWorkoutsByEnergyAndUnitSystem) {
    struct Case {
        const char *name;
        double kcal;
        UnitSystem units;
        std::optional<double> distance;
        const char *distanceUnit;
        int energySamples;
    };
    const Case cases[] = {
        {"metric", 310.9, UnitSystem::metric, 0.0, "m", 1},
        {"imperial", 200, UnitSystem::imperial, std::nullopt, "mi", 1},
        {"no energy", 0.4, UnitSystem::metric, 0.0, "m", 0},
    };
    ASSERT_TRUE(awaitTask(health.authorizeHealthKit()));
    int day = 9;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto session = std::make_shared<WorkoutSessionItem>();
        session->workoutName = QStringLiteral("Push Day");
        session->startTime = at(day, 17);
        session->endTime = at(day, 18, 5);
        awaitTask(health.save(Measurement(c.kcal, UnitKilocalories::instance()), c.units, session));
        EXPECT_TRUE(logged(QStringLiteral("Saving workout to Apple Health: Push Day from %1 to %2")
                               .arg(QStringLiteral("2024-01-%1 17:00:00.000").arg(day, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("2024-01-%1 18:05:00.000").arg(day, 2, 10, QLatin1Char('0'))),
                           EKorvellaLoggerLevels::info));
        EXPECT_TRUE(logged(QStringLiteral("Successfully saved workout to Apple Health"), EKorvellaLoggerLevels::info));

        const auto written = awaitTask(store->workouts(at(day, 0), at(day + 1, 0)));
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(written[0].activityType, QStringLiteral("traditional_strength_training"));
        EXPECT_EQ(written[0].title, QStringLiteral("korvella_workout"));
        EXPECT_EQ(written[0].totalEnergyKcal, double(int(c.kcal)));
        EXPECT_EQ(written[0].totalDistance, c.distance);
        EXPECT_EQ(written[0].distanceUnit, QLatin1String(c.distanceUnit));
        const auto energy = awaitTask(store->samples(HealthDataType::active_energy_burned, at(day, 0), at(day + 1, 0)));
        ASSERT_EQ(energy->size(), c.energySamples);
        if (c.energySamples) {
            EXPECT_EQ(energy->at(0).numericValue(), double(int(c.kcal)));
            EXPECT_EQ(energy->at(0).start, at(day, 17));
            EXPECT_EQ(energy->at(0).end, at(day, 18, 5));
            EXPECT_TRUE(logged(QStringLiteral("Successfully wrote activeEnergyBurned (%1 kcal) to Apple Health")
                                   .arg(int(c.kcal)),
                               EKorvellaLoggerLevels::info));
        }
        ++day;
    }

    // A workout the store refuses, and one whose energy sample fails: never an error to the caller.
    auto session = std::make_shared<WorkoutSessionItem>();
    session->startTime = at(13, 17);
    session->endTime = at(13, 18);
    store->setFault(HealthStoreOperation::writeSample, HealthFault::error);
    awaitTask(health.save(Measurement(100, UnitKilocalories::instance()), UnitSystem::metric, session));
    EXPECT_TRUE(logged(QStringLiteral("Error writing activeEnergyBurned to Apple Health: the health store failed to "
                                      "write a sample (injected)"),
                       EKorvellaLoggerLevels::warning));
    EXPECT_EQ(awaitTask(store->workouts(at(13, 0), at(14, 0))).size(), 1);
    store->setFault(HealthStoreOperation::writeWorkout, HealthFault::noAnswer);
    awaitTask(health.save(Measurement(100, UnitKilocalories::instance()), UnitSystem::metric, session));
    EXPECT_TRUE(logged(QStringLiteral("Failed to save workout to Apple Health - writeWorkoutData returned false"),
                       EKorvellaLoggerLevels::error));
}

TEST_F(HealthServices, OtherAppsWorkoutsAreFilteredAndNamed) {
    loadWeek();
    const std::vector<WorkoutSessionItemPtr> sessions = awaitTask(health.getOtherHealthKitWorkoutSessions());
    QStringList ids;
    QStringList names;
    for (const auto &s : sessions) {
        ids << s->sessionId.value_or(QString());
        names << s->workoutName.value_or(QString());
        EXPECT_EQ(s->source, WorkoutSessionSource::apple_health);
    }
    // Oldest end first; this app's workouts (its bundle, or the app's title) are left out.
    EXPECT_EQ(ids, (QStringList{"odd-1", "dive-1", "tri-1", "run-1"}));
    EXPECT_EQ(names, (QStringList{"Other", "Other", "Swimming Stationary Bike Running", "Running"}));
    const WorkoutSessionItem &run = *sessions.back();
    EXPECT_EQ(run.startTime, at(13, 7));
    EXPECT_EQ(run.endTime, at(13, 7, 45, 30));  // fraction of a second dropped
    EXPECT_EQ(run.workoutDuration, 45 * 60 + 30);

    // Without a package name nothing can be told apart: an empty list.
    packageName.reset();
    EXPECT_TRUE(awaitTask(health.getOtherHealthKitWorkoutSessions()).empty());
    packageName = QStringLiteral("com.korvella.app");
    workoutQuery.setFault(HealthStoreOperation::readWorkouts, HealthFault::error);
    EXPECT_TRUE(awaitTask(health.getOtherHealthKitWorkoutSessions()).empty());
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry &e) {
        return e.message.startsWith(QStringLiteral("Error getting other health kit workout sessions: "));
    }));
}

TEST_F(HealthServices, WorkoutNamesFollowTheCatalogue) {
    struct Case {
        const char *type;
        const char *name;
    };
    const Case cases[] = {
        {"american_football", "American Football"},
        {"mind_and_body", "Mind and Body"},
        {"high_intensity_interval_training", "High Intensity Interval Training"},
        {"cooldown", "Cooldown"},
        {"swim_bike_run", "Swimming Stationary Bike Running"},
        {"transition", "Other"},
        {"underwater_diving", "Other"},
        {"other", "Other"},
        {"not_a_sport", "Other"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(health.returnTranslatedWorkoutName(QLatin1String(c.type)), QLatin1String(c.name)) << c.type;
}

}  // namespace

}  // namespace health_kit_service_test
