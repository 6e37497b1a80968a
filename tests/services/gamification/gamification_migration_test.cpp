#include "services/gamification/gamification_fixture.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "services/gamification/gamification_migration_service.h"

namespace korvella::test::gamification_migration_test {

namespace {

class History : public ExerciseLogServiceProtocol {
public:
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override {}
    void setLoaded(bool locally, bool fromCloud) {
        workoutSessionsLoadedLocally_ = locally;
        workoutSessionsLoadedFromDatabase_ = fromCloud;
    }
    void add(WorkoutSessionItemPtr s) { workoutSessions_->push_back(std::move(s)); }
};

// Monday-based week `n` (week 0 starts on Monday 5 January 1970), day 0 = Monday.
QDateTime inWeek(long long n, int day, int hour = 18) {
    return QDateTime(QDate(1970, 1, 5).addDays(7 * n + day), QTime(hour, 0), Qt::LocalTime);
}

class MigrationTest : public GamificationTest {
protected:
    WorkoutSessionItemPtr past(const QDateTime &start, Json completed = Json::object(),
                               WorkoutSessionSource source = WorkoutSessionSource::korvella) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->sessionId = QStringLiteral("p") + QString::number(++made);
        s->startTime = start;
        s->completedSets = std::move(completed);
        s->source = source;
        return s;
    }
    // 3 exercises, 9 sets, in each stored form.
    static Json nineSets() { return Json{{"a", Json::array({1, 2, 3})}, {"b", 3}, {"c", Json::array({"x", "y", "z"})}}; }
    GamificationMigrationService migration() { return GamificationMigrationService(*userService, history, prefs, time); }

    History history;
    int made = 0;
};

TEST_F(MigrationTest, FourSessionsEarn332GrinderAndTheFirstBadge) {
    for (int d = 0; d < 4; ++d) history.add(past(berlin(2024, 3, 4 + 7 * d, 18), nineSets()));
    history.add(past(berlin(2024, 3, 5, 18), nineSets(), WorkoutSessionSource::apple_health));
    history.setLoaded(true, false);
    makeService();
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_TRUE(service->migrationChecked());
    const auto pending = service->pendingMigrationResult();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->xpAwarded, 332);
    EXPECT_EQ(pending->workoutsRecognized, 4);
    EXPECT_EQ(pending->newRank, UserRank::grinder);
    EXPECT_EQ(pending->unlockedBadgeIds, BadgeIdSet{BadgeIds::firstWorkout});
    EXPECT_EQ(pending->longestStreak, 0);  // one session a week, goal 3
    EXPECT_EQ(record().totalXp, 332);
    EXPECT_EQ(record().totalWorkouts, 4);
    EXPECT_EQ(prefs.getBool(GamificationMigrationService::completedKey), true);
    EXPECT_EQ(prefs.getInt(GamificationMigrationService::versionKey), 1);
    ASSERT_EQ(analytics.names(), std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::gamification_migration_completed});
    EXPECT_EQ(analytics.events[0].second,
              (Json{{"xp_awarded", 332}, {"workouts_recognized", 4}, {"rank", "grinder"}, {"badges_unlocked", 1},
                    {"longest_streak", 0}}));
    service->clearPendingMigrationResult();
    EXPECT_FALSE(service->pendingMigrationResult());
    // Saved: the next start reads it back.
    restartUsers();
    EXPECT_EQ(record().totalXp, 332);
}

