// The measurement insights: the checks as a table of cards, their order and
// the limit of three, display values across unit systems, and the calendar
// week of the consistency check across a clock change.

#include "features/body/cubit/measurements/body_measurements_state.h"
#include "features/body/domain/measurement_insights.h"
#include "services/body/body_tracking_test_support.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"

#include <gtest/gtest.h>

namespace korvella::test::measurement_insights_test {
namespace {

using Type = BodyMeasurementType;

// Wednesday noon, local time.
const QDateTime kNow(QDate(2024, 5, 8), QTime(12, 0));

struct Logged {
    double value;
    double daysAgo;
    const MeasurementUnit *unit = &UnitCentimeters::instance();
};

// A card of the entries (newest first) with the change between the two
// newest in centimetres, unless one is given.
MeasurementCardData card(Type type, std::vector<Logged> entries, std::optional<double> change = std::nullopt,
                         const QDateTime &now = kNow) {
    static int next = 0;
    MeasurementCardData c;
    c.type = type;
    for (const Logged &l : entries) {
        MeasurementEntry e;
        e.id = QStringLiteral("e%1").arg(++next);
        e.type = type;
        e.measurement = Measurement(l.value, *l.unit);
        e.dateAdded = now.addSecs(qint64(-l.daysAgo * 86400));
        c.history.push_back(e);
    }
    if (!c.history.empty()) c.latest = c.history[0];
    c.change = change;
    if (!change && c.history.size() >= 2) {
        c.change = c.history[0].displayValue(UnitSystem::metric) - c.history[1].displayValue(UnitSystem::metric);
    }
    return c;
}

MeasurementCardData changeOnly(Type type, std::optional<double> change) {
    MeasurementCardData c;
    c.type = type;
    c.change = change;
    return c;
}

QStringList titles(const std::vector<MeasurementInsight> &insights) {
    QStringList out;
    for (const auto &i : insights) out << i.title;
    return out;
}
QStringList messages(const std::vector<MeasurementInsight> &insights) {
    QStringList out;
    for (const auto &i : insights) out << i.message;
    return out;
}

struct InsightCase {
    const char *name;
    std::vector<MeasurementCardData> cards;
    QStringList titles;
    QStringList messages;  // checked when given
};
void PrintTo(const InsightCase &c, std::ostream *os) { *os << c.name; }

std::vector<InsightCase> cases() {
    return {
        {"NoCards", {}, {}, {}},
        {"RecompositionWithTwoParts",
         {changeOnly(Type::waist, -1.0), changeOnly(Type::chest, 0.5), changeOnly(Type::biceps, 0.3)},
         {"Body Recomposition"},
         {"Your waist is shrinking while your chest & biceps are growing. Great progress!"}},
        {"RecompositionWithTheChestOnly",
         {changeOnly(Type::biceps, -0.2), changeOnly(Type::waist, -1.0), changeOnly(Type::chest, 0.5)},
         {"Body Recomposition"},
         {"Your waist is shrinking while your chest is growing. Great progress!"}},
        {"NoRecompositionWithoutGrowth",
         {changeOnly(Type::waist, -1.0), changeOnly(Type::chest, 0.0), changeOnly(Type::biceps, std::nullopt)}, {}, {}},
        {"PlateauAt21Days", {card(Type::chest, {{80.0, 0}, {80.2, 10}, {80.3, 21}})},
         {"Plateau Detected"},
         {"Chest has barely changed in 3 weeks. Consider adjusting your routine."}},
        {"NoPlateauAt20Days", {card(Type::chest, {{80.0, 0}, {80.2, 10}, {80.3, 20}})}, {}, {}},
        {"PlateauWeeksRoundToTheNearest", {card(Type::hips, {{100.0, 0}, {100.1, 10}, {100.2, 25}})},
         {"Plateau Detected", "New Personal Low!", "Steady Progress"},
         {"Hips has barely changed in 4 weeks. Consider adjusting your routine."}},
        {"ChangeOf2IsUsual", {card(Type::chest, {{82.0, 0}, {80.0, 3}})}, {"New Personal High!"}, {}},
        {"ChangeOf2Point1", {card(Type::chest, {{82.1, 0}, {80.0, 3}})},
         {"Unusual Change", "New Personal High!"},
         {"Chest changed by 2.1 since your last entry. Double-check your measurement technique.",
          "Chest is at its all-time high. Keep it up!"}},
        {"ChangeOfMinus2Point1", {card(Type::neck, {{37.9, 0}, {40.0, 3}})}, {"Unusual Change"},
         {"Neck changed by 2.1 since your last entry. Double-check your measurement technique."}},
        {"WaistFallingIsALowAndSteady", {card(Type::waist, {{85, 0}, {86, 3}, {88, 6}})},
         {"New Personal Low!", "Steady Progress"},
         {"Waist is at its all-time low. Keep it up!",
          "Waist has been consistently decreasing for 3 entries in a row."}},
        {"BicepsTieIsAHighButNotSteady", {card(Type::biceps, {{35, 0}, {35, 3}, {34, 6}})}, {"New Personal High!"}, {}},
        {"OnlyTheFirstThree",
         {changeOnly(Type::waist, -1.0), changeOnly(Type::chest, 0.5),
          card(Type::hips, {{100.0, 0}, {100.2, 11}, {100.3, 22}}), card(Type::neck, {{43, 0}, {40, 1}})},
         {"Body Recomposition", "Plateau Detected", "Unusual Change"},
         {}},
        {"ConsistencyWithTwoTypesOnMonday",
         {card(Type::waist, {{80, 2.5}}), card(Type::chest, {{100, 2.5}})},
         {"Great Consistency!"},
         {"All 2 measurements logged this week. Consistent tracking leads to better insights."}},
        {"NoConsistencyWhenOneWasLastLoggedOnSunday",
         {card(Type::waist, {{80, 2.5}}), card(Type::chest, {{100, 3.1}})}, {}, {}},
        // Inches and centimetres as display values: the newest 14.5 in
        // (36.83 cm) is above the older 36 cm, though 14.5 < 36 as stored.
        {"MixedUnitsCompareAsDisplayValues",
         {card(Type::biceps, {{14.5, 0, &UnitInches::instance()}, {36.0, 7}, {35.5, 14}})},
         {"New Personal High!", "Steady Progress"},
         {"Biceps is at its all-time high. Keep it up!",
          "Biceps has been consistently increasing for 3 entries in a row."}},
    };
}

class MeasurementInsightsTable : public ::testing::TestWithParam<InsightCase> {};

TEST_P(MeasurementInsightsTable, GivesTheInsightsInCheckOrder) {
    const InsightCase &c = GetParam();
    const auto insights = MeasurementInsightsEngine::generate(c.cards, UnitSystem::metric, kNow);
    EXPECT_EQ(titles(insights), c.titles);
    if (!c.messages.isEmpty()) {
        EXPECT_EQ(messages(insights).mid(0, c.messages.size()), c.messages);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MeasurementInsightsTable, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MeasurementInsights, ColoursAndIconsFollowTheCheck) {
    const auto insights =
        MeasurementInsightsEngine::generate({card(Type::waist, {{85, 0}, {86, 3}, {88, 6}})}, UnitSystem::metric, kNow);
    ASSERT_EQ(insights.size(), 2u);
    EXPECT_EQ(insights[0].color, 0xFF2ECC71u);
    EXPECT_EQ(insights[1].icon, measurement_insight_icons::trendingDown);
    const auto unusual =
        MeasurementInsightsEngine::generate({card(Type::neck, {{37.9, 0}, {40.0, 3}})}, UnitSystem::metric, kNow);
    EXPECT_EQ(unusual.at(0).color, 0xFFE74C3Cu);
}

TEST(MeasurementInsights, AnEntryInTheLastHourOfAWeekWithAClockChangeCountsInThatWeek) {
    LocalZoneScope zone("Europe/Berlin");
    // The clocks went back at 03:00 on Sunday 27 October 2024: that week
    // is 169 hours long. Its last hour is still the week of the Monday before.
    const QDateTime now(QDate(2024, 10, 27), QTime(23, 45));
    ASSERT_EQ(now.offsetFromUtc(), 3600);
    const QDateTime lastHour(QDate(2024, 10, 27), QTime(23, 30));
    std::vector<MeasurementCardData> cards = {card(Type::waist, {{80, 0}}, std::nullopt, lastHour),
                                              card(Type::chest, {{100, 0}}, std::nullopt, lastHour)};
    EXPECT_EQ(titles(MeasurementInsightsEngine::generate(cards, UnitSystem::metric, now)),
              QStringList{"Great Consistency!"});
    EXPECT_EQ(MeasurementInsightsEngine::weekStart(now), QDateTime(QDate(2024, 10, 21), QTime(0, 0)));
}

}  // namespace
}  // namespace korvella::test::measurement_insights_test
