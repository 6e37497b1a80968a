#include "features/achievements/achievements_fixture.h"

#include <stdexcept>

namespace korvella::test::achievements_cubit_test {

namespace {

using Status = AchievementsStatus;

TEST(AchievementsStateTest, StartsAtTheInitialValuesAndCopiesKeepAnErrorMessage) {
    const AchievementsState initial;
    EXPECT_EQ(initial.status, Status::initial);
    EXPECT_EQ(initial.xpToNextRank, 251);
    EXPECT_EQ(initial.currentRank, UserRank::rookie);
    EXPECT_FALSE(initial.errorMessage);
    const auto failed = initial.copyWith(Status::error, {.errorMessage = QStringLiteral("boom")});
    const auto later = failed.copyWith(Status::loaded, {.totalXp = 5});
    EXPECT_EQ(later.errorMessage, QStringLiteral("boom"));
    EXPECT_EQ(later.totalXp, 5);
    EXPECT_EQ(later.xpToNextRank, 251);
    // The identifier sets compare as sets.
    const auto a = initial.copyWith(Status::loaded, {.unlockedBadgeIds = std::vector<QString>{"a", "b"}});
    const auto b = initial.copyWith(Status::loaded, {.unlockedBadgeIds = std::vector<QString>{"b", "a"}});
    const auto c = initial.copyWith(Status::loaded, {.unlockedBadgeIds = std::vector<QString>{"b", "c"}});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(AchievementsTest, ASignedOutUsersLocalHistoryProvesAndStoresTheEarlyBird) {
    record().totalXp = 300;
    record().currentStreak = 3;
    record().longestStreak = 4;
    record().weeklyXp = 40;
    logs->seed({tracked(QStringLiteral("dawn"), berlin(2024, 4, 1, 6, 30))});
    makeCubit();
    // Not loaded yet: no time badge; the threshold ones show, unwritten.
    const auto &before = cubit->state();
    EXPECT_EQ(before.status, Status::loaded);
    EXPECT_TRUE(holds(before.unlockedBadgeIds, BadgeIds::streak3));
    EXPECT_TRUE(holds(before.unlockedBadgeIds, BadgeIds::firstWorkout));
    EXPECT_FALSE(holds(before.unlockedBadgeIds, BadgeIds::earlyBird));
    EXPECT_TRUE(record().unlockedBadgeIds.empty());
    EXPECT_EQ(before.totalXp, 300);
    EXPECT_EQ(before.currentRank, UserRank::grinder);
    EXPECT_EQ(before.xpToNextRank, 751 - 300);
    EXPECT_EQ(before.currentStreak, 3);
    EXPECT_EQ(before.longestStreak, 4);
    EXPECT_EQ(before.weeklyXp, 40);
    EXPECT_EQ(before.totalWorkouts, 1);

    logs->setLoaded(true, false);  // a signed-out user's history is the local one
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::earlyBird));
    EXPECT_EQ(record().unlockedBadgeIds, std::vector<QString>{BadgeIds::earlyBird});
    EXPECT_FALSE(holds(record().unlockedBadgeIds, BadgeIds::streak3));
    EXPECT_FALSE(cubit->backfillRunning());
}

TEST_F(AchievementsTest, CountsTheSessionsNotTheRecordsTotal) {
    record().totalWorkouts = 3;
    logs->seed(noonSessions(12));
    makeCubit();
    EXPECT_EQ(cubit->state().totalWorkouts, 12);
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::workout10));
    EXPECT_EQ(cubit->totalWorkouts(), 12);
    EXPECT_TRUE(cubit->unlockedBadgeIds().contains(BadgeIds::workout10));
}

TEST_F(AchievementsTest, AnUnchangedRecordGivesNoNewStateAndAChangeOne) {
    makeCubit();
    const int seen = states;
    Q_EMIT service->changed(QString());
    Q_EMIT logs->changed(QString());
    EXPECT_EQ(states, seen);
    record().totalXp = 1000;
    Q_EMIT service->changed(QString());
    EXPECT_EQ(states, seen + 1);
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::xp1000));
}

