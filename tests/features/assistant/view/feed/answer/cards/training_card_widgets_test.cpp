#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"
#include "features/assistant/view/feed/answer/cards/mood_check_in_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/progress_chart_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QQuickItem>

namespace training_card_widgets_test {

using namespace korvella;
using korvella::test::ViewHarness;

Json j(const char *text) { return *parseJson(text); }

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#1E213E"
    property RichCardPresenter presenter
    property bool rtl: false
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    RichCardWidget {
        objectName: "card"
        width: host.width
        presenter: host.presenter
    }
}
)";

const char *kFullBriefing = R"({"todays_workout":["Push Day","Core"],"workouts_this_week":3,"consecutive_training_days":4,
    "yesterday_nutrition":{"calories_eaten":1850,"protein":132},"current_weight":"80","weight_trend":{"direction":"losing"},
    "nutrition_adherence":{"days_met_target":5,"total_days_logged":7,"avg_adherence_pct":78},
    "training_volume":{"this_week":3,"last_week":4,"change_pct":-25},
    "memory_highlights":{"active_injuries":["left knee","lower back"]},
    "measurement_streak_weeks":3,"days_since_last_photo":21,"measurements_due":["waist","hips"],
    "streak_weeks":6,"total_xp":1250,
    "upcoming":{"next_workout_preview":"Pull Day","streak_milestone_distance":2,"streak_milestone_target":8}})";

class TrainingCardView : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(IconFonts::ensureLoaded()); }
    // The card of `record`. Every presenter shown lives as long as the test,
    // past the views bound to it.
    bool show(const RichCardDataPtr &record, bool rtl = false) {
        shown.push_back(makeRichCardPresenter(record));
        presenter = shown.back().get();
        if (!view.loadSource(kHost, {{QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenter)},
                                     {QStringLiteral("rtl"), rtl}}))
            return false;
        view.resize(360, 690);
        return view.waitUntil([&] { return view.window()->width() == 360; });
    }
    double fillOf(const QString &bar) {
        QQuickItem *track = view.item(bar);
        QQuickItem *fill = view.item(bar + QStringLiteral("Fill"));
        if (!track || !fill || track->width() <= 0) return -1;
        return fill->width() / track->width();
    }
    double sceneX(const QString &name) {
        QQuickItem *item = view.item(name);
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }
    double cardHeight() { return view.item(QStringLiteral("card"))->implicitHeight(); }

    std::vector<std::unique_ptr<RichCardPresenter>> shown;
    RichCardPresenter *presenter = nullptr;
    ViewHarness view;
};

struct Arabic {
    Arabic() { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar")))); }
    ~Arabic() { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US")))); }
};

TEST_F(TrainingCardView, BriefingShowsEverySectionAndFadesIn) {
    ASSERT_TRUE(show(DailyBriefingCardData::fromToolResult(j(kFullBriefing))));
    EXPECT_EQ(view.text(QStringLiteral("briefingHeaderText")), QStringLiteral("Push Day, Core"));
    EXPECT_EQ(view.text(QStringLiteral("briefingHeaderLabel")), Translations().cardTodaysWorkout());
    EXPECT_EQ(view.text(QStringLiteral("briefingFirstValue0")), QStringLiteral("3"));
    EXPECT_EQ(view.text(QStringLiteral("briefingFirstValue1")), QStringLiteral("4"));
    EXPECT_EQ(view.text(QStringLiteral("briefingSecondValue0")), QStringLiteral("1850"));
    EXPECT_EQ(view.text(QStringLiteral("briefingSecondSubtitle0")), QStringLiteral("132g protein"));
    EXPECT_EQ(view.text(QStringLiteral("briefingSecondValue1")), QStringLiteral("80.0"));
    EXPECT_NEAR(fillOf(QStringLiteral("briefingAdherenceBar")), 5.0 / 7.0, 1e-6);
    EXPECT_EQ(view.text(QStringLiteral("briefingAdherencePercent")), QStringLiteral("78%"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("briefingVolumeChange")));
    EXPECT_EQ(view.text(QStringLiteral("briefingVolumeChangeText")), QStringLiteral("25%"));
    EXPECT_EQ(view.text(QStringLiteral("briefingInjuryText")), QStringLiteral("Active: left knee, lower back"));
    EXPECT_EQ(view.text(QStringLiteral("briefingBodyLineText1")), QStringLiteral("Photo due (21 days since last)"));
    EXPECT_EQ(view.text(QStringLiteral("briefingStripStreakText")), QStringLiteral("6 week streak"));
    EXPECT_EQ(view.text(QStringLiteral("briefingStripXpText")), QStringLiteral("1250 XP"));
    EXPECT_EQ(view.text(QStringLiteral("briefingUpcomingLineText1")), QStringLiteral("2 weeks to 8-week milestone!"));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("dailyBriefingCard"), "opacity", 1.0));
    EXPECT_GT(cardHeight(), 400);
    view.screenshot(QStringLiteral("briefing_full"));
}

