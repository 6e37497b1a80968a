#include "features/assistant/view/feed/input/custom/demo_nutrition_camera_model.h"
#include "features/assistant/view/feed/input/custom/demo_watch_sync_model.h"
#include "features/assistant/view/feed/input/custom/ecg_heartbeat.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"

#include "domain/nutrition/meal_log_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/view/feed/answer/nutrition_answer_model.h"
#include "platform/apple/haptics.h"
#include "support/fake_record_texts.h"
#include "support/recording_tour_services.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

// The tour's demos as models on virtual time: the heartbeat trace and grid,
// the watch's set progression and what the watch shows, and the food-photo
// demo's timeline and canned result.
namespace demo_models_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// ---- heartbeat trace ---------------------------------------------------------------

TEST(ECGTrace, EveryBeatPeaksAndBottomsWhereTheWaveSaysAtPhaseZero) {
    const double width = 390;
    const auto points = ecg::tracePoints(0, width, 120);
    std::map<int, std::vector<QPointF>> beats;  // by beat number
    for (const QPointF &p : points) beats[int(std::floor(p.x() / 120))].push_back(p);
    int whole = 0;
    for (const auto &[k, ps] : beats) {
        if (ps.size() != 121) continue;  // cut by a margin
        ++whole;
        SCOPED_TRACE(k);
        const auto top = std::min_element(ps.begin(), ps.end(), [](auto a, auto b) { return a.y() < b.y(); });
        const auto low = std::max_element(ps.begin(), ps.end(), [](auto a, auto b) { return a.y() < b.y(); });
        EXPECT_DOUBLE_EQ(top->x(), 120.0 * k + 50);
        EXPECT_NEAR(top->y(), 0.741, 0.001);
        EXPECT_DOUBLE_EQ(low->x(), 120.0 * k + 60);
        EXPECT_NEAR(low->y(), 80, 1e-9);
        for (const QPointF &p : ps) {
            const int b = int(std::lround(p.x() - 120.0 * k));
            const bool flat = b <= 12 || (b >= 24 && b <= 42) || (b >= 67 && b <= 84) || b >= 103;
            if (flat) {
                EXPECT_NEAR(p.y(), 60, 1e-9) << "offset " << b;
            }
        }
    }
    EXPECT_EQ(whole, 3) << "beats 0 to 2 lie wholly inside the band and its margins";
}

TEST(ECGTrace, HalfAPhaseShiftsEveryPointLeftByHalfABeat) {
    const double width = 390;
    const auto at0 = ecg::tracePoints(0, width, 120);
    const auto atHalf = ecg::tracePoints(0.5, width, 120);
    // Every point at phase 0, moved 60 left, is a point at phase 0.5 while it
    // stays inside the margins, and the other way round.
    std::vector<QPointF> moved;
    for (const QPointF &p : at0)
        if (p.x() - 60 >= -50) moved.emplace_back(p.x() - 60, p.y());
    std::vector<QPointF> expected;
    for (const QPointF &p : atHalf)
        if (p.x() + 60 <= width + 50) expected.push_back(p);
    ASSERT_EQ(moved.size(), expected.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_NEAR(moved[i].x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(moved[i].y(), expected[i].y(), 1e-9);
    }
}

TEST(ECGTrace, KeepsInsideTheMarginsAsOneLine) {
    struct Case {
        double width;
        double phase;
    };
    for (const Case c : {Case{390, 0}, Case{390, 0.73}, Case{1920, 0.2}, Case{50, 0}, Case{50, 0.9}}) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.phase);
        const auto points = ecg::tracePoints(c.phase, c.width, 120);
        ASSERT_FALSE(points.empty());
        for (const QPointF &p : points) {
            EXPECT_GE(p.x(), -50);
            EXPECT_LE(p.x(), c.width + 50);
        }
        // One polyline: x only grows (the beats follow one another).
        for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GE(points[i].x(), points[i - 1].x());
        EXPECT_NEAR(points.front().x(), -50, 1.0) << "the line starts at the left margin";
        EXPECT_GE(points.back().x(), c.width + 49) << "and reaches the right one";
    }
    // A band narrower than a beat still draws beats −1 to 3: a 50-wide band
    // with its margins spans −50 to 100, which beat −1 (offsets 70 to 120)
    // and beat 0 (0 to 100) cover.
    EXPECT_EQ(ecg::tracePoints(0, 50, 120).size(), 152u);
}