TEST_F(AchievementsTest, AbsentServicesAndAFailingLookup) {
    // Without the gamification service there is no record: nothing emitted.
    auto s = services();
    s.gamification = [] { return static_cast<GamificationServiceProtocol *>(nullptr); };
    makeCubit(s);
    EXPECT_EQ(cubit->state(), AchievementsState{});

    // Without the exercise log service no session counts.
    logs->seed(noonSessions(2));
    s = services();
    s.exerciseLogs = [] { return static_cast<ExerciseLogServiceProtocol *>(nullptr); };
    makeCubit(s);
    EXPECT_EQ(cubit->state().status, Status::loaded);
    EXPECT_EQ(cubit->state().totalWorkouts, 0);

    // A lookup that throws.
    s = services();
    s.exerciseLogs = []() -> ExerciseLogServiceProtocol * { throw std::runtime_error("not registered"); };
    makeCubit(s);
    EXPECT_EQ(cubit->state().status, Status::error);
    EXPECT_EQ(cubit->state().errorMessage, AchievementsCubit::kInitFailed);
    EXPECT_EQ(cubit->errorMessage(), QStringLiteral("Failed to load gamification service"));
}

TEST_F(AchievementsTest, NothingIsEmittedAfterClose) {
    makeCubit();
    cubit->close();
    const auto before = cubit->state();
    record().totalXp = 5000;
    Q_EMIT service->changed(QString());
    Q_EMIT logs->changed(QString());
    EXPECT_EQ(cubit->state(), before);
}

TEST_F(AchievementsTest, PreviousWeeksXpAcrossAWeekChangeAndWithMissingWeeks) {
    // Wednesday 3 April 2024: this week's Monday is 1 April.
    auto &h = record().weeklyXpHistory;
    const auto monday = [](int m, int d) { return QDateTime(QDate(2024, m, d), QTime(0, 0), Qt::LocalTime); };
    h = {{monday(2, 5), 70}, {monday(2, 12), 10}, {monday(3, 4), 40}, {monday(3, 25), 30}, {monday(4, 1), 99}};
    makeCubit();
    // Oldest first: 12 Feb, 19 Feb, 26 Feb, 4 Mar, 11 Mar, 18 Mar, 25 Mar.
    EXPECT_EQ(cubit->state().previousWeeksXp, (std::array<int, 7>{10, 0, 0, 40, 0, 0, 30}));
    EXPECT_EQ(cubit->previousWeeksXp().size(), 7);
    // Next Monday, across the spring clock change's week: everything moves one back.
    time.setNow(berlin(2024, 4, 8, 9));
    Q_EMIT service->changed(QString());
    EXPECT_EQ(cubit->state().previousWeeksXp, (std::array<int, 7>{0, 0, 40, 0, 0, 30, 99}));
}

class SignedInAchievementsTest : public AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        cubit.reset();
        logs.reset();
        service.reset();
        userService.reset();
        uid = signUp();
        UserService &users = makeUserService();
        awaitTask(users.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
        ASSERT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
        makeService();
        makeLogs();
    }
    Json cloudBadges() { return cloudUser(uid)["korvella"].value("unlocked_badge_ids", Json::array()); }
    // Counts the writes of the user document; fails them while `failing`, holds them while `stalling`.
    void watchWrites() {
        fireStore->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("get") || op.kind == QLatin1String("query")) return std::nullopt;
            if (op.path == QStringLiteral("users/") + uid) ++userWrites;
            if (failing) return Fault::failure();
            if (stalling) return Fault::stall();
            return std::nullopt;
        });
    }
    QString uid;
    int userWrites = 0;
    bool failing = false;
    bool stalling = false;
};

