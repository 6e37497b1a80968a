#include "services/nutrition/diet_compliance_service.h"

#include "core/json_parse.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace diet_compliance_service_test {

using namespace korvella;
using C = FoodCompatibility;

struct FoodCase {
    const char *name;
    NutritionNutrientRatio diet;
    const char *food;
    double carbs;
    std::optional<double> today;
    C expected;
    const char *reason;  // null: not checked
};
void PrintTo(const FoodCase &c, std::ostream *os) { *os << c.name; }
const FoodCase kFoods[] = {
    {"KetoOverTheLimitByOne", NutritionNutrientRatio::keto, "Greek yogurt", 6, 20, C::caution,
     "Adding 6g carbs would bring your total to 26g, exceeding the 25g net carb limit."},
    {"KetoAtTheLimitIsFine", NutritionNutrientRatio::keto, "Plain tea", 6, 19, C::compatible,
     "No specific diet concerns with this food."},
    {"WithoutARunningTotalNoCaution", NutritionNutrientRatio::keto, "Plain tea", 60, std::nullopt, C::compatible, nullptr},
    {"VeganWholeWordsOnly", NutritionNutrientRatio::vegan, "Egg salad", 2, std::nullopt, C::compatible, nullptr},
    {"VeganEggs", NutritionNutrientRatio::vegan, "Scrambled eggs", 2, std::nullopt, C::incompatible,
     "\"Scrambled eggs\" contains \"eggs\" which is restricted on vegan diet."},
    {"StandardHasNoRules", NutritionNutrientRatio::standard, "Scrambled eggs", 200, 1000, C::compatible, nullptr},
};
class FoodCompatibilityTable : public ::testing::TestWithParam<FoodCase> {};
TEST_P(FoodCompatibilityTable, Judges) {
    const FoodCase &c = GetParam();
    const auto r = DietComplianceService().checkFoodCompatibility(c.diet, QString::fromUtf8(c.food), c.carbs, c.today);
    EXPECT_EQ(r.compatibility, c.expected) << r.reason.toStdString();
    if (c.reason) {
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, FoodCompatibilityTable, ::testing::ValuesIn(kFoods),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DietComplianceService, RestrictedWordsWinAndSuggestTheFirstRecommended) {
    const DietRules &rules = DietRules::forDietType(NutritionNutrientRatio::keto);
    ASSERT_FALSE(rules.restrictedFoods.isEmpty());
    ASSERT_FALSE(rules.encouragedFoods.isEmpty());
    const QString both = rules.restrictedFoods.first() + QLatin1Char(' ') + rules.encouragedFoods.first();
    const auto r = DietComplianceService().checkFoodCompatibility(NutritionNutrientRatio::keto, both, 0);
    EXPECT_EQ(r.compatibility, C::incompatible);
    EXPECT_EQ(r.suggestion, QStringLiteral("Try ") + rules.encouragedFoods.first() + QStringLiteral(" instead."));
}

TEST(DietComplianceService, DailyComplianceCountsAndItsStrictLimit) {
    DietComplianceService service;
    EXPECT_EQ(service.calculateDailyCompliance(NutritionNutrientRatio::lowCarb, {}, 500), DailyDietCompliance{});
    const std::vector<Json> foods = {Json{{"name", "Plain tea"}, {"carbs", 40}}, Json{{"name", "Scrambled eggs"}}};
    const auto vegan = service.calculateDailyCompliance(NutritionNutrientRatio::vegan, foods, 40);
    EXPECT_EQ(vegan.compatibleCount, 1);
    EXPECT_EQ(vegan.incompatibleCount, 1);
    EXPECT_EQ(vegan.cautionCount, 0);
    EXPECT_DOUBLE_EQ(vegan.score, 0.5);
    EXPECT_EQ(vegan.violations.size(), 1);
    EXPECT_TRUE(service.calculateDailyCompliance(NutritionNutrientRatio::lowCarb, {foods[0]}, 50).violations.isEmpty());
    EXPECT_EQ(service.calculateDailyCompliance(NutritionNutrientRatio::lowCarb, {foods[0]}, 50.6).violations,
              QStringList{QStringLiteral("Net carbs (51g) exceed the 50g daily limit.")});
    EXPECT_THROW(service.calculateDailyCompliance(NutritionNutrientRatio::vegan, {Json{{"name", 5}}}, 0),
                 std::invalid_argument);
}

class EffectiveTarget : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    static EatingStyleConfigPtr style(EatingStyle s, std::optional<std::vector<int>> fastingDays = std::nullopt) {
        auto c = std::make_shared<EatingStyleConfig>();
        c->style = s;
        c->fastingDays = std::move(fastingDays);
        return c;
    }
};

TEST_F(EffectiveTarget, ByStyleAndDay) {
    DietComplianceService s;
    const QDateTime monday(QDate(2024, 4, 1), QTime(12, 0), Qt::LocalTime);
    EXPECT_EQ(s.effectiveCalorieTarget(nullptr, monday, false, 2000), 2000);
    EXPECT_EQ(s.effectiveCalorieTarget(style(EatingStyle::if_16_8), monday, false, 2000), 2000);
    EXPECT_EQ(s.effectiveCalorieTarget(style(EatingStyle::eatStopEat, std::vector<int>{1}), monday, false, 4000), 0);
    EXPECT_EQ(s.effectiveCalorieTarget(style(EatingStyle::eatStopEat, std::vector<int>{2}), monday, false, 4000), 4000);
    EXPECT_EQ(s.effectiveCalorieTarget(style(EatingStyle::fiveTwo, std::vector<int>{1}), monday, false, 2000), 500);
    auto cycling = style(EatingStyle::calorieCycling);
    EXPECT_EQ(s.effectiveCalorieTarget(cycling, monday, false, 200), 0);
    EXPECT_EQ(s.effectiveCalorieTarget(cycling, monday, true, 2000), 2300);
    cycling->lowCalDayDeficit = 100;
    EXPECT_EQ(s.effectiveCalorieTarget(cycling, monday, false, 2000), 1900);
}

TEST_F(EffectiveTarget, AlternateDaysCountCalendarDays) {
    EXPECT_EQ(DietComplianceService::alternateDayNumber(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime)), 9497);
    // Summer time: midnight, noon and the last minute of a day are one day.
    const QDateTime summer(QDate(2000, 7, 1), QTime(0, 0), Qt::LocalTime);
    EXPECT_EQ(DietComplianceService::alternateDayNumber(summer), QDate(2000, 1, 1).daysTo(summer.date()));
    for (const QTime time : {QTime(12, 0), QTime(23, 59)}) {
        EXPECT_EQ(DietComplianceService::alternateDayNumber(QDateTime(summer.date(), time, Qt::LocalTime)),
                  DietComplianceService::alternateDayNumber(summer));
    }
    EXPECT_EQ(DietComplianceService::alternateDayNumber(summer.addDays(1)),
              DietComplianceService::alternateDayNumber(summer) + 1);
    DietComplianceService s;
    EXPECT_EQ(s.effectiveCalorieTarget(style(EatingStyle::alternateDay), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::LocalTime),
                                       false, 2000),
              500);
}

}  // namespace diet_compliance_service_test
