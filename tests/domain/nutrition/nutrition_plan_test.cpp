#include "domain/nutrition/nutrition_plan.h"

#include "core/constants.h"
#include "support/fake_record_texts.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace nutrition_plan_test {

using namespace korvella;

namespace {
std::vector<std::string> keysOf(const Json &map) {
    std::vector<std::string> keys;
    for (auto it = map.begin(); it != map.end(); ++it) keys.push_back(it.key());
    return keys;
}
}  // namespace

TEST(NutritionPlan, EmptyMapGivesTheDefaults) {
    const auto plan = NutritionPlan::fromDictionary(Json::object());
    EXPECT_EQ(plan->goal, NutritionGoalType::maintain_weight);
    EXPECT_EQ(plan->calories, 0);
    EXPECT_EQ(plan->nutrientRatio, NutritionNutrientRatio::standard);
    EXPECT_EQ(plan->nutrientRatioArray, (std::vector<double>{0.4, 0.3, 0.3}));
    EXPECT_TRUE(plan->includeWorkoutCalories);
    EXPECT_FALSE(plan->eatingStyle || plan->eatingStyleConfig || plan->customRestrictions);
    EXPECT_EQ(keysOf(plan->dictionaryObject()),
              (std::vector<std::string>{"calories", "carbs", "protein", "fat", "goal", "nutrient_ratio",
                                        "nutrient_ratio_array", "include_workout_calories"}));
}

TEST(NutritionPlan, ReadsRatiosNamesAndNumbersTolerantly) {
    EXPECT_EQ(NutritionPlan::fromDictionary(Json::parse(R"({"nutrient_ratio":"keto"})"))->nutrientRatioArray,
              (std::vector<double>{0.05, 0.2, 0.75}));
    const auto ints = NutritionPlan::fromDictionary(Json::parse(R"({"nutrient_ratio_array":[1,0,0]})"));
    EXPECT_EQ(ints->dictionaryObject()["nutrient_ratio_array"].dump(), "[1.0,0.0,0.0]");
    EXPECT_EQ(NutritionPlan::fromDictionary(Json::parse(R"({"calories":"2000"})"))->calories, 0);
    EXPECT_EQ(NutritionPlan::fromDictionary(Json::parse(R"({"eating_style":"keto"})"))->eatingStyle,
              EatingStyle::standard);
    EXPECT_EQ(NutritionPlan::fromDictionary(Json::parse(R"({"goal":"bulk"})"))->goal,
              NutritionGoalType::maintain_weight);
}

TEST(NutritionPlan, WrongKindsOfListsMapsAndFlagsFail) {
    for (const char *bad : {R"({"nutrient_ratio_array":"0.4"})", R"({"nutrient_ratio_array":[0.4,"x",0.3]})",
                            R"({"eating_style_config":[]})", R"({"custom_restrictions":["no nuts",1]})",
                            R"({"include_workout_calories":"yes"})",
                            R"({"eating_style_config":{"fasting_days":[1,"2"]}})"}) {
        EXPECT_THROW(NutritionPlan::fromDictionary(Json::parse(bad)), FormatError) << bad;
    }
}

TEST(NutritionPlan, WritesGramTargetsAndRoundTrips) {
    const Json stored = Json::parse(R"({"calories":2000.0,"goal":"lose_weight","nutrient_ratio":"zone",
        "include_workout_calories":false,"eating_style":"if_16_8",
        "eating_style_config":{"style":"if_16_8","eating_window_start":"12:00","eating_window_end":"20:00"},
        "custom_restrictions":["no nuts"]})");
    const auto plan = NutritionPlan::fromDictionary(stored);
    const Json written = plan->dictionaryObject();
    EXPECT_DOUBLE_EQ(written["carbs"].get<double>(), 200);
    EXPECT_DOUBLE_EQ(written["protein"].get<double>(), 150);
    EXPECT_DOUBLE_EQ(written["fat"].get<double>(), 2000 * 0.3 / 9);
    EXPECT_EQ(written["eating_style_config"], stored["eating_style_config"]);
    EXPECT_EQ(written["custom_restrictions"], stored["custom_restrictions"]);

    const auto again = NutritionPlan::fromDictionary(written);
    EXPECT_TRUE(*again == *plan);
    EXPECT_EQ(again->hashCode(), plan->hashCode());
    again->eatingStyleConfig->fastingDays = std::vector<int>{3};
    EXPECT_FALSE(*again == *plan);
    const auto copy = plan->copyObject();
    copy->eatingStyleConfig->eatingWindowEnd = TimeOfDay{21, 0};
    EXPECT_EQ(plan->eatingStyleConfig->eatingWindowEnd, (TimeOfDay{20, 0}));
}

