// A returning user's start: the stored history is read and made into records
// on the local store's worker, so the first frame does not wait for it; the
// store announces its loaded flags afterwards. A damaged record is skipped
// and logged; quitting while the worker reads ends cleanly.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "shell/startup/startup_fixture.h"
#include "support/app_registry.h"
#include "shell/registry/service_locator.h"
#include "services/database/data_service.h"
#include "services/database/local_document_store.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QQuickWindow>

using namespace korvella;

namespace {

constexpr int kSessions = 2000;
constexpr int kLogsPerSession = 2;

QString sessionId(int i) { return QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0')); }

class HistoryLoad : public test::StartupTest {
protected:
    // What an earlier run left: a local user's id and its history, written
    // through the storage gateway; `damaged` names a session whose stored
    // text is cut short.
    void seed(const QString &damaged = {}) {
        QDir().mkpath(options.dataDir);
        {
            test::AppRegistry stores(options.dataDir);  // the app's own stores over the data folder
            SharedPrefs prefs;
            blockingWait(prefs.init());
            prefs.setString(UserService::unauthenticatedUserIdKey, QStringLiteral("returning-user"));
            std::vector<WorkoutSessionItemPtr> sessions;
            std::vector<AdvancedExerciseLogItemPtr> logs;
            for (int i = 0; i < kSessions; ++i) {
                const QString id = sessionId(i);
                const std::string day = QDate(2024, 3, 1).addDays(-i).toString(Qt::ISODate).toStdString();
                sessions.push_back(std::make_shared<WorkoutSessionItem>(
                    Json{{"start_time", day + " 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}}, id));
                for (int l = 0; l < kLogsPerSession; ++l) {
                    const Json set{{"reps", 10}, {"set_logged", true}, {"time_stamp", day + " 10:05:00 "}};
                    const Json log{{"workout_item", Json{{"exercise_id", "bench"}, {"working_sets", Json::array({set})}}},
                                   {"workout_session_id", id.toStdString()},
                                   {"time_stamp", day + " 10:30:00 "}};
                    logs.push_back(std::make_shared<AdvancedExerciseLogItem>(nullptr, log, id + QStringLiteral("-%1").arg(l)));
                }
            }
            ASSERT_TRUE(blockingWait(stores.get<DataService>()->saveWorkoutRecordsLocally(sessions, logs)).ok());
            if (!damaged.isEmpty()) {
                stores.get<LocalDocumentStore>()->connection().exec(QStringLiteral("UPDATE documents SET data = ? WHERE id = ?"),
                                                 {QStringLiteral("{\"start_time\": "), damaged});
            }
        }
    }
    static std::shared_ptr<ExerciseLogService> history() { return di::getIt<ExerciseLogService>(); }
    bool historyLoaded() const {
        const auto store = history();
        return store->workoutSessionsLoadedLocally() && store->advancedExerciseLogsLoadedLocally();
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
};

}  // namespace

TEST_F(HistoryLoad, TheLoadedFlagsArriveAfterTheFirstFrameAndADamagedSessionIsSkippedAndLogged) {
    seed(sessionId(7));
    Startup &s = start();
    ASSERT_NE(s.window(), nullptr);
    QStringList order;
    QObject::connect(s.window(), &QQuickWindow::frameSwapped, s.window(), [&] {
        if (!order.contains(QStringLiteral("frame"))) order << QStringLiteral("frame");
    });
    const auto store = history();
    const QMetaObject::Connection listener = QObject::connect(store.get(), &ExerciseLogServiceProtocol::changed, [&] {
        if (historyLoaded() && !order.contains(QStringLiteral("history"))) order << QStringLiteral("history");
    });
    EXPECT_FALSE(historyLoaded());
    EXPECT_TRUE(waitFor([&] { return order.size() == 2; })) << order.join(QLatin1Char(',')).toStdString();
    QObject::disconnect(listener);

    EXPECT_EQ(order, (QStringList{QStringLiteral("frame"), QStringLiteral("history")}));
    EXPECT_EQ(int(store->workoutSessions()->size()), kSessions - 1);
    EXPECT_EQ(int(store->advancedExerciseLogs()->size()), kSessions * kLogsPerSession);
    // Every record arrived whole: a log's item knows its sets, and the sets their exercise.
    const AdvancedExerciseLogItemPtr &first = store->advancedExerciseLogs()->front();
    ASSERT_NE(first->workoutItem, nullptr);
    EXPECT_EQ(first->workoutItem->sourceLogId, first->id);
    const auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(first->workoutItem);
    ASSERT_NE(exercise, nullptr);
    ASSERT_EQ(exercise->workingSets().size(), 1u);
    EXPECT_EQ(exercise->workingSets().front()->workoutExercise, exercise.get());
    EXPECT_TRUE(waitFor([&] { return logged(QStringLiteral("Skipped the unreadable local document \"workout_sessions/s00007\"")); }, 2000));
    EXPECT_FALSE(store->workoutSessionsLoading());
}

TEST_F(HistoryLoad, QuittingWhileTheWorkerReadsEndsCleanlyAndTheHistoryIsWhole) {
    seed();
    start();
    // The loads start on the event loop's first turn and read on the worker.
    ASSERT_TRUE(waitFor([&] { return history()->workoutSessionsLoading() || historyLoaded(); }));
    EXPECT_FALSE(historyLoaded());
    shutDown();  // the store waits for its worker, which stops at its next document

    {
        // Nothing was written half: the file holds every session, readable.
        LocalDocumentStore stored(QDir(options.dataDir).filePath(QStringLiteral("local_documents.sqlite")));
        EXPECT_EQ(int(blockingWait(stored.readCollection(QStringLiteral("workout_sessions"))).size()), kSessions);
    }
    log.clear();
    start();
    ASSERT_TRUE(waitFor([&] { return historyLoaded(); }));
    EXPECT_EQ(int(history()->workoutSessions()->size()), kSessions);
    EXPECT_EQ(int(history()->advancedExerciseLogs()->size()), kSessions * kLogsPerSession);
}
