#include "services/gamification/badge_rules.h"

#include "domain/workout_plan/logs/workout_session_item.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace korvella::badge_rules_test {

namespace {

class BadgeRulesTest : public ::testing::Test {
protected:
    void SetUp() override { setZone("Europe/Berlin"); }
    void TearDown() override { setZone("UTC"); }
    static void setZone(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    static QDateTime at(int hour, int minute) {
        return QDateTime(QDate(2024, 4, 3), QTime(hour, minute), QTimeZone("Europe/Berlin")).toLocalTime();
    }
    static std::shared_ptr<WorkoutSessionItem> tracked(QDateTime start, QDateTime end) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->sessionId = QStringLiteral("s");
        s->workoutPlanId = QStringLiteral("p");
        s->startTime = start;
        s->endTime = end;
        s->workoutDuration = int(start.secsTo(end));
        return s;
    }
    static BadgeIdSet ids(const std::vector<NewlyUnlockedBadge> &badges) {
        BadgeIdSet out;
        for (const auto &b : badges) out.push_back(b.id);
        return out;
    }
};

TEST_F(BadgeRulesTest, TheTwelveBadgesInTableOrder) {
    const auto &all = Badges::all();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front().id, BadgeIds::streak3);
    EXPECT_EQ(all.front().imagePath, QStringLiteral("assets/achievements/badges/consistency.webp"));
    EXPECT_EQ(all.front().color, 0xFFFF9800u);
    EXPECT_EQ(all.back().id, BadgeIds::nightOwl);
    EXPECT_EQ(all.back().description, QStringLiteral("Complete a workout after 9 PM"));
    EXPECT_EQ(Badges::byId(BadgeIds::xp1000)->name, QStringLiteral("Rising Star"));
    EXPECT_EQ(Badges::byId(BadgeIds::streak52)->xpReward, 1000);
    EXPECT_FALSE(Badges::byId(QStringLiteral("nope")));
}

struct CrossingCase {
    const char *name;
    BadgeProgress progress;
    BadgeIdSet held;
    BadgeIdSet earned;
};
void PrintTo(const CrossingCase &c, std::ostream *os) { *os << c.name; }

class CrossingTest : public BadgeRulesTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, ThresholdBadgesComeWithTheCrossingWorkout) {
    const CrossingCase &c = GetParam();
    const auto s = tracked(at(12, 0), at(13, 0));
    EXPECT_EQ(ids(calculateNewlyUnlockedBadges(c.progress, c.held, s.get())), c.earned);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, CrossingTest,
    ::testing::Values(CrossingCase{"nine_to_ten", {0, 0, 9, 10, 2000, 2050}, {}, {BadgeIds::workout10}},
                      // The held set is not consulted for the ten.
                      CrossingCase{"ten_to_eleven", {0, 0, 10, 11, 2000, 2050}, {}, {}},
                      CrossingCase{"xp_950_plus_150", {0, 0, 20, 21, 950, 1100}, {}, {BadgeIds::xp1000}},
                      CrossingCase{"xp_from_1000", {0, 0, 20, 21, 1000, 1150}, {}, {}},
                      CrossingCase{"all_at_once_in_table_order",
                                   {2, 52, 0, 100, 0, 10000},
                                   {BadgeIds::streak3},
                                   {BadgeIds::streak3, BadgeIds::streak10, BadgeIds::streak52, BadgeIds::firstWorkout,
                                    BadgeIds::workout10, BadgeIds::workout50, BadgeIds::workout100, BadgeIds::xp1000,
                                    BadgeIds::xp5000, BadgeIds::xp10000}}),
    [](const auto &info) { return std::string(info.param.name); });

struct TimeCase {
    const char *name;
    QTime start;
    QTime end;
    bool earlyBird;
    bool nightOwl;
};
void PrintTo(const TimeCase &c, std::ostream *os) { *os << c.name; }