TEST(EatingStyleConfig, DefaultsPerStyle) {
    EXPECT_EQ(EatingStyleConfig::defaultConfigForStyle(EatingStyle::fiveTwo)->dictionaryObject().dump(),
              R"({"style":"fiveTwo","low_cal_day_target":500.0,"fasting_days":[1,4]})");
    EXPECT_EQ(EatingStyleConfig::defaultConfigForStyle(EatingStyle::omad)->dictionaryObject().dump(),
              R"({"style":"omad","eating_window_start":"18:00","eating_window_end":"19:00"})");
    EXPECT_EQ(EatingStyleConfig::defaultConfigForStyle(EatingStyle::calorieCycling)->dictionaryObject().dump(),
              R"({"style":"calorieCycling","high_cal_day_surplus":300.0,"low_cal_day_deficit":300.0})");
    EXPECT_EQ(EatingStyleConfig::defaultConfigForStyle(EatingStyle::standard)->dictionaryObject().dump(),
              R"({"style":"standard"})");
}

struct TimeCase {
    const char *text;
    std::optional<TimeOfDay> time;
};
void PrintTo(const TimeCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }
class TimeOfDayText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeOfDayText, ReadsOnlyHoursAndMinutesInRange) {
    EXPECT_EQ(TimeOfDay::fromString(QString::fromUtf8(GetParam().text)), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeOfDayText,
                         ::testing::Values(TimeCase{"08:05", TimeOfDay{8, 5}}, TimeCase{"8:5", TimeOfDay{8, 5}},
                                           TimeCase{"23:59", TimeOfDay{23, 59}}, TimeCase{"0:0", TimeOfDay{0, 0}},
                                           TimeCase{"8:00:00", std::nullopt}, TimeCase{"08-00", std::nullopt},
                                           TimeCase{"24:00", std::nullopt}, TimeCase{"12:60", std::nullopt},
                                           TimeCase{"-1:30", std::nullopt}, TimeCase{"ab:cd", std::nullopt},
                                           TimeCase{":30", std::nullopt}, TimeCase{"", std::nullopt}));

TEST(EatingStyleConfig, WindowTextsAreWrittenWithTwoDigits) {
    const auto config =
        EatingStyleConfig::fromDictionary(Json::parse(R"({"eating_window_start":"8:5","eating_window_end":"25:00"})"));
    EXPECT_EQ(config->eatingWindowStart, (TimeOfDay{8, 5}));
    EXPECT_EQ(config->eatingWindowEnd, std::nullopt);  // out of range: no end, not 01:00
    EXPECT_EQ(config->dictionaryObject().dump(), R"({"style":"standard","eating_window_start":"08:05"})");
}

namespace {
struct WindowCase {
    const char *name;
    std::optional<TimeOfDay> start, end;
    int hour, minute;
    bool open;
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }
class EatingWindow : public ::testing::TestWithParam<WindowCase> {};
}  // namespace

TEST_P(EatingWindow, OpenOrClosed) {
    const auto &c = GetParam();
    EatingStyleConfig config;
    config.eatingWindowStart = c.start;
    config.eatingWindowEnd = c.end;
    const QDateTime now(QDate(2024, 3, 5), QTime(c.hour, c.minute, 59), Qt::LocalTime);
    EXPECT_EQ(config.isCurrentlyInEatingWindow(now), c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EatingWindow,
    ::testing::Values(WindowCase{"AcrossMidnightLateEvening", TimeOfDay{20, 0}, TimeOfDay{4, 0}, 23, 30, true},
                      WindowCase{"AcrossMidnightBeforeEnd", TimeOfDay{20, 0}, TimeOfDay{4, 0}, 3, 59, true},
                      WindowCase{"AcrossMidnightAtEnd", TimeOfDay{20, 0}, TimeOfDay{4, 0}, 4, 0, false},
                      WindowCase{"AcrossMidnightNoon", TimeOfDay{20, 0}, TimeOfDay{4, 0}, 12, 0, false},
                      WindowCase{"AcrossMidnightAtStart", TimeOfDay{20, 0}, TimeOfDay{4, 0}, 20, 0, true},
                      WindowCase{"DayBeforeStart", TimeOfDay{12, 0}, TimeOfDay{20, 0}, 11, 59, false},
                      WindowCase{"DayAtStart", TimeOfDay{12, 0}, TimeOfDay{20, 0}, 12, 0, true},
                      WindowCase{"DayLastMinute", TimeOfDay{12, 0}, TimeOfDay{20, 0}, 19, 59, true},
                      WindowCase{"DayAtEnd", TimeOfDay{12, 0}, TimeOfDay{20, 0}, 20, 0, false},
                      WindowCase{"EmptyWindow", TimeOfDay{12, 0}, TimeOfDay{12, 0}, 12, 0, false},
                      WindowCase{"NoWindow", std::nullopt, std::nullopt, 3, 0, true},
                      WindowCase{"OnlyStart", TimeOfDay{12, 0}, std::nullopt, 3, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EatingStyleExtension, NamesFromTheCatalogue) {
    test::FakeRecordTexts texts;
    EXPECT_EQ(EatingStyleExtension::translatedString(EatingStyle::fiveTwo), texts.text("eating_style_five_two"));
    EXPECT_EQ(EatingStyleExtension::translatedDescription(EatingStyle::eatStopEat),
              texts.text("eating_style_eat_stop_eat_description"));
}

}  // namespace nutrition_plan_test
