// Workouts made without generated exercises: empty, manual and the rebuilt
// workout of a logged session.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "services/workout_plan/generator_fixture.h"

namespace korvella::test::generator_frames_test {
namespace {

class GeneratorFrames : public GeneratorTest {
protected:
    // The fake log service's held logs.
    class HeldLogs : public FakeExerciseLogService {
    public:
        void hold(LogList logs) { advancedExerciseLogs_ = std::make_shared<LogList>(std::move(logs)); }
    };

    void SetUp() override {
        GeneratorTest::SetUp();
        generator.reset();
        WorkoutPlanGeneratorService::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(heldLogs, catalogue, profiles, users, options);
    }

    AdvancedExerciseLogItemPtr logOf(const char *id, const char *exerciseId, int order, std::optional<QDateTime> stamp,
                                     const char *sessionId = "s1") {
        auto item = WorkoutExercise::create(&catalogue, Json{{"exercise_id", exerciseId}, {"workout_order", order}});
        auto log = std::make_shared<AdvancedExerciseLogItem>(&catalogue);
        log->id = QString::fromLatin1(id);
        log->workoutSessionId = QString::fromLatin1(sessionId);
        log->workoutItem = item;
        log->timeStamp.reset();
        if (stamp) log->timeStamp = StoredDateTime(*stamp);
        return log;
    }
    static WorkoutSessionItem sessionOf(const char *id, std::optional<QString> name) {
        WorkoutSessionItem s;
        s.sessionId = QString::fromLatin1(id);
        s.workoutName = std::move(name);
        s.startTime = QDateTime(QDate(2026, 3, 1), QTime(18, 0), Qt::UTC);
        return s;
    }
    static QStringList exerciseIdsOf(const Workout &workout) {
        QStringList out;
        for (const auto &item : workout.workoutItems()) {
            auto *e = dynamic_cast<WorkoutExercise *>(item.get());
            out.append(e ? e->exerciseId : QStringLiteral("superset"));
        }
        return out;
    }

    HeldLogs heldLogs;
};

TEST_F(GeneratorFrames, EmptyAndManualWorkoutsAreStampedFramesWithFreshIds) {
    signIn("u1", "Ada");
    auto first = generator->createEmptyWorkout();
    auto second = generator->createEmptyWorkout();
    EXPECT_EQ(first->name, QStringLiteral("Custom Workout"));
    EXPECT_TRUE(first->reminderActivated);
    const QDateTime today = time.now().toLocalTime();
    EXPECT_EQ(first->workoutReminderTime, QDateTime(today.date(), QTime(7, 0), today.timeSpec()));
    EXPECT_FALSE(first->equipmentProfileId);
    EXPECT_TRUE(first->workoutItems().empty());
    EXPECT_EQ(first->userID, QStringLiteral("u1"));
    EXPECT_EQ(first->createdByAppVersion, kTestAppVersion);
    ASSERT_TRUE(first->workoutId && second->workoutId);
    EXPECT_NE(*first->workoutId, *second->workoutId);

    const QDateTime evening(QDate(2026, 3, 2), QTime(19, 15), Qt::UTC);
    EXPECT_EQ(generator->createEmptyWorkout(evening)->workoutReminderTime, evening);

    auto manual = generator->createManualWorkout();
    EXPECT_EQ(manual->name, QStringLiteral("Manual Workout"));
    EXPECT_FALSE(manual->reminderActivated);
    EXPECT_EQ(manual->workoutReminderTime, time.now().toLocalTime());
    EXPECT_FALSE(manual->isPastWorkout);
}

TEST_F(GeneratorFrames, AMockWorkoutHoldsCopiesOfTheSessionsLogsInWorkoutOrder) {
    const QDateTime t(QDate(2026, 3, 1), QTime(18, 0), Qt::UTC);
    // Orders 2, 0, 1; "tie-old" and "tie-new" share order 3; a log of another
    // session and a log without an item are left out.
    auto noItem = logOf("broken", "x", 0, t);
    noItem->workoutItem.reset();
    heldLogs.hold({logOf("a", "squat", 2, t.addSecs(60)), logOf("b", "bench", 0, t.addSecs(120)),
                   logOf("c", "row", 1, t.addSecs(180)), logOf("tie-old", "curl", 3, t.addSecs(240)),
                   logOf("tie-new", "press", 3, t.addSecs(300)), logOf("other", "deadlift", 0, t, "s2"), noItem});
    QStringList warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) { warnings.append(e.message); });
    auto workout = generator->createMockWorkoutFromSession(sessionOf("s1", QStringLiteral("Leg Day")));
    KorvellaLogger::setSink(nullptr);

    EXPECT_EQ(exerciseIdsOf(*workout), (QStringList{"bench", "row", "squat", "press", "curl"}));
    QStringList sources;
    for (std::size_t i = 0; i < workout->workoutItems().size(); ++i) {
        const auto &item = workout->workoutItems()[i];
        EXPECT_EQ(item->workoutOrder, int(i));
        EXPECT_EQ(item->workout, workout.get());
        sources.append(item->sourceLogId.value_or(QString()));
    }
    EXPECT_EQ(sources, (QStringList{"b", "c", "a", "tie-new", "tie-old"}));
    EXPECT_TRUE(workout->isPastWorkout);
    EXPECT_EQ(workout->name, QStringLiteral("Leg Day"));
    EXPECT_TRUE(warnings.filter(QStringLiteral("broken")).size() == 1) << warnings.join('\n').toStdString();

    // Copies with the logs' item ids: an edit of the workout leaves the logs as they are.
    const auto &logs = *heldLogs.advancedExerciseLogs();
    EXPECT_NE(workout->workoutItems()[0], logs[1]->workoutItem);
    EXPECT_EQ(workout->workoutItems()[0]->itemID, logs[1]->workoutItem->itemID);
    EXPECT_EQ(logs[1]->workoutItem->workoutOrder, 0);
    EXPECT_EQ(logs[0]->workoutItem->workoutOrder, 2);  // not renumbered in the log
    EXPECT_FALSE(logs[0]->workoutItem->sourceLogId);

    // A second rebuild: another workout id, the same items.
    auto again = generator->createMockWorkoutFromSession(sessionOf("s1", QStringLiteral("Leg Day")));
    EXPECT_NE(again->workoutId, workout->workoutId);
    EXPECT_EQ(exerciseIdsOf(*again), exerciseIdsOf(*workout));
}

TEST_F(GeneratorFrames, ASessionWithoutLogsGivesAnEmptyWorkoutWithItsName) {
    heldLogs.hold({logOf("other", "deadlift", 0, std::nullopt, "s2")});
    auto named = generator->createMockWorkoutFromSession(sessionOf("s1", QStringLiteral("Pull")));
    EXPECT_TRUE(named->workoutItems().empty());
    EXPECT_EQ(named->name, QStringLiteral("Pull"));
    EXPECT_TRUE(named->isPastWorkout);
    EXPECT_FALSE(generator->createMockWorkoutFromSession(sessionOf("s1", std::nullopt))->name);
}

}  // namespace
}  // namespace korvella::test::generator_frames_test