TEST(ECGGrid, LineCountsAndTheClocks) {
    EXPECT_EQ(ecg::gridLineCount(390), 20);  // 0 to 380
    EXPECT_EQ(ecg::gridLineCount(844), 43);  // 0 to 840
    EXPECT_EQ(ecg::gridLineCount(400), 20);  // 400 itself is not below 400
    EXPECT_EQ(ecg::gridLineCount(0), 0);
    EXPECT_DOUBLE_EQ(ecg::phaseAt(0), 0);
    EXPECT_DOUBLE_EQ(ecg::phaseAt(500), 0.25);
    EXPECT_DOUBLE_EQ(ecg::phaseAt(2500), 0.25);
    EXPECT_DOUBLE_EQ(ecg::pulseAt(0), 0.3);
    EXPECT_DOUBLE_EQ(ecg::pulseAt(800), 1.0);
    EXPECT_NEAR(ecg::pulseAt(400), 0.65, 1e-9);
    EXPECT_DOUBLE_EQ(ecg::pulseAt(1600), 0.3);
    EXPECT_NEAR(ECGTracePainter::glowColor(1.0).alphaF(), 0.4, 0.01);
    EXPECT_NEAR(ECGTracePainter::lineColor().alphaF(), 0.8, 0.01);
    EXPECT_NEAR(ECGGridPainter::lineColor().alphaF(), 0.1, 0.01);
}

TEST(ECGHeartbeatItem, PaintsTheTraceInItsBand) {
    QImage image(390, 844, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        ECGHeartbeatItem::paintScreen(painter, image.size(), 0, 1.0);
    }
    const int bandTop = int(844 * ecg::kBandTopFraction);
    // The R spike of beat 0 (x = 50, near the band's top) is drawn; the same
    // place below the band holds only grid.
    EXPECT_GT(qAlpha(image.pixel(50, bandTop + 1)), 100);
    EXPECT_EQ(qAlpha(image.pixel(50, bandTop + 110)), 0);
    EXPECT_GT(qAlpha(image.pixel(30, bandTop + 60)), 100) << "the middle line";
}

TEST(ECGHeartbeatBackgroundModel, RunsBothClocksOnFrames) {
    VirtualTime time;
    ManualFrames frames;
    ECGHeartbeatBackgroundModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    for (int i = 0; i < 40; ++i) {  // 40 frames 16 ms apart
        frames.drawFrame();
        time.advance(16ms);
    }
    frames.drawFrame();
    EXPECT_NEAR(model.elapsedMs(), 640, 16);
    EXPECT_DOUBLE_EQ(model.phase(), ecg::phaseAt(model.elapsedMs()));
    EXPECT_DOUBLE_EQ(model.pulse(), ecg::pulseAt(model.elapsedMs()));
}

// ---- watch sync --------------------------------------------------------------------

struct WatchFixture {
    VirtualTime time;
    ManualFrames frames;
    RecordingTourServices recorder{time, frames};
    RecordingHaptics haptics;
    std::unique_ptr<QObject> host = std::make_unique<QObject>();
    DemoWatchSyncModel *model = nullptr;

    WatchFixture() {
        model = new DemoWatchSyncModel({.scheduler = &time,
                                        .haptics = &haptics,
                                        .exercises = nullptr,
                                        .unitSystem = UnitSystem::metric,
                                        .showNextButton = recorder.services().showNextButton},
                                       host.get());
    }
};

