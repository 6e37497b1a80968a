// Loads the UI kit's gallery and draws each of its sections alone with the
// OpenGL scene graph (xvfb-run), saving one PNG per section in the gallery's
// screenshot folder for a person to look at. A section that does not load,
// has no height, draws nothing but the background or draws an item outside
// its picture fails.

#include "shell/catalogue_record_texts.h"
#include "domain/record_texts.h"
#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/documents_folder.h"
#include "ui/adaptive_dialog.h"
#include "ui/icons/icon_fonts.h"
#include "ui/screen_scale.h"

#include "support/screenshot_dir.h"
#include "support/view_harness.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace gallery_gl_test {

using korvella::test::ViewHarness;

namespace {

const QString kGallery = QStringLiteral(KORVELLA_TEST_DATA "/Gallery.qml");

// The share of pixels that differ from the background.
double drawnShare(const QImage &image, QColor background) {
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) drawn += (line[x] & 0xFFFFFF) != (background.rgb() & 0xFFFFFF);
    }
    return double(drawn) / double(image.width() * image.height());
}

// What an item is, for a failure message: its type, name, text and place.
std::string describe(const QQuickItem *item, const QRectF &place) {
    QString what = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty()) what += QLatin1Char(' ') + item->objectName();
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) what += QStringLiteral(" \"%1\"").arg(text.toString());
    return QStringLiteral("%1 at (%2, %3) %4 x %5")
        .arg(what)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .toStdString();
}

// The outermost visible items under `item` (itself included) that reach
// outside `picture`, in scene coordinates, with a pixel of slack for
// rounding. A clipping item and a scrolling view are checked as a whole:
// what they hold is cut to them or scrolls by design.
void collectOutside(const QQuickItem *item, const QRectF &picture, std::vector<std::string> &outside) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!place.isEmpty() && !picture.adjusted(-1, -1, 1, 1).contains(place)) {
        outside.push_back(describe(item, place));
        return;
    }
    if (item->clip() || item->inherits("QQuickFlickable")) return;
    for (const QQuickItem *child : item->childItems()) collectOutside(child, picture, outside);
}

// The AI text box's holders in the states its section shows: idle with
// prompts, typing, recording and finished.
struct AiTextBoxes {
    AiTextBoxes() {
        using namespace std::chrono_literals;
        const korvella::AiTextBoxInputs prompts{.hintText = QStringLiteral("Ask your coach"),
                                                .exampleHints = {QStringLiteral("Plan a lighter week"),
                                                                 QStringLiteral("Swap squats for lunges")}};
        for (int i = 0; i < 4; ++i) boxes.push_back(std::make_unique<korvella::test::Box>(prompts));
        boxes[1]->cubit->setFocused(true);
        boxes[1]->cubit->setText(QStringLiteral("Make Tuesday a rest day"));
        for (int i : {2, 3}) boxes[i]->recorder.setLevels({-20, -48, -90, -35, -64, -25, -120, -40});
        boxes[2]->cubit->pressMicrophone();
        boxes[2]->time.advance(4000ms);
        boxes[3]->record(7000ms);
        const char *captions[] = {"idle: the prompts typed out", "typing, focused", "recording", "finished recording"};
        for (int i = 0; i < 4; ++i) {
            rows << QVariantMap{{QStringLiteral("caption"), QString::fromLatin1(captions[i])},
                                {QStringLiteral("holder"), QVariant::fromValue<QObject *>(boxes[i]->cubit.get())}};
        }
    }
    std::vector<std::unique_ptr<korvella::test::Box>> boxes;
    QVariantList rows;
};