class TimeTest : public BadgeRulesTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeTest, LocalHoursDecideTheTimeBadges) {
    const TimeCase &c = GetParam();
    const QDateTime start = at(c.start.hour(), c.start.minute());
    const QDateTime end = at(c.end.hour(), c.end.minute());
    EXPECT_EQ(TimeBadgeEligibility::isEarlyBird(end, start), c.earlyBird);
    EXPECT_EQ(TimeBadgeEligibility::isNightOwl(end, start), c.nightOwl);
    // The same session after a workout, and as tracked history.
    const auto s = tracked(start, end);
    BadgeIdSet expected;
    if (c.earlyBird) expected.push_back(BadgeIds::earlyBird);
    if (c.nightOwl) expected.push_back(BadgeIds::nightOwl);
    EXPECT_EQ(ids(calculateNewlyUnlockedBadges({}, {}, s.get())), expected);
    EXPECT_EQ(TimeBadgeEligibility::badgesFromTrackedHistory({s}), expected);
    // Held badges are not earned again.
    EXPECT_TRUE(calculateNewlyUnlockedBadges({}, {BadgeIds::earlyBird, BadgeIds::nightOwl}, s.get()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hours, TimeTest,
    ::testing::Values(TimeCase{"start_0759", QTime(7, 59), QTime(9, 0), true, false},
                      TimeCase{"start_0800_end_0900", QTime(8, 0), QTime(9, 0), false, false},
                      TimeCase{"start_2059_end_2200", QTime(20, 59), QTime(22, 0), false, true},
                      TimeCase{"start_2059_end_2159", QTime(20, 59), QTime(21, 59), false, false},
                      TimeCase{"start_2100", QTime(21, 0), QTime(21, 30), false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BadgeRulesTest, AUtcTimeIsJudgedByItsLocalHour) {
    const QDateTime utc(QDate(2024, 4, 3), QTime(6, 30), Qt::UTC);  // 08:30 in Berlin
    EXPECT_FALSE(TimeBadgeEligibility::isEarlyBird(std::nullopt, utc));
    EXPECT_EQ(TimeBadgeEligibility::local(utc)->time(), QTime(8, 30));
    const QDateTime winter(QDate(2024, 1, 10), QTime(6, 30), Qt::UTC);  // 07:30 in Berlin
    EXPECT_TRUE(TimeBadgeEligibility::isEarlyBird(std::nullopt, winter));
    EXPECT_FALSE(TimeBadgeEligibility::isEarlyBird(std::nullopt, std::nullopt));
    EXPECT_FALSE(TimeBadgeEligibility::isNightOwl(std::nullopt, std::nullopt));
}

TEST_F(BadgeRulesTest, OnlyReliablyTrackedSessionsProveTimeBadges) {
    const auto early = [&] { return tracked(at(6, 0), at(7, 0)); };
    ASSERT_TRUE(TimeBadgeEligibility::isReliableTrackedCompletion(*early()));
    std::vector<std::pair<const char *, std::function<void(WorkoutSessionItem &)>>> spoil{
        {"manual", [](WorkoutSessionItem &s) { s.manualWorkoutSession = true; }},
        {"health", [](WorkoutSessionItem &s) { s.source = WorkoutSessionSource::apple_health; }},
        {"no_plan", [](WorkoutSessionItem &s) { s.workoutPlanId.reset(); }},
        {"empty_plan", [](WorkoutSessionItem &s) { s.workoutPlanId = QString(); }},
        {"no_id", [](WorkoutSessionItem &s) { s.sessionId.reset(); }},
        {"no_end", [](WorkoutSessionItem &s) { s.endTime.reset(); }},
        {"end_before_start", [](WorkoutSessionItem &s) { s.endTime = s.startTime->addSecs(-60); }},
        {"zero_seconds", [](WorkoutSessionItem &s) { s.workoutDuration = 0; }},
    };
    for (const auto &[name, change] : spoil) {
        auto s = early();
        change(*s);
        EXPECT_FALSE(TimeBadgeEligibility::isReliableTrackedCompletion(*s)) << name;
        EXPECT_TRUE(calculateTimeBadgeBackfillCandidates({}, {s}).empty()) << name;
    }
}

TEST_F(BadgeRulesTest, TheCalculatorAndTheBackfillOnlyAdd) {
    const BadgeIdSet held{BadgeIds::xp5000};
    EXPECT_EQ(calculateUnlockedBadgeIds(2, held, 0, 999, {}), held);
    EXPECT_EQ(calculateUnlockedBadgeIds(52, held, 0, 0, {}),
              (BadgeIdSet{BadgeIds::xp5000, BadgeIds::streak3, BadgeIds::streak10, BadgeIds::streak52}));
    const auto night = tracked(at(21, 30), at(22, 30));
    EXPECT_EQ(calculateUnlockedBadgeIds(0, {}, 1, 1000, {night}),
              (BadgeIdSet{BadgeIds::firstWorkout, BadgeIds::xp1000, BadgeIds::nightOwl}));

    BadgeIdSet unlocked{BadgeIds::nightOwl};
    const auto early = tracked(at(6, 0), at(7, 0));
    const BadgeIdSet candidates = calculateTimeBadgeBackfillCandidates(unlocked, {early, night});
    EXPECT_EQ(candidates, BadgeIdSet{BadgeIds::earlyBird});
    EXPECT_EQ(applyBadgeBackfill(candidates, unlocked), BadgeIdSet{BadgeIds::earlyBird});
    EXPECT_EQ(unlocked, (BadgeIdSet{BadgeIds::nightOwl, BadgeIds::earlyBird}));
    // Candidates already held: nothing added, nothing returned.
    EXPECT_TRUE(applyBadgeBackfill(candidates, unlocked).empty());
    EXPECT_EQ(unlocked.size(), 2u);
}

}  // namespace

}  // namespace korvella::badge_rules_test