TEST(DemoWatchSync, LogsThreeSetsThenShowsNextOnItsTimeline) {
    struct Step {
        int atMs;
        int logged;
        int haptics;
        bool completed;
        int nextCalls;
    };
    const Step steps[] = {
        {799, 0, 0, false, 0},  {800, 1, 1, false, 0},  {1399, 1, 1, false, 0}, {1400, 2, 2, false, 0},
        {2000, 3, 3, false, 0}, {2599, 3, 3, false, 0}, {2600, 3, 3, true, 0},  {2699, 3, 3, true, 0},
        {2700, 3, 3, true, 1},  {5000, 3, 3, true, 1},
    };
    WatchFixture f;
    int now = 0;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.atMs);
        f.time.advance(std::chrono::milliseconds(s.atMs - now));
        now = s.atMs;
        EXPECT_EQ(f.model->loggedSets(), s.logged);
        EXPECT_EQ(f.haptics.count(HapticImpact::Medium), s.haptics);
        EXPECT_EQ(f.model->completed(), s.completed);
        EXPECT_EQ(f.recorder.calls.size(), s.nextCalls);
    }
    EXPECT_EQ(f.recorder.calls, QStringList{QStringLiteral("2700 showNextButton")});
    EXPECT_EQ(f.model->exerciseName(), QStringLiteral("Push-ups"));
    EXPECT_EQ(f.model->exercise().exerciseId, QStringLiteral("push_ups"));
}

TEST(DemoWatchSync, ReadsTwoOfThreeAtOneAndAHalfSeconds) {
    WatchFixture f;
    EXPECT_EQ(f.model->syncCount(), QStringLiteral("0/3 sets"));
    EXPECT_EQ(f.model->headerCount(), QStringLiteral("1 / 3"));
    f.time.advance(1500ms);
    EXPECT_EQ(f.model->syncCount(), QStringLiteral("2/3 sets"));
    EXPECT_DOUBLE_EQ(f.model->syncFraction(), 2.0 / 3.0);
    EXPECT_EQ(f.model->headerCount(), QStringLiteral("2 / 3"));
    const QVariantList segments = f.model->segments();
    ASSERT_EQ(segments.size(), 3);
    EXPECT_EQ(segments[0].toMap()[QStringLiteral("fill")].value<QColor>(), DemoWatchSyncModel::primary());
    EXPECT_EQ(segments[1].toMap()[QStringLiteral("fill")].value<QColor>(), DemoWatchSyncModel::primary());
    EXPECT_EQ(segments[2].toMap()[QStringLiteral("fill")].value<QColor>(), DemoWatchSyncModel::barTrack());
    EXPECT_FALSE(segments[0].toMap()[QStringLiteral("outlined")].toBool());
    EXPECT_TRUE(segments[1].toMap()[QStringLiteral("outlined")].toBool()) << "the current set";
    // The features light up only at the end.
    EXPECT_FALSE(f.model->features()[0].toMap()[QStringLiteral("checked")].toBool());
    f.time.advance(1100ms);
    const QVariantMap lit = f.model->features()[2].toMap();
    EXPECT_TRUE(lit[QStringLiteral("checked")].toBool());
    EXPECT_EQ(lit[QStringLiteral("iconColor")].value<QColor>(), DemoWatchSyncModel::accent());
}

TEST(DemoWatchSync, TheCheckButtonPopsByItsRule) {
    WatchFixture f;
    const int start = f.model->checkPopCount();
    f.time.advance(800ms);  // set 1 logged: a first set whose logged count changed
    EXPECT_EQ(f.model->checkPopCount(), start + 1);
    f.time.advance(600ms);  // index to 1 (a rebuild of a middle set), then set 2 logged
    EXPECT_EQ(f.model->checkPopCount(), start + 3);
    f.time.advance(600ms);  // index to 2: the last set, logged count unchanged; then set 3 logged
    EXPECT_EQ(f.model->checkPopCount(), start + 4);
    f.time.advance(600ms);  // completed: a rebuild of the last set with nothing newly logged
    EXPECT_EQ(f.model->checkPopCount(), start + 4);
}

TEST(DemoWatchSync, RemovedBeforeTheEndShowsNoNext) {
    WatchFixture f;
    f.time.advance(2650ms);
    EXPECT_TRUE(f.model->completed());
    f.host.reset();
    f.time.advance(5s);
    EXPECT_TRUE(f.recorder.calls.isEmpty());
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 3);
}

