#include "platform/apple/live_activities.h"

#include "support/await_task.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace korvella::live_activities_test {
namespace {


// UUIDs 1, 2, 3... in canonical form, so the tests know the keys.
struct CountingUuids {
    int next = 0;
    QUuid operator()() { return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(++next, 12, 10, QLatin1Char('0'))); }
};
QString uuidText(int n) { return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

class LiveActivitiesTest : public ::testing::Test {
protected:
    LiveActivitiesTest() { activities.init(QStringLiteral("group.test")); }

    Json workoutValues(const std::string &exercise) {
        return Json{{"workout_start_date", 1765000000000}, {"workout_progress", 0.5}, {"current_exercise", exercise},
                    {"current_set", "100 kg x 5"}, {"rest_end_date", 0}};
    }
    AppGroupSuite &suite() { return *activities.suite(); }
    QString key(int uuid, const char *name) { return uuidText(uuid) + QLatin1Char('_') + QLatin1String(name); }
    int valueCount() {
        QSqlQuery q(QSqlDatabase::database(connectionName()));
        q.exec(QStringLiteral("SELECT count(*) FROM suite_values"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QString connectionName() {
        // A connection of the test's own onto the same file.
        const QString name = QStringLiteral("live-activities-test");
        if (!QSqlDatabase::contains(name)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(suite().path());
            db.open();
        }
        return name;
    }
    ~LiveActivitiesTest() override {
        if (QSqlDatabase::contains(QStringLiteral("live-activities-test"))) {
            QSqlDatabase::database(QStringLiteral("live-activities-test")).close();
            QSqlDatabase::removeDatabase(QStringLiteral("live-activities-test"));
        }
    }

    QTemporaryDir groups;
    test::VirtualTime time{QDateTime::fromMSecsSinceEpoch(1765000000000, Qt::UTC)};
    LiveActivities activities{groups.path(), time, CountingUuids{}};
};

TEST(LiveActivitiesBeforeInit, RefusesWithItsOwnCode) {
    QTemporaryDir groups;
    LiveActivities activities(groups.path());
    try {
        test::awaitTask(activities.createActivity(QStringLiteral("1"), Json::object(), false));
        FAIL();
    } catch (const LiveActivityError &e) {
        EXPECT_EQ(e.code(), LiveActivityError::notInitialized);
    }
    EXPECT_THROW(activities.init(QStringLiteral("../out")), LiveActivityError);
}

TEST_F(LiveActivitiesTest, CreateStoresTypedValuesUnderTheNewUuid) {
    const Json values = {{"workout_start_date", 1765000000000}, {"workout_progress", 0.5},
                         {"onboarding_is_complete", true}, {"current_set", "100 kg x 5"}, {"rest_string", nullptr}};
    EXPECT_EQ(test::awaitTask(activities.createActivity(QStringLiteral("1765000000000"), values, true)),
              QStringLiteral("1765000000000"));
    EXPECT_EQ(suite().value(key(1, "workout_start_date")), SuiteValue(std::int64_t(1765000000000)));
    EXPECT_EQ(suite().value(key(1, "workout_progress")), SuiteValue(0.5));
    EXPECT_EQ(suite().value(key(1, "onboarding_is_complete")), SuiteValue(true));
    EXPECT_EQ(suite().value(key(1, "current_set")), SuiteValue(QStringLiteral("100 kg x 5")));
    EXPECT_EQ(suite().value(key(1, "rest_string")), std::nullopt);  // null entries are left out
    EXPECT_EQ(activities.runningActivities(),
              (std::vector<RunningLiveActivity>{{QStringLiteral("1765000000000"), uuidText(1)}}));

    // The attributes record carries the canonical id and nothing else.
    QSqlQuery q(QSqlDatabase::database(connectionName()));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT attributes FROM activities")) && q.next());
    EXPECT_EQ(QJsonDocument::fromJson(q.value(0).toByteArray()).object(),
              QJsonObject({{QStringLiteral("id"), uuidText(1)}}));
}

TEST_F(LiveActivitiesTest, UpdateReplacesTheWholeContent) {
    test::awaitTask(activities.createActivity(QStringLiteral("a"), workoutValues("Squat"), true));
    Json next = workoutValues("Deadlift");
    next.erase("current_set");
    test::awaitTask(activities.updateActivity(QStringLiteral("a"), next));
    EXPECT_EQ(suite().text(key(1, "current_exercise")), QStringLiteral("Deadlift"));
    EXPECT_EQ(suite().value(key(1, "current_set")), std::nullopt);
    EXPECT_EQ(activities.runningActivities().size(), 1u);
}

TEST_F(LiveActivitiesTest, UpdatingAnUnknownActivityIsAnActivityError) {
    try {
        test::awaitTask(activities.updateActivity(QStringLiteral("gone"), workoutValues("Squat")));
        FAIL();
    } catch (const LiveActivityError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("ACTIVITY_ERROR"));
    }
    EXPECT_EQ(valueCount(), 0);
}

TEST_F(LiveActivitiesTest, EndingOneEndsOnlyThatOneAndRemovesItsValues) {
    test::awaitTask(activities.createActivity(QStringLiteral("workout"), workoutValues("Squat"), true));
    test::awaitTask(activities.createActivity(QStringLiteral("onboarding_progress_1"), Json{{"onboarding_first_name", "Ana"}}, false));
    test::awaitTask(activities.endActivity(QStringLiteral("workout")));
    EXPECT_EQ(suite().value(key(1, "current_exercise")), std::nullopt);
    EXPECT_EQ(suite().text(key(2, "onboarding_first_name")), QStringLiteral("Ana"));
    EXPECT_EQ(valueCount(), 1);
    EXPECT_EQ(activities.runningActivities(),
              (std::vector<RunningLiveActivity>{{QStringLiteral("onboarding_progress_1"), uuidText(2)}}));
    test::awaitTask(activities.endActivity(QStringLiteral("workout")));  // again: nothing happens
    EXPECT_EQ(valueCount(), 1);

    test::awaitTask(activities.createActivity(QStringLiteral("w2"), workoutValues("Row"), true));
    test::awaitTask(activities.endAllActivities());
    EXPECT_TRUE(activities.runningActivities().empty());
    EXPECT_EQ(valueCount(), 0);
}

TEST_F(LiveActivitiesTest, ListingRunningActivitiesTakesNoWriteLock) {
    test::awaitTask(activities.createActivity(QStringLiteral("workout"), workoutValues("Squat"), true));
    // Another writer (the Live Activity program, say) holds the write lock.
    QSqlDatabase other = QSqlDatabase::database(connectionName());
    QSqlQuery lock(other);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
    // Waiting for the write lock would end in a busy error instead.
    EXPECT_EQ(activities.runningActivities(),
              (std::vector<RunningLiveActivity>{{QStringLiteral("workout"), uuidText(1)}}));
    QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
}

TEST_F(LiveActivitiesTest, CreatingUnderARunningIdReplacesThatActivity) {
    test::awaitTask(activities.createActivity(QStringLiteral("a"), workoutValues("Squat"), true));
    test::awaitTask(activities.createActivity(QStringLiteral("a"), workoutValues("Row"), true));
    EXPECT_EQ(activities.runningActivities(), (std::vector<RunningLiveActivity>{{QStringLiteral("a"), uuidText(2)}}));
    EXPECT_EQ(suite().value(key(1, "current_exercise")), std::nullopt);
    EXPECT_EQ(suite().text(key(2, "current_exercise")), QStringLiteral("Row"));
}

TEST_F(LiveActivitiesTest, ValuesOfNoSuiteTypeAreRefusedBeforeAnythingIsWritten) {
    test::awaitTask(activities.createActivity(QStringLiteral("a"), workoutValues("Squat"), true));
    for (const Json &bad : {Json{{"current_exercise", "Row"}, {"sets", Json::array({1, 2})}},
                            Json{{"current_exercise", "Row"}, {"nested", Json{{"x", 1}}}},
                            Json{{"current_exercise", "Row"}, {"", 1}}, Json::array()}) {
        try {
            test::awaitTask(activities.updateActivity(QStringLiteral("a"), bad));
            ADD_FAILURE() << bad.dump();
        } catch (const LiveActivityError &e) {
            EXPECT_EQ(e.code(), LiveActivityError::invalidValues) << bad.dump();
        }
    }
    EXPECT_EQ(suite().text(key(1, "current_exercise")), QStringLiteral("Squat"));
}

TEST_F(LiveActivitiesTest, ARealThatIsNotANumberIsStoredAsNoValueAndReadsZero) {
    Json values = workoutValues("Squat");
    values["workout_progress"] = std::numeric_limits<double>::quiet_NaN();
    test::awaitTask(activities.createActivity(QStringLiteral("a"), values, true));
    EXPECT_EQ(suite().value(key(1, "workout_progress")), std::nullopt);
    EXPECT_EQ(suite().number(key(1, "workout_progress")), 0.0);
    EXPECT_EQ(suite().text(key(1, "current_exercise")), QStringLiteral("Squat"));
}

TEST_F(LiveActivitiesTest, ANewRunEndsWhatAnEndedRunAskedToRemove) {
    {
        LiveActivities earlierRun(groups.path(), time, CountingUuids{20});
        earlierRun.init(QStringLiteral("group.test"));
        test::awaitTask(earlierRun.createActivity(QStringLiteral("workout"), workoutValues("Squat"), true));
        test::awaitTask(
            earlierRun.createActivity(QStringLiteral("onboarding"), Json{{"onboarding_first_name", "Ana"}}, false));
    }

    LiveActivities nextRun(groups.path(), time, CountingUuids{10});
    nextRun.init(QStringLiteral("group.test"));
    EXPECT_EQ(nextRun.runningActivities(),
              (std::vector<RunningLiveActivity>{{QStringLiteral("onboarding"), uuidText(22)}}));
    EXPECT_EQ(nextRun.suite()->value(key(21, "current_exercise")), std::nullopt);
    // The activity of the earlier run can still be ended by its id.
    test::awaitTask(nextRun.endActivity(QStringLiteral("onboarding")));
    EXPECT_TRUE(nextRun.runningActivities().empty());
}

TEST_F(LiveActivitiesTest, StartingAnotherLayerKeepsTheActivitiesOfOneStillRunning) {
    test::awaitTask(activities.createActivity(QStringLiteral("workout"), workoutValues("Squat"), true));
    LiveActivities other(groups.path(), time, CountingUuids{10});
    other.init(QStringLiteral("group.test"));
    EXPECT_EQ(other.runningActivities(), (std::vector<RunningLiveActivity>{{QStringLiteral("workout"), uuidText(1)}}));
    test::awaitTask(activities.updateActivity(QStringLiteral("workout"), workoutValues("Row")));
    EXPECT_EQ(suite().text(key(1, "current_exercise")), QStringLiteral("Row"));
}

// Run in a child process by the test below: starts two activities, says so,
// and waits to be killed.
TEST(LiveActivitiesChildProcess, HoldsActivitiesUntilKilled) {
    const QString groupsDir = qEnvironmentVariable("KORVELLA_LIVE_ACTIVITIES_CHILD");
    if (groupsDir.isEmpty()) GTEST_SKIP() << "started by ActivitiesOfAKilledProcessAreEndedAtTheNextStart";
    LiveActivities layer(groupsDir);
    layer.init(QStringLiteral("group.test"));
    test::awaitTask(layer.createActivity(QStringLiteral("workout"), Json{{"current_exercise", "Squat"}}, true));
    test::awaitTask(layer.createActivity(QStringLiteral("onboarding"), Json{{"onboarding_first_name", "Ana"}}, false));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QThread::sleep(120);
}

TEST(LiveActivitiesAcrossProcesses, ActivitiesOfAKilledProcessAreEndedAtTheNextStart) {
    QTemporaryDir groups;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVELLA_LIVE_ACTIVITIES_CHILD"), groups.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LiveActivitiesChildProcess.HoldsActivitiesUntilKilled")});
    QByteArray out;
    while (!out.contains("ready") && child.waitForReadyRead(30000)) out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready")) << out.toStdString() << child.readAllStandardError().toStdString();

    const auto ids = [](LiveActivities &layer) {
        QStringList names;
        for (const auto &a : layer.runningActivities()) names << a.activityId;
        return names;
    };
    {
        // The child still runs: its activities stay.
        LiveActivities meanwhile(groups.path());
        meanwhile.init(QStringLiteral("group.test"));
        EXPECT_EQ(ids(meanwhile), (QStringList{QStringLiteral("workout"), QStringLiteral("onboarding")}));
    }
    child.kill();  // SIGKILL: the child ends nothing itself
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    LiveActivities nextRun(groups.path());
    nextRun.init(QStringLiteral("group.test"));
    EXPECT_EQ(ids(nextRun), QStringList{QStringLiteral("onboarding")});
}

}  // namespace
}  // namespace korvella::live_activities_test
