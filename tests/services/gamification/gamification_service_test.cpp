#include "services/gamification/gamification_fixture.h"

#include "services/gamification/badge_rules.h"

namespace korvella::test::gamification_service_test {

namespace {

class GamificationServiceTest : public GamificationTest {};

int count(const std::vector<std::pair<QDateTime, int>> &entries, const QDateTime &day) {
    for (const auto &[d, c] : entries) {
        if (d == day) return c;
    }
    return 0;
}

TEST_F(GamificationServiceTest, TheFirstWorkoutEverEarnsItsPartsTheStreakAndTheFirstBadge) {
    record().streakWeeklyWorkoutGoal = 1;
    GamificationService &s = makeService();
    int notified = 0;
    QObject::connect(&s, &GamificationServiceProtocol::changed, [&] { ++notified; });
    // 3 exercises of 4 sets of 10 kg x 10 reps: 12 sets, 1,200 kg.
    const auto w = workout(3, 4, 10, 10);
    const GamificationResult r = awaitTask(s.processWorkoutCompletion(w, session(QStringLiteral("s1"), 20)));
    EXPECT_EQ(r.baseXp, 99);
    EXPECT_EQ(r.personalRecordXp, 0);
    EXPECT_EQ(r.durationXp, 0);
    EXPECT_EQ(r.volumeXp, 2);
    EXPECT_EQ(r.varietyXp, 45);
    EXPECT_EQ(r.streakXp, 15);
    EXPECT_EQ(r.streakWeeks, 1);
    EXPECT_EQ(r.xpGained, 99 + 2 + 45 + 15);
    EXPECT_EQ(r.totalXp, 161);
    EXPECT_EQ(r.newRank, UserRank::rookie);
    EXPECT_FALSE(r.rankedUp);
    EXPECT_EQ(r.xpToNextRank, 251 - 161);
    ASSERT_EQ(r.newlyUnlockedBadges.size(), 1u);
    EXPECT_EQ(r.newlyUnlockedBadges[0].id, BadgeIds::firstWorkout);
    EXPECT_EQ(record().totalWorkouts, 1);
    EXPECT_EQ(record().unlockedBadgeIds, BadgeIdSet{BadgeIds::firstWorkout});
    EXPECT_EQ(record().weeklyXp, 161);
    EXPECT_EQ(s.latestWorkoutResult(), r);
    // One notice per award (four parts), the quests, and the end.
    EXPECT_GE(notified, 6);
    // Only the XP event: no rank change, and a streak of 1 is no milestone.
    ASSERT_EQ(analytics.names(), std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::gamification_xp_earned});
    const Json &p = analytics.events[0].second;
    EXPECT_EQ(p["amount"], 161);
    EXPECT_EQ(p["source"], "workoutCompletion");
    EXPECT_EQ(p["total_xp"], 161);