TEST(WatchSetFieldButton, ShowsTheFirstTwoFieldsWithTheirUnits) {
    FakeRecordTexts texts;  // the units' symbols
    auto exercise = watch_demo::createDemoExercise(nullptr);
    // A reps-only exercise: added weight (empty) and reps.
    exercise->exerciseCounterType = ExerciseCounterType::reps_only;
    auto buttons = watch_demo::fieldButtons(*exercise, 0, UnitSystem::metric);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].label, setFieldLabel(SetFieldType::added_weight));
    EXPECT_EQ(buttons[0].value, QStringLiteral("+"));
    EXPECT_EQ(buttons[0].unit, QStringLiteral("kg"));
    EXPECT_EQ(buttons[1].label, setFieldLabel(SetFieldType::reps));
    EXPECT_EQ(buttons[1].value, QStringLiteral("12"));
    EXPECT_EQ(buttons[1].unit, QString());
    // Reps and weight, in imperial: 100 lb on the second set.
    exercise->exerciseCounterType = ExerciseCounterType::reps_and_weight;
    const auto &second = exercise->workingSets()[1];
    second->trackedValue = TrackedValue::fromValueAndUnit(100, defaultMassUnit(UnitSystem::imperial));
    second->actualTrackedValue = TrackedValue::fromValueAndUnit(100, defaultMassUnit(UnitSystem::imperial));
    buttons = watch_demo::fieldButtons(*exercise, 1, UnitSystem::imperial);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].label, setFieldLabel(SetFieldType::weight));
    EXPECT_EQ(buttons[0].value, QStringLiteral("100"));
    EXPECT_EQ(buttons[0].unit, QStringLiteral("lb"));
    EXPECT_EQ(buttons[1].value, QStringLiteral("10"));
    EXPECT_FALSE(buttons[1].logged);
    EXPECT_TRUE(watch_demo::fieldButtons(*exercise, 3, UnitSystem::imperial).empty()) << "no such set";
    const std::pair<SetFieldType, QString> units[] = {
        {SetFieldType::long_distance, QStringLiteral("mi")}, {SetFieldType::short_distance, QStringLiteral("ft")},
        {SetFieldType::swimming_distance, QStringLiteral("ft")}, {SetFieldType::elevation, QStringLiteral("ft")},
        {SetFieldType::time, QString()}, {SetFieldType::incline, QString()}};
    for (const auto &[type, unit] : units) EXPECT_EQ(watch_demo::unitSymbolFor(type, UnitSystem::imperial), unit);
}

// ---- food-photo demo --------------------------------------------------------------

struct FoodFixture {
    VirtualTime time;
    ManualFrames frames;
    RecordingTourServices recorder{time, frames};
    RecordingHaptics haptics;
    std::unique_ptr<QObject> host = std::make_unique<QObject>();
    DemoNutritionCameraModel *model = new DemoNutritionCameraModel(
        {.scheduler = &time, .haptics = &haptics, .showNextButton = recorder.services().showNextButton}, host.get());
};

TEST(DemoNutritionCamera, ScansThenShowsTheResultThenNext) {
    FoodFixture f;
    EXPECT_TRUE(f.model->scanning());
    EXPECT_EQ(f.model->answer(), nullptr);
    f.time.advance(2499ms);
    EXPECT_TRUE(f.model->scanning());
    f.time.advance(1ms);
    EXPECT_TRUE(f.model->results());
    ASSERT_NE(f.model->answer(), nullptr);
    EXPECT_TRUE(f.model->answer()->readOnly());
    EXPECT_TRUE(f.recorder.calls.isEmpty());
    f.time.advance(1000ms);
    EXPECT_EQ(f.recorder.calls, QStringList{QStringLiteral("3500 showNextButton")});
    EXPECT_EQ(f.model->photoSource(), QUrl(QStringLiteral("qrc:/assets/images/sample_food_images/food.webp")));
}