TEST_F(MigrationTest, NoAwardWhereNothingIsOwed) {
    const auto run = [&] {
        analytics.events.clear();
        makeService();
        awaitTask(service->checkAndRunMigration(history));
        return service->pendingMigrationResult().has_value();
    };
    history.setLoaded(true, false);
    history.add(past(berlin(2024, 3, 5, 18), nineSets(), WorkoutSessionSource::apple_health));
    EXPECT_FALSE(migration().needsMigration());  // only health sessions
    EXPECT_FALSE(run());

    history.add(past(berlin(2024, 3, 6, 18), nineSets()));
    record().totalXp = 1;
    EXPECT_FALSE(run());  // already has XP
    record().totalXp = 0;
    prefs.setBool(GamificationMigrationService::completedKey, true);
    EXPECT_FALSE(run());  // the device is marked
    EXPECT_TRUE(analytics.events.empty());
    prefs.setBool(GamificationMigrationService::completedKey, false);
    EXPECT_TRUE(run());
    // Considered once per process.
    record().totalXp = 0;
    prefs.remove(GamificationMigrationService::completedKey);
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(MigrationTest, CompletedSetsOfOtherKindsCountNothing) {
    const SessionList sessions{past(berlin(2024, 3, 6, 18), Json{{"a", "many"}, {"b", 2.5}, {"c", Json::object()}}),
                               past(berlin(2024, 3, 6, 19), Json::array({1, 2}))};
    EXPECT_EQ(GamificationMigrationService::retroactiveXp(sessions), (50 + 15) + 50);
    EXPECT_FALSE(GamificationMigrationService::weekNumber(std::nullopt));
}

TEST_F(MigrationTest, StreaksCountMondayWeeks) {
    const auto weeks = [&](std::vector<std::pair<long long, int>> plan) {
        SessionList out;
        for (const auto &[week, n] : plan) {
            for (int i = 0; i < n; ++i) out.push_back(past(inWeek(week, i)));
        }
        return out;
    };
    const SessionList base = weeks({{100, 3}, {101, 3}, {103, 3}});
    EXPECT_EQ(GamificationMigrationService::longestStreak(base, 3), 2);
    SessionList oneNow = base;
    oneNow.push_back(past(inWeek(104, 0)));
    EXPECT_EQ(GamificationMigrationService::currentStreak(oneNow, 3, inWeek(104, 2)), 1);
    const SessionList threeNow = weeks({{100, 3}, {101, 3}, {103, 3}, {104, 3}});
    EXPECT_EQ(GamificationMigrationService::currentStreak(threeNow, 3, inWeek(104, 2)), 2);
    // A week of 2 between two counting weeks breaks the run.
    EXPECT_EQ(GamificationMigrationService::longestStreak(weeks({{10, 3}, {11, 2}, {12, 3}, {13, 3}}), 3), 2);
    EXPECT_EQ(GamificationMigrationService::longestStreak({}, 3), 0);
    EXPECT_EQ(GamificationMigrationService::currentStreak({}, 3, inWeek(104, 2)), 0);
}

TEST_F(MigrationTest, WednesdayToFridayInThreeCalendarWeeksIsAStreakOfThree) {
    SessionList sessions;
    for (int week = 0; week < 3; ++week) {
        for (int day = 0; day < 3; ++day) {
            // Wednesday 23:30 to Friday: near midnight, in Berlin time.
            sessions.push_back(past(berlin(2024, 3, 6 + 7 * week + day, day == 0 ? 23 : 6, 30)));
        }
    }
    EXPECT_EQ(GamificationMigrationService::longestStreak(sessions, 3), 3);
    time.setNow(berlin(2024, 3, 25, 10));  // the Monday after
    EXPECT_EQ(GamificationMigrationService::currentStreak(sessions, 3, time.now()), 3);
    for (const auto &s : sessions) history.add(s);
    const auto calculation = migration().calculate(migration().filteredSessions());
    EXPECT_EQ(calculation.badges, (BadgeIdSet{BadgeIds::firstWorkout, BadgeIds::streak3}));
}

TEST_F(MigrationTest, TheAwardWaitsForTheCompleteHistory) {
    FakeUserService users;
    users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    users.user->korvella = UserKorvella::create();
    History h;
    struct Case {
        bool loggedIn, serverUser, local, cloud, ready;
    };
    for (const Case &c : std::vector<Case>{{false, false, false, false, false},
                                           {false, false, true, false, true},
                                           {true, true, true, false, false},
                                           {true, false, true, true, false},
                                           {true, true, false, true, false},
                                           {true, true, true, true, true}}) {
        users.loggedIn = c.loggedIn;
        users.serverLoaded = c.serverUser;
        h.setLoaded(c.local, c.cloud);
        EXPECT_EQ(historyCompleteForAward(users, h), c.ready)
            << c.loggedIn << c.serverUser << c.local << c.cloud;
    }
    users.user->korvella.reset();
    EXPECT_FALSE(historyCompleteForAward(users, h));
}

class SignedInMigrationTest : public MigrationTest {
protected:
    void SetUp() override {
        MigrationTest::SetUp();
        userService.reset();
        uid = signUp();
        UserService &users = makeUserService();
        awaitTask(users.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
        ASSERT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
    }
    QString uid;
};

TEST_F(SignedInMigrationTest, RunsOnceOnAllSessionsWhenTheCloudHasArrived) {
    history.add(past(berlin(2024, 3, 6, 18), nineSets()));
    history.setLoaded(true, false);
    makeService();
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_FALSE(service->migrationChecked());
    EXPECT_EQ(record().totalXp, 0);
    history.add(past(berlin(2024, 3, 7, 18), nineSets()));
    history.setLoaded(true, true);
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_TRUE(service->migrationChecked());
    ASSERT_TRUE(service->pendingMigrationResult());
    EXPECT_EQ(service->pendingMigrationResult()->workoutsRecognized, 2);
    EXPECT_EQ(cloudUser(uid)["korvella"]["total_xp"], 166);
}

TEST_F(SignedInMigrationTest, NoAwardWhenTheServersRecordHoldsXp) {
    record().totalXp = 900;  // as read from the server
    history.add(past(berlin(2024, 3, 6, 18), nineSets()));
    history.setLoaded(true, true);
    makeService();
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_TRUE(service->migrationChecked());
    EXPECT_FALSE(service->pendingMigrationResult());
    EXPECT_EQ(record().totalXp, 900);
}

TEST_F(SignedInMigrationTest, AFailedSaveKeepsNoResultAndNoMarks) {
    history.add(past(berlin(2024, 3, 6, 18), nineSets()));
    history.setLoaded(true, true);
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind != QLatin1String("get")) return Fault::failure();
        return std::nullopt;
    });
    makeService();
    awaitTask(service->checkAndRunMigration(history));
    EXPECT_FALSE(service->pendingMigrationResult());
    EXPECT_FALSE(prefs.getBool(GamificationMigrationService::completedKey));
    EXPECT_EQ(logLines.filter(QStringLiteral("Gamification migration error: ")).size(), 1);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(MigrationTest, RecalculationReplacesBadgesAndMarksNothing) {
    record().unlockedBadgeIds = {BadgeIds::earlyBird};
    history.add(past(berlin(2024, 3, 6, 18), nineSets()));
    const MigrationResult r = awaitTask(migration().recalculateFromHistory());
    EXPECT_EQ(r.xpAwarded, 83);
    EXPECT_EQ(record().unlockedBadgeIds, BadgeIdSet{BadgeIds::firstWorkout});
    EXPECT_FALSE(prefs.getBool(GamificationMigrationService::completedKey));
}

