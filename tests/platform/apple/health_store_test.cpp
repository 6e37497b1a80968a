#include "platform/apple/health_store.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

namespace health_store_test {

using namespace korvella;
using korvella::test::awaitTask;

namespace {

const QDateTime kNow(QDate(2024, 1, 15), QTime(9, 0));

QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2024, 1, day), QTime(hour, minute)); }

class HealthStoreTest : public ::testing::Test {
protected:
    // A store on the test's file; `answer` is what the user says when asked.
    std::unique_ptr<SqliteHealthStore> makeStore(std::optional<bool> answer = true) {
        SqliteHealthStore::Options options;
        options.databaseFile = file();
        options.bundleId = QStringLiteral("com.korvella.app");
        options.askUser = [this, answer](QList<HealthPermission> asked) -> QCoro::Task<std::optional<bool>> {
            questions.append(asked);
            co_return answer;
        };
        options.ids = &ids;
        return std::make_unique<SqliteHealthStore>(options);
    }
    QString file() const { return dir.filePath(QStringLiteral("health/health_store.sqlite")); }

    QTemporaryDir dir;
    test::SequentialIds ids{QStringLiteral("uuid-")};
    QList<QList<HealthPermission>> questions;
};

const QList<HealthPermission> kSteps{{HealthDataType::steps, HealthAccess::read}};
const QList<HealthPermission> kWeight{{HealthDataType::body_mass, HealthAccess::readWrite}};

TEST_F(HealthStoreTest, AnswersAreAskedOnceAndHeldAcrossRestarts) {
    struct Case {
        const char *name;
        std::optional<bool> answer;
        std::optional<bool> result;
        HealthPermissionStatus held;
        int questionsAfterSecondRequest;
    };
    const Case cases[] = {
        {"granted", true, true, HealthPermissionStatus::granted, 1},
        {"denied", false, false, HealthPermissionStatus::denied, 1},
        // No answer keeps the question open: the next request asks again.
        {"no answer", std::nullopt, std::nullopt, HealthPermissionStatus::notDetermined, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file());
        questions.clear();
        {
            auto store = makeStore(c.answer);
            EXPECT_EQ(awaitTask(store->hasPermissions(kWeight)), false);
            EXPECT_EQ(awaitTask(store->requestAuthorization(kWeight)), c.result);
            ASSERT_EQ(questions.size(), 1);
            // Read-and-write asks for both directions.
            EXPECT_EQ(questions[0], (QList<HealthPermission>{{HealthDataType::body_mass, HealthAccess::read},
                                                             {HealthDataType::body_mass, HealthAccess::readWrite}}));
        }
        auto reopened = makeStore(c.answer);
        EXPECT_EQ(reopened->permissionStatus(HealthDataType::body_mass, HealthAccess::read), c.held);
        EXPECT_EQ(reopened->permissionStatus(HealthDataType::body_mass, HealthAccess::readWrite), c.held);
        EXPECT_EQ(awaitTask(reopened->requestAuthorization(kWeight)), c.result);
        EXPECT_EQ(questions.size(), c.questionsAfterSecondRequest);
        EXPECT_EQ(awaitTask(reopened->hasPermissions(kWeight)), c.result.value_or(false));
    }
}

TEST_F(HealthStoreTest, OnlyOpenQuestionsAreAskedAndAllMustBeHeld) {
    auto store = makeStore(true);
    store->setPermissionStatus(HealthDataType::steps, HealthAccess::read, HealthPermissionStatus::denied);
    QList<HealthPermission> both = kSteps + kWeight;
    EXPECT_EQ(awaitTask(store->requestAuthorization(both)), false);  // steps stay denied
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].size(), 2);  // body mass read and write, not steps
    EXPECT_EQ(awaitTask(store->hasPermissions(kWeight)), true);
    EXPECT_EQ(awaitTask(store->hasPermissions(both)), false);
}

