#include "cards_fixture.h"
#include "home_fixture.h"

#include "domain/nutrition/nutrition_plan.h"
#include "features/home/cubit/cards/nutrition_card_cubit.h"
#include "support/locale_scopes.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace korvella::test::nutrition_card_test {

using namespace cards_fixture;
using home_fixture::userWithNutritionPlan;

namespace {

struct RingCase {
    const char *name;
    double goal, eaten, burned;
    const char *centre;
    bool over;
    double fraction;
};
void PrintTo(const RingCase &c, std::ostream *os) { *os << c.name; }

const RingCase kRings[] = {
    {"LeftAfterAWorkout", 2000, 1500, 300, "800", false, 0.4},
    {"Over", 2000, 2300, 0, "300", true, 0.0},
    {"ExactlyUsedUp", 2000, 2000, 0, "0", false, 0.0},
    {"NothingEatenIsAFullRing", 2000, 0, 0, "2000", false, 1.0},
    {"WorkoutAboveWhatWasEatenStaysFull", 2000, 100, 400, "2300", false, 1.0},
    {"RoundsTheCentre", 2000, 1499.5, 0, "501", false, 0.25025},
    // No plan, or a plan of 0 kcal: an empty ring, never NaN.
    {"GoalZeroIsAnEmptyRing", 0, 0, 0, "0", false, 0.0},
    {"GoalZeroWithAWorkout", 0, 0, 300, "300", false, 0.0},
};

class NutritionRing : public ::testing::TestWithParam<RingCase> {};

struct MacroCase {
    const char *name;
    double consumed, goal;
    double fraction;
    const char *text;
};
void PrintTo(const MacroCase &c, std::ostream *os) { *os << c.name; }

const MacroCase kMacros[] = {
    {"Truncated", 45.9, 150, 45.9 / 150, "45g / 150g"},
    {"GoalZero", 20, 0, 0, "20g / 0g"},
    {"AboveTheGoalIsFull", 200, 150, 1, "200g / 150g"},
    {"NotANumberCountsAsZero", std::numeric_limits<double>::quiet_NaN(), 150, 0, "0g / 150g"},
    {"InfiniteGoalCountsAsZero", 10, std::numeric_limits<double>::infinity(), 0, "10g / 0g"},
};

class MacroBars : public ::testing::TestWithParam<MacroCase> {};

class NutritionCard : public ::testing::Test {
protected:
    void SetUp() override { users.user = userWithNutritionPlan(true); plan()->calories = 2000; }
    std::shared_ptr<NutritionPlan> plan() const { return users.user->bodyMetrics->nutritionPlan; }
    std::unique_ptr<NutritionHomeCardCubit> make() {
        return std::make_unique<NutritionHomeCardCubit>(NutritionHomeCardCubit::Services{
            .users = users, .nutrition = days, .logs = sessions, .dataAnalysis = &estimate, .coach = &coach,
            .clock = &time});
    }

    VirtualTime time{QDateTime(QDate(2024, 1, 15), QTime(18, 0), Qt::UTC)};
    FakeUserService users;
    DayLogs days;
    Sessions sessions;
    Estimate estimate;
    Coach coach;
};

}  // namespace