TEST(DemoNutritionCamera, RemovedAtTwoPointFourSecondsShowsNothingMore) {
    FoodFixture f;
    QPointer<DemoNutritionCameraModel> model(f.model);
    f.time.advance(2400ms);
    f.host.reset();
    f.time.advance(5s);
    EXPECT_TRUE(model.isNull());
    EXPECT_TRUE(f.recorder.calls.isEmpty());
}

TEST(DemoNutritionCamera, TheCannedResultTotalsTheSameWhateverTheHour) {
    for (const QTime hour : {QTime(8, 0), QTime(20, 0)}) {
        SCOPED_TRACE(hour.toString().toStdString());
        VirtualTime clock(QDateTime(QDate(2024, 1, 15), hour, Qt::UTC));
        RecordingHaptics haptics;
        NutritionAnswerModel::Services s;
        s.haptics = &haptics;
        s.clock = &clock;
        NutritionAnswerModel answer(s, demo_nutrition::cannedAnswer(), true);
        EXPECT_EQ(answer.foodCount(), 3);
        EXPECT_EQ(answer.headerCalories(), QStringLiteral("400 kcal"));
        EXPECT_EQ(answer.headerProtein(), QStringLiteral("P:15g"));
        EXPECT_EQ(answer.headerCarbs(), QStringLiteral("C:77g"));
        EXPECT_EQ(answer.headerFat(), QStringLiteral("F:4g"));
        EXPECT_EQ(answer.selectedMeal(), QStringLiteral("lunch"));
        EXPECT_FALSE(answer.showCalorieBar());
        EXPECT_FALSE(answer.showLogAction());
        EXPECT_FALSE(answer.selectable());
        // A row tap changes nothing.
        answer.toggleFood(0);
        EXPECT_EQ(answer.headerCalories(), QStringLiteral("400 kcal"));
        EXPECT_EQ(answer.foods()->data(answer.foods()->index(0), NutritionAnswerFoodsModel::SelectedRole), true);
        EXPECT_TRUE(haptics.impacts().isEmpty());
    }
    const auto canned = demo_nutrition::cannedAnswer();
    EXPECT_FALSE(canned->isFoodScanResult()) << "no photo";
    EXPECT_FALSE(canned->textResponse.has_value());
    ASSERT_TRUE(canned->nutritionDayLogItem);
    EXPECT_EQ(canned->targetMeal, canned->nutritionDayLogItem->lunch);
    EXPECT_NE(demo_nutrition::cannedAnswer()->nutritionDayLogItem, canned->nutritionDayLogItem) << "made afresh";
}

// ---- the views, headless -----------------------------------------------------------

TEST(DemoViews, TheWatchAndTheFoodDemoShowTheirModels) {
    WatchFixture watch;
    ViewHarness watchView;
    ASSERT_TRUE(watchView.load(QStringLiteral("features/assistant/view/feed/input/custom/DemoWatchSync.qml"),
                               {{QStringLiteral("model"), QVariant::fromValue(watch.model)}}));
    watch.time.advance(1500ms);
    EXPECT_TRUE(watchView.waitUntil([&] { return watchView.text(QStringLiteral("watchSyncCount")) == "2/3 sets"; }));
    EXPECT_EQ(watchView.text(QStringLiteral("watchHeaderCount")), QStringLiteral("2 / 3"));
    EXPECT_EQ(watchView.text(QStringLiteral("watchFieldValue")), QStringLiteral("+")) << "no added weight";

    FoodFixture food;
    ViewHarness foodView;
    ASSERT_TRUE(foodView.load(QStringLiteral("features/assistant/view/feed/input/custom/DemoNutritionCamera.qml"),
                              {{QStringLiteral("model"), QVariant::fromValue(food.model)}}));
    EXPECT_TRUE(foodView.isVisible(QStringLiteral("scanningView")));
    EXPECT_EQ(foodView.text(QStringLiteral("demoAnalyzingText")), food.model->analyzingText());
    food.time.advance(2500ms);
    EXPECT_TRUE(foodView.waitUntil([&] { return foodView.item(QStringLiteral("nutritionAnswerView")) != nullptr; }));
    EXPECT_FALSE(foodView.isVisible(QStringLiteral("scanningView")));
}

}  // namespace demo_models_test