TEST_F(HealthStoreTest, ReadsAreOrderedByEndTimeWithinTheWindow) {
    auto store = makeStore();
    auto sample = [](QString uuid, QDateTime start, QDateTime end, Json value) {
        HealthSample s;
        s.uuid = std::move(uuid);
        s.type = HealthDataType::body_mass;
        s.start = start;
        s.end = end;
        s.value = std::move(value);
        s.unit = QStringLiteral("kg");
        s.sourceBundleId = QStringLiteral("com.scale.app");
        return s;
    };
    store->insert({sample("late", at(14, 8), at(14, 20), 81.0), sample("early", at(14, 9), at(14, 10), 80.0),
                   sample("outside", at(15, 9), at(15, 10), 79.0), sample("before", at(13, 23, 59), at(14, 1), 82.0),
                   sample("text", at(14, 11), at(14, 12), "heavy")},
                  {});
    // Hidden until the user allows reading.
    EXPECT_TRUE(awaitTask(store->samples(HealthDataType::body_mass, at(14, 0), at(15, 0)))->isEmpty());
    awaitTask(store->requestAuthorization(kWeight));

    const auto samples = awaitTask(store->samples(HealthDataType::body_mass, at(14, 0), at(15, 9)));
    ASSERT_TRUE(samples);
    QStringList order;
    for (const HealthSample &s : *samples) order << s.uuid;
    // "outside" starts at the window's end, "before" before its start.
    EXPECT_EQ(order, (QStringList{"early", "text", "late"}));
    EXPECT_EQ(samples->at(0).numericValue(), 80.0);
    EXPECT_EQ(samples->at(1).value, Json("heavy"));
    EXPECT_FALSE(samples->at(1).numericValue());
    EXPECT_EQ(samples->at(2).sourceBundleId, QStringLiteral("com.scale.app"));
    EXPECT_EQ(samples->at(2).end, at(14, 20));
}

TEST_F(HealthStoreTest, WritesNeedWritePermissionAndCarryTheAppsBundle) {
    auto store = makeStore();
    EXPECT_THROW(awaitTask(store->writeSample(HealthDataType::body_mass, 80.5, at(14, 8), at(14, 8))), HealthStoreError);

    QList<HealthPermission> all{{HealthDataType::body_mass, HealthAccess::readWrite},
                                {HealthDataType::workout, HealthAccess::readWrite},
                                {HealthDataType::nutrition, HealthAccess::readWrite},
                                {HealthDataType::dietary_energy_consumed, HealthAccess::readWrite},
                                {HealthDataType::dietary_carbohydrates, HealthAccess::readWrite},
                                {HealthDataType::dietary_fat_total, HealthAccess::readWrite},
                                {HealthDataType::dietary_protein, HealthAccess::readWrite}};
    ASSERT_EQ(awaitTask(store->requestAuthorization(all)), true);
    EXPECT_TRUE(awaitTask(store->writeSample(HealthDataType::body_mass, 80.5, at(14, 8), at(14, 8))));
    const auto weights = awaitTask(store->samples(HealthDataType::body_mass, at(14, 0), at(15, 0)));
    ASSERT_EQ(weights->size(), 1);
    EXPECT_EQ(weights->at(0).sourceBundleId, QStringLiteral("com.korvella.app"));
    EXPECT_EQ(weights->at(0).unit, QStringLiteral("kg"));
    EXPECT_FALSE(weights->at(0).uuid.isEmpty());

    HealthMeal meal{HealthMealType::lunch, QStringLiteral("Pasta"), at(14, 12), at(14, 12, 30), 650, 80, 20, 30};
    EXPECT_TRUE(awaitTask(store->writeMeal(meal)));
    const auto protein = awaitTask(store->samples(HealthDataType::dietary_protein, at(14, 0), at(15, 0)));
    ASSERT_EQ(protein->size(), 1);
    EXPECT_EQ(protein->at(0).numericValue(), 30.0);
    const auto entries = awaitTask(store->samples(HealthDataType::nutrition, at(14, 0), at(15, 0)));
    ASSERT_EQ(entries->size(), 1);
    EXPECT_EQ(entries->at(0).value, (Json{{"meal_type", "lunch"}, {"name", "Pasta"}}));

    HealthWorkout workout;
    workout.activityType = QStringLiteral("traditional_strength_training");
    workout.start = at(14, 17);
    workout.end = at(14, 18);
    workout.totalEnergyKcal = 300;
    workout.distanceUnit = QStringLiteral("mi");
    workout.title = QStringLiteral("korvella_workout");
    EXPECT_TRUE(awaitTask(store->writeWorkout(workout)));
    const auto workouts = awaitTask(store->workouts(at(14, 0), at(15, 0)));
    ASSERT_EQ(workouts.size(), 1);
    EXPECT_EQ(workouts[0].sourceBundleId, QStringLiteral("com.korvella.app"));
    EXPECT_EQ(workouts[0].totalEnergyKcal, 300.0);
    EXPECT_FALSE(workouts[0].totalDistance);
    EXPECT_EQ(workouts[0].distanceUnit, QStringLiteral("mi"));
    EXPECT_EQ(workouts[0].durationSeconds(), 3600);
}

