// The device links as the running app starts them: the watch link listens for
// a companion in the data folder, and a workout started on the root's session
// holder shows its Live Activity where the Live Activity program reads.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "shell/root/app_root.h"
#include "shell/startup/startup_fixture.h"
#include "core/helper_functions.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "platform/apple/watch_companion.h"
#include "platform/apple/watch_session.h"
#include "platform/cloud/crash_reporter.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_service.h"

#include "support/qt_printers.h"

// lumenpane's side
#include "app_group_location.h"
#include "lumenpane_live_activity.h"

#include <QTest>

using namespace korvella;

namespace {

class DeviceLinksTest : public test::StartupTest {
protected:
    // The app with a local user.
    void startApp() {
        start();
        waitForPostFrame();
        blockingWait(di::getIt<UserService>()->createLocalUser(QStringLiteral("Ada")));
    }
    // Starts a workout of bench presses on the root's session holder.
    void startWorkout() {
        const Json set{{"reps", 8}, {"set_logged", false}, {"tracked_value", {{"value", 100}, {"unit", "kg"}}}};
        const Json exercise{{"exercise_id", "bench"},
                            {"exercise_name", "Bench Press"},
                            {"exercise_counter_type", "reps_and_weight"},
                            {"working_sets", Json::array({set, set})},
                            {"warmup_sets", Json::array()}};
        workout = Workout::create(di::getIt<ExerciseService>().get(), di::getIt<UserService>().get(),
                                  Json{{"workout_id", "w-1"}, {"name", "Push"}, {"workout_items", Json::array({exercise})}});
        session().startWorkoutSession(workout, nullptr);
        ASSERT_TRUE(session().isActive());
    }
    WorkoutSessionCubit &session() { return *startup->root()->workoutSessionCubit(); }
    // The app's crash reports of `reason`.
    QList<QJsonObject> reportsOf(const QString &reason) const {
        QList<QJsonObject> found;
        for (const QJsonObject &report : startup->crashReporter()->readReports())
            if (report.value(QStringLiteral("reason")).toString() == reason) found << report;
        return found;
    }

    std::shared_ptr<Workout> workout;
};

TEST_F(DeviceLinksTest, ACompanionConnectsToTheRunningAppAndFollowsTheWorkout) {
    startApp();
    WatchCompanion companion;
    ASSERT_TRUE(companion.connectTo(QDir(options.dataDir).filePath(QStringLiteral("watch/companion.sock"))));
    startWorkout();
    const auto hasSession = [&] {
        for (const Json &context : companion.received())
            if (jsonAt(jsonAt(context, "current_workout"), "name") == "Push" && context.contains("workout_session_item"))
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(hasSession, 10000));

    // Bad input is dropped with a non-fatal report each: a line that is not
    // UTF-8 at the link, a context of the wrong shape at the session.
    ASSERT_TRUE(companion.sendLine(QByteArrayLiteral("{\"current_workout\":\"Bench \xff\"}")));
    ASSERT_TRUE(companion.send(Json{{"current_workout", {{"workout_items", Json::array({1, 2})}}}}));
    const QString shapeReason = QStringLiteral("WorkoutSessionCubit.updateFromWatchObject");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return reportsOf(LocalWatchLink::dropReason).size() == 1 && reportsOf(shapeReason).size() == 1; }, 10000));
    for (const QJsonObject &report : reportsOf(LocalWatchLink::dropReason) + reportsOf(shapeReason))
        EXPECT_FALSE(report.value(QStringLiteral("fatal")).toBool());

    // The session goes on, and the companion with it.
    EXPECT_TRUE(session().isActive());
    const auto before = companion.received().size();
    session().saveAndUpdate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return companion.received().size() > before; }, 10000));
    EXPECT_TRUE(companion.isConnected());
}

TEST_F(DeviceLinksTest, AStartedWorkoutShowsItsLiveActivityWhereTheLiveActivityProgramReads) {
    startApp();
    startWorkout();
    // The program's own rules for where the suite is, with the groups folder
    // the app was given.
    auto location = lumenpane::AppGroupLocation::fromEnvironment();
    ASSERT_TRUE(location);
    location->groupsDir = options.appGroupsDir;
    lumenpane::LumenpaneLiveActivity program(location->suitePath());
    std::vector<lumenpane::ActivityContent> shown;
    const auto read = [&] {
        if (!QFileInfo::exists(location->suitePath())) return false;
        shown = program.readActivities();
        return !shown.empty();
    };
    ASSERT_TRUE(QTest::qWaitFor(read, 10000));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, lumenpane::ActivityKind::workout);
    // The exercise's name as the session holds it once looked up in the
    // catalogue, which names "bench" itself.
    const auto *first = dynamic_cast<const WorkoutExercise *>(workout->workoutItems().front().get());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->exerciseItem());
    EXPECT_EQ(shown[0].workout.currentExercise, first->exerciseName);
    EXPECT_FALSE(shown[0].workout.currentExercise.value_or(QString()).isEmpty());
    EXPECT_EQ(shown[0].workout.currentSet, QStringLiteral("100 kg x 8 reps"));
    EXPECT_EQ(qint64(shown[0].workout.workoutStartDate), session().active()->workoutSessionItem->startTime->toMSecsSinceEpoch());
    EXPECT_FALSE(logged(QStringLiteral("Live Activities are used before init()")));
}

}  // namespace