    // A second workout the same day: no first-of-day bonus, no new exercises.
    time.advance(std::chrono::hours(2));
    const GamificationResult again = awaitTask(s.processWorkoutCompletion(w, session(QStringLiteral("s2"), 20)));
    EXPECT_EQ(again.baseXp, 89);
    EXPECT_EQ(again.varietyXp, 0);
    EXPECT_TRUE(again.newlyUnlockedBadges.empty());
}

TEST_F(GamificationServiceTest, DurationVolumeAndVarietyBonuses) {
    GamificationService &s = makeService();
    const std::vector<std::pair<int, int>> minutes{{0, 0}, {30, 0}, {31, 1}, {60, 30}, {61, 32}, {74, 58}, {75, 60}, {300, 60}};
    for (const auto &[m, bonus] : minutes) {
        const auto item = session(QStringLiteral("d"), m);
        EXPECT_EQ(GamificationService::calculateDurationBonus(item.get()), bonus) << m << " minutes";
    }
    EXPECT_EQ(GamificationService::calculateDurationBonus(nullptr), 0);
    EXPECT_EQ(GamificationService::calculateVolumeBonus(*workout(1, 1, 24999, 1)), 49);
    EXPECT_EQ(GamificationService::calculateVolumeBonus(*workout(1, 1, 25000, 1)), 50);
    EXPECT_EQ(GamificationService::calculateVolumeBonus(*workout(1, 2, 25000, 1)), 50);
    EXPECT_EQ(GamificationService::calculateVolumeBonus(*workout(1, 1, 499, 1)), 0);

    for (int i = 1; i <= 5; ++i) record().addCompletedExerciseId(QStringLiteral("e") + QString::number(i));
    EXPECT_EQ(s.calculateVarietyBonus(*workout(5, 1)), 10);
    // Two new of four: 30, and no bonus below five distinct exercises.
    EXPECT_EQ(s.calculateVarietyBonus(*workout(4, 1, 10, 10, QStringLiteral("n"))), 60);
    EXPECT_EQ(s.calculateVarietyBonus(*workout(4, 1, 10, 10, QStringLiteral("n"))), 0);
}

TEST_F(GamificationServiceTest, TheStreakGrowsOnTheWorkoutThatReachesTheGoal) {
    record().streakWeeklyWorkoutGoal = 3;
    makeService();
    // Wednesday to Saturday of one week.
    std::vector<int> streaks;
    for (int day = 3; day <= 6; ++day) {
        streaks.push_back(finishAt(berlin(2024, 4, day, 18), QStringLiteral("w") + QString::number(day)).streakWeeks);
    }
    EXPECT_EQ(streaks, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(record().longestStreak, 1);
    EXPECT_EQ(count(*record().workoutDayCounts, berlin(2024, 4, 6, 0)), 1);
}

struct ResetCase {
    const char *name;
    std::vector<int> lastWeekDays;  // days of April 2024 with one workout each
    int weekStartMonth;             // the Monday the record last saw, in 2024
    int weekStartDay;
    int streakAfter;
};
void PrintTo(const ResetCase &c, std::ostream *os) { *os << c.name; }

class WeeklyResetTest : public GamificationTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(WeeklyResetTest, TheEndedWeekIsJudgedByItsWorkouts) {
    const ResetCase &c = GetParam();
    UserKorvella &r = record();
    r.streakWeeklyWorkoutGoal = 3;
    r.currentStreak = 4;
    r.longestStreak = 4;
    r.weekStartDate = berlin(2024, c.weekStartMonth, c.weekStartDay, 0);
    r.weeklyXp = 300;
    r.workoutDayCounts.emplace();
    for (int day : c.lastWeekDays) r.workoutDayCounts->emplace_back(berlin(2024, 4, day, 0), 1);
    time.setNow(berlin(2024, 4, 8, 9));  // the next Monday
    makeService();                       // the constructor runs the reset
    EXPECT_EQ(r.currentStreak, c.streakAfter);
    EXPECT_EQ(r.weekStartDate, berlin(2024, 4, 8, 0));
    EXPECT_EQ(r.weeklyXp, 0);
    EXPECT_EQ(r.longestStreak, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, WeeklyResetTest,
    ::testing::Values(ResetCase{"two_of_three", {2, 4}, 4, 1, 0}, ResetCase{"at_goal", {1, 3, 7}, 4, 1, 4},
                      // A whole week between: the counts of the week before do not save it.
                      ResetCase{"a_week_missed", {1, 3, 7}, 3, 25, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GamificationServiceTest, ARecordWithoutDayCountsKeepsItsStreakAtItsFirstReset) {
    UserKorvella &r = record();
    r.currentStreak = 6;
    r.weekStartDate = berlin(2024, 3, 25, 0);
    ASSERT_FALSE(r.workoutDayCounts);
    makeService();
    EXPECT_EQ(r.currentStreak, 6);
    ASSERT_TRUE(r.workoutDayCounts);
    EXPECT_TRUE(r.workoutDayCounts->empty());
    EXPECT_EQ(r.dictionaryObject()["workout_day_counts"], Json::object());
}

struct MilestoneCase {
    int weeks;
    int bonus;
};

TEST_F(GamificationServiceTest, StreakBonusesAndMilestonesComeWithTheReachingWorkoutOnly) {
    const std::vector<MilestoneCase> cases{{3, 50}, {5, 100}, {10, 250}, {25, 500}, {52, 1000}};
    for (const MilestoneCase &c : cases) {
        SCOPED_TRACE(c.weeks);
        UserKorvella &r = record();
        r.streakWeeklyWorkoutGoal = 1;
        r.currentStreak = c.weeks - 1;
        r.weekStartDate.reset();
        r.workoutDayCounts.emplace();
        r.lastWorkoutDate.reset();
        analytics.events.clear();
        makeService();
        const GamificationResult reached =
            awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("m") + QString::number(c.weeks))));
        EXPECT_EQ(reached.streakWeeks, c.weeks);
        EXPECT_EQ(reached.streakXp, c.bonus);
        EXPECT_TRUE(reached.streakMilestoneReached);
        bool sent = false;
        for (const auto &[e, p] : analytics.events) {
            if (e != KVAnalyticsEvent::gamification_streak_milestone) continue;
            sent = true;
            EXPECT_EQ(p["weeks"], c.weeks);
            EXPECT_EQ(p["xp_bonus"], c.bonus);
        }
        EXPECT_TRUE(sent);
        analytics.events.clear();
        const GamificationResult later =
            awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("l") + QString::number(c.weeks))));
        EXPECT_EQ(later.streakWeeks, c.weeks);
        EXPECT_EQ(later.streakXp, c.bonus);
        EXPECT_FALSE(later.streakMilestoneReached);
        for (const auto &[e, p] : analytics.events) EXPECT_NE(e, KVAnalyticsEvent::gamification_streak_milestone);
    }
    EXPECT_EQ(GamificationService::streakBonus(0), 0);
    EXPECT_EQ(GamificationService::streakBonus(1), 15);
    EXPECT_EQ(GamificationService::streakBonus(100), 15);
}