TEST_F(HealthStoreTest, EveryOperationCanBeToldToFail) {
    auto store = makeStore();
    loadHealthFixture(*store, Json{{"permissions", "granted"}}, kNow);
    using Op = HealthStoreOperation;
    struct Case {
        const char *name;
        Op operation;
        std::function<void(SqliteHealthStore &, HealthFault)> run;
    };
    const HealthWorkout workout{{}, QStringLiteral("running"), at(14, 7), at(14, 8), {}, {}, {}, {}, {}};
    const Case cases[] = {
        {"configure", Op::configure, [](SqliteHealthStore &s, HealthFault f) {
             awaitTask(s.configure());  // no answer: returns, nothing to check
             (void)f;
         }},
        {"hasPermissions", Op::hasPermissions, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_EQ(awaitTask(s.hasPermissions(kSteps)), std::nullopt);
         }},
        {"requestAuthorization", Op::requestAuthorization, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_EQ(awaitTask(s.requestAuthorization(kSteps)), std::nullopt);
         }},
        {"readSamples", Op::readSamples, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_EQ(awaitTask(s.samples(HealthDataType::steps, at(1, 0), at(20, 0))), std::nullopt);
         }},
        {"writeSample", Op::writeSample, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_FALSE(awaitTask(s.writeSample(HealthDataType::body_mass, 80, at(14, 8), at(14, 8))));
         }},
        {"writeMeal", Op::writeMeal, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_FALSE(awaitTask(s.writeMeal(HealthMeal{})));
         }},
        {"writeWorkout", Op::writeWorkout, [workout](SqliteHealthStore &s, HealthFault) {
             EXPECT_FALSE(awaitTask(s.writeWorkout(workout)));
         }},
        {"readWorkouts", Op::readWorkouts, [](SqliteHealthStore &s, HealthFault) {
             EXPECT_TRUE(awaitTask(s.workouts(at(1, 0), at(20, 0))).isEmpty());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store->setFault(c.operation, HealthFault::noAnswer);
        c.run(*store, HealthFault::noAnswer);
        store->setFault(c.operation, HealthFault::error);
        EXPECT_THROW(c.run(*store, HealthFault::error), HealthStoreError);
        store->setFault(c.operation, HealthFault::none);
    }
    // Nothing was written by the failed writes.
    EXPECT_TRUE(awaitTask(store->samples(HealthDataType::body_mass, at(1, 0), at(20, 0)))->isEmpty());
    EXPECT_TRUE(awaitTask(store->workouts(at(1, 0), at(20, 0))).isEmpty());
}

TEST_F(HealthStoreTest, FixturesLoadWholeWithRelativeDates) {
    auto store = makeStore();
    const Json fixture = Json::parse(R"({
        "permissions": {"steps": {"read": "granted"}, "workout": {"read": "granted", "write": "denied"}},
        "samples": [
            {"type": "steps", "start": {"days_ago": 1, "time": "10:00"}, "end": {"days_ago": 1, "time": "10:30"},
             "value": 1200, "source": "com.pedometer"},
            {"type": "steps", "start": "2024-01-15T08:00:00", "value": "many"}
        ],
        "workouts": [
            {"activity_type": "running", "start": {"days_ago": 2, "time": "07:00"},
             "end": {"days_ago": 2, "time": "07:45:30"}, "energy_kcal": 410.5, "distance": 8000,
             "source": "com.runner", "uuid": "run-1"}
        ]})");
    loadHealthFixture(*store, fixture, kNow);
    EXPECT_EQ(store->permissionStatus(HealthDataType::workout, HealthAccess::readWrite), HealthPermissionStatus::denied);

    const auto steps = awaitTask(store->samples(HealthDataType::steps, at(1, 0), at(20, 0)));
    ASSERT_EQ(steps->size(), 2);
    EXPECT_EQ(steps->at(0).start, at(14, 10));
    EXPECT_EQ(steps->at(0).end, at(14, 10, 30));
    EXPECT_EQ(steps->at(0).sourceBundleId, QStringLiteral("com.pedometer"));
    EXPECT_EQ(steps->at(0).unit, QStringLiteral("count"));
    EXPECT_EQ(steps->at(1).end, at(15, 8));  // "end" defaults to "start"
    EXPECT_EQ(steps->at(1).sourceBundleId, QStringLiteral("com.apple.Health"));
    EXPECT_FALSE(steps->at(1).numericValue());

    const auto workouts = awaitTask(store->workouts(at(1, 0), at(20, 0)));
    ASSERT_EQ(workouts.size(), 1);
    EXPECT_EQ(workouts[0].uuid, QStringLiteral("run-1"));
    EXPECT_EQ(workouts[0].durationSeconds(), 45 * 60 + 30);
    EXPECT_EQ(workouts[0].totalDistance, 8000.0);
    EXPECT_EQ(workouts[0].distanceUnit, QStringLiteral("m"));
}

