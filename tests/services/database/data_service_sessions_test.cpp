// Performed sessions and exercise logs through the gateway: where they are
// written, what is stamped, what a failed or slow write reports, and what a
// load skips.

#include "domain/workout_plan/fake_workout_services.h"
#include "core/async.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/korvella_logger.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/database/data_service_fixture.h"

#include <QDateTime>

namespace korvella::test::data_service_sessions_test {
namespace {

using SessionPtr = std::shared_ptr<WorkoutSessionItem>;
using LogPtr = std::shared_ptr<AdvancedExerciseLogItem>;

SessionPtr session(std::optional<QString> id, WorkoutSessionSource source = WorkoutSessionSource::korvella) {
    auto s = std::make_shared<WorkoutSessionItem>(Json::parse(R"({"start_time":"2024-05-01 10:00:00 ",
        "workout_name":"Push","workout_duration":3600})"));
    s->sessionId = std::move(id);
    s->source = source;
    return s;
}

Json exerciseItemMap() {
    return Json::parse(R"({"exercise_id":"bench","exercise_counter_type":"reps_and_weight",
        "working_sets":[{"reps":10,"set_logged":true,"actual_tracked_reps":10}]})");
}

class SessionStoreTest : public DataServiceTest {
protected:
    LogPtr log(std::optional<QString> id) {
        auto map = Json::object();
        map["workout_item"] = exerciseItemMap();
        map["workout_session_id"] = "s1";
        return std::make_shared<AdvancedExerciseLogItem>(&catalogue, map, std::move(id));
    }
    Json cloud(const QString &path) { return awaitTask(realTime->get(path)); }
    static QStringList sessionIds(const std::vector<SessionPtr> &sessions) {
        QStringList ids;
        for (const auto &s : sessions) ids.append(s->sessionId.value_or(QStringLiteral("?")));
        return ids;
    }

    FakeExerciseService catalogue;
};

TEST_F(SessionStoreTest, CloudSaveStampsOwnerAndTimeAndLoadsBackByOwner) {
    auto s1 = session(QStringLiteral("s1"));
    ASSERT_TRUE(awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), s1)));
    EXPECT_EQ(s1->userID, QStringLiteral("u1"));
    EXPECT_EQ(s1->lastDateUpdated, time.now());

    const Json stored = cloud(QStringLiteral("workout_sessions/s1"));
    EXPECT_EQ(stored.value("user_id", ""), "u1");
    EXPECT_EQ(stored.value("workout_name", ""), "Push");
    EXPECT_FALSE(stored.contains("identifier")) << "the node key carries the identifier";

    const auto loaded = awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1")));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->sessionId, QStringLiteral("s1"));
    EXPECT_EQ(loaded[0]->workoutDuration, 3600);
    EXPECT_TRUE(awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("nobody"))).empty());
}

TEST_F(SessionStoreTest, MultiSaveGoesOnPastRecordsWithoutIdOrFailingAndReportsThem) {
    realTime->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.path == QStringLiteral("workout_sessions/bad")) return Fault::failure();
        return std::nullopt;
    });
    const auto report = awaitTask(service->saveWorkoutSessionsToDatabase(
        QStringLiteral("u1"), {session(QStringLiteral("a")), session(QStringLiteral("b")), session(std::nullopt),
                               session(QStringLiteral("bad")), session(QStringLiteral("e"))}));
    EXPECT_EQ(report.failedIds, QStringList{QStringLiteral("bad")});
    EXPECT_EQ(report.withoutId, 1);
    EXPECT_FALSE(report.ok());
    realTime->faults().clear();
    EXPECT_EQ(sessionIds(awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1")))),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e")}));
}

TEST_F(SessionStoreTest, AnIdThatWouldAddressAnotherNodeIsNotWritten) {
    auto s = session(QStringLiteral("x/../y"));
    EXPECT_FALSE(awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), s)));
    EXPECT_TRUE(cloud(QStringLiteral("workout_sessions")).is_null());
}

