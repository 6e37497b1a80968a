#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/daily_briefing_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/exercise_info_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/mood_check_in_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/progress_chart_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/training_analysis_card_presenters.h"
#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <functional>

namespace training_card_presenters_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }
const AppLocalizations &l() { return Translations(); }
QVariant at(const QVariant &entry, const char *key) { return entry.toMap().value(QString::fromLatin1(key)); }
QString text(const QVariant &entry, const char *key) { return at(entry, key).toString(); }
QColor colour(const QVariant &entry, const char *key) { return at(entry, key).value<QColor>(); }
QStringList texts(const QVariantList &entries, const char *key) {
    QStringList out;
    for (const QVariant &e : entries) out << text(e, key);
    return out;
}
const QColor kBriefingOrange{0xFF, 0x98, 0x00};

// ---- daily briefing --------------------------------------------------------------

struct BriefingCase {
    const char *name;
    const char *result;
    std::function<void(const DailyBriefingCardPresenter &)> check;
};
void PrintTo(const BriefingCase &c, std::ostream *os) { *os << c.name; }

const BriefingCase kBriefing[] = {
    {"NoKeys", "{}",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_FALSE(p.showHeader);
         ASSERT_EQ(p.firstRow.size(), 2);
         EXPECT_EQ(texts(p.firstRow, "value"), (QStringList{"0", "0"}));
         EXPECT_EQ(texts(p.firstRow, "unit"), (QStringList{"workouts", "days"}));
         EXPECT_EQ(texts(p.firstRow, "label"), (QStringList{l().this_week(), l().streak()}));
         EXPECT_EQ(colour(p.firstRow[1], "accent"), kBriefingOrange);
         EXPECT_TRUE(p.secondRow.isEmpty());
         EXPECT_FALSE(p.showAdherence || p.showVolume || p.showInjuries || p.showBody || p.showStrip || p.showUpcoming);
     }},
    {"RestDay", R"({"todays_workout":"Rest day"})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showHeader);
         EXPECT_TRUE(p.restDay);
         EXPECT_EQ(p.headerText, QStringLiteral("Rest day"));
         EXPECT_EQ(p.headerLabel, l().cardTodaysWorkout());
         EXPECT_EQ(p.headerTint, card_look::white);
     }},
    {"NoActivePlanIsAWorkoutLook", R"({"todays_workout":"No active plan"})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showHeader);
         EXPECT_FALSE(p.restDay);
         EXPECT_EQ(p.headerText, QStringLiteral("No active plan"));
         EXPECT_EQ(p.headerTint, card_look::blue);
         EXPECT_EQ(p.headerIconColor, card_look::blue);
     }},
    {"TwoNamesJoined", R"({"todays_workout":["Push Day","Core"]})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.headerText, QStringLiteral("Push Day, Core"));
         EXPECT_FALSE(p.restDay);
     }},
    {"WorkoutOfAnotherKindIsNoValue", R"({"todays_workout":5})",
     [](const DailyBriefingCardPresenter &p) { EXPECT_FALSE(p.showHeader); }},
    {"WeightTextShownWithOneDecimal", R"({"current_weight":"  80  ","weight_trend":{"direction":"losing"}})",
     [](const DailyBriefingCardPresenter &p) {
         ASSERT_EQ(p.secondRow.size(), 1);
         EXPECT_EQ(text(p.secondRow[0], "value"), QStringLiteral("80.0"));
         EXPECT_EQ(text(p.secondRow[0], "unit"), QStringLiteral("kg"));
         EXPECT_EQ(text(p.secondRow[0], "subtitle"), QStringLiteral("losing"));
         EXPECT_EQ(text(p.secondRow[0], "label"), l().weight());
     }},
    {"WeightNoNumberLeavesTheTileOut", R"({"current_weight":"1e400","yesterday_nutrition":{"calories":1800.0}})",
     [](const DailyBriefingCardPresenter &p) {
         ASSERT_EQ(p.secondRow.size(), 1);
         EXPECT_EQ(text(p.secondRow[0], "label"), l().yesterday());
         EXPECT_EQ(text(p.secondRow[0], "value"), QStringLiteral("1800.0"));  // by its text form
         EXPECT_EQ(text(p.secondRow[0], "subtitle"), QStringLiteral("\u2014g protein"));
     }},
    {"CaloriesEatenBeforeCalories", R"({"yesterday_nutrition":{"calories_eaten":1650,"calories":9,"protein":"120"},"current_weight":72.25})",
     [](const DailyBriefingCardPresenter &p) {
         ASSERT_EQ(p.secondRow.size(), 2);
         EXPECT_EQ(text(p.secondRow[0], "value"), QStringLiteral("1650"));
         EXPECT_EQ(text(p.secondRow[0], "subtitle"), QStringLiteral("120g protein"));
         EXPECT_EQ(text(p.secondRow[1], "value"), QStringLiteral("72.3"));
         EXPECT_EQ(text(p.secondRow[1], "subtitle"), QString());
     }},
    {"Adherence70Green", R"({"nutrition_adherence":{"avg_adherence_pct":70,"days_met_target":5,"total_days_logged":7}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showAdherence);
         EXPECT_EQ(p.adherenceColor, card_look::green);
         EXPECT_EQ(p.adherenceText, QStringLiteral("5/7 days on target"));
         EXPECT_EQ(p.adherencePercent, QStringLiteral("70%"));
         EXPECT_DOUBLE_EQ(p.adherenceFraction, 5.0 / 7.0);
     }},
    {"Adherence69Amber", R"({"nutrition_adherence":{"avg_adherence_pct":69.9}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.adherenceColor, card_look::amber);
         EXPECT_EQ(p.adherencePercent, QStringLiteral("69%"));
     }},
    {"Adherence40Amber", R"({"nutrition_adherence":{"avg_adherence_pct":40}})",
     [](const DailyBriefingCardPresenter &p) { EXPECT_EQ(p.adherenceColor, card_look::amber); }},
    {"Adherence39RedAndSevenDaysByDefault", R"({"nutrition_adherence":{"avg_adherence_pct":39,"days_met_target":2}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.adherenceColor, card_look::red);
         EXPECT_EQ(p.adherenceText, QStringLiteral("2/7 days on target"));
         EXPECT_DOUBLE_EQ(p.adherenceFraction, 2.0 / 7.0);
     }},
    {"ZeroDaysLoggedEmptyBar", R"({"nutrition_adherence":{"days_met_target":3,"total_days_logged":0}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.adherenceText, QStringLiteral("3/0 days on target"));
         EXPECT_EQ(p.adherenceFraction, 0);
     }},
    {"NestedValueOfAnotherKindIsAbsent", R"({"nutrition_adherence":{"days_met_target":"5","total_days_logged":[1],"avg_adherence_pct":"90"},
        "upcoming":{"next_workout_preview":7,"streak_milestone_distance":"2"}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.adherenceText, QStringLiteral("0/7 days on target"));
         EXPECT_EQ(p.adherenceColor, card_look::red);
         EXPECT_FALSE(p.showUpcoming);
     }},
    {"VolumeChangeZeroNoArrow", R"({"training_volume":{"this_week":3,"last_week":3,"change_pct":0}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showVolume);
         EXPECT_EQ(p.volumeText, QStringLiteral("Volume: 3 vs 3 last week"));
         EXPECT_FALSE(p.showVolumeChange);
     }},
    {"VolumeDownTwelveRed", R"({"training_volume":{"this_week":2,"last_week":4,"change_pct":-12.7}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showVolumeChange);
         EXPECT_EQ(p.volumeChangeColor, card_look::red);
         EXPECT_EQ(p.volumeChangeText, QStringLiteral("12%"));
         EXPECT_EQ(p.volumeChangeIcon, card_look::icon(0xE5DB, 14));
     }},
    {"InjuriesJoined", R"({"memory_highlights":{"active_injuries":["left knee","shoulder"]}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showInjuries);
         EXPECT_EQ(p.injuryText, QStringLiteral("Active: left knee, shoulder"));
     }},
    {"MemoryWithoutInjuriesNoBanner", R"({"memory_highlights":{"goals":["run"]}})",
     [](const DailyBriefingCardPresenter &p) { EXPECT_FALSE(p.showInjuries); }},
    {"PhotoDays14NoLine", R"({"days_since_last_photo":14})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showBody);  // shown, empty
         EXPECT_TRUE(p.bodyLines.isEmpty());
     }},
    {"PhotoDays15Line", R"({"days_since_last_photo":15.9,"measurement_streak_weeks":3,"measurements_due":["waist","hips"]})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(texts(p.bodyLines, "text"), (QStringList{"3 week measurement streak", "Photo due (15 days since last)",
                                                          "Due: waist, hips"}));
         EXPECT_EQ(colour(p.bodyLines[0], "color"), card_look::mint);
         EXPECT_EQ(colour(p.bodyLines[1], "color"), kBriefingOrange);
     }},
    {"DueListAloneNoBody", R"({"measurements_due":["waist"]})",
     [](const DailyBriefingCardPresenter &p) { EXPECT_FALSE(p.showBody); }},
    {"UpcomingDistanceOnlyEmptyBox", R"({"upcoming":{"streak_milestone_distance":2}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showUpcoming);
         EXPECT_TRUE(p.upcomingLines.isEmpty());
     }},
    {"UpcomingNothingRelevant", R"({"upcoming":{"streak_milestone_target":8}})",
     [](const DailyBriefingCardPresenter &p) { EXPECT_FALSE(p.showUpcoming); }},
    {"UpcomingBothLines", R"({"upcoming":{"next_workout_preview":"Pull Day","streak_milestone_distance":2,"streak_milestone_target":8}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(texts(p.upcomingLines, "text"), (QStringList{"Next: Pull Day", "2 weeks to 8-week milestone!"}));
         EXPECT_EQ(colour(p.upcomingLines[1], "color"), card_look::amber);
     }},
    {"StreakWeeksAlone", R"({"streak_weeks":4,"streak_info":{"current":9}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_TRUE(p.showStrip);
         EXPECT_TRUE(p.showStripStreak);
         EXPECT_FALSE(p.showStripXp);
         EXPECT_EQ(p.stripStreakText, QStringLiteral("4 week streak"));
     }},
    {"TotalXpBeforeXpProgressByTextForm", R"({"total_xp":1250.0,"xp_progress":{"weekly_xp":80},"streak_info":{"best":3}})",
     [](const DailyBriefingCardPresenter &p) {
         EXPECT_EQ(p.stripXpText, QStringLiteral("1250.0 XP"));
         EXPECT_EQ(p.stripStreakText, QStringLiteral("0 week streak"));
     }},
};