TEST_F(HealthStoreTest, ABadFixtureIsRefusedWholeAndNamesTheEntry) {
    struct Case {
        const char *name;
        const char *json;
        const char *where;
    };
    const Case cases[] = {
        {"not an object", R"([1])", "top"},
        {"unknown type", R"({"samples": [{"type": "blood_type", "start": "2024-01-14T08:00:00"}]})", "samples[1]"},
        {"wrong unit", R"({"samples": [{"type": "height", "start": "2024-01-14T08:00:00", "value": 180, "unit": "cm"}]})",
         "samples[1]"},
        {"bad date", R"({"samples": [{"type": "steps", "start": "yesterday"}]})", "samples[1]"},
        {"end before start",
         R"({"workouts": [{"activity_type": "yoga", "start": "2024-01-14T08:00:00", "end": "2024-01-14T07:00:00"}]})",
         "workouts[0]"},
        {"bad permission", R"({"permissions": {"steps": {"read": "maybe"}}})", "permissions.steps"},
    };
    auto store = makeStore();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A good entry before the bad one must not be kept either.
        Json fixture = Json::parse(c.json);
        if (fixture.is_object() && fixture.contains("samples") == false)
            fixture["samples"] = Json::array({Json{{"type", "steps"}, {"start", "2024-01-14T07:00:00"}, {"value", 5}}});
        else if (fixture.is_object())
            fixture["samples"].insert(fixture["samples"].begin(),
                                      Json{{"type", "steps"}, {"start", "2024-01-14T07:00:00"}, {"value", 5}});
        try {
            loadHealthFixture(*store, fixture, kNow);
            ADD_FAILURE() << "accepted";
        } catch (const HealthStoreError &e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    store->setPermissionStatus(HealthDataType::steps, HealthAccess::read, HealthPermissionStatus::granted);
    EXPECT_TRUE(awaitTask(store->samples(HealthDataType::steps, at(1, 0), at(20, 0)))->isEmpty());
}

struct DialogCase {
    const char *name;
    const char *button;  // none: the window is closed
    std::optional<bool> expected;
};
void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.name; }

class HealthDialog : public ::testing::TestWithParam<DialogCase> {};

// The press or the close comes on the next turn, while the asker waits, as a
// person's does.
TEST_P(HealthDialog, AnswersWhatTheUserChose) {
    const DialogCase c = GetParam();
    QString listed;
    const auto answer = awaitTask(askHealthPermissionWithDialog(
        {{HealthDataType::steps, HealthAccess::read}, {HealthDataType::body_mass, HealthAccess::readWrite}},
        [&](QObject *window) {
            listed = window->findChild<QObject *>(QStringLiteral("healthTypesText"))->property("text").toString();
            if (c.button) {
                QObject *button = window->findChild<QObject *>(QString::fromLatin1(c.button));
                ASSERT_NE(button, nullptr);
                QMetaObject::invokeMethod(button, "clicked", Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
            }
        }));
    EXPECT_EQ(answer, c.expected);
    EXPECT_TRUE(listed.contains(QStringLiteral("steps")));
    EXPECT_TRUE(listed.contains(QStringLiteral("Write: body_mass")));
}

const DialogCase kDialogCases[] = {
    {"Allow", "allowHealthButton", true},
    {"DontAllow", "denyHealthButton", false},
    {"Closed", nullptr, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Choices, HealthDialog, ::testing::ValuesIn(kDialogCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace

}  // namespace health_store_test
