// The exercise log store's logs of a session: answered from an index that
// follows the held list through appends, replacements, reorders and reset,
// always as the scan of the whole list answers.

#include "services/workout_plan/exercise_log_fixture.h"

namespace korvella::test::session_logs_index_test {

class SessionLogs : public ExerciseLogTest {
protected:
    AdvancedExerciseLogItemPtr log(const QString &id, const QString &sessionId) {
        const QDateTime at = berlinTime(2024, 4, 1, 10);
        return logOf(id, exercise(QStringLiteral("bench"), {{100, 5, at}}), at, sessionId);
    }
    // The index's answer, checked against the scan's.
    QStringList logsOf(const QString &sessionId) {
        const auto indexed = store->logsOfSession(sessionId);
        EXPECT_EQ(idsOf(indexed), idsOf(store->ExerciseLogServiceProtocol::logsOfSession(sessionId))) << sessionId.toStdString();
        return idsOf(indexed);
    }
};

TEST_F(SessionLogs, FollowAppendsReplacementsReordersAndReset) {
    store->setAdvancedExerciseLogs({log("a1", "a"), log("b1", "b"), log("a2", "a")});
    EXPECT_EQ(logsOf("a"), (QStringList{"a1", "a2"}));
    EXPECT_EQ(logsOf("b"), (QStringList{"b1"}));
    EXPECT_TRUE(logsOf("none").isEmpty());

    awaitTask(store->saveAdvancedExerciseLogs({log("a3", "a"), log("c1", "c")}));  // appended
    EXPECT_EQ(logsOf("a"), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(logsOf("c"), (QStringList{"c1"}));

    awaitTask(store->saveAdvancedExerciseLogs({log("a2", "c")}));  // replaced in place, now of session c
    EXPECT_EQ(logsOf("a"), (QStringList{"a1", "a3"}));
    EXPECT_EQ(logsOf("c"), (QStringList{"a2", "c1"}));

    // A reader may reorder the list it holds.
    auto &held = *store->advancedExerciseLogs();
    std::reverse(held.begin(), held.end());
    EXPECT_EQ(logsOf("a"), (QStringList{"a3", "a1"}));
    EXPECT_EQ(logsOf("c"), (QStringList{"c1", "a2"}));

    store->reset();
    EXPECT_TRUE(logsOf("a").isEmpty());
    store->setAdvancedExerciseLogs({log("a9", "a")});
    EXPECT_EQ(logsOf("a"), (QStringList{"a9"}));
}

}  // namespace korvella::test::session_logs_index_test