TEST_F(MigrationTest, ResetRankingKeepsTheGoalAndTheProcessedSessions) {
    record().streakWeeklyWorkoutGoal = 4;
    record().countExternalWorkoutsForStreak = true;
    makeService();
    awaitTask(service->processWorkoutCompletion(workout(2, 2), session(QStringLiteral("done"))));
    ASSERT_GT(record().totalXp, 0);
    record().setStreakCount(berlin(2024, 4, 1, 0), 3);
    int notified = 0;
    QObject::connect(service.get(), &GamificationServiceProtocol::changed, [&] { ++notified; });
    awaitTask(service->resetRanking());
    EXPECT_EQ(notified, 1);
    const UserKorvella &r = record();
    EXPECT_EQ(r.totalXp, 0);
    EXPECT_EQ(r.currentRank(), UserRank::rookie);
    EXPECT_TRUE(r.unlockedBadgeIds.empty());
    EXPECT_TRUE(r.completedExerciseIds.empty());
    EXPECT_TRUE(r.streakCountHistory.empty());
    EXPECT_TRUE(r.weeklyXpHistory.empty());
    EXPECT_EQ(r.workoutDayCounts, std::make_optional(std::vector<std::pair<QDateTime, int>>{}));
    EXPECT_FALSE(r.lastWorkoutDate);
    EXPECT_FALSE(r.weekStartDate);
    EXPECT_EQ(r.totalWorkouts, 0);
    EXPECT_EQ(r.streakWeeklyWorkoutGoal, 4);
    EXPECT_TRUE(r.countExternalWorkoutsForStreak);
    // A finish retried after the reset still awards nothing twice.
    awaitTask(service->processWorkoutCompletion(workout(2, 2), session(QStringLiteral("done"))));
    EXPECT_EQ(record().totalXp, 0);
    restartUsers();
    EXPECT_EQ(record().totalXp, 0);
    EXPECT_EQ(record().streakWeeklyWorkoutGoal, 4);
}

}  // namespace

}  // namespace korvella::test::gamification_migration_test