TEST_F(GamificationServiceTest, ARankChangeSendsTheRankEvent) {
    record().totalXp = 240;
    makeService();
    const GamificationResult r = awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("r"))));
    EXPECT_TRUE(r.rankedUp);
    EXPECT_EQ(r.previousRank, UserRank::rookie);
    EXPECT_EQ(r.newRank, UserRank::grinder);
    ASSERT_EQ(analytics.names(), (std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::gamification_xp_earned,
                                                                 KVAnalyticsEvent::gamification_rank_up}));
    EXPECT_EQ(analytics.events[1].second["old_rank"], "rookie");
    EXPECT_EQ(analytics.events[1].second["new_rank"], "grinder");
}

TEST_F(GamificationServiceTest, TheWeeklyWalkLeavesTheWeekCountAndBothMapsSurviveARestart) {
    record().streakWeeklyWorkoutGoal = 3;
    makeService();
    finishAt(berlin(2024, 4, 3, 18), QStringLiteral("a"));
    finishAt(berlin(2024, 4, 4, 18), QStringLiteral("b"));
    // The exercise log service's weekly walk rewrites its own history after a
    // saved session: week starts with running streaks.
    userService->replaceStreakCountHistory({{berlin(2024, 4, 1, 0), 0}, {berlin(2024, 3, 25, 0), 7}});
    const GamificationResult third = finishAt(berlin(2024, 4, 5, 18), QStringLiteral("c"));
    EXPECT_EQ(third.streakWeeks, 1);  // the third of the week, counted from this service's own field
    const int xp = record().totalXp;
    awaitTask(userService->saveUserInDatabaseAsync());

    restartUsers();
    UserKorvella &r = record();
    EXPECT_EQ(r.totalXp, xp);
    ASSERT_TRUE(r.workoutDayCounts);
    EXPECT_EQ(r.workoutDayCounts->size(), 3u);
    EXPECT_EQ(count(*r.workoutDayCounts, berlin(2024, 4, 5, 0)), 1);
    ASSERT_EQ(r.weeklyXpHistory.size(), 1u);
    EXPECT_EQ(r.weeklyXpHistory[0], std::make_pair(berlin(2024, 4, 1, 0), xp));
    EXPECT_EQ(r.processedSessionIds, (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(r.streakCount(berlin(2024, 3, 25, 0)), 7);
}

TEST_F(GamificationServiceTest, WeeklyXpIsKeptPerWeekForTwelveWeeks) {
    GamificationService &s = makeService();
    const QDateTime firstMonday = berlin(2024, 1, 1, 10);
    for (int week = 0; week < 14; ++week) {
        time.setNow(firstMonday.addDays(7 * week + 2));
        s.awardXp(10 + week);
        s.awardXp(1);
    }
    const auto &history = record().weeklyXpHistory;
    ASSERT_EQ(history.size(), 12u);
    EXPECT_EQ(history.front(), std::make_pair(berlin(2024, 1, 15, 0), 13));
    EXPECT_EQ(history.back(), std::make_pair(berlin(2024, 4, 1, 0), 24));
    EXPECT_EQ(record().totalXp, 10 * 14 + 91 + 14);
}

TEST_F(GamificationServiceTest, ASessionProcessedTwiceAwardsOnce) {
    makeService();
    const auto item = session(QStringLiteral("same"));
    const GamificationResult first = awaitTask(service->processWorkoutCompletion(workout(2, 2), item));
    const int xp = record().totalXp;
    analytics.events.clear();
    const GamificationResult again = awaitTask(service->processWorkoutCompletion(workout(2, 2), item));
    EXPECT_EQ(again, first);  // the latest result, for the same session
    EXPECT_EQ(record().totalXp, xp);
    EXPECT_EQ(record().totalWorkouts, 1);
    EXPECT_TRUE(analytics.events.empty());

    // Once another session is the latest, the repeat reads as nothing earned.
    awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("other"))));
    const GamificationResult third = awaitTask(service->processWorkoutCompletion(workout(2, 2), item));
    EXPECT_EQ(third.xpGained, 0);
    EXPECT_EQ(third.baseXp, 0);
    EXPECT_EQ(third.totalXp, record().totalXp);
    EXPECT_EQ(record().totalWorkouts, 2);

    // Sessions without an identifier are processed each time.
    auto anonymous = session(QString());
    awaitTask(service->processWorkoutCompletion(workout(1, 1), anonymous));
    awaitTask(service->processWorkoutCompletion(workout(1, 1), anonymous));
    EXPECT_EQ(record().totalWorkouts, 4);
}

