// The nutrition tab's invitation and the history's streak and heat map.

#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "features/nutrition/cubit/nutrition_history/nutrition_history_cubit.h"
#include "features/nutrition/journal_fixture.h"

#include <gtest/gtest.h>

namespace nutrition_tab_test {

using namespace korvella;
using namespace korvella::test;

class RecordingCoach : public NutritionCoach {
public:
    bool canOpenGuidedNutritionPlan() const override { return available; }
    void openGuidedNutritionPlan() override { ++opened; }
    bool available = true;
    int opened = 0;
};

using NutritionTab = JournalTest;

TEST_F(NutritionTab, InvitationWithoutAPlanGoneOnceOneComes) {
    RecordingCoach coach;
    NutritionCubit cubit(*userService, coach);
    EXPECT_TRUE(cubit.showsInvitation());
    EXPECT_DOUBLE_EQ(cubit.pagePosition(), 1.0) << "opens on the journal";
    cubit.getStarted();
    EXPECT_EQ(coach.opened, 1);
    givePlan(2000);
    userNotifies();
    EXPECT_FALSE(cubit.showsInvitation());
}

TEST_F(NutritionTab, GetStartedIsDisabledWhileTheCoachCannotOpen) {
    RecordingCoach coach;
    coach.available = false;
    NutritionCubit cubit(*userService, coach);
    EXPECT_FALSE(cubit.canGetStarted());
    cubit.getStarted();
    EXPECT_EQ(coach.opened, 0);
}

struct StreakCase {
    const char *name;
    std::vector<int> daysAgo;
    int streak;
};
void PrintTo(const StreakCase &c, std::ostream *os) { *os << c.name; }
class EatingStreak : public ::testing::TestWithParam<StreakCase> {};
TEST_P(EatingStreak, CountsConsecutiveDays) {
    const StreakCase &c = GetParam();
    const QDate today(2024, 3, 7);
    std::vector<QDate> days;
    for (int d : c.daysAgo) days.push_back(today.addDays(-d));
    EXPECT_EQ(eatingStreak(days, today), c.streak);
}
const StreakCase kStreaks[] = {
    {"None", {}, 0},
    {"ThreeInARow", {0, 1, 2}, 3},
    {"AGap", {0, 1, 3, 4}, 2},
    {"TodayNotYetLogged", {1, 2, 3}, 3},
    {"OnlyTwoDaysAgo", {2, 3}, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, EatingStreak, ::testing::ValuesIn(kStreaks),
                         [](const auto &info) { return std::string(info.param.name); });

using NutritionHistory = JournalTest;

// The streak and the heat map follow the stored logs; the questions are
// disabled while the coach takes none.
TEST_F(NutritionHistory, StreakAndHeatMapFromTheStore) {
    logDay(berlinClock(2024, 3, 6, 9), {100});
    logDay(berlinClock(2024, 3, 5, 9), {100});
    logDay(berlinClock(2024, 3, 1, 9), {100});
    NutritionHistoryCubit cubit(*store, [] { return false; }, nullptr, &time);
    EXPECT_EQ(cubit.streak(), 2);
    EXPECT_EQ(cubit.streakText(), QStringLiteral("2 days"));
    const QVariantMap map = cubit.heatMapValues();
    EXPECT_EQ(map.keys(), (QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05"), QStringLiteral("2024-03-06")}));
    EXPECT_EQ(map.value(QStringLiteral("2024-03-05")).toInt(), 1);
    EXPECT_EQ(cubit.suggestions().size(), 11);
    EXPECT_FALSE(cubit.canAsk());

    logDay(berlinClock(2024, 3, 7, 9), {100});
    EXPECT_EQ(cubit.streak(), 3);
}

}  // namespace nutrition_tab_test