TEST_F(TrainingCardView, BriefingWithoutKeysShowsTheFirstRowOnly) {
    ASSERT_TRUE(show(DailyBriefingCardData::fromToolResult(j(R"({"todays_workout":"Rest day","current_weight":72})"))));
    EXPECT_TRUE(view.isVisible(QStringLiteral("briefingHeader")));
    EXPECT_EQ(view.text(QStringLiteral("briefingFirstValue0")), QStringLiteral("0"));
    // One tile of the second row sits in the left half.
    QQuickItem *row = view.item(QStringLiteral("briefingSecondRow"));
    QQuickItem *tile = view.item(QStringLiteral("briefingSecondTile0"));
    ASSERT_TRUE(row && tile);
    EXPECT_NEAR(tile->width(), (row->width() - 8) / 2, 1);
    EXPECT_NEAR(tile->mapToItem(row, QPointF(0, 0)).x(), 0, 0.5);
    for (const char *hidden : {"briefingAdherence", "briefingVolume", "briefingInjuries", "briefingBody", "briefingStrip",
                               "briefingUpcoming"})
        EXPECT_FALSE(view.isVisible(QString::fromLatin1(hidden))) << hidden;
    view.screenshot(QStringLiteral("briefing_rest_day"));

    ASSERT_TRUE(show(DailyBriefingCardData::fromToolResult(j("{}"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("briefingHeader")));
    EXPECT_EQ(view.item(QStringLiteral("briefingSecondTile0")), nullptr);
}

TEST_F(TrainingCardView, ExerciseRowsChipsDotsAndStaggeredEntrance) {
    ASSERT_TRUE(show(ExerciseInfoCardData::fromToolResult(j(R"({"exercises":[
        {"name":"Bench Press","primary_muscles":["chest","triceps"],"equipment":"barbell","difficulty":3},
        {"name":"Cable Fly","primary_muscles":["chest"],"equipment":"cable_machine","difficulty":2},
        {"name":"Push-up","primary_muscles":["chest"],"equipment":"bodyweight","difficulty":1},
        {"name":"Dips","primary_muscles":["triceps"],"equipment":"tricep_dip_station","difficulty":7}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("exerciseName0")), QStringLiteral("Bench Press"));
    EXPECT_EQ(view.text(QStringLiteral("exerciseChip0_1Text")), QStringLiteral("triceps"));
    EXPECT_NE(view.item(QStringLiteral("exerciseChip0_2")), nullptr);  // the equipment chip
    EXPECT_TRUE(view.property(QStringLiteral("exerciseDot0_2"), "filled").toBool());
    EXPECT_FALSE(view.property(QStringLiteral("exerciseDot0_3"), "filled").toBool());
    EXPECT_TRUE(view.property(QStringLiteral("exerciseDot3_4"), "filled").toBool());
    EXPECT_EQ(view.property(QStringLiteral("exerciseRow3"), "delay").toInt(), 240);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("exerciseRow3"), "opacity", 1.0));
    view.screenshot(QStringLiteral("exercise_suggestions"));
    // Rows take no taps: nothing in a row handles a press.
    QQuickItem *row = view.item(QStringLiteral("exerciseRow0"));
    ASSERT_TRUE(row);
    for (QObject *child : row->findChildren<QObject *>()) {
        const QString type = QString::fromLatin1(child->metaObject()->className());
        EXPECT_FALSE(type.contains(QStringLiteral("MouseArea")) || type.contains(QStringLiteral("TapHandler")) ||
                     type.contains(QStringLiteral("Button")))
            << type.toStdString();
    }

    ASSERT_TRUE(show(ExerciseInfoCardData::fromToolResult(j("{}"))));
    EXPECT_DOUBLE_EQ(cardHeight(), 8);
}

TEST_F(TrainingCardView, AnalysisCards) {
    ASSERT_TRUE(show(MuscleBalanceCardData::fromToolResult(j(
        R"({"raw_frequency":{"chest":4,"back":2,"legs":4},"most_trained":"chest","least_trained":"back"})"))));
    EXPECT_EQ(view.text(QStringLiteral("balanceMuscle1")), QStringLiteral("legs"));
    EXPECT_NEAR(fillOf(QStringLiteral("balanceBar0")), 1.0, 1e-6);
    EXPECT_NEAR(fillOf(QStringLiteral("balanceBar2")), 0.5, 1e-6);
    EXPECT_EQ(view.text(QStringLiteral("balanceMost")), Translations().cardMostTrained(QStringLiteral("chest")));
    view.screenshot(QStringLiteral("muscle_balance"));
    ASSERT_TRUE(show(MuscleBalanceCardData::fromToolResult(j("{}"))));
    EXPECT_DOUBLE_EQ(cardHeight(), 8);

    ASSERT_TRUE(show(PlateauAlertCardData::fromToolResult(
        j(R"({"exercise_name":"Bench Press","plateau_detected":true,"period_days":30,"trend":"flat","trend_change":-2.34})"))));
    EXPECT_EQ(view.text(QStringLiteral("plateauStatus")), Translations().cardStalledWeeks(4));
    EXPECT_EQ(view.text(QStringLiteral("plateauTrend")), Translations().cardTrendPrefix(QStringLiteral("flat (-2.3%)")));
    EXPECT_EQ(view.property(QStringLiteral("plateauStatus"), "color").value<QColor>(), QColor(0xFF, 0xC1, 0x07));
    view.screenshot(QStringLiteral("plateau_alert"));

    ASSERT_TRUE(show(ProgressiveOverloadCardData::fromToolResult(
        j(R"({"exercise_name":"Squat","last_weight":60,"last_reps":8,"suggested_weight":"62.5","suggested_reps":8})"))));
    EXPECT_EQ(view.text(QStringLiteral("overloadValue0")), QStringLiteral("60.0 kg"));
    EXPECT_EQ(view.text(QStringLiteral("overloadValue1")), QStringLiteral("62.5 kg"));
    EXPECT_EQ(view.text(QStringLiteral("overloadReps1")), QStringLiteral("8 reps"));
    EXPECT_LT(sceneX(QStringLiteral("overloadBox0")), sceneX(QStringLiteral("overloadBox1")));
    view.screenshot(QStringLiteral("progressive_overload"));

    ASSERT_TRUE(show(RecoveryCardData::fromToolResult(
        j(R"({"muscle_recovery":[{"muscle_group":"chest","status":"fatigued"},{"muscle_group":"legs"}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("recoveryPillText1")), QStringLiteral("legs"));
    EXPECT_EQ(view.property(QStringLiteral("recoveryPillText1"), "color").value<QColor>(), QColor(0x4C, 0xAF, 0x50));
    view.screenshot(QStringLiteral("recovery"));
}

TEST_F(TrainingCardView, LongNamesAndInjuryListsStayOnOneLine) {
    const std::string longName(10000, 'x');
    Json briefing = j(R"({"memory_highlights":{"active_injuries":[]}})");
    for (int i = 0; i < 500; ++i) briefing["memory_highlights"]["active_injuries"].push_back("knee " + std::to_string(i));
    briefing["todays_workout"] = longName;
    ASSERT_TRUE(show(DailyBriefingCardData::fromToolResult(briefing)));
    const double line = view.item(QStringLiteral("briefingHeaderLabel"))->height();
    for (const char *name : {"briefingHeaderText", "briefingInjuryText"}) {
        QQuickItem *text = view.item(QString::fromLatin1(name));
        ASSERT_TRUE(text) << name;
        EXPECT_LT(text->height(), 2.5 * line) << name;
        EXPECT_LE(text->width(), 360) << name;
        EXPECT_TRUE(text->property("truncated").toBool()) << name;
    }

    Json exercises = j(R"({"exercises":[{}]})");
    exercises["exercises"][0]["name"] = longName;
    exercises["exercises"][0]["muscle_group"] = longName;
    ASSERT_TRUE(show(ExerciseInfoCardData::fromToolResult(exercises)));
    EXPECT_TRUE(view.property(QStringLiteral("exerciseName0"), "truncated").toBool());
    EXPECT_LE(view.item(QStringLiteral("exerciseName0"))->width(), 360);
    EXPECT_TRUE(view.property(QStringLiteral("exerciseChip0_0Text"), "truncated").toBool());
    EXPECT_LE(view.item(QStringLiteral("exerciseChip0_0"))->width(), view.item(QStringLiteral("exerciseName0"))->width());

    Json recovery = j(R"({"muscle_recovery":[{}]})");
    recovery["muscle_recovery"][0]["muscle_group"] = longName;
    ASSERT_TRUE(show(RecoveryCardData::fromToolResult(recovery)));
    EXPECT_LE(view.item(QStringLiteral("recoveryPill0"))->width(), 360 - 2 * 12 - 2 * 14);
    EXPECT_TRUE(view.property(QStringLiteral("recoveryPillText0"), "truncated").toBool());

    Json balance = j(R"({"raw_frequency":{}})");
    balance["raw_frequency"][longName] = 3;
    ASSERT_TRUE(show(MuscleBalanceCardData::fromToolResult(balance)));
    EXPECT_TRUE(view.property(QStringLiteral("balanceMuscle0"), "truncated").toBool());
}

TEST_F(TrainingCardView, ChartDrawsItsPointsAndTheLastDotOnly) {
    ASSERT_TRUE(show(ProgressChartCardData::fromExerciseHistory(
        j(R"({"exercise_name":"Squat","sessions":[{"best_weight":60},{"best_weight":57.5},{"best_weight":55}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("chartTitle")), QStringLiteral("Squat"));
    EXPECT_EQ(view.text(QStringLiteral("chartValue")), QStringLiteral("60.0 kg"));
    EXPECT_EQ(view.text(QStringLiteral("chartFooter")), QStringLiteral("Last 90 days"));
    auto *p = static_cast<ProgressChartCardPresenter *>(presenter);
    ASSERT_TRUE(view.waitUntil([&] { return p->chart()->drawable(); }));
    const auto &points = p->chart()->shownPoints();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_LT(points[0].x(), points[2].x());
    EXPECT_GT(points[0].y(), points[2].y());  // rising: 55 at the bottom left, 60 at the top right
    EXPECT_NE(view.item(QStringLiteral("lineChartMarker0")), nullptr);
    EXPECT_EQ(view.item(QStringLiteral("lineChartMarker1")), nullptr);
    EXPECT_NEAR(view.property(QStringLiteral("lineChartMarker0"), "x").toDouble(), points[2].x(), 1e-6);
    EXPECT_FALSE(view.property(QStringLiteral("lineChartTouchArea"), "enabled").toBool());
    auto *border = view.property(QStringLiteral("lineChartDot"), "border").value<QObject *>();
    ASSERT_TRUE(border);
    EXPECT_DOUBLE_EQ(border->property("width").toDouble(), 2);
    EXPECT_EQ(border->property("color").value<QColor>(), QColor(Qt::white));
    view.screenshot(QStringLiteral("progress_chart"));

    ASSERT_TRUE(show(ProgressChartCardData::fromProgressTrends(j(R"({"weight_entries":[{"value":80}]})"))));
    EXPECT_DOUBLE_EQ(cardHeight(), 8);
}

TEST_F(TrainingCardView, MoodMetersAndSparkline) {
    ASSERT_TRUE(show(MoodCheckInCardData::fromToolResult(j(
        R"({"entry":{"energy":5,"mood":2,"sleep_quality":4},"trend_summary":"Energy is up this week.",
            "recent_entries":[{"energy":1},{"energy":3},{"energy":5}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("moodEnergyWord")), Translations().energyEnergized());
    EXPECT_EQ(view.text(QStringLiteral("moodEnergyValue")), QStringLiteral("5/5"));
    EXPECT_NEAR(fillOf(QStringLiteral("moodMoodBar")), 0.4, 1e-6);
    EXPECT_TRUE(view.isVisible(QStringLiteral("moodSleepMeter")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("moodSparkline")));
    const QVariantList points = view.property(QStringLiteral("moodSparkline"), "points").toList();
    const double w = view.item(QStringLiteral("moodSparkline"))->width();
    const double h = view.item(QStringLiteral("moodSparkline"))->height();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].toPointF(), QPointF(0, h));
    EXPECT_EQ(points[1].toPointF(), QPointF(w / 2, h / 2));
    EXPECT_EQ(points[2].toPointF(), QPointF(w, 0));
    EXPECT_EQ(view.text(QStringLiteral("moodSummary")), QStringLiteral("Energy is up this week."));
    view.screenshot(QStringLiteral("mood_check_in"));

    ASSERT_TRUE(show(MoodCheckInCardData::fromToolResult(j(R"({"energy":7,"recent_entries":[{"energy":1},{"energy":2}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("moodEnergyValue")), QStringLiteral("7/5"));
    EXPECT_NEAR(fillOf(QStringLiteral("moodEnergyBar")), 1.0, 1e-6);
    EXPECT_FALSE(view.isVisible(QStringLiteral("moodSleepMeter")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("moodSparkline")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("moodSummary")));
}

TEST_F(TrainingCardView, ArabicMirrorsRowsKeepsChartsLeftToRightAndAsciiDigits) {
    Arabic arabic;
    ASSERT_TRUE(show(DailyBriefingCardData::fromToolResult(j(kFullBriefing)), true));
    EXPECT_EQ(view.text(QStringLiteral("briefingHeaderLabel")), Translations().cardTodaysWorkout());
    EXPECT_EQ(view.text(QStringLiteral("briefingAdherencePercent")), QStringLiteral("78%"));
    EXPECT_GT(sceneX(QStringLiteral("briefingFirstTile0")), sceneX(QStringLiteral("briefingFirstTile1")))
        << "the first tile sits at the right";
    EXPECT_LT(sceneX(QStringLiteral("briefingAdherencePercent")), 100) << "the percentage sits at the left end";
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("dailyBriefingCard"), "opacity", 1.0));
    view.screenshot(QStringLiteral("briefing_rtl"));

    ASSERT_TRUE(show(ProgressChartCardData::fromExerciseHistory(
                         j(R"({"exercise_name":"Squat","sessions":[{"best_weight":60},{"best_weight":55}]})")),
                     true));
    EXPECT_EQ(view.text(QStringLiteral("chartValue")), QStringLiteral("60.0 kg"));
    EXPECT_LT(sceneX(QStringLiteral("chartValue")), sceneX(QStringLiteral("chartTitle")));
    auto *chart = static_cast<ProgressChartCardPresenter *>(presenter)->chart();
    ASSERT_TRUE(view.waitUntil([&] { return chart->drawable(); }));
    EXPECT_LT(chart->shownPoints()[0].x(), chart->shownPoints()[1].x());
    // The dot of the newest point is at the right end.
    QQuickItem *chartItem = view.item(QStringLiteral("progressChart"));
    QQuickItem *marker = view.item(QStringLiteral("lineChartMarker0"));
    ASSERT_TRUE(chartItem && marker);
    EXPECT_GT(marker->mapToItem(chartItem, QPointF(0, 0)).x(), chartItem->width() / 2);
    view.screenshot(QStringLiteral("progress_chart_rtl"));

    ASSERT_TRUE(show(MoodCheckInCardData::fromToolResult(
                         j(R"({"energy":2,"mood":4,"recent_entries":[{"energy":1},{"energy":3},{"energy":5}]})")),
                     true));
    EXPECT_EQ(view.text(QStringLiteral("moodEnergyValue")), QStringLiteral("2/5"));
    EXPECT_GT(sceneX(QStringLiteral("moodEnergyMeter")), sceneX(QStringLiteral("moodMoodMeter")));
    const QVariantList points = view.property(QStringLiteral("moodSparkline"), "points").toList();
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0].toPointF().x(), 0);  // the oldest at the left
}

}  // namespace training_card_widgets_test