TEST_F(GamificationServiceTest, OnlyTheLastFiftySessionsAreRemembered) {
    makeService();
    for (int i = 0; i < 52; ++i) {
        awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("s") + QString::number(i))));
    }
    const auto &ids = record().processedSessionIds;
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.front(), QStringLiteral("s2"));
    EXPECT_EQ(ids.back(), QStringLiteral("s51"));
}

class SignedInGamificationTest : public GamificationTest {
protected:
    void SetUp() override {
        GamificationTest::SetUp();
        userService.reset();
        uid = signUp();
        UserService &users = makeUserService();
        awaitTask(users.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
        ASSERT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
        makeService();
    }
    void stallCloudWrites() {
        fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind != QLatin1String("get")) return Fault::stall();
            return std::nullopt;
        });
    }
    QString uid;
};

TEST_F(SignedInGamificationTest, OverlappingCallsAreServedInOrderAndOneSessionAwardsOnce) {
    stallCloudWrites();
    const auto item = session(QStringLiteral("x"));
    // The results by call, whatever order the calls end in.
    std::vector<GamificationResult> results(3);
    int ended = 0;
    const auto run = [&](std::size_t slot, std::shared_ptr<WorkoutSessionItem> s) {
        runDetached([&, slot, s]() -> QCoro::Task<void> {
            results[slot] = co_await service->processWorkoutCompletion(workout(1, 1), s);
            ++ended;
        });
    };
    run(0, item);
    run(1, item);
    run(2, session(QStringLiteral("y")));
    ASSERT_TRUE(waitUntil([&] { return fireStore->faults().stalledCount() > 0; }));
    EXPECT_EQ(record().totalWorkouts, 1);  // the others wait for the first
    fireStore->faults().clear();
    fireStore->faults().releaseStalled();
    ASSERT_TRUE(waitUntil([&] { return ended == 3; }));
    EXPECT_EQ(record().totalWorkouts, 2);
    EXPECT_GT(results[0].xpGained, 0);
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2].baseXp, 50 + 5 + 2);  // served after the first: not the day's first
    EXPECT_EQ(results[2].totalXp, results[0].totalXp + results[2].xpGained);
}

TEST_F(SignedInGamificationTest, AFailedSaveKeepsTheValuesForTheNextSave) {
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind != QLatin1String("get")) return Fault::failure();
        return std::nullopt;
    });
    EXPECT_ANY_THROW(awaitTask(service->processWorkoutCompletion(workout(1, 1), session(QStringLiteral("f")))));
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(service->latestWorkoutResult());
    const int xp = record().totalXp;
    EXPECT_GT(xp, 0);
    fireStore->faults().clear();
    awaitTask(userService->saveUserInDatabaseAsync());
    EXPECT_EQ(cloudUser(uid)["korvella"]["total_xp"], xp);
    EXPECT_EQ(cloudUser(uid)["korvella"]["processed_session_ids"], Json::array({"f"}));
}

}  // namespace

}  // namespace korvella::test::gamification_service_test
