#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/view/feed/answer/cards/body_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace body_card_presenters_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }
const AppLocalizations &l() { return Translations(); }
QString field(const QVariant &entry, const char *key) { return entry.toMap().value(QString::fromLatin1(key)).toString(); }
QColor colour(const QVariant &entry, const char *key) {
    return entry.toMap().value(QString::fromLatin1(key)).value<QColor>();
}
// The `key` of every entry, joined by "|".
QString joined(const QVariantList &entries, const char *key) {
    QStringList out;
    for (const QVariant &e : entries) out << field(e, key);
    return out.join(QLatin1Char('|'));
}

// ---- body assessment --------------------------------------------------------------

struct AssessmentCase {
    const char *name;
    const char *result;
    bool hasData;
    const char *stats;    // the statistics' values, joined by "|"
    const char *percent;  // the goal's percentage text; nullptr: no goal section
    double fraction;      // the goal bar's fill
};
void PrintTo(const AssessmentCase &c, std::ostream *os) { *os << c.name; }
const AssessmentCase kAssessment[] = {
    {"HasDataMissing", R"({"weight_trend":"losing"})", false, "", nullptr, 0},
    {"HasDataNull", R"({"has_data":null,"weekly_rate":1})", false, "", nullptr, 0},
    {"HasDataFalse", R"({"has_data":false,"message":"Nothing tracked yet"})", false, "", nullptr, 0},
    {"OnlyHasData", R"({"has_data":true})", true, "", nullptr, 0},
    {"WeeklyZeroIsPlus", R"({"has_data":true,"weekly_rate":0})", true, "+0.0 kg", nullptr, 0},
    {"WeeklyLossInPounds", R"({"has_data":true,"weekly_rate":-0.5,"unit":"lb"})", true, "-0.5 lb", nullptr, 0},
    {"AllThreeInOrder", R"({"has_data":true,"weekly_rate":0.26,"estimated_body_fat":18.25,"weight_trend":"losing"})",
     true, "Losing|18.3%|+0.3 kg", nullptr, 0},
    {"MaintainingIsStable", R"({"has_data":true,"weight_trend":"maintaining"})", true, "Stable", nullptr, 0},
    {"OtherTrendAsReceived", R"({"has_data":true,"weight_trend":"Wobbly"})", true, "Wobbly", nullptr, 0},
    {"GoalDropsTheFractionAfterTheRoundingError", R"({"has_data":true,"goal_progress":0.57})", true, "", "57%", 0.57},
    {"GoalCutsNotRounds", R"({"has_data":true,"goal_progress":0.579})", true, "", "57%", 0.579},
    {"GoalTextNotClampedBarIs", R"({"has_data":true,"goal_progress":1.2})", true, "", "120%", 1.0},
    {"GoalNegativeEmptyBar", R"({"has_data":true,"goal_progress":-0.1})", true, "", "-10%", 0.0},
    {"GoalNotFiniteFullBarNoText", R"({"has_data":true,"goal_progress":1e308})", true, "", "", 1.0},
};
class AssessmentPresenter : public ::testing::TestWithParam<AssessmentCase> {};
TEST_P(AssessmentPresenter, StatisticsAndGoal) {
    const AssessmentCase &c = GetParam();
    const auto record = BodyAssessmentCardData::fromToolResult(j(c.result));
    const BodyAssessmentCardPresenter p(*record);
    EXPECT_EQ(p.hasData, c.hasData);
    if (!c.hasData) {
        EXPECT_EQ(record, BodyAssessmentCardData::empty()) << "the one constant empty record";
        EXPECT_EQ(p.title, l().cardBodyAssessment());
        EXPECT_EQ(p.emptyMessage, l().cardBodyAssessmentEmpty());
    }
    EXPECT_EQ(joined(p.stats, "value"), QString::fromUtf8(c.stats));
    EXPECT_EQ(p.showGoal, c.percent != nullptr);
    if (c.percent) {
        EXPECT_EQ(p.goalPercentText, QString::fromUtf8(c.percent));
        EXPECT_DOUBLE_EQ(p.goalFraction, c.fraction);
    }
    EXPECT_FALSE(p.goalPercentText.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}
INSTANTIATE_TEST_SUITE_P(Table, AssessmentPresenter, ::testing::ValuesIn(kAssessment),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AssessmentPresenter, OnlyHasDataShowsNoPillAndNoSections) {
    const BodyAssessmentCardPresenter p(*BodyAssessmentCardData::fromToolResult(j(R"({"has_data":true})")));
    EXPECT_FALSE(p.showPill);
    EXPECT_TRUE(p.stats.isEmpty());
    EXPECT_FALSE(p.showChanges);
    EXPECT_FALSE(p.showAreas);
    EXPECT_FALSE(p.showGoal);
}

TEST(AssessmentPresenter, PillColourIgnoresCaseTextAsReceived) {
    const struct {
        const char *score;
        QColor color;
    } cases[] = {{"Excellent", card_look::mint}, {"GOOD", card_look::blue},   {"fair", card_look::orange},
                 {"Needs work", card_look::orange}, {"No data", card_look::blue}};
    for (const auto &c : cases) {
        Json result = j(R"({"has_data":true})");
        result["consistency_score"] = c.score;
        const BodyAssessmentCardPresenter p(*BodyAssessmentCardData::fromToolResult(result));
        EXPECT_TRUE(p.showPill) << c.score;
        EXPECT_EQ(p.pillText, QString::fromUtf8(c.score));
        EXPECT_EQ(p.pillColor, c.color) << c.score;
    }
}

TEST(AssessmentPresenter, ChangesChipsAndAreas) {
    const BodyAssessmentCardPresenter both(*BodyAssessmentCardData::fromToolResult(j(
        R"({"has_data":true,"muscle_growth_types":["chest","biceps"],"fat_loss_types":["bodyFatPercentage",""],
            "areas_to_improve":["Log your waist weekly"]})")));
    EXPECT_TRUE(both.showChanges);
    EXPECT_FALSE(both.showRecomposition);
    EXPECT_EQ(joined(both.chips, "text"), QStringLiteral("Chest|Biceps|BodyFatPercentage|"));
    EXPECT_EQ(colour(both.chips[1], "color"), card_look::mint);
    EXPECT_EQ(colour(both.chips[2], "color"), card_look::blue);
    EXPECT_NE(both.chips[1].toMap().value(QStringLiteral("icon")), both.chips[2].toMap().value(QStringLiteral("icon")));
    EXPECT_TRUE(both.showAreas);
    EXPECT_EQ(both.areas, QStringList{QStringLiteral("Log your waist weekly")});

    const BodyAssessmentCardPresenter recomposition(
        *BodyAssessmentCardData::fromToolResult(j(R"({"has_data":true,"recomposition_detected":true,"muscle_growth_types":[]})")));
    EXPECT_TRUE(recomposition.showChanges);
    EXPECT_TRUE(recomposition.showRecomposition);
    EXPECT_EQ(recomposition.recompositionText, l().cardBodyRecomposition());
    EXPECT_TRUE(recomposition.chips.isEmpty());
}

TEST(BodyAssessmentRecord, TypeErrors) {
    for (const char *bad : {R"({"has_data":"true"})", R"({"has_data":1})", R"({"has_data":true,"weekly_rate":"0.5"})",
                            R"({"has_data":true,"areas_to_improve":"Sleep more"})"}) {
        EXPECT_THROW(BodyAssessmentCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
    // Without data nothing else is read.
    EXPECT_NO_THROW(BodyAssessmentCardData::fromToolResult(j(R"({"has_data":false,"weekly_rate":"x"})")));
}

// ---- measurement analysis ----------------------------------------------------------

TEST(MeasurementPresenter, TitleByFocusAndCountOnlyWithData) {
    const struct {
        const char *result;
        QString title;
    } cases[] = {{R"({"focus":"recomposition"})", l().cardBodyRecompositionTitle()},
                 {R"({"focus":"specific_measurement"})", l().cardMeasurementDetail()},
                 {R"({"focus":"overview"})", l().cardBodyMeasurements()},
                 {R"({"focus":"weekly"})", l().cardBodyMeasurements()},
                 {R"({})", l().cardBodyMeasurements()}};
    for (const auto &c : cases) {
        const MeasurementAnalysisCardPresenter p(*MeasurementAnalysisCardData::fromToolResult(j(c.result)));
        EXPECT_EQ(p.title, c.title) << c.result;
        EXPECT_FALSE(p.showCount);
        EXPECT_EQ(p.emptyText, l().cardNoMeasurementData());
    }
    const MeasurementAnalysisCardPresenter message(*MeasurementAnalysisCardData::fromToolResult(
        j(R"({"has_data":false,"message":"Log a measurement first.","measurements":[3]})")));
    EXPECT_FALSE(message.hasData);
    EXPECT_FALSE(message.showCount);
    EXPECT_EQ(message.emptyText, QStringLiteral("Log a measurement first."));
    EXPECT_TRUE(message.tiles.isEmpty());
}

TEST(MeasurementPresenter, RecompositionTilesInSourceOrderCountedInTheHeader) {
    const auto record = MeasurementAnalysisCardData::fromToolResult(j(
        R"({"focus":"recomposition","has_data":true,"recomposition_status":"recomposition_detected",
            "muscle_indicators":[{"type":"chest","region":"upperBody","current_value":101,"total_change":1.5,"unit":"cm"}],
            "fat_loss_indicators":[{"type":"waist","region":"core","current_value":85.0,"total_change":-2,"unit":"cm"},
                                   {"type":"bodyFatPercentage","region":"composition","current_value":18.5,"total_change":0.0,"unit":"%"}],
            "measurements":[{"type":"calves","region":"lowerBody","current_value":38}],
            "measurement":{"type":"neck","region":"somewhere"}})"));
    const MeasurementAnalysisCardPresenter p(*record);
    EXPECT_EQ(p.title, l().cardBodyRecompositionTitle());
    EXPECT_TRUE(p.showCount);
    EXPECT_EQ(p.countText, l().cardTrackedCount(5));
    EXPECT_EQ(joined(p.tiles, "name"), QStringLiteral("Calves|Neck|Chest|Waist|") + l().cardBodyFatPercent());
    EXPECT_EQ(joined(p.tiles, "value"), QStringLiteral("38.0|0.0|101.0 cm|85.0 cm|18.5 %"));
    EXPECT_EQ(joined(p.tiles, "changeText"), QStringLiteral("0.0|0.0|+1.5 cm|-2.0 cm|0.0 %"));
    EXPECT_EQ(colour(p.tiles[0], "regionColor"), QColor(0x9B, 0x59, 0xB6));
    EXPECT_EQ(colour(p.tiles[1], "regionColor"), card_look::mint);  // any other region
    EXPECT_EQ(colour(p.tiles[2], "regionColor"), QColor(0x4A, 0x90, 0xD9));
    EXPECT_EQ(colour(p.tiles[3], "regionColor"), card_look::mint);
    EXPECT_EQ(colour(p.tiles[4], "regionColor"), card_look::orange);
    // The change's colour follows its sign only.
    EXPECT_EQ(colour(p.tiles[2], "changeColor"), card_look::mint);
    EXPECT_EQ(colour(p.tiles[3], "changeColor"), card_look::red);
    EXPECT_EQ(colour(p.tiles[4], "changeColor"), card_look::grey);
    EXPECT_EQ(p.tiles[4].toMap().value(QStringLiteral("changeIcon")).value<IconGlyph>(),
              card_look::icon(card_look::glyphs::dash, 12));
    EXPECT_TRUE(p.showBadge);
    EXPECT_EQ(p.badgeText, l().badgeRecompositionDetected());
    EXPECT_EQ(p.badgeColor, card_look::mint);
}

TEST(MeasurementPresenter, BadgeTable) {
    const struct {
        const char *status;
        QString text;
        QColor color;
    } cases[] = {{"muscle_growth_only", l().badgeMuscleGrowthPhase(), QColor(0x4A, 0x90, 0xD9)},
                 {"fat_loss_only", l().badgeFatLossPhase(), card_look::amber},
                 {"no_significant_changes", l().badgeNoSignificantChanges(), card_look::grey},
                 {"unheard_of", l().badgeNoSignificantChanges(), card_look::grey}};
    for (const auto &c : cases) {
        Json result = j(R"({"has_data":true})");
        result["recomposition_status"] = c.status;
        const MeasurementAnalysisCardPresenter p(*MeasurementAnalysisCardData::fromToolResult(result));
        EXPECT_TRUE(p.showBadge);
        EXPECT_EQ(p.badgeText, c.text) << c.status;
        EXPECT_EQ(p.badgeColor, c.color) << c.status;
    }
    // Read only with data.
    const MeasurementAnalysisCardPresenter none(*MeasurementAnalysisCardData::fromToolResult(
        j(R"({"has_data":false,"recomposition_status":"fat_loss_only"})")));
    EXPECT_FALSE(none.showBadge);
}

TEST(MeasurementPresenter, EntriesStreakAndGoalLines) {
    const MeasurementAnalysisCardPresenter p(*MeasurementAnalysisCardData::fromToolResult(j(
        R"({"has_data":true,"measurements":[
            {"type":"waist","current_value":85.0,"entry_count":6,"weekly_streak":0,"unit":"cm","goal_value":80.0,"distance_to_goal":-5.0},
            {"type":"waist","current_value":78.0,"entry_count":1,"weekly_streak":1,"unit":"cm","goal_value":80,"distance_to_goal":2.0},
            {"type":"hips","current_value":99.5,"weekly_streak":3.9,"unit":"cm","goal_value":95}]})")));
    ASSERT_EQ(p.tiles.size(), 3);
    EXPECT_EQ(joined(p.tiles, "entriesText"),
              l().cardEntriesCount(6) + QLatin1Char('|') + l().cardEntriesCount(1) + QLatin1Char('|') + l().cardEntriesCount(0));
    EXPECT_FALSE(p.tiles[0].toMap().value(QStringLiteral("showStreak")).toBool());
    EXPECT_TRUE(p.tiles[1].toMap().value(QStringLiteral("showStreak")).toBool());
    EXPECT_EQ(field(p.tiles[1], "streakText"), l().cardWeekStreak(1));
    EXPECT_EQ(field(p.tiles[2], "streakText"), l().cardWeekStreak(3));
    EXPECT_EQ(field(p.tiles[0], "goalText"), l().cardGoalLabel(QStringLiteral("80.0"), QStringLiteral("cm"), QStringLiteral("-5.0")));
    EXPECT_EQ(field(p.tiles[1], "goalText"), l().cardGoalLabel(QStringLiteral("80.0"), QStringLiteral("cm"), QStringLiteral("+2.0")));
    // A goal without its distance shows no goal line.
    EXPECT_FALSE(p.tiles[2].toMap().value(QStringLiteral("showGoal")).toBool());
}

TEST(MeasurementRecord, EveryElementMustBeAMap) {
    for (const char *bad : {R"({"has_data":true,"measurements":[{"type":"waist"},3]})",
                            R"({"has_data":true,"muscle_indicators":["chest"]})",
                            R"({"has_data":true,"fat_loss_indicators":[null]})",
                            R"({"has_data":true,"measurements":{"type":"waist"}})",
                            R"({"has_data":true,"measurements":[{"current_value":"85"}]})",
                            R"({"has_data":"yes"})"}) {
        EXPECT_THROW(MeasurementAnalysisCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
    // A "measurement" that is no map adds no tile.
    EXPECT_TRUE(MeasurementAnalysisCardData::fromToolResult(j(R"({"has_data":true,"measurement":"waist"})"))
                    ->measurements.empty());
}

// ---- weight coaching ---------------------------------------------------------------

struct CoachingCase {
    const char *name;
    const char *result;
    bool hasData;
    bool showPill;
    const char *stats;   // values joined by "|"
    bool showGoal;
    QString (*badges)();  // badge texts joined by "|", from the catalogue
};
QString noBadges() { return {}; }
void PrintTo(const CoachingCase &c, std::ostream *os) { *os << c.name; }
const CoachingCase kCoaching[] = {
    {"Missing", R"({"message":"No weight entries"})", false, false, "", false, &noBadges},
    {"False", R"({"has_data":false,"tracking_days":9})", false, false, "", false, &noBadges},
    {"TrackingZeroNoPill", R"({"has_data":true,"tracking_days":0})", true, false, "", false, &noBadges},
    {"AllStatsInOrder", R"({"has_data":true,"tracking_days":30,"weekly_change":-0.5,"current_weight":82.46,"trend_weight":82.04})",
     true, true, "82.0 kg|82.5 kg|-0.5 kg", false, &noBadges},
    {"WeeklyZeroWithoutPlus", R"({"has_data":true,"weekly_change":0})", true, false, "0.0 kg", false, &noBadges},
    {"WeeklyUpWithPlus", R"({"has_data":true,"weekly_change":0.4,"unit":"lb"})", true, false, "+0.4 lb", false, &noBadges},
    {"GoalWithoutDistanceNoSection", R"({"has_data":true,"goal_weight":75})", true, false, "", false, &noBadges},
    {"GoalWithDistance", R"({"has_data":true,"goal_weight":75,"distance_to_goal":7.04})", true, false, "", true, &noBadges},
    {"CapitalisedConsistencyUnmatched", R"({"has_data":true,"consistency_score":"Excellent"})", true, false, "", false,
     [] { return l().consistency_label(QStringLiteral("Excellent")); }},
    {"InsufficientRateIsNA", R"({"has_data":true,"rate_status":"insufficient_data"})", true, false, "", false, [] { return l().rate_na(); }},
    {"NotOnPlateauAloneNoSection", R"({"has_data":true,"plateau_status":"not_on_plateau","plateau_days":4})", true, false,
     "", false, &noBadges},
    {"PlateauWithoutDaysIsZero", R"({"has_data":true,"plateau_status":"on_plateau"})", true, false, "", false,
     [] { return l().plateau_days(0); }},
    {"AllBadgesInOrder", R"({"has_data":true,"plateau_status":"on_plateau","plateau_days":12,"rate_status":"optimal","consistency_score":"good"})",
     true, false, "", false,
     [] { return l().consistency_label(QStringLiteral("good")) + QLatin1Char('|') + l().rate_optimal() + QLatin1Char('|') + l().plateau_days(12); }},
};
class CoachingPresenter : public ::testing::TestWithParam<CoachingCase> {};
TEST_P(CoachingPresenter, PillStatisticsGoalAndBadges) {
    const CoachingCase &c = GetParam();
    const auto record = WeightCoachingCardData::fromToolResult(j(c.result));
    const WeightCoachingCardPresenter p(*record);
    EXPECT_EQ(p.hasData, c.hasData);
    if (!c.hasData) {
        EXPECT_EQ(record, WeightCoachingCardData::empty());
        EXPECT_EQ(p.emptyTitle, l().cardNoWeightData());
        EXPECT_EQ(p.emptyMessage, l().cardNoWeightDataMessage());
    }
    EXPECT_EQ(p.showPill, c.showPill);
    EXPECT_EQ(joined(p.stats, "value"), QString::fromUtf8(c.stats));
    EXPECT_EQ(p.showGoal, c.showGoal);
    EXPECT_EQ(joined(p.badges, "text"), c.badges());
    EXPECT_EQ(p.showStatus, !c.badges().isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Table, CoachingPresenter, ::testing::ValuesIn(kCoaching),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CoachingPresenter, TextsThroughTheCatalogueAndBadgeColours) {
    const WeightCoachingCardPresenter p(*WeightCoachingCardData::fromToolResult(j(
        R"({"has_data":true,"tracking_days":45,"goal_weight":75,"distance_to_goal":7.04,"trend_weight":82.04,"unit":"kg"})")));
    EXPECT_EQ(p.pillText, l().cardDaysTracked(45));
    EXPECT_EQ(joined(p.stats, "label"), l().cardTrend());
    EXPECT_EQ(p.goalText, l().cardGoalWeight(QStringLiteral("75.0"), QStringLiteral("kg")));
    EXPECT_EQ(p.distanceText, l().cardDistanceToGoal(QStringLiteral("7.0"), QStringLiteral("kg")));

    const struct {
        const char *key;
        const char *value;
        QString text;
        QColor color;
    } cases[] = {
        {"consistency_score", "excellent", l().consistency_label(QStringLiteral("excellent")), card_look::mint},
        {"consistency_score", "good", l().consistency_label(QStringLiteral("good")), card_look::blue},
        {"consistency_score", "fair", l().consistency_label(QStringLiteral("fair")), card_look::amber},
        {"consistency_score", "new", l().consistency_label(QStringLiteral("new")), card_look::lightRed},
        {"consistency_score", "low", l().consistency_label(QStringLiteral("low")), card_look::lightRed},
        {"rate_status", "optimal", l().rate_optimal(), card_look::mint},
        {"rate_status", "too_fast", l().rate_too_fast(), card_look::lightRed},
        {"rate_status", "slow", l().rate_slow(), card_look::amber},
        {"rate_status", "maintaining", l().maintaining(), card_look::blue},
        {"rate_status", "gaining", l().gaining(), card_look::amber},
        {"rate_status", "Optimal", l().rate_na(), QColor(255, 255, 255, 0x80)},
        {"plateau_status", "on_plateau", l().plateau_days(0), card_look::amber},
    };
    for (const auto &c : cases) {
        Json result = j(R"({"has_data":true})");
        result[c.key] = c.value;
        const WeightCoachingCardPresenter badge(*WeightCoachingCardData::fromToolResult(result));
        ASSERT_EQ(badge.badges.size(), 1) << c.value;
        EXPECT_EQ(field(badge.badges[0], "text"), c.text) << c.value;
        EXPECT_EQ(colour(badge.badges[0], "color"), c.color) << c.value;
    }
}

TEST(WeightCoachingRecord, TypeErrors) {
    for (const char *bad : {R"({"has_data":"true"})", R"({"has_data":true,"weekly_change":"-0.5"})",
                            R"({"has_data":true,"plateau_days":"4"})", R"({"has_data":true,"tracking_days":1e300})"}) {
        EXPECT_THROW(WeightCoachingCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
}

}  // namespace body_card_presenters_test