// The coach's cards of every class, left to right, then two in Arabic,
// mirrored. The presenters read the catalogue when they are made.
struct CoachCards {
    CoachCards() {
        using namespace korvella;
        korvella::setRecordTexts(&texts);
        const auto j = [](const char *text) { return *parseJson(text); };
        const auto add = [&](const char *caption, const RichCardDataPtr &record, bool rtl) {
            presenters.push_back(makeRichCardPresenter(record));
            rows << QVariantMap{{QStringLiteral("caption"), QString::fromLatin1(caption)},
                                {QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenters.back().get())},
                                {QStringLiteral("rtl"), rtl}};
        };
        const RichCardDataPtr fasting = FastingStatusCardData::fromToolResult(
            j(R"({"eating_style":"if_16_8","currently_fasting":true,"eating_window_start":"12:00","eating_window_end":"20:00",
                 "is_fasting_day":true,"fasting_days":["Monday","Thursday"],"effective_calorie_target":1500,"base_calorie_target":2000})"));
        const RichCardDataPtr compliance = DietComplianceCardData::fromToolResult(
            j(R"({"diet_type":"keto","compliance_score":85,"compatible_count":12,"caution_count":3,"incompatible_count":1,
                 "net_carbs_avg_daily":"23.5","max_net_carbs_limit":20,"violations":["Bread with lunch on Monday exceeded the daily carb limit"]})"));
        add("fasting status: fasting on a 16:8 day, lower target", fasting, false);
        add("diet compliance: 85 %, carbs over the limit", compliance, false);
        add("diet insights: a warning and an info", DietInsightCardData::fromToolResult(j(
            R"({"period_days":14,"total_days_logged":11,"insights":[
                {"severity":"warning","title":"Weekend calories","description":"Saturdays run about 600 kcal over your target.","recommendation":"Plan a lighter Saturday lunch."},
                {"severity":"info","title":"Steady protein","description":"Protein was on target on 9 of 11 days.","recommendation":""}]})")), false);
        const RichCardDataPtr calories = CalorieSummaryCardData::fromToolResult(
            j(R"({"calories_consumed":1500,"calorie_target":2000,"calories_remaining":500,"protein":92.4,"carbs":160.8,"fat":48})"));
        add("calorie summary: 1500 of 2000 kcal", calories, false);
        add("weekly statistics", WeeklyStatsCardData::fromToolResult(j(
            R"({"workout_count":4,"total_workout_minutes":215,"total_sets":72,"avg_daily_calories":2140,"current_streak":6,"weekly_xp":480})")), false);
        add("comparison: more workouts, fewer minutes", ComparisonCardData::fromToolResult(j(
            R"({"this_week":{"workouts":4,"total_minutes":180,"total_sets":72,"avg_daily_calories":2140},
                "last_week":{"workouts":3,"total_minutes":215,"total_sets":72,"avg_daily_calories":2310},
                "changes":{"workouts_diff":1,"minutes_diff":-35,"sets_diff":0,"avg_calories_diff":-170}})")), false);
        const RichCardDataPtr achievement = AchievementCardData::fromToolResult(j(
            R"({"total_xp":5400,"weekly_xp":480,"rank":"athlete","rank_progress":0.55,"xp_to_next_rank":900,"current_streak":6,"total_workouts":58,"badge_count":11})"));
        add("achievement: halfway to the next rank", achievement, false);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
        add("Arabic, mirrored: calorie summary", calories, true);
        add("Arabic, mirrored: achievement", achievement, true);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US"))));
    }
    ~CoachCards() { korvella::setRecordTexts(nullptr); }
    korvella::CatalogueRecordTexts texts;
    std::vector<std::unique_ptr<korvella::RichCardPresenter>> presenters;
    QVariantList rows;
};