TEST_P(NutritionRing, ShowsWhatIsLeftOrOver) {
    const RingCase &c = GetParam();
    const NutritionOverviewContent content{.dailyCalorieGoal = c.goal, .caloriesBurned = c.burned,
                                           .caloriesEaten = c.eaten};
    EXPECT_EQ(content.remainingText(), QString::fromLatin1(c.centre));
    EXPECT_EQ(content.over(), c.over);
    EXPECT_EQ(content.remainingLabel(), c.over ? QStringLiteral(" over") : QStringLiteral(" left"));
    EXPECT_EQ(content.remainingColour(), QColor(c.over ? QColor::fromRgba(0xFFFF9800) : QColor(Qt::white)));
    EXPECT_NEAR(content.ringFraction(), c.fraction, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Table, NutritionRing, ::testing::ValuesIn(kRings),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(MacroBars, FillAndText) {
    const MacroCase &c = GetParam();
    const MacroProgressBar bar{QStringLiteral("Carbs"), c.consumed, c.goal};
    EXPECT_NEAR(bar.fraction(), c.fraction, 1e-9);
    EXPECT_EQ(bar.text(), QString::fromLatin1(c.text));
}
INSTANTIATE_TEST_SUITE_P(Table, MacroBars, ::testing::ValuesIn(kMacros),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MealSummaryRows, WholeCaloriesInTheLocalesDigitsWithoutGrouping) {
    {
        DeviceLocaleScope en(QStringLiteral("en_US"));
        EXPECT_EQ(MealSummaryRow::caloriesTextFor(1234.6), QStringLiteral("1235 kcal"));
        EXPECT_EQ(MealSummaryRow::caloriesTextFor(0.4), QStringLiteral("0 kcal"));
    }
    DeviceLocaleScope ar(QStringLiteral("ar_EG"));
    const QString text = MealSummaryRow::caloriesTextFor(1234.6);
    // Arabic-Indic digits, no separator between them.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("\u0661\u0662\u0663\u0665"))) << text.toStdString();
}

TEST_F(NutritionCard, ComputesTodayFromThePlanTheDayLogAndTheWorkouts) {
    plan()->nutrientRatioArray = {0.4, 0.3, 0.3};
    days.eat(MealType::breakfast, 500.4, 60, 10, 30);
    days.eat(MealType::snacks, 999.6, 40, 20, 10);
    days.eat(MealType::water, 50);  // never counted
    sessions.add(QDateTime(QDate(2024, 1, 15), QTime(7, 0), Qt::UTC));
    sessions.add(QDateTime(QDate(2024, 1, 14), QTime(23, 59), Qt::UTC));  // yesterday
    auto cubit = make();
    const NutritionHomeCardState &s = cubit->state();
    EXPECT_EQ(s.nutritionPlan, plan());
    EXPECT_EQ(s.nutritionDayLogItem, days.today);
    EXPECT_DOUBLE_EQ(*s.caloriesBurned, 300);
    EXPECT_DOUBLE_EQ(*s.caloriesEaten, 1500);
    EXPECT_DOUBLE_EQ(*s.dailyCarbGoal, 200);
    EXPECT_DOUBLE_EQ(*s.dailyProteinGoal, 150);
    EXPECT_NEAR(*s.dailyFatGoal, 66.6667, 1e-3);
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("800"));
    EXPECT_NEAR(cubit->ringFraction(), 0.4, 1e-9);
    const QVariantList meals = cubit->meals();
    ASSERT_EQ(meals.size(), 4);
    EXPECT_EQ(meals[0].toMap()[QStringLiteral("caloriesText")], QStringLiteral("500 kcal"));
    EXPECT_EQ(meals[3].toMap()[QStringLiteral("caloriesText")], QStringLiteral("1000 kcal"));
    EXPECT_TRUE(meals[0].toMap()[QStringLiteral("first")].toBool());
    EXPECT_TRUE(meals[3].toMap()[QStringLiteral("last")].toBool());
    EXPECT_EQ(cubit->macros()[0].toMap()[QStringLiteral("text")], QStringLiteral("100g / 200g"));
    // Today runs from midnight to the day's end on the clock.
    ASSERT_FALSE(days.asked.empty());
    EXPECT_EQ(days.asked.back(), time.now());
}

TEST_F(NutritionCard, AShortRatioListGivesZeroForTheMissingGoals) {
    plan()->nutrientRatioArray = {0.5};
    auto cubit = make();
    EXPECT_DOUBLE_EQ(*cubit->state().dailyCarbGoal, 250);
    EXPECT_DOUBLE_EQ(*cubit->state().dailyProteinGoal, 0);
    EXPECT_DOUBLE_EQ(*cubit->state().dailyFatGoal, 0);
}

TEST_F(NutritionCard, EachServiceNotificationRecomputes) {
    auto cubit = make();
    QSignalSpy remaining(cubit.get(), &NutritionHomeCardCubit::remainingTextChanged);
    // A food added to the same day log object is a new state.
    days.eat(MealType::lunch, 700);
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("1300"));
    // A workout logged today raises the calories left at the log's notification.
    sessions.add(QDateTime(QDate(2024, 1, 15), QTime(17, 0), Qt::UTC));
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("1300"));
    sessions.notify();
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("1600"));
    plan()->calories = 2500;
    users.announce(QStringLiteral("bodyMetrics"));
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("2100"));
    EXPECT_EQ(remaining.count(), 3);
    // Closed: nothing follows the services any more.
    cubit->close();
    days.eat(MealType::dinner, 100);
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("2100"));
}

TEST_F(NutritionCard, WithoutAPlanTheOverlayOffersTheCoach) {
    users.user = userWithNutritionPlan(false);
    auto cubit = make();
    EXPECT_FALSE(cubit->hasPlan());
    EXPECT_DOUBLE_EQ(*cubit->state().dailyCalorieGoal, 0);
    EXPECT_DOUBLE_EQ(cubit->ringFraction(), 0);
    EXPECT_EQ(cubit->macros()[1].toMap()[QStringLiteral("text")], QStringLiteral("0g / 0g"));
    EXPECT_TRUE(cubit->canGetStarted());
    cubit->getStarted();
    ASSERT_EQ(coach.toggled.size(), 1u);
    EXPECT_EQ(coach.toggled[0], AssistantMode::guidedNutritionPlan);

    coach.open = false;
    users.announce();
    EXPECT_FALSE(cubit->canGetStarted());
    cubit->getStarted();
    EXPECT_EQ(coach.toggled.size(), 1u);
}

TEST_F(NutritionCard, ARemovedPlanBringsTheOverlayBack) {
    auto cubit = make();
    ASSERT_TRUE(cubit->hasPlan());
    QSignalSpy hasPlan(cubit.get(), &NutritionHomeCardCubit::hasPlanChanged);
    users.user->bodyMetrics->nutritionPlan = nullptr;
    users.announce(QStringLiteral("bodyMetrics"));
    EXPECT_FALSE(cubit->hasPlan());
    EXPECT_EQ(hasPlan.count(), 1);
    EXPECT_DOUBLE_EQ(*cubit->state().dailyCalorieGoal, 0);
}

TEST_F(NutritionCard, WithoutAnEstimateNothingIsBurned) {
    sessions.add(QDateTime(QDate(2024, 1, 15), QTime(7, 0), Qt::UTC));
    auto cubit = std::make_unique<NutritionHomeCardCubit>(NutritionHomeCardCubit::Services{
        .users = users, .nutrition = days, .logs = sessions, .dataAnalysis = nullptr, .coach = nullptr, .clock = &time});
    EXPECT_DOUBLE_EQ(*cubit->state().caloriesBurned, 0);
    EXPECT_FALSE(cubit->canGetStarted());
}

}  // namespace korvella::test::nutrition_card_test