TEST_F(SignedInAchievementsTest, TheCloudSessionsBringTheEarlyBirdSavedOnce) {
    record().currentStreak = 3;
    logs->seed({tracked(QStringLiteral("dawn"), berlin(2024, 4, 1, 6, 30)),
                tracked(QStringLiteral("noon"), berlin(2024, 4, 2, 12))});
    logs->setLoaded(true, false);
    watchWrites();
    makeCubit();
    EXPECT_FALSE(holds(cubit->state().unlockedBadgeIds, BadgeIds::earlyBird));
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::streak3));
    EXPECT_TRUE(record().unlockedBadgeIds.empty());

    logs->setLoaded(true, true);
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::earlyBird));
    EXPECT_EQ(record().unlockedBadgeIds, std::vector<QString>{BadgeIds::earlyBird});
    ASSERT_TRUE(waitUntil([&] { return !cubit->backfillRunning(); }));
    EXPECT_EQ(cloudBadges(), Json::array({"early_bird"}));
    // Later loads find nothing to add: no second save.
    Q_EMIT service->changed(QString());
    Q_EMIT logs->changed(QString());
    turnEventLoop();
    EXPECT_EQ(userWrites, 1);
}

TEST_F(SignedInAchievementsTest, AFailedBackfillSaveIsUndoneAndTriedAgainAtTheNextLoad) {
    logs->seed({tracked(QStringLiteral("dawn"), berlin(2024, 4, 1, 6, 30))});
    logs->setLoaded(true, true);
    failing = true;
    watchWrites();
    makeCubit();
    ASSERT_TRUE(waitUntil([&] { return userWrites > 0 && !cubit->backfillRunning(); }));
    EXPECT_TRUE(record().unlockedBadgeIds.empty());
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::earlyBird));
    EXPECT_EQ(cloudBadges(), Json::array());

    failing = false;
    Q_EMIT service->changed(QString());
    EXPECT_EQ(record().unlockedBadgeIds, std::vector<QString>{BadgeIds::earlyBird});
    ASSERT_TRUE(waitUntil([&] { return !cubit->backfillRunning(); }));
    EXPECT_EQ(cloudBadges(), Json::array({"early_bird"}));
}

TEST_F(SignedInAchievementsTest, ALoadDuringABackfillSaveAddsNothing) {
    logs->seed({tracked(QStringLiteral("dawn"), berlin(2024, 4, 1, 6, 30))});
    logs->setLoaded(true, true);
    stalling = true;
    watchWrites();
    makeCubit();
    ASSERT_TRUE(waitUntil([&] { return fireStore->faults().stalledCount() > 0; }));
    EXPECT_TRUE(cubit->backfillRunning());

    // A night session arrives while the save runs: shown, not added.
    logs->seed({tracked(QStringLiteral("dawn"), berlin(2024, 4, 1, 6, 30)),
                tracked(QStringLiteral("late"), berlin(2024, 4, 2, 22, 15))});
    EXPECT_TRUE(holds(cubit->state().unlockedBadgeIds, BadgeIds::nightOwl));
    EXPECT_EQ(record().unlockedBadgeIds, std::vector<QString>{BadgeIds::earlyBird});

    stalling = false;
    fireStore->faults().releaseStalled();
    ASSERT_TRUE(waitUntil([&] { return !cubit->backfillRunning(); }));
    EXPECT_EQ(record().unlockedBadgeIds, std::vector<QString>{BadgeIds::earlyBird});
    // The next load finds what is still missing.
    Q_EMIT logs->changed(QString());
    EXPECT_EQ(record().unlockedBadgeIds, (std::vector<QString>{BadgeIds::earlyBird, BadgeIds::nightOwl}));
    ASSERT_TRUE(waitUntil([&] { return !cubit->backfillRunning(); }));
    EXPECT_EQ(cloudBadges(), Json::array({"early_bird", "night_owl"}));
}

}  // namespace

}  // namespace korvella::test::achievements_cubit_test