// The coach's body-tracking cards, the photo comparison with two fixture
// photos in a temporary documents folder, and two cards in Arabic, mirrored.
struct CoachBodyCards {
    CoachBodyCards() {
        using namespace korvella;
        const auto j = [](const char *text) { return *parseJson(text); };
        documents = DocumentsFolder::prepare(dir.path());
        QDir().mkpath(documents->progressPhotosPath());
        const auto photo = [&](const char *uuid, QColor top, QColor bottom) {
            QImage image(300, 400, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                const double t = double(y) / image.height();
                const QColor c = QColor::fromRgbF(top.redF() * (1 - t) + bottom.redF() * t, top.greenF() * (1 - t) + bottom.greenF() * t,
                                                  top.blueF() * (1 - t) + bottom.blueF() * t);
                for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, c);
            }
            const QString path = documents->progressPhotosPath() + QLatin1Char('/') + QLatin1String(uuid) + QStringLiteral(".jpg");
            image.save(path, "JPEG", 90);
            return path.toStdString();
        };
        const auto add = [&](const char *caption, const RichCardDataPtr &record, bool rtl) {
            presenters.push_back(makeRichCardPresenter(record, documents.get()));
        rows << QVariantMap{{QStringLiteral("caption"), QString::fromLatin1(caption)},
                                {QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenters.back().get())},
                                {QStringLiteral("rtl"), rtl}};
        };
        add("body assessment: losing, recomposition, 57 % to the goal", BodyAssessmentCardData::fromToolResult(j(
            R"({"has_data":true,"consistency_score":"Good","weight_trend":"losing","estimated_body_fat":18.2,"weekly_rate":-0.45,
                "recomposition_detected":true,"muscle_growth_types":["chest","biceps"],"fat_loss_types":["waist","bodyFatPercentage"],
                "areas_to_improve":["Log your waist every week to confirm the trend"],"goal_progress":0.57})")), false);
        add("body assessment: nothing tracked", BodyAssessmentCardData::fromToolResult(j(R"({"has_data":false})")), false);
        add("measurements: recomposition", MeasurementAnalysisCardData::fromToolResult(j(
            R"({"focus":"recomposition","has_data":true,"recomposition_status":"recomposition_detected",
                "muscle_indicators":[{"type":"chest","region":"upperBody","current_value":101,"total_change":1.5,"entry_count":6,"weekly_streak":3,"unit":"cm"}],
                "fat_loss_indicators":[{"type":"waist","region":"core","current_value":85.0,"total_change":-2.5,"entry_count":6,"unit":"cm","goal_value":80.0,"distance_to_goal":-5.0},
                                       {"type":"bodyFatPercentage","region":"composition","current_value":18.5,"total_change":0.0,"entry_count":4,"weekly_streak":1,"unit":"%"}]})")), false);
        const RichCardDataPtr coaching = WeightCoachingCardData::fromToolResult(j(
            R"({"has_data":true,"tracking_days":45,"trend_weight":82.04,"current_weight":82.5,"weekly_change":-0.42,"unit":"kg",
                "goal_weight":75,"distance_to_goal":7.04,"consistency_score":"excellent","rate_status":"too_fast",
                "plateau_status":"on_plateau","plateau_days":12})"));
        add("weight coaching: every badge", coaching, false);
        add("photo statistics: two poses, ready to compare", PhotoAnalysisCardData::fromToolResult(j(
            R"({"has_photos":true,"total_photos":4,"day_span":21,"photos_last_30_days":3,"has_comparison_potential":true,
                "pose_breakdown":{"front":3,"side":1}})")), false);
        Json compare = j(R"({"mode":"compare","pose":"front","before_date":"2025-01-10","after_date":"2025-03-01","comparison_span_days":50,
                            "analysis_text":"Your shoulders look broader and the waist is narrower than in January."})");
        compare["before_photo_path"] = photo("1b4e28ba-2fa1-11d2-883f-0016d3cca427", QColor(0x5A, 0x5F, 0x8A), QColor(0x2D, 0x2D, 0x68));
        compare["after_photo_path"] = photo("6fa459ea-ee8a-3ca4-894e-db77e160355e", QColor(0x4A, 0xD9, 0xA0), QColor(0x1E, 0x21, 0x3E));
        const RichCardDataPtr comparison = PhotoVisualAnalysisCardData::fromToolResult(compare);
        add("photo comparison: both photos", comparison, false);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
        add("Arabic, mirrored: weight coaching", coaching, true);
        add("Arabic, mirrored: photo comparison", comparison, true);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US"))));
    }
    QTemporaryDir dir;
    std::shared_ptr<korvella::DocumentsFolder> documents;
    std::vector<std::unique_ptr<korvella::RichCardPresenter>> presenters;
    QVariantList rows;
};

// Sections whose views scale their heights with the window: drawn with the
// design height following the window, so a window that grows to the
// section's height does not grow the section with it.
bool drawnAtDesignHeight(const QString &section) {
    return section == QStringLiteral("CoachCardsSection.qml") || section == QStringLiteral("CoachBodyCardsSection.qml") ||
           section == QStringLiteral("CoachTrainingCardsSection.qml") || section == QStringLiteral("SheetsSection.qml") ||
           section == QStringLiteral("PickersSection.qml") || section == QStringLiteral("ButtonsSection.qml");
}

