#pragma once

// The achievements state holder over the real gamification service and user
// service (embedded stores in a temporary folder) and the real exercise log
// service, whose sessions and load flags the test sets, on virtual time in
// Berlin.

#include "features/achievements/cubit/achievements_cubit.h"
#include "services/gamification/gamification_fixture.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/fake_health_kit.h"

namespace korvella::test {

// The real store with the test in charge of what it holds and which loads
// have been merged.
class SeededExerciseLog : public ExerciseLogService {
public:
    using ExerciseLogService::ExerciseLogService;
    void setLoaded(bool locally, bool fromCloud) {
        workoutSessionsLoadedLocally_ = locally;
        workoutSessionsLoadedFromDatabase_ = fromCloud;
        Q_EMIT changed(QString());
    }
    void seed(SessionList sessions) {
        workoutSessions_ = std::make_shared<SessionList>(std::move(sessions));
        Q_EMIT changed(QString());
    }
};

class AchievementsTest : public GamificationTest {
protected:
    void SetUp() override {
        GamificationTest::SetUp();
        makeService();
        makeLogs();
    }
    void TearDown() override {
        cubit.reset();
        logs.reset();
        GamificationTest::TearDown();
    }
    void makeLogs() {
        logs.reset();
        ExerciseLogService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.ids = &ids;
        logs = std::make_unique<SeededExerciseLog>(*dataService, catalogue, health, *userService, options);
    }

    AchievementsCubit::Services services() {
        AchievementsCubit::Services s;
        s.gamification = [this]() -> GamificationServiceProtocol * { return service.get(); };
        s.exerciseLogs = [this]() -> ExerciseLogServiceProtocol * { return logs.get(); };
        s.users = userService.get();
        s.clock = &time;
        return s;
    }
    AchievementsCubit &makeCubit(AchievementsCubit::Services s) {
        cubit = std::make_unique<AchievementsCubit>(std::move(s));
        states = 0;
        cubit->listen(cubit.get(), [this](const AchievementsState &) { ++states; });
        return *cubit;
    }
    AchievementsCubit &makeCubit() { return makeCubit(services()); }

    // A session the app tracked from start to end, `minutes` long.
    WorkoutSessionItemPtr tracked(const QString &id, const QDateTime &start, int minutes = 45) {
        auto s = session(id, minutes, start);
        return s;
    }
    // `n` tracked sessions at noon on the days before today.
    SessionList noonSessions(int n) {
        SessionList out;
        for (int i = 0; i < n; ++i) {
            out.push_back(tracked(QStringLiteral("n") + QString::number(i), berlin(2024, 3, 1, 12).addDays(-i)));
        }
        return out;
    }
    static bool holds(const std::vector<QString> &set, const QString &id) {
        return std::find(set.begin(), set.end(), id) != set.end();
    }

    FakeHealthKit health;
    std::unique_ptr<SeededExerciseLog> logs;
    std::unique_ptr<AchievementsCubit> cubit;
    int states = 0;
};

}  // namespace korvella::test