class BriefingPresenter : public ::testing::TestWithParam<BriefingCase> {};
TEST_P(BriefingPresenter, Sections) {
    const BriefingCase &c = GetParam();
    c.check(DailyBriefingCardPresenter(*DailyBriefingCardData::fromToolResult(j(c.result))));
}
INSTANTIATE_TEST_SUITE_P(Table, BriefingPresenter, ::testing::ValuesIn(kBriefing),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BriefingRecord, StrictKindsThrowAndTheEntranceIsSet) {
    for (const char *bad : {R"({"workouts_this_week":"3"})", R"({"consecutive_training_days":true})",
                            R"({"nutrition_adherence":[1]})", R"({"upcoming":"soon"})", R"({"measurements_due":"waist"})",
                            R"({"days_since_last_photo":"15"})", R"({"measurement_streak_weeks":1e300})",
                            R"({"yesterday_nutrition":5})"}) {
        EXPECT_THROW(DailyBriefingCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
    // Rows read leniently give no value instead.
    const auto lenient = DailyBriefingCardData::fromToolResult(
        j(R"({"todays_workout":{"a":1},"current_weight":[80],"weight_trend":3,"streak_info":4,"xp_progress":"x"})"));
    EXPECT_FALSE(lenient->todaysWorkout);
    EXPECT_FALSE(lenient->currentWeight);
    EXPECT_FALSE(lenient->weightTrend);
    EXPECT_FALSE(lenient->streakInfo);
    EXPECT_FALSE(lenient->xpProgress);
    const DailyBriefingCardPresenter p(*DailyBriefingCardData::fromToolResult(j(R"({"workouts_this_week":3.9})")));
    EXPECT_EQ(text(p.firstRow[0], "value"), QStringLiteral("3"));
    EXPECT_EQ(p.entranceDuration, 400);
    EXPECT_DOUBLE_EQ(p.entranceOffset, 0.03);
}

// ---- exercise suggestions --------------------------------------------------------

QStringList chipLabels(const QVariant &row) { return texts(at(row, "chips").toList(), "label"); }
int blueDots(const QVariant &row) {
    int n = 0;
    for (const QVariant &dot : at(row, "dots").toList()) n += dot.toBool();
    return n;
}

TEST(ExercisePresenter, AlternativesGiveOneChipAndOneDotEach) {
    const ExerciseInfoCardPresenter p(*ExerciseInfoCardData::fromToolResult(j(
        R"({"exercises":[{"name":"Goblet Squat","muscle_group":"quadriceps","equipment":"kettlebell"},
                         {"name":"Split Squat","muscle_group":"glutes"}]})")));
    ASSERT_TRUE(p.showCard);
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(chipLabels(p.rows[0]), (QStringList{"quadriceps", EquipmentExtension::returnLabel(Equipment::kettlebell)}));
    EXPECT_EQ(colour(at(p.rows[0], "chips").toList()[0], "color"), card_look::blue);
    EXPECT_EQ(colour(at(p.rows[0], "chips").toList()[1], "color"), card_look::amber);
    EXPECT_EQ(chipLabels(p.rows[1]), QStringList{"glutes"});  // no equipment, no chip
    EXPECT_EQ(text(p.rows[1], "iconGroup"), QStringLiteral("freeWeight"));
    for (const QVariant &row : p.rows) {
        EXPECT_EQ(at(row, "dots").toList().size(), 5);
        EXPECT_EQ(blueDots(row), 1);
    }
}

TEST(ExercisePresenter, DifficultyDotsDelaysAndNoExercises) {
    const ExerciseInfoCardPresenter p(*ExerciseInfoCardData::fromToolResult(j(
        R"({"exercises":[{"difficulty":3},{"difficulty":7},{"difficulty":0},{"difficulty":-1.9},
                         {"difficulty":2.9,"primary_muscles":["chest",3],"muscle_group":"back"}]})")));
    ASSERT_EQ(p.rows.size(), 5);
    const int expected[] = {3, 5, 0, 0, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(blueDots(p.rows[i]), expected[i]) << i;
        EXPECT_EQ(at(p.rows[i], "delay").toInt(), i * 80) << i;
    }
    EXPECT_EQ(at(p.rows[0], "dots").toList()[2].toBool(), true);
    EXPECT_EQ(at(p.rows[0], "dots").toList()[3].toBool(), false);
    EXPECT_EQ(chipLabels(p.rows[4]), (QStringList{"chest", "3"}));  // primary muscles win
    EXPECT_EQ(p.entranceDuration, 300);

    EXPECT_FALSE(ExerciseInfoCardPresenter(*ExerciseInfoCardData::fromToolResult(j("{}"))).showCard);
    for (const char *bad : {R"({"exercises":[{"name":"a"},3]})", R"({"exercises":[{"difficulty":"3"}]})",
                            R"({"exercises":[{"equipment":5}]})", R"({"exercises":[{"name":["a"]}]})",
                            R"({"exercises":{"name":"a"}})"}) {
        EXPECT_THROW(ExerciseInfoCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
}

struct EquipmentCase {
    const char *key;
    const char *group;
    const char *label;  // nullptr: the catalogue's label of the value of that name
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.key; }
const EquipmentCase kEquipment[] = {
    {"resistance_band", "band", nullptr},
    {"cable_machine", "cable", nullptr},
    {"rowing_machine", "machine", nullptr},
    {"elliptical_machine", "machine", nullptr},
    {"spin_bike", "cardio", nullptr},
    {"treadmill", "cardio", nullptr},
    {"EZ_bar_attachment", "freeWeight", nullptr},
    {"straight_bar_attachment", "bar", nullptr},
    {"pull_up_bar", "bar", nullptr},
    {"rope_attachment", "rope", nullptr},
    {"battle_ropes", "rope", "Battle Ropes"},    // after "machines": no label
    {"exercise_ball", "ball", nullptr},
    {"medicine_ball", "ball", "Medicine Ball"},
    {"power_rack", "rack", nullptr},
    {"bodyweight", "bodyweight", nullptr},
    {"incline_bench", "bench", nullptr},
    {"kettlebell", "kettlebell", nullptr},
    {"hand_gripper", "freeWeight", "Hand Gripper"},
    {"chest_fly_machine", "machine", "Chest Fly Machine"},
    {"Bodyweight", "freeWeight", "Bodyweight"},  // exact names only
    {"sled__push_x", "freeWeight", "Sled Push X"},
};
class EquipmentRules : public ::testing::TestWithParam<EquipmentCase> {};
TEST_P(EquipmentRules, IconGroupAndLabel) {
    const EquipmentCase &c = GetParam();
    Json result = j(R"({"exercises":[{"name":"x"}]})");
    result["exercises"][0]["equipment"] = c.key;
    const ExerciseInfoCardPresenter p(*ExerciseInfoCardData::fromToolResult(result));
    EXPECT_EQ(text(p.rows[0], "iconGroup"), QString::fromLatin1(c.group));
    QString label;
    if (c.label) {
        label = QString::fromUtf8(c.label);
    } else {
        label = EquipmentExtension::returnLabel(fromString(std::string_view(c.key), Equipment::bodyweight));
        ASSERT_FALSE(label.isEmpty()) << c.key;
    }
    EXPECT_EQ(chipLabels(p.rows[0]), QStringList{label});
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentRules, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.key); });

// ---- training analysis -----------------------------------------------------------

TEST(MuscleBalancePresenter, SortsStablyFillsAgainstTheLargestAndColours) {
    const MuscleBalanceCardPresenter p(*MuscleBalanceCardData::fromToolResult(
        j(R"({"raw_frequency":{"chest":4,"back":2,"legs":4.8},"most_trained":"chest","least_trained":"back"})")));
    ASSERT_EQ(p.bars.size(), 3);
    EXPECT_EQ(texts(p.bars, "muscle"), (QStringList{"chest", "legs", "back"}));
    EXPECT_EQ(texts(p.bars, "count"), (QStringList{"4", "4", "2"}));
    EXPECT_DOUBLE_EQ(at(p.bars[0], "fraction").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(at(p.bars[1], "fraction").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(at(p.bars[2], "fraction").toDouble(), 0.5);
    EXPECT_EQ(colour(p.bars[0], "color"), card_look::green);
    EXPECT_EQ(colour(p.bars[1], "color"), card_look::blue);
    EXPECT_EQ(colour(p.bars[2], "color"), card_look::red);
    EXPECT_EQ(p.mostText, l().cardMostTrained(QStringLiteral("chest")));
    EXPECT_EQ(p.leastText, l().cardLeastTrained(QStringLiteral("back")));
    EXPECT_EQ(p.title, l().cardMuscleBalance());
}

TEST(MuscleBalancePresenter, EightOfTenZeroCountsAndEmpty) {
    const MuscleBalanceCardPresenter ten(*MuscleBalanceCardData::fromToolResult(
        j(R"({"raw_frequency":{"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10}})")));
    EXPECT_EQ(texts(ten.bars, "muscle"), (QStringList{"j", "i", "h", "g", "f", "e", "d", "c"}));
    const MuscleBalanceCardPresenter zeros(*MuscleBalanceCardData::fromToolResult(j(R"({"raw_frequency":{"a":0,"b":null}})")));
    ASSERT_EQ(zeros.bars.size(), 2);
    EXPECT_EQ(at(zeros.bars[1], "fraction").toDouble(), 0);
    EXPECT_EQ(zeros.mostText, l().cardMostTrained(QString()));
    EXPECT_FALSE(MuscleBalanceCardPresenter(*MuscleBalanceCardData::fromToolResult(j("{}"))).showCard);
    EXPECT_TRUE(zeros.showCard);
    for (const char *bad : {R"({"raw_frequency":[1]})", R"({"raw_frequency":{"a":"4"}})", R"({"most_trained":1})"})
        EXPECT_THROW(MuscleBalanceCardData::fromToolResult(j(bad)), CardTypeError) << bad;
}

struct PlateauCase {
    const char *name;
    const char *result;
    bool plateaued;
    qint64 weeks;
    const char *trend;  // nullptr: no trend line; else the argument of cardTrendPrefix
};
void PrintTo(const PlateauCase &c, std::ostream *os) { *os << c.name; }
const PlateauCase kPlateau[] = {
    {"Thirty", R"({"plateau_detected":true,"period_days":30,"exercise_id":"bench"})", true, 4, nullptr},
    {"SeventeenRoundsDown", R"({"plateau_detected":true,"period_days":17})", true, 2, nullptr},
    {"EighteenRoundsUp", R"({"plateau_detected":true,"period_days":18})", true, 3, nullptr},
    {"WeeksKeyFirst", R"({"is_plateaued":true,"plateau_detected":false,"weeks_since_progress":5.7,"period_days":30})", true, 5, nullptr},
    {"NegativeChange", R"({"trend":"down","trend_change":-2.34})", false, 0, "down (-2.3%)"},
    {"ZeroChangeNoPlus", R"({"trend":"flat","weight_change_pct":"0.0"})", false, 0, "flat (0.0%)"},
    {"PositiveChangeText", R"({"trend":"up","weight_change_pct":" 4.25 "})", false, 0, "up (+4.3%)"},
    {"ChangeNoNumber", R"({"trend":"up","trend_change":"nan"})", false, 0, "up"},
    {"NoTrendNoLine", R"({"weight_change_pct":"3.0"})", false, 0, nullptr},
};
class PlateauPresenter : public ::testing::TestWithParam<PlateauCase> {};
TEST_P(PlateauPresenter, StatusWeeksAndTrend) {
    const PlateauCase &c = GetParam();
    const auto d = PlateauAlertCardData::fromToolResult(j(c.result));
    const PlateauAlertCardPresenter p(*d);
    EXPECT_EQ(d->isPlateaued, c.plateaued);
    EXPECT_EQ(d->weeksSinceProgress, c.weeks);
    EXPECT_EQ(p.statusColor, c.plateaued ? card_look::amber : card_look::green);
    EXPECT_EQ(p.statusText, c.plateaued ? l().cardStalledWeeks(c.weeks) : l().cardMakingProgress());
    EXPECT_EQ(p.showTrend, c.trend != nullptr);
    if (c.trend) {
        EXPECT_EQ(p.trendText, l().cardTrendPrefix(QString::fromUtf8(c.trend)));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, PlateauPresenter, ::testing::ValuesIn(kPlateau),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlateauRecord, NamesAndStrictKeys) {
    EXPECT_EQ(PlateauAlertCardData::fromToolResult(j(R"({"exercise_name":"Bench Press","exercise_id":"bench"})"))->exerciseName,
              QStringLiteral("Bench Press"));
    for (const char *bad : {R"({"plateau_detected":"true"})", R"({"period_days":"30"})",
                            R"({"weeks_since_progress":"4"})", R"({"exercise_name":4})", R"({"trend":1})"})
        EXPECT_THROW(PlateauAlertCardData::fromToolResult(j(bad)), CardTypeError) << bad;
}

TEST(OverloadPresenter, BoxesReadNumbersAndTextsAndNeverFail) {
    const ProgressiveOverloadCardPresenter p(*ProgressiveOverloadCardData::fromToolResult(j(
        R"({"exercise_id":"squat","last_reps":"8","suggested_weight":"62.5","suggested_reps":8.9})")));
    ASSERT_EQ(p.boxes.size(), 2);
    EXPECT_EQ(p.exerciseName, QStringLiteral("squat"));
    EXPECT_EQ(text(p.boxes[0], "label"), l().current());
    EXPECT_EQ(text(p.boxes[0], "value"), QStringLiteral("0.0 kg"));  // no last weight
    EXPECT_EQ(text(p.boxes[0], "reps"), QStringLiteral("8 reps"));
    EXPECT_FALSE(at(p.boxes[0], "highlighted").toBool());
    EXPECT_EQ(text(p.boxes[1], "label"), l().target());
    EXPECT_EQ(text(p.boxes[1], "value"), QStringLiteral("62.5 kg"));
    EXPECT_EQ(text(p.boxes[1], "reps"), QStringLiteral("8 reps"));
    EXPECT_TRUE(at(p.boxes[1], "highlighted").toBool());
    EXPECT_EQ(p.title, l().cardLevelUp());

    const auto unusable = ProgressiveOverloadCardData::fromToolResult(
        j(R"({"current_weight":"heavy","last_weight":80,"current_reps":"8.5","suggested_weight":[1],"suggested_reps":1e300})"));
    EXPECT_EQ(unusable->currentWeight, 0);  // the first key is present, so the second is not read
    EXPECT_EQ(unusable->currentReps, 0);
    EXPECT_EQ(unusable->suggestedWeight, 0);
    EXPECT_EQ(unusable->suggestedReps, 0);
}

TEST(RecoveryPresenter, PillsByStatus) {
    const RecoveryCardPresenter p(*RecoveryCardData::fromToolResult(j(R"({"muscle_recovery":[
        {"muscle_group":"chest","status":"fatigued"},{"muscle_group":"back","status":"recovering"},
        {"muscle_group":"legs","status":"almost_recovered"},{"muscle_group":"arms"},{"muscle_group":"core","status":"sore"}]})")));
    ASSERT_TRUE(p.showCard);
    EXPECT_EQ(texts(p.pills, "text"), (QStringList{"chest", "back", "legs", "arms", "core"}));
    EXPECT_EQ(colour(p.pills[0], "color"), card_look::deepRed);
    EXPECT_EQ(colour(p.pills[1], "color"), card_look::amber);
    EXPECT_EQ(colour(p.pills[2], "color"), QColor(0x8B, 0xC3, 0x4A));
    EXPECT_EQ(colour(p.pills[3], "color"), card_look::green);  // no status: recovered
    EXPECT_EQ(colour(p.pills[4], "color").rgb(), card_look::white.rgb());
    EXPECT_LT(colour(p.pills[4], "color").alpha(), 255);
    EXPECT_EQ(p.title, l().recovery_status());
    EXPECT_FALSE(RecoveryCardPresenter(*RecoveryCardData::fromToolResult(j(R"({"muscle_recovery":[]})"))).showCard);
    for (const char *bad : {R"({"muscle_recovery":{"a":1}})", R"({"muscle_recovery":["chest"]})",
                            R"({"muscle_recovery":[{"status":3}]})"})
        EXPECT_THROW(RecoveryCardData::fromToolResult(j(bad)), CardTypeError) << bad;
}

// ---- progress chart --------------------------------------------------------------

std::vector<double> valuesOf(const ProgressChartCardData &d) {
    std::vector<double> out;
    for (const ChartDataPoint &p : d.points) out.push_back(p.value);
    return out;
}

struct ChartCase {
    const char *name;
    bool history;  // fromExerciseHistory, else fromProgressTrends
    const char *result;
    std::vector<double> values;
    const char *kind;
    bool shown;
    const char *title;
    const char *value;  // nullptr: the lower-cased reps text after "10 "
    qint64 days;
};
void PrintTo(const ChartCase &c, std::ostream *os) { *os << c.name; }
const ChartCase kCharts[] = {
    {"WeightWinsOverANamedExercise", false,
     R"({"weight_entries":[{"date":"2026-12-01","value":81.0},{"value":80.4},{"value":80.9}],"exercise_name":"Bench Press",
         "strength_trend":[{"value":60},{"value":62}]})",
     {81.0, 80.4, 80.9}, "weight", true, "Weight", "80.9 kg", 30},
    {"StrengthTrendAlone", false, R"({"strength_trend":[{"value":60},{"value":62.5}],"exercise_name":"Bench Press","period_days":60.9})",
     {60, 62.5}, "strength", true, "Bench Press", "62.5 kg", 60},
    {"OneWeightEntryShowsNothing", false, R"({"weight_entries":[{"value":80}],"strength_trend":[{"value":1},{"value":2}]})",
     {80}, "weight", false, "Weight", "80.0 kg", 30},
    {"BestWeightsOldestFirst", true,
     R"({"exercise_name":"Squat","sessions":[{"best_weight":60,"best_reps":5},{"best_weight":57.5},{"best_weight":55}]})",
     {55, 57.5, 60}, "strength", true, "Squat", "60.0 kg", 90},
    {"ZeroWeightCounts", true, R"({"sessions":[{"best_weight":0},{"best_reps":8}],"days_back":60})", {0}, "strength",
     false, "Weight", "0.0 kg", 60},
    {"BestRepsAboveZero", true, R"({"sessions":[{"best_reps":10},{"best_reps":0},{"best_reps":8}],"period_days":14,"days_back":60})",
     {8, 10}, "reps", true, "Weight", nullptr, 14},
};
class ChartPresenter : public ::testing::TestWithParam<ChartCase> {};
TEST_P(ChartPresenter, SeriesHeaderAndFooter) {
    const ChartCase &c = GetParam();
    const Json result = j(c.result);
    const auto d = c.history ? ProgressChartCardData::fromExerciseHistory(result) : ProgressChartCardData::fromProgressTrends(result);
    EXPECT_EQ(valuesOf(*d), c.values);
    EXPECT_EQ(d->kind, QString::fromLatin1(c.kind));
    const ProgressChartCardPresenter p(*d);
    EXPECT_EQ(p.showCard, c.shown);
    EXPECT_EQ(p.title, QString::fromUtf8(c.title));
    EXPECT_EQ(p.valueText, c.value ? QString::fromUtf8(c.value) : QStringLiteral("10 ") + l().reps().toLower());
    EXPECT_EQ(p.footer, QStringLiteral("Last %1 days").arg(c.days));
}
INSTANTIATE_TEST_SUITE_P(Table, ChartPresenter, ::testing::ValuesIn(kCharts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChartPresenter, AxisGridAndTheDotOnTheLastPoint) {
    ProgressChartCardPresenter p(*ProgressChartCardData::fromExerciseHistory(
        j(R"({"sessions":[{"best_weight":66},{"best_weight":60},{"best_weight":63}]})")));
    // 63, 60, 66: range 6, axis from 59.1 to 66.9, a grid line every 2.
    EXPECT_DOUBLE_EQ(p.axisLow, 60 - 0.9);
    EXPECT_DOUBLE_EQ(p.axisHigh, 66 + 0.9);
    EXPECT_DOUBLE_EQ(p.gridStep, 2);
    LineChartModel *chart = p.chart();
    chart->setWidth(300);
    chart->setHeight(78);
    const auto &g = chart->geometry();
    ASSERT_TRUE(g.drawable);
    ASSERT_EQ(g.screenPoints.size(), 3u);
    EXPECT_DOUBLE_EQ(g.screenPoints[0].x(), 0);
    EXPECT_DOUBLE_EQ(g.screenPoints[2].x(), 300);
    // y = 78 - (v - 59.1) / 7.8 * 78
    EXPECT_NEAR(g.screenPoints[0].y(), 78 - 3.9 * 10, 1e-9);
    EXPECT_NEAR(g.screenPoints[1].y(), 78 - 0.9 * 10, 1e-9);
    EXPECT_NEAR(g.screenPoints[2].y(), 78 - 6.9 * 10, 1e-9);
    EXPECT_EQ(g.gridYs.size(), 4u);  // 60, 62, 64, 66
    EXPECT_DOUBLE_EQ(chart->smoothness(), 0.3);
    const QVariantList markers = chart->markers();
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(at(markers[0], "index").toInt(), 2);
    EXPECT_EQ(text(markers[0], "label"), QString());
    EXPECT_DOUBLE_EQ(p.lineWidth, 2.5);
    EXPECT_DOUBLE_EQ(p.dotRadius, 4);
    EXPECT_DOUBLE_EQ(p.dotStrokeWidth, 2);
}

TEST(ChartPresenter, AFlatSeriesSitsInTheMiddle) {
    ProgressChartCardPresenter p(*ProgressChartCardData::fromProgressTrends(j(R"({"weight_entries":[{"value":80},{"value":80}]})")));
    EXPECT_DOUBLE_EQ(p.axisLow, 79);
    EXPECT_DOUBLE_EQ(p.axisHigh, 81);
    EXPECT_DOUBLE_EQ(p.gridStep, 1);
    p.chart()->setWidth(200);
    p.chart()->setHeight(100);
    const auto &g = p.chart()->geometry();
    ASSERT_TRUE(g.drawable);
    EXPECT_DOUBLE_EQ(g.screenPoints[0].y(), 50);
    EXPECT_DOUBLE_EQ(g.screenPoints[1].y(), 50);
    EXPECT_EQ(g.gridYs.size(), 3u);
}

TEST(ChartRecord, StrictKindsAndDates) {
    for (const char *bad : {R"({"weight_entries":{"value":1}})", R"({"weight_entries":[3]})",
                            R"({"weight_entries":[{"value":"80"}]})", R"({"weight_entries":[{"value":80,"date":20261201}]})",
                            R"({"period_days":"30"})", R"({"strength_trend":"up"})"}) {
        EXPECT_THROW(ProgressChartCardData::fromProgressTrends(j(bad)), CardTypeError) << bad;
    }
    for (const char *bad : {R"({"sessions":"many"})", R"({"sessions":[{"best_weight":"60"}]})", R"({"sessions":[[60]]})",
                            R"({"sessions":[{"best_reps":"8"}]})", R"({"days_back":"60"})", R"({"sessions":[{"date":1}]})"}) {
        EXPECT_THROW(ProgressChartCardData::fromExerciseHistory(j(bad)), CardTypeError) << bad;
    }
}

// ---- mood check-in ---------------------------------------------------------------

TEST(MoodPresenter, TopLevelLevelsAndTheLevelTable) {
    const MoodCheckInCardPresenter p(*MoodCheckInCardData::fromToolResult(j(R"({"energy":5,"mood":2})")));
    EXPECT_EQ(p.emoji, QStringLiteral("\u26A1"));
    EXPECT_EQ(p.energyWord, l().energyEnergized());
    EXPECT_EQ(p.energyColor, card_look::green);
    ASSERT_EQ(p.meters.size(), 2);
    EXPECT_EQ(text(p.meters[0], "label"), l().energy());
    EXPECT_EQ(text(p.meters[0], "value"), QStringLiteral("5/5"));
    EXPECT_DOUBLE_EQ(at(p.meters[0], "fraction").toDouble(), 1.0);
    EXPECT_EQ(text(p.meters[1], "label"), l().mood_label());
    EXPECT_EQ(text(p.meters[1], "value"), QStringLiteral("2/5"));
    EXPECT_EQ(colour(p.meters[1], "color"), QColor(0xFF, 0x98, 0x00));
    EXPECT_FALSE(p.showSleep);
    EXPECT_FALSE(p.showSparkline);
    EXPECT_FALSE(p.showSummary);
    EXPECT_EQ(p.title, l().cardMoodCheckIn());
}

struct LevelCase {
    qint64 level;
    const char *emoji;
    QColor color;
    QString (AppLocalizations::*word)() const;
    double fraction;
};
const LevelCase kLevels[] = {
    {1, "\U0001F634", card_look::red, &AppLocalizations::energyExhausted, 0.2},
    {2, "\U0001F62A", QColor(0xFF, 0x98, 0x00), &AppLocalizations::energyLow, 0.4},
    {3, "\U0001F610", card_look::amber, &AppLocalizations::energyModerate, 0.6},
    {4, "\U0001F60A", QColor(0x66, 0xBB, 0x6A), &AppLocalizations::energyGood, 0.8},
    {5, "\u26A1", card_look::green, &AppLocalizations::energyEnergized, 1.0},
    {7, "\U0001F610", card_look::amber, &AppLocalizations::energyModerate, 1.0},
    {0, "\U0001F610", card_look::amber, &AppLocalizations::energyModerate, 0.0},
    {-2, "\U0001F610", card_look::amber, &AppLocalizations::energyModerate, 0.0},
};
TEST(MoodPresenter, EveryLevelOfTheTableAndOutside) {
    for (const LevelCase &c : kLevels) {
        SCOPED_TRACE(c.level);
        Json result = j(R"({"entry":{}})");
        result["entry"]["energy"] = c.level;
        result["entry"]["sleep_quality"] = c.level;
        const MoodCheckInCardPresenter p(*MoodCheckInCardData::fromToolResult(result));
        EXPECT_EQ(p.emoji, QString::fromUtf8(c.emoji));
        EXPECT_EQ(p.energyColor, c.color);
        EXPECT_EQ(p.energyWord, (l().*c.word)());
        EXPECT_EQ(text(p.meters[0], "value"), QStringLiteral("%1/5").arg(c.level));
        EXPECT_DOUBLE_EQ(at(p.meters[0], "fraction").toDouble(), c.fraction);
        ASSERT_TRUE(p.showSleep);
        EXPECT_EQ(colour(p.sleepMeter, "color"), c.color);
        EXPECT_EQ(text(p.sleepMeter, "label"), l().sleep_label());
    }
}

TEST(MoodPresenter, SparklineFromThreeEntriesOnTheDiagonal) {
    EXPECT_FALSE(MoodCheckInCardPresenter(*MoodCheckInCardData::fromToolResult(
                                              j(R"({"recent_entries":[{"energy":1},{"energy":5}]})")))
                     .showSparkline);
    const MoodCheckInCardPresenter p(*MoodCheckInCardData::fromToolResult(j(
        R"({"entry":{"energy":4,"mood":4},"energy":1,"trend_summary":"Energy is rising.","recent_entries":[{"energy":1},{"energy":3},{"energy":5}]})")));
    EXPECT_EQ(p.energyWord, l().energyGood());  // the entry, not the top level
    EXPECT_TRUE(p.showSparkline);
    EXPECT_TRUE(p.showSummary);
    EXPECT_EQ(p.summary, QStringLiteral("Energy is rising."));
    const auto points = MoodCheckInCardPresenter::sparklinePoints(p.sparklineValues, 200, 40);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], QPointF(0, 40));
    EXPECT_EQ(points[1], QPointF(100, 20));
    EXPECT_EQ(points[2], QPointF(200, 0));
    EXPECT_EQ(p.sparklineLinePath(200, 40), QStringLiteral("M 0.00 40.00 L 100.00 20.00 L 200.00 0.00"));
    EXPECT_EQ(p.sparklineDotsPath(200, 40).count(QLatin1Char('Z')), 3);
    EXPECT_EQ(p.sparklineColor, QColor(0x66, 0xBB, 0x6A));
    EXPECT_EQ(MoodCheckInCardPresenter::sparklinePoints({4}, 200, 40), (std::vector<QPointF>{QPointF(0, 10)}));
    EXPECT_TRUE(MoodCheckInCardPresenter::sparklinePoints({}, 200, 40).empty());
}

TEST(MoodPresenter, AStoredEnergyThatIsNoNumberCountsAsThree) {
    const MoodCheckInCardPresenter p(*MoodCheckInCardData::fromToolResult(
        j(R"({"recent_entries":[{"energy":"high"},{},{"energy":[5]},{"energy":2.5}]})")));
    EXPECT_EQ(p.sparklineValues, (std::vector<double>{3, 3, 3, 2.5}));
    for (const char *bad : {R"({"entry":[1]})", R"({"entry":{"energy":"5"}})", R"({"mood":true})", R"({"sleep_quality":"4"})",
                            R"({"trend_summary":3})", R"({"recent_entries":{"energy":1}})", R"({"recent_entries":[[3]]})"})
        EXPECT_THROW(MoodCheckInCardData::fromToolResult(j(bad)), CardTypeError) << bad;
}

}  // namespace training_card_presenters_test