// The coach's training cards, left to right, then two in Arabic, mirrored.
struct CoachTrainingCards {
    CoachTrainingCards() {
        using namespace korvella;
        const auto j = [](const char *text) { return *parseJson(text); };
        const auto add = [&](const char *caption, const RichCardDataPtr &record, bool rtl) {
            presenters.push_back(makeRichCardPresenter(record));
            rows << QVariantMap{{QStringLiteral("caption"), QString::fromLatin1(caption)},
                                {QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenters.back().get())},
                                {QStringLiteral("rtl"), rtl}};
        };
        const RichCardDataPtr briefing = DailyBriefingCardData::fromToolResult(j(
            R"({"todays_workout":["Push Day","Core Finisher"],"workouts_this_week":3,"consecutive_training_days":4,
                "yesterday_nutrition":{"calories_eaten":1850,"protein":132},"current_weight":"80.4","weight_trend":{"direction":"losing"},
                "nutrition_adherence":{"days_met_target":5,"total_days_logged":7,"avg_adherence_pct":78},
                "training_volume":{"this_week":3,"last_week":4,"change_pct":-25},
                "memory_highlights":{"active_injuries":["left knee: no deep squats since March","lower back"]},
                "measurement_streak_weeks":3,"days_since_last_photo":21,"measurements_due":["waist","hips","chest"],
                "streak_weeks":6,"total_xp":1250,
                "upcoming":{"next_workout_preview":"Pull Day: rows, pull-ups, curls","streak_milestone_distance":2,"streak_milestone_target":8}})"));
        add("daily briefing: every section", briefing, false);
        add("daily briefing: a rest day with the weight only", DailyBriefingCardData::fromToolResult(j(
            R"({"todays_workout":"Rest day","workouts_this_week":4,"consecutive_training_days":0,"current_weight":72})")), false);
        add("exercise suggestions: four rows", ExerciseInfoCardData::fromToolResult(j(
            R"({"exercises":[{"name":"Barbell Bench Press","primary_muscles":["chest","triceps"],"equipment":"barbell","difficulty":3},
                {"name":"Cable Fly","primary_muscles":["chest"],"equipment":"cable_machine","difficulty":2},
                {"name":"Push-up","primary_muscles":["chest","shoulders"],"equipment":"bodyweight","difficulty":1},
                {"name":"Hand Gripper Squeeze","primary_muscles":["forearms"],"equipment":"hand_gripper","difficulty":5}]})")), false);
        add("muscle balance: chest and legs most", MuscleBalanceCardData::fromToolResult(j(
            R"({"raw_frequency":{"chest":4,"back":2,"legs":4,"shoulders":3,"arms":3,"core":1},"most_trained":"chest","least_trained":"core"})")), false);
        add("plateau alert: stalled for 4 weeks", PlateauAlertCardData::fromToolResult(j(
            R"({"exercise_name":"Barbell Bench Press","plateau_detected":true,"period_days":30,"trend":"flat","trend_change":-2.34})")), false);
        const RichCardDataPtr overload = ProgressiveOverloadCardData::fromToolResult(j(
            R"({"exercise_name":"Back Squat","last_weight":60,"last_reps":8,"suggested_weight":"62.5","suggested_reps":8})"));
        add("progressive overload: 60.0 to 62.5 kg", overload, false);
        add("recovery status", RecoveryCardData::fromToolResult(j(R"({"muscle_recovery":[
            {"muscle_group":"chest","status":"fatigued"},{"muscle_group":"back","status":"recovering"},
            {"muscle_group":"legs","status":"almost_recovered"},{"muscle_group":"arms"},{"muscle_group":"core","status":"unknown"}]})")), false);
        const RichCardDataPtr chart = ProgressChartCardData::fromExerciseHistory(j(
            R"({"exercise_name":"Back Squat","days_back":60,"sessions":[{"best_weight":65},{"best_weight":62.5},{"best_weight":62.5},{"best_weight":60},{"best_weight":57.5},{"best_weight":55}]})"));
        add("progress chart: best weights over 60 days", chart, false);
        add("progress chart: a flat series", ProgressChartCardData::fromProgressTrends(j(
            R"({"weight_entries":[{"value":80},{"value":80},{"value":80}]})")), false);
        add("mood check-in: energized, with the sparkline", MoodCheckInCardData::fromToolResult(j(
            R"({"entry":{"energy":5,"mood":2,"sleep_quality":4},"trend_summary":"Your energy has risen over the last three check-ins.",
                "recent_entries":[{"energy":1},{"energy":3},{"energy":5}]})")), false);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
        add("Arabic, mirrored: daily briefing", briefing, true);
        add("Arabic, mirrored: progress chart", ProgressChartCardData::fromExerciseHistory(j(
            R"({"exercise_name":"Back Squat","days_back":60,"sessions":[{"best_weight":65},{"best_weight":60},{"best_weight":55}]})")), true);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US"))));
    }
    std::vector<std::unique_ptr<korvella::RichCardPresenter>> presenters;
    QVariantList rows;
};
}  // namespace

