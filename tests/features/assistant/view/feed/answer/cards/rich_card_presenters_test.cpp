#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/nutrition_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/summary_card_presenters.h"
#include "domain/nutrition/nutrition_plan.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <limits>

namespace rich_card_presenters_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }
const AppLocalizations &l() { return Translations(); }
QString field(const QVariant &entry, const char *key) { return entry.toMap().value(QString::fromLatin1(key)).toString(); }
QColor colour(const QVariant &entry, const char *key) {
    return entry.toMap().value(QString::fromLatin1(key)).value<QColor>();
}

TEST(CardLook, NumbersAreFixedDecimalsWithTheUnitAfterOneBlank) {
    EXPECT_EQ(card_look::numberText(2000.4, 0, QStringLiteral("kcal")), QStringLiteral("2000 kcal"));
    EXPECT_EQ(card_look::numberText(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(card_look::numberText(-2.5, 0), QStringLiteral("-3"));
    EXPECT_EQ(card_look::numberText(23.45, 1), QStringLiteral("23.4"));  // 23.45 is just below in binary
    EXPECT_EQ(card_look::numberText(1234567.0, 1), QStringLiteral("1234567.0"));
    EXPECT_EQ(card_look::wholeText(-300, QStringLiteral("kg")), QStringLiteral("-300 kg"));
}

// ---- fasting status --------------------------------------------------------------

struct FastingCase {
    const char *name;
    const char *result;
    bool showTarget;
    const char *target;  // the target text, when shown
    bool amber;
    const char *base;    // "" for no base text
    bool showWindow;
};
void PrintTo(const FastingCase &c, std::ostream *os) { *os << c.name; }
const FastingCase kFasting[] = {
    {"LowerThanBaseInAmber", R"({"effective_calorie_target":1500,"base_calorie_target":2000})", true, "1500 kcal", true,
     "(base: 2000)", false},
    {"WithinOneKcalInWhite", R"({"effective_calorie_target":2000.4,"base_calorie_target":2000})", true, "2000 kcal",
     false, "", false},
    {"ExactlyOneApartIsTheSame", R"({"effective_calorie_target":2001,"base_calorie_target":2000})", true, "2001 kcal",
     false, "", false},
    {"NoBaseInWhite", R"({"effective_calorie_target":1800})", true, "1800 kcal", false, "", false},
    {"BaseWithoutEffectiveNoRow", R"({"base_calorie_target":2000})", false, "", false, "", false},
    {"OnlyWindowStartNoRows", R"({"eating_window_start":"12:00"})", false, "", false, "", false},
    {"BothTimesShowRows", R"({"eating_window_start":"12:00","eating_window_end":"20:00"})", false, "", false, "", true},
};
class FastingPresenter : public ::testing::TestWithParam<FastingCase> {};
TEST_P(FastingPresenter, TargetAndWindowRows) {
    const FastingCase &c = GetParam();
    const FastingStatusCardPresenter p(*FastingStatusCardData::fromToolResult(j(c.result)));
    EXPECT_EQ(p.showTarget, c.showTarget);
    if (c.showTarget) {
        EXPECT_EQ(p.targetText, QString::fromUtf8(c.target));
        EXPECT_EQ(p.targetColor, c.amber ? card_look::amber : card_look::white);
    }
    EXPECT_EQ(p.showBase, *c.base != 0);
    EXPECT_EQ(p.baseText, QString::fromUtf8(c.base));
    EXPECT_EQ(p.showWindow, c.showWindow);
}
INSTANTIATE_TEST_SUITE_P(Table, FastingPresenter, ::testing::ValuesIn(kFasting),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FastingPresenter, StatePillStyleNameAndDays) {
    const FastingStatusCardPresenter fasting(*FastingStatusCardData::fromToolResult(j(
        R"({"eating_style":"if_16_8","currently_fasting":true,"eating_window_start":"12:00","eating_window_end":"20:00",
            "is_fasting_day":true,"fasting_days":["Monday","Thursday"]})")));
    EXPECT_EQ(fasting.stateColor, card_look::purple);
    EXPECT_EQ(fasting.stateLabel, l().fasting_label());
    EXPECT_EQ(fasting.styleName, EatingStyleExtension::translatedString(EatingStyle::if_16_8));
    EXPECT_TRUE(fasting.showWindow);
    EXPECT_EQ(fasting.windowStart, QStringLiteral("12:00"));
    EXPECT_EQ(fasting.windowEnd, QStringLiteral("20:00"));
    EXPECT_TRUE(fasting.showFastingDayBanner);
    EXPECT_TRUE(fasting.showFastingDays);
    EXPECT_EQ(fasting.fastingDaysText, QStringLiteral("Monday, Thursday"));

    const FastingStatusCardPresenter keto(
        *FastingStatusCardData::fromToolResult(j(R"({"eating_style":"keto","fasting_days":[]})")));
    EXPECT_EQ(keto.stateColor, card_look::green);
    EXPECT_EQ(keto.stateLabel, l().eating_window_label());
    EXPECT_EQ(keto.styleName, EatingStyleExtension::translatedString(EatingStyle::standard));
    EXPECT_NE(keto.stateIcon, fasting.stateIcon);  // the sun, not the moon
    EXPECT_FALSE(keto.showFastingDays);
    EXPECT_FALSE(keto.showFastingDayBanner);
}

// ---- diet compliance and insights ------------------------------------------------

struct ScoreCase {
    const char *name;
    const char *result;
    const char *text;
    QColor color;
    double fraction;
};
void PrintTo(const ScoreCase &c, std::ostream *os) { *os << c.name; }
const ScoreCase kScores[] = {
    {"Above80Green", R"({"compliance_score":85})", "85%", card_look::green, 0.85},
    {"Exactly80Amber", R"({"compliance_score":80})", "80%", card_look::amber, 0.80},
    {"Exactly50Red", R"({"compliance_score":50})", "50%", card_look::red, 0.50},
    {"FullIsGreen", R"({"compliance_score":100})", "100%", card_look::green, 1.0},
    {"NoScoreIsZeroRed", R"({"diet_type":"standard","message":"m"})", "0%", card_look::red, 0.0},
    {"RoundsHalvesAway", R"({"compliance_score":84.5})", "85%", card_look::green, 0.845},
    {"HugeScoreFillsTheBar", R"({"compliance_score":1e308})", nullptr, card_look::green, 1.0},
    {"NegativeEmptiesIt", R"({"compliance_score":-20})", "-20%", card_look::red, 0.0},
};
class CompliancePresenter : public ::testing::TestWithParam<ScoreCase> {};
TEST_P(CompliancePresenter, ScoreColourPillAndBar) {
    const ScoreCase &c = GetParam();
    const DietComplianceCardPresenter p(*DietComplianceCardData::fromToolResult(j(c.result)));
    if (c.text) {
        EXPECT_EQ(p.scoreText, QString::fromUtf8(c.text));
    }
    EXPECT_FALSE(p.scoreText.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    EXPECT_EQ(p.scoreColor, c.color);
    EXPECT_DOUBLE_EQ(p.scoreFraction, c.fraction);
}
INSTANTIATE_TEST_SUITE_P(Table, CompliancePresenter, ::testing::ValuesIn(kScores),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CompliancePresenter, CountsCarbsAndViolations) {
    const DietComplianceCardPresenter over(*DietComplianceCardData::fromToolResult(j(
        R"({"diet_type":"keto","compatible_count":4,"caution_count":1,"incompatible_count":2,
            "net_carbs_avg_daily":"23.5","max_net_carbs_limit":20,"violations":["Bread on Monday","Rice"]})")));
    ASSERT_EQ(over.stats.size(), 3);
    EXPECT_EQ(field(over.stats[0], "text"), QStringLiteral("4 ") + l().diet_compliance_compatible());
    EXPECT_EQ(field(over.stats[1], "text"), QStringLiteral("1 ") + l().diet_compliance_caution());
    EXPECT_EQ(field(over.stats[2], "text"), QStringLiteral("2 ") + l().diet_compliance_incompatible());
    EXPECT_EQ(colour(over.stats[2], "color"), card_look::red);
    EXPECT_TRUE(over.showDietType);
    EXPECT_EQ(over.dietType, QStringLiteral("keto"));
    EXPECT_TRUE(over.showNetCarbs);
    EXPECT_EQ(over.netCarbsText, QStringLiteral("23.5g / 20g"));
    EXPECT_EQ(over.netCarbsColor, card_look::red);
    EXPECT_DOUBLE_EQ(over.netCarbsFraction, 1.0);
    EXPECT_TRUE(over.showViolations);
    EXPECT_EQ(over.violations, (QStringList{"Bread on Monday", "Rice"}));

    const DietComplianceCardPresenter under(*DietComplianceCardData::fromToolResult(
        j(R"({"net_carbs_avg_daily":"10.0","max_net_carbs_limit":20})")));
    EXPECT_EQ(under.netCarbsColor, card_look::lightBlue);
    EXPECT_DOUBLE_EQ(under.netCarbsFraction, 0.5);
    EXPECT_FALSE(under.showViolations);
    EXPECT_FALSE(under.showDietType);

    const DietComplianceCardPresenter zeroLimit(*DietComplianceCardData::fromToolResult(
        j(R"({"net_carbs_avg_daily":5,"max_net_carbs_limit":0})")));
    EXPECT_TRUE(zeroLimit.showNetCarbs);
    EXPECT_DOUBLE_EQ(zeroLimit.netCarbsFraction, 0.0);

    for (const char *noSection : {R"({"net_carbs_avg_daily":"23.5"})", R"({"net_carbs_avg_daily":"23,5","max_net_carbs_limit":20})",
                                  R"({"net_carbs_avg_daily":"abc","max_net_carbs_limit":20})"}) {
        const DietComplianceCardPresenter p(*DietComplianceCardData::fromToolResult(j(noSection)));
        EXPECT_FALSE(p.showNetCarbs) << noSection;
    }
}

TEST(InsightPresenter, TitlesSeveritiesAndTheEmptyText) {
    const DietInsightCardPresenter empty(*DietInsightCardData::fromToolResult(j(R"({"total_days_logged":3})")));
    EXPECT_EQ(empty.title, l().cardDietInsightsTitle(14));
    EXPECT_EQ(empty.daysLoggedText, l().cardDaysLogged(3));
    EXPECT_TRUE(empty.showEmpty);
    EXPECT_EQ(empty.emptyText, l().cardNoInsightsYet());

    const DietInsightCardPresenter three(*DietInsightCardData::fromToolResult(j(
        R"({"period_days":7,"insights":[{"severity":"critical","title":"A"},{"severity":"warning","title":"B","recommendation":""},
            {"severity":"odd","title":"C","description":"d","recommendation":"r"}]})")));
    EXPECT_EQ(three.title, l().cardDietInsightsTitle(7));
    EXPECT_FALSE(three.showEmpty);
    ASSERT_EQ(three.insights.size(), 3);
    EXPECT_EQ(colour(three.insights[0], "color"), card_look::red);
    EXPECT_EQ(colour(three.insights[1], "color"), card_look::amber);
    EXPECT_EQ(field(three.insights[1], "recommendation"), QString());
    EXPECT_EQ(colour(three.insights[2], "color"), card_look::lightBlue);
    EXPECT_EQ(field(three.insights[2], "recommendation"), QStringLiteral("r"));
    const auto icon = [&](int i) { return three.insights[i].toMap().value(QStringLiteral("icon")).value<IconGlyph>(); };
    EXPECT_NE(icon(0), icon(1));
    EXPECT_NE(icon(1), icon(2));
}

// ---- calorie summary ---------------------------------------------------------------

struct CalorieCase {
    const char *name;
    const char *result;
    double ring;
    const char *target;
    const char *remaining;
    bool deepRed;
};
void PrintTo(const CalorieCase &c, std::ostream *os) { *os << c.name; }
const CalorieCase kCalories[] = {
    {"ThreeQuarters", R"({"calories_consumed":1500,"calorie_target":2000,"calories_remaining":500})", 0.75,
     "Target: 2000 kcal", "500 remaining", false},
    {"OverTheTarget", R"({"calories_consumed":2300,"calorie_target":2000,"calories_remaining":-300})", 1.0,
     "Target: 2000 kcal", "-300 remaining", true},
    {"NoTarget", R"({"calories_consumed":800,"calorie_target":null,"calories_remaining":null})", 0.0, "Target: 0 kcal",
     "0 remaining", true},
    {"NegativeTargetEmptyRing", R"({"calories_consumed":800,"calorie_target":-5})", 0.0, "Target: -5 kcal",
     "0 remaining", true},
};
class CaloriePresenter : public ::testing::TestWithParam<CalorieCase> {};
TEST_P(CaloriePresenter, RingTargetAndRemaining) {
    const CalorieCase &c = GetParam();
    const CalorieSummaryCardPresenter p(*CalorieSummaryCardData::fromToolResult(j(c.result)));
    EXPECT_DOUBLE_EQ(p.ringFraction, c.ring);
    EXPECT_EQ(p.targetText, QString::fromUtf8(c.target));
    EXPECT_EQ(p.remainingText, QString::fromUtf8(c.remaining));
    EXPECT_EQ(p.remainingColor, c.deepRed ? card_look::deepRed : card_look::quietWhite);
}
INSTANTIATE_TEST_SUITE_P(Table, CaloriePresenter, ::testing::ValuesIn(kCalories),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CaloriePresenter, MacroRowsDropTheFraction) {
    const CalorieSummaryCardPresenter zero(*CalorieSummaryCardData::fromToolResult(j("{}")));
    ASSERT_EQ(zero.macros.size(), 3);
    for (const QVariant &m : zero.macros) EXPECT_EQ(field(m, "grams"), QStringLiteral("0g"));
    EXPECT_EQ(field(zero.macros[0], "label"), l().protein());
    EXPECT_EQ(field(zero.macros[1], "label"), l().carbs());
    EXPECT_EQ(field(zero.macros[2], "label"), l().fat());
    const CalorieSummaryCardPresenter some(
        *CalorieSummaryCardData::fromToolResult(j(R"({"protein":92.9,"carbs":180.5,"fat":-0.7})")));
    EXPECT_EQ(field(some.macros[0], "grams"), QStringLiteral("92g"));
    EXPECT_EQ(field(some.macros[1], "grams"), QStringLiteral("180g"));
    EXPECT_EQ(field(some.macros[2], "grams"), QStringLiteral("0g"));
}

// ---- weekly, comparison, achievement -------------------------------------------------

TEST(WeeklyPresenter, SixTilesInOrderEachEightyMsAfterTheLast) {
    const WeeklyStatsCardPresenter p(*WeeklyStatsCardData::fromToolResult(j(R"({"workout_count":3})")));
    ASSERT_EQ(p.tiles.size(), 6);
    const QString labels[] = {l().cardWorkouts(), l().cardMinutes(), l().cardSets(),
                              l().cardAvgCal(),   l().cardStreak(),  l().cardXp()};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(field(p.tiles[i], "value"), i == 0 ? QStringLiteral("3") : QStringLiteral("0")) << i;
        EXPECT_EQ(field(p.tiles[i], "label"), labels[i]) << i;
        EXPECT_EQ(p.tiles[i].toMap().value(QStringLiteral("delay")).toInt(), i * 80) << i;
    }
    EXPECT_EQ(p.tiles[5].toMap().value(QStringLiteral("delay")).toInt(), 400);
    EXPECT_EQ(p.entranceDuration, 300);
    EXPECT_DOUBLE_EQ(p.entranceScale, 0.9);
}

TEST(ComparisonPresenter, RowsTruncateAndTheChangeIconFollowsTheSign) {
    const ComparisonCardPresenter none(*ComparisonCardData::fromToolResult(
        j(R"({"this_week":{"workouts":2.7,"total_minutes":90},"last_week":{"workouts":1,"total_sets":-3.9}})")));
    EXPECT_EQ(none.thisWeekCaption, l().cardThisWeek());
    EXPECT_EQ(none.lastWeekCaption, l().cardLastWeek());
    ASSERT_EQ(none.rows.size(), 4);
    EXPECT_EQ(field(none.rows[0], "thisWeek"), QStringLiteral("2"));
    EXPECT_EQ(field(none.rows[0], "lastWeek"), QStringLiteral("1"));
    EXPECT_EQ(field(none.rows[1], "thisWeek"), QStringLiteral("90"));
    EXPECT_EQ(field(none.rows[2], "lastWeek"), QStringLiteral("-3"));
    EXPECT_EQ(field(none.rows[3], "label"), l().cardAvgCal());
    const IconGlyph dash = none.rows[0].toMap().value(QStringLiteral("changeIcon")).value<IconGlyph>();
    for (const QVariant &row : none.rows) {
        EXPECT_EQ(row.toMap().value(QStringLiteral("changeIcon")).value<IconGlyph>(), dash);
    }
    EXPECT_FALSE(none.rows[3].toMap().value(QStringLiteral("divider")).toBool());
    EXPECT_TRUE(none.rows[2].toMap().value(QStringLiteral("divider")).toBool());

    const ComparisonCardPresenter changed(*ComparisonCardData::fromToolResult(
        j(R"({"changes":{"workouts_diff":1,"minutes_diff":-30,"sets_diff":0}})")));
    EXPECT_EQ(colour(changed.rows[0], "changeColor"), card_look::green);
    EXPECT_EQ(colour(changed.rows[1], "changeColor"), card_look::deepRed);
    const auto icon = [&](int i) { return changed.rows[i].toMap().value(QStringLiteral("changeIcon")).value<IconGlyph>(); };
    EXPECT_NE(icon(0), icon(1));
    EXPECT_EQ(icon(2), dash);
    EXPECT_NE(icon(0), dash);
}

struct RankCase {
    const char *name;
    const char *result;
    double progress;
};
void PrintTo(const RankCase &c, std::ostream *os) { *os << c.name; }
const RankCase kRanks[] = {
    {"OverOneIsFull", R"({"rank_progress":1.4})", 1.0},
    {"BelowZeroIsEmpty", R"({"rank_progress":-0.2})", 0.0},
    {"InBetween", R"({"rank_progress":0.35})", 0.35},
};
class AchievementProgress : public ::testing::TestWithParam<RankCase> {};
TEST_P(AchievementProgress, ClampsToOneAndZero) {
    const AchievementCardPresenter p(*AchievementCardData::fromToolResult(j(GetParam().result)));
    EXPECT_DOUBLE_EQ(p.progress, GetParam().progress);
}
INSTANTIATE_TEST_SUITE_P(Table, AchievementProgress, ::testing::ValuesIn(kRanks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AchievementPresenter, OnlyTotalXp) {
    const AchievementCardPresenter p(*AchievementCardData::fromToolResult(j(R"({"total_xp":1200})")));
    EXPECT_EQ(p.rankText, QStringLiteral("ROOKIE"));
    EXPECT_EQ(p.xpSummary, l().cardXpSummary(1200, 0));
    EXPECT_DOUBLE_EQ(p.progress, 0);
    EXPECT_EQ(p.xpToNextRank, l().cardXpToNextRank(0));
    ASSERT_EQ(p.miniStats.size(), 3);
    EXPECT_EQ(field(p.miniStats[0], "label"), l().cardStreak());
    EXPECT_EQ(field(p.miniStats[1], "label"), l().cardWorkouts());
    EXPECT_EQ(field(p.miniStats[2], "label"), l().cardBadges());
    for (const QVariant &m : p.miniStats) EXPECT_EQ(field(m, "value"), QStringLiteral("0"));
}

TEST(RichCardPresenterFactory, NamesTheViewOfEachRecordAndNoneForOthers) {
    class OtherCard : public RichCardData {
    public:
        QString factory() const override { return QStringLiteral("Other.fromToolResult"); }
    };
    const Json empty = Json::object();
    const std::pair<RichCardDataPtr, const char *> cases[] = {
        {CalorieSummaryCardData::fromToolResult(empty), "CalorieSummaryCardWidget"},
        {WeeklyStatsCardData::fromToolResult(empty), "WeeklyStatsCardWidget"},
        {ComparisonCardData::fromToolResult(empty), "ComparisonCardWidget"},
        {AchievementCardData::fromToolResult(empty), "AchievementCardWidget"},
        {DietInsightCardData::fromToolResult(empty), "DietInsightCardWidget"},
        {DietComplianceCardData::fromToolResult(empty), "DietComplianceCardWidget"},
        {FastingStatusCardData::fromToolResult(empty), "FastingStatusCardWidget"},
        {std::make_shared<OtherCard>(), ""},
    };
    for (const auto &[record, view] : cases) {
        const auto presenter = makeRichCardPresenter(record);
        ASSERT_TRUE(presenter);
        EXPECT_EQ(presenter->view(), QString::fromUtf8(view));
    }
    EXPECT_FALSE(makeRichCardPresenter(nullptr));
}

}  // namespace rich_card_presenters_test