TEST_F(SessionStoreTest, ASlowCloudWriteCountsAsFailedAfterTheTimeOutAndStillLandsLater) {
    realTime->faults().stallAll();
    bool done = false;
    SaveReport report;
    std::vector<LogPtr> logs{log(QStringLiteral("l1"))};
    runDetached([&]() -> QCoro::Task<void> {
        report = co_await service->saveAdvancedExerciseLogsToDatabase(logs, QStringLiteral("u1"));
        done = true;
    });
    time.advance(std::chrono::milliseconds(11999));
    EXPECT_FALSE(done);
    time.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(done);
    EXPECT_EQ(report.failedIds, QStringList{QStringLiteral("l1")});

    // The write was only given up on, not cancelled.
    realTime->faults().clear();
    realTime->faults().releaseStalled();
    QCoreApplication::processEvents();
    EXPECT_EQ(cloud(QStringLiteral("advanced_exercise_logs/l1")).value("user_id", ""), "u1");
}

TEST_F(SessionStoreTest, LocalSaveSkipsHealthSessionsAndStampsNothing) {
    auto own = session(QStringLiteral("own"));
    const QDateTime before = own->lastDateUpdated.dateTime();
    const auto report = awaitTask(service->saveWorkoutSessionsLocally(
        {session(QStringLiteral("health"), WorkoutSessionSource::apple_health), own}));
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(readLocal(QStringLiteral("workout_sessions"), QStringLiteral("health")).is_null());
    EXPECT_FALSE(own->userID);
    EXPECT_EQ(own->lastDateUpdated, before);
    EXPECT_EQ(sessionIds(awaitTask(service->loadWorkoutSessionsLocally())), QStringList{QStringLiteral("own")});
}

TEST_F(SessionStoreTest, CorruptedStoredSessionsAreSkippedOnBothLoads) {
    awaitTask(service->saveWorkoutSessionsLocally({session(QStringLiteral("good"))}));
    writeLocal(QStringLiteral("workout_sessions"), QStringLiteral("no-start"), Json{{"workout_name", "x"}});
    writeLocal(QStringLiteral("workout_sessions"), QStringLiteral("bad-date"), Json{{"start_time", "yesterday"}});
    EXPECT_EQ(sessionIds(awaitTask(service->loadWorkoutSessionsLocally())), QStringList{QStringLiteral("good")});

    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), session(QStringLiteral("good"))));
    awaitTask(realTime->set(QStringLiteral("workout_sessions/broken"),
                            Json{{"user_id", "u1"}, {"start_time", Json::array()}}));
    EXPECT_EQ(sessionIds(awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1")))),
              QStringList{QStringLiteral("good")});
}

// The loads read one stored row at a time: a row whose text is not JSON any
// more is reported and skipped, and the rows after it still load.
TEST_F(SessionStoreTest, StreamedLoadsSkipACorruptedRowAndGoOn) {
    const std::vector<LogPtr> logs{log(QStringLiteral("l1")), log(QStringLiteral("l2")), log(QStringLiteral("l3"))};
    ASSERT_TRUE(awaitTask(service->saveAdvancedExerciseLogsLocally(logs)).ok());
    ASSERT_TRUE(awaitTask(service->saveAdvancedExerciseLogsToDatabase(logs, QStringLiteral("u1"))).ok());
    const QString truncated = QStringLiteral("{\"workout_item\": {\"exercise_id\": ");
    SqliteConnection(dir.filePath(QStringLiteral("local.sqlite")))
        .exec(QStringLiteral("UPDATE documents SET data = ? WHERE id = 'l2'"), {truncated});
    SqliteConnection(dir.filePath(QStringLiteral("realtime.sqlite")))
        .exec(QStringLiteral("UPDATE nodes SET value = ? WHERE key = 'l2'"), {truncated});
    reopenLocal();  // nothing read before is kept in memory
    makeService();

    QStringList warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings.append(e.message);
    });
    const auto ids = [](const std::vector<LogPtr> &loaded) {
        QStringList out;
        for (const auto &l : loaded) out.append(l->id.value_or(QStringLiteral("?")));
        return out;
    };
    const QStringList expected{QStringLiteral("l1"), QStringLiteral("l3")};
    EXPECT_EQ(ids(awaitTask(service->loadAdvancedExerciseLogsLocally(&catalogue))), expected);
    EXPECT_EQ(ids(awaitTask(service->loadAdvancedExerciseLogsFromDatabase(&catalogue, QStringLiteral("u1")))), expected);
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].contains(QLatin1String("advanced_exercise_logs/l2"))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains(QLatin1String("advanced_exercise_logs/l2"))) << warnings[1].toStdString();
}