TEST(KitGallery, EverySectionLoadsAndDrawsSomething) {
    ASSERT_TRUE(korvella::IconFonts::ensureLoaded());
    AiTextBoxes aiTextBoxes;   // outlives the view, which closes them
    CoachCards coachCards;     // outlives the view
    CoachBodyCards coachBodyCards;  // outlives the view
    CoachTrainingCards coachTrainingCards;  // outlives the view
    korvella::RecordingHaptics haptics;
    korvella::MuscleSelectorCubit muscleSelector(
        -1, {korvella::SplitCategory::chest, korvella::SplitCategory::abs, korvella::SplitCategory::calves}, &haptics);
    korvella::AdaptiveDialogRequest twoActions;
    twoActions.title = QStringLiteral("Success");
    twoActions.message = QStringLiteral("Password reset link has been sent to your email.");
    twoActions.actions = {{QStringLiteral("Cancel"), QStringLiteral("cancel"), false, true},
                          {QStringLiteral("Delete"), QStringLiteral("delete"), true, false}};
    korvella::AdaptiveDialogRequest stacked = twoActions;
    stacked.title = QStringLiteral("Choose");
    stacked.actions.push_back({QStringLiteral("Later"), QStringLiteral("later")});
    korvella::AdaptiveDialogController twoActionsDialog(twoActions), stackedDialog(stacked);
    const QVariantList dialogs{
        QVariantMap{{QStringLiteral("caption"), QStringLiteral("two actions: default and destructive")},
                    {QStringLiteral("controller"), QVariant::fromValue<QObject *>(&twoActionsDialog)}},
        QVariantMap{{QStringLiteral("caption"), QStringLiteral("more than two actions stack")},
                    {QStringLiteral("controller"), QVariant::fromValue<QObject *>(&stackedDialog)}}};
    ViewHarness view;
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryDialogs"), dialogs);
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryMuscleSelector"), &muscleSelector);
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryCoachCards"), coachCards.rows);
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryCoachBodyCards"), coachBodyCards.rows);
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryCoachTrainingCards"), coachTrainingCards.rows);
    // Given to the section only when it is shown alone: the view closes its
    // holders when it leaves, as the first pass over all sections does.
    view.engine().rootContext()->setContextProperty(QStringLiteral("galleryAiTextBoxes"), QVariantList());
    ASSERT_TRUE(view.loadFile(kGallery));
    view.resize(360, 844);
    QObject *gallery = view.root();
    const QStringList sections = gallery->property("sections").toStringList();
    ASSERT_GE(sections.size(), 6);
    const QColor background = gallery->property("color").value<QColor>();

    const QDir shots(korvella::test::screenshotDir(QStringLiteral("gallery")));

    for (const QString &name : sections) {
        SCOPED_TRACE(name.toStdString());
        if (name == QStringLiteral("AiTextBoxSection.qml")) {
            view.engine().rootContext()->setContextProperty(QStringLiteral("galleryAiTextBoxes"), aiTextBoxes.rows);
        }
        gallery->setProperty("only", name);
        QQuickItem *loader = view.item(QStringLiteral("gallerySection:") + name);
        ASSERT_NE(loader, nullptr);
        // Loader.Ready is 1, Loader.Error 3.
        ASSERT_TRUE(view.waitUntil([&] { return loader->property("status").toInt() != 2; }));
        auto *section = loader->property("item").value<QQuickItem *>();
        ASSERT_EQ(loader->property("status").toInt(), 1) << "the section failed to load";
        ASSERT_NE(section, nullptr);
        // The window's new size reaches the scale factors asynchronously.
        EXPECT_TRUE(view.waitUntil([&] { return section->width() == 360; })) << section->width();
        ASSERT_GT(section->implicitHeight(), 0) << "a section sets its implicit height";

        // The window takes the section's height until it stays put: rows
        // that fade in, text that wraps and views that lay out late make a
        // section taller once it is shown.
        int height = 0;
        // The scale this section may change, restored when it is drawn.
        const struct RestoreScale {
            korvella::ScreenScale::Setup setup = korvella::ScreenScale::setup();
            ~RestoreScale() { korvella::ScreenScale::setUp(setup); }
        } scale;
        for (int round = 0; round < 5 && height != int(std::ceil(section->implicitHeight())); ++round) {
            height = int(std::ceil(section->implicitHeight()));
            if (drawnAtDesignHeight(name)) {
                korvella::ScreenScale::Setup designHeight = scale.setup;
                designHeight.designSize.setHeight(height);
                korvella::ScreenScale::setUp(designHeight);
            }
            view.resize(360, height);
            view.waitUntil([&] { return view.window()->height() == height; });
            // Let layouts settle, shaders load and short tweens finish.
            QTest::qWait(900);
        }
        // The window's height is the scale's design height here, so a
        // section whose texts follow the scale may swing by a pixel.
        EXPECT_NEAR(height, int(std::ceil(section->implicitHeight())), 1) << "the section's height does not settle";
        const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        image.save(shots.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png")));
        const double share = drawnShare(image, background);
        EXPECT_GT(share, 0.05) << "the section draws (almost) nothing";
        std::vector<std::string> outside;
        collectOutside(section, QRectF(QPointF(0, 0), image.deviceIndependentSize()), outside);
        for (const std::string &item : outside) ADD_FAILURE() << item << " lies outside the picture";
    }
}

}  // namespace gallery_gl_test