TEST_F(SessionStoreTest, AFailedCloudReadIsAnErrorNotAnEmptyList) {
    realTime->faults().failAll();
    EXPECT_THROW(awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1"))), CloudError);
    EXPECT_THROW(awaitTask(service->loadAdvancedExerciseLogsFromDatabase(&catalogue, QStringLiteral("u1"))),
                 CloudError);
}

TEST_F(SessionStoreTest, DeletingSessionsRemovesBothCopies) {
    auto s = session(QStringLiteral("s1"));
    awaitTask(service->saveWorkoutSessionsLocally({s}));
    awaitTask(service->saveWorkoutSessionToDatabase(QStringLiteral("u1"), s));
    awaitTask(service->deleteWorkoutSessionFromLocal(s));
    awaitTask(service->deleteWorkoutSessionFromDatabase(s));
    EXPECT_TRUE(awaitTask(service->loadWorkoutSessionsLocally()).empty());
    EXPECT_TRUE(awaitTask(service->loadWorkoutSessionsFromDatabase(QStringLiteral("u1"))).empty());

    realTime->faults().failAll();
    EXPECT_NO_THROW(awaitTask(service->deleteWorkoutSessionFromDatabase(s)));
}

TEST_F(SessionStoreTest, ExerciseLogsRoundTripAndDeletedOnesLeaveAnEmptyDocumentThatLoadsSkip) {
    auto l1 = log(QStringLiteral("l1"));
    auto l2 = log(QStringLiteral("l2"));
    EXPECT_TRUE(awaitTask(service->saveAdvancedExerciseLogsLocally({l1, l2})).ok());
    EXPECT_TRUE(awaitTask(service->saveAdvancedExerciseLogsToDatabase({l1, l2}, QStringLiteral("u1"))).ok());
    EXPECT_EQ(l1->userID, QStringLiteral("u1"));

    auto fromCloud = awaitTask(service->loadAdvancedExerciseLogsFromDatabase(&catalogue, QStringLiteral("u1")));
    ASSERT_EQ(fromCloud.size(), 2u);
    EXPECT_EQ(fromCloud[0]->id, QStringLiteral("l1"));
    EXPECT_EQ(fromCloud[0]->workoutSessionId, QStringLiteral("s1"));
    ASSERT_TRUE(fromCloud[0]->workoutItem);

    awaitTask(service->deleteAdvancedExerciseLogsFromDatabase({l1}));
    EXPECT_TRUE(cloud(QStringLiteral("advanced_exercise_logs/l1")).is_null());
    EXPECT_EQ(readLocal(QStringLiteral("advanced_exercise_logs"), QStringLiteral("l1")), Json::object());
    const auto local = awaitTask(service->loadAdvancedExerciseLogsLocally(&catalogue));
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0]->id, QStringLiteral("l2"));
}

TEST_F(SessionStoreTest, LocalLogDeleteRunsEvenWhenTheCloudDeleteFails) {
    auto l1 = log(QStringLiteral("l1"));
    awaitTask(service->saveAdvancedExerciseLogsLocally({l1}));
    realTime->faults().failAll();
    awaitTask(service->deleteAdvancedExerciseLogsFromDatabase({l1}));
    EXPECT_TRUE(awaitTask(service->loadAdvancedExerciseLogsLocally(&catalogue)).empty());
}

TEST_F(SessionStoreTest, AFailingLocalStoreGivesAnEmptyLoadAndAReportedSave) {
    awaitTask(service->saveWorkoutSessionsLocally({session(QStringLiteral("s1"))}));
    local->faults().failAll();
    EXPECT_TRUE(awaitTask(service->loadWorkoutSessionsLocally()).empty());
    const auto report = awaitTask(service->saveWorkoutSessionsLocally({session(QStringLiteral("s2"))}));
    EXPECT_EQ(report.failedIds, QStringList{QStringLiteral("s2")});
}

}  // namespace
}  // namespace korvella::test::data_service_sessions_test
