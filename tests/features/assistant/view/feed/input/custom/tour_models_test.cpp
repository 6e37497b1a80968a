#include "features/assistant/view/feed/input/custom/korvella_vs_trainer_comparison_model.h"
#include "features/assistant/view/feed/input/custom/plain_dark_background_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"

#include "core/extensions.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "support/recording_tour_services.h"
#include "support/virtual_time.h"
#include "ui/charts/series_chart_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The tour's screens as models: the screen-bound delays, the welcome's score
// and chips, the comparison's series, animation and markers, the dark
// background, and what the chart kit gained for the comparison.
namespace tour_models_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// ---- screen-bound delays ----------------------------------------------------------

struct Counter {
    int runs = 0;
};

ScreenTask countAfterWaits(ScreenBoundDelays &delays, std::shared_ptr<Counter> counter) {
    co_await delays.wait(100ms);
    ++counter->runs;
    co_await delays.wait(100ms);
    ++counter->runs;
}

TEST(ScreenBoundDelays, RunWhileTheirOwnerLives) {
    VirtualTime time;
    auto counter = std::make_shared<Counter>();
    int once = 0, repeated = 0;
    ScreenBoundDelays delays(time);
    delays.after(50ms, [&] { ++once; });
    delays.every(30ms, [&] { ++repeated; });
    countAfterWaits(delays, counter);
    time.advance(49ms);
    EXPECT_EQ(once, 0);
    time.advance(1ms);
    EXPECT_EQ(once, 1);
    time.advance(150ms);  // 200 ms in
    EXPECT_EQ(once, 1) << "a one-shot runs once";
    EXPECT_EQ(repeated, 6);
    EXPECT_EQ(counter->runs, 2) << "both awaits resumed";
    delays.cancelAll();
    time.advance(100ms);
    EXPECT_EQ(repeated, 6);
}

TEST(ScreenBoundDelays, NothingRunsOnceTheOwnerIsGone) {
    struct Case {
        const char *name;
        std::function<void(ScreenBoundDelays &, int &)> schedule;
    };
    const Case cases[] = {
        {"one-shot", [](ScreenBoundDelays &d, int &ran) { d.after(100ms, [&ran] { ++ran; }); }},
        {"repeating", [](ScreenBoundDelays &d, int &ran) { d.every(20ms, [&ran] { ++ran; }); }},
        {"await", [](ScreenBoundDelays &d, int &ran) {
             // The coroutine's locals go with its frame: the counter is released.
             [](ScreenBoundDelays &delays, int &out) -> ScreenTask {
                 co_await delays.wait(100ms);
                 ++out;
             }(d, ran);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VirtualTime time;
        int ran = 0;
        auto delays = std::make_unique<ScreenBoundDelays>(time);
        c.schedule(*delays, ran);
        time.advance(10ms);
        delays.reset();
        time.advance(500ms);
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(time.pendingCount(), 0) << "every timer is cancelled";
    }
}

TEST(ScreenBoundDelays, AnAwaitDroppedWithItsOwnerReleasesItsLocals) {
    VirtualTime time;
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    {
        ScreenBoundDelays delays(time);
        [](ScreenBoundDelays &d, std::shared_ptr<int> keep) -> ScreenTask {
            co_await d.wait(100ms);
            ++*keep;
        }(delays, std::move(held));
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(ScreenBoundDelays, ACallbackMayEndItsOwner) {
    VirtualTime time;
    auto delays = std::make_unique<ScreenBoundDelays>(time);
    int later = 0;
    delays->after(10ms, [&] { delays.reset(); });
    delays->after(20ms, [&] { ++later; });
    time.advance(50ms);
    EXPECT_FALSE(delays);
    EXPECT_EQ(later, 0);
}

// ---- the welcome ------------------------------------------------------------------

struct Person {
    std::optional<double> weight{};  // in `weightUnit`
    const MeasurementUnit *weightUnit = &UnitKilograms::instance();
    std::optional<double> height{};
    const MeasurementUnit *heightUnit = &UnitCentimeters::instance();
    ActivityLevel activity = ActivityLevel::sedentary;
    std::optional<NutritionGoalType> goal{};
    double deficit = 0;
    double minutes = 45;
};

OnboardingInformationPtr recordOf(const Person &p) {
    auto r = std::make_shared<OnboardingInformation>(nullptr);
    r->bodyMetrics = std::make_shared<UserBodyMetrics>();
    r->bodyMetrics->weight = p.weight ? TrackedValue::fromValueAndUnit(*p.weight, *p.weightUnit) : nullptr;
    r->bodyMetrics->height = p.height ? TrackedValue::fromValueAndUnit(*p.height, *p.heightUnit) : nullptr;
    r->activityLevel = p.activity;
    r->nutritionGoal = p.goal;
    r->calorieDeficit = p.deficit;
    r->workoutDuration = p.minutes;
    r->goal = GoalType::weight_loss;
    r->experienceLevel = ExperienceLevel::intermediate;
    return r;
}

struct WelcomeCase {
    const char *name;
    std::optional<Person> person;  // none: no record
    double score;
    const char *shown;
    welcome_score::Band band;
    const char *minutes;
};
void PrintTo(const WelcomeCase &c, std::ostream *os) { *os << c.name; }

const Person kAda{.weight = 70, .height = 175, .activity = ActivityLevel::moderatelyActive,
                  .goal = NutritionGoalType::lose_weight, .deficit = 500};

Person with(Person p, const std::function<void(Person &)> &edit) {
    edit(p);
    return p;
}

const WelcomeCase kWelcomeCases[] = {
    {"NoRecord", std::nullopt, 50 / 135.0 * 82 - 4, "26", welcome_score::Band::needsImprovement, "45 minutes"},
    {"LosingWithADeficit", kAda, 115 / 135.0 * 82 - 4, "66", welcome_score::Band::good, "45 minutes"},
    {"MaintainingWithNone", with(kAda, [](Person &p) { p.goal = NutritionGoalType::maintain_weight; p.deficit = 0; }),
     115 / 135.0 * 82 - 4, "66", welcome_score::Band::good, "45 minutes"},
    {"LosingWithNoDeficit", with(kAda, [](Person &p) { p.deficit = 0; }), 100 / 135.0 * 82 - 4, "57",
     welcome_score::Band::fair, "45 minutes"},
    {"GainingWithASurplus", with(kAda, [](Person &p) { p.goal = NutritionGoalType::gain_weight; p.deficit = -500; }),
     115 / 135.0 * 82 - 4, "66", welcome_score::Band::good, "45 minutes"},
    // 70 kg at 170 cm: 24.2, 50 points.
    {"HeightInKilograms", with(kAda, [](Person &p) { p.height = 80; p.heightUnit = &UnitKilograms::instance(); }),
     115 / 135.0 * 82 - 4, "66", welcome_score::Band::good, "45 minutes"},
    // 0 kg: a BMI of 0, 20 points.
    {"WeightInCentimetres", with(kAda, [](Person &p) { p.weightUnit = &UnitCentimeters::instance(); }),
     85 / 135.0 * 82 - 4, "48", welcome_score::Band::fair, "45 minutes"},
    // A height of 0: an infinite BMI, 20 points.
    {"HeightOfZero", with(kAda, [](Person &p) { p.height = 0; }), 85 / 135.0 * 82 - 4, "48",
     welcome_score::Band::fair, "45 minutes"},
    {"NoWeight", with(kAda, [](Person &p) { p.weight.reset(); }), 85 / 135.0 * 82 - 4, "48",
     welcome_score::Band::fair, "45 minutes"},
    {"HalfMinutesRoundUp", with(kAda, [](Person &p) { p.minutes = 42.5; }), 115 / 135.0 * 82 - 4, "66",
     welcome_score::Band::good, "43 minutes"},
    {"TheBestRecord", with(kAda, [](Person &p) { p.activity = ActivityLevel::superActive; }), 78, "78",
     welcome_score::Band::good, "45 minutes"},
};

class WelcomeScore : public ::testing::TestWithParam<WelcomeCase> {};

TEST_P(WelcomeScore, ShowsTheScoreItsBandAndTheChips) {
    const WelcomeCase &c = GetParam();
    VirtualTime time;
    PostOnboardingWelcomeModel model({.record = c.person ? recordOf(*c.person) : nullptr}, time);
    EXPECT_NEAR(model.score(), c.score, 1e-9);
    EXPECT_EQ(model.scoreText(), QString::fromLatin1(c.shown));
    EXPECT_EQ(model.band(), c.band);
    EXPECT_EQ(model.chipLabels().value(0), QString::fromLatin1(c.minutes));
    EXPECT_EQ(model.chipLabels().value(3), QStringLiteral("Nutrition plan included"));
}

INSTANTIATE_TEST_SUITE_P(Table, WelcomeScore, ::testing::ValuesIn(kWelcomeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WelcomeScore, BmiBoundsBelongToTheUpperBand) {
    struct Case {
        double bmi;
        int points;
    };
    for (const Case c : {Case{0, 20}, Case{18.49, 30}, Case{18.5, 50}, Case{24.99, 50}, Case{25, 35}, Case{29.99, 35},
                         Case{30, 20}, Case{std::numeric_limits<double>::infinity(), 20},
                         Case{std::numeric_limits<double>::quiet_NaN(), 20}}) {
        EXPECT_EQ(welcome_score::bmiPoints(c.bmi), c.points) << c.bmi;
    }
    // 18.5, 25 and 30 exactly from a record: 2 m tall.
    for (const auto &[kg, points] : {std::pair{74.0, 50}, std::pair{100.0, 35}, std::pair{120.0, 20}}) {
        const auto r = recordOf({.weight = kg, .height = 200});
        EXPECT_EQ(welcome_score::bmiPoints(welcome_score::bmiOf(r.get())), points) << kg;
    }
}

TEST(WelcomeScore, WithoutARecordTheChipsShowTheDefaults) {
    VirtualTime time;
    PostOnboardingWelcomeModel model({}, time);
    EXPECT_EQ(model.bandLabel(), QStringLiteral("Needs improvement"));
    EXPECT_EQ(model.chipLabels(), (QStringList{"45 minutes", "Improve Fitness", "Beginner", "Nutrition plan included"}));
    EXPECT_EQ(model.bandColor(), QColor(0xFF, 0x52, 0x52));
    const auto r = recordOf(kAda);
    PostOnboardingWelcomeModel ada({.record = r}, time);
    EXPECT_EQ(ada.bandLabel(), QStringLiteral("Good"));
    EXPECT_EQ(ada.chipLabels().value(1), GoalTypeExtension::translatedString(GoalType::weight_loss));
    EXPECT_EQ(ada.chipLabels().value(2), ExeperienceLevelExtension::translatedString(ExperienceLevel::intermediate));
    EXPECT_EQ(ada.bandFill().alphaF(), 0.2f);
    EXPECT_EQ(ada.bandBorder().alphaF(), 0.4f);
}

TEST(WelcomeScore, TheEntranceFadesOverItsFirst80PercentAndSlidesOverTheRest) {
    using M = PostOnboardingWelcomeModel;
    EXPECT_DOUBLE_EQ(M::fadeAt(0), 0);
    EXPECT_DOUBLE_EQ(M::fadeAt(0.4), 1 - std::pow(0.5, 4)) << "ease-out-quart";
    EXPECT_DOUBLE_EQ(M::fadeAt(0.8), 1);
    EXPECT_DOUBLE_EQ(M::fadeAt(1), 1);
    EXPECT_DOUBLE_EQ(M::slideAt(0), 0.3);
    EXPECT_DOUBLE_EQ(M::slideAt(0.2), 0.3) << "the slide waits for 20 %";
    EXPECT_DOUBLE_EQ(M::slideAt(0.6), 0.3 * std::pow(0.5, 4));
    EXPECT_DOUBLE_EQ(M::slideAt(1), 0);
}

TEST(WelcomeScore, AsksForNextAfterTwoSecondsOnlyWhileItLives) {
    VirtualTime time;
    int shown = 0;
    auto model = std::make_unique<PostOnboardingWelcomeModel>(
        PostOnboardingWelcomeInputs{.showNextButton = [&] { ++shown; }}, time);
    time.advance(1999ms);
    EXPECT_EQ(shown, 0);
    time.advance(1ms);
    EXPECT_EQ(shown, 1);
    time.advance(5s);
    EXPECT_EQ(shown, 1);

    auto gone = std::make_unique<PostOnboardingWelcomeModel>(
        PostOnboardingWelcomeInputs{.showNextButton = [&] { ++shown; }}, time);
    time.advance(1999ms);
    gone.reset();
    time.advance(5s);
    EXPECT_EQ(shown, 1);
}

// ---- the comparison ---------------------------------------------------------------

using Points = std::vector<QPointF>;

TEST(ComparisonChart, TheSeriesGrowFromTheLeft) {
    using comparison_chart::korvellaSeries;
    using comparison_chart::partialSeries;
    using comparison_chart::trainerSeries;
    struct Case {
        double t;
        Points korvella, trainer;
    };
    const Case cases[] = {
        {0, {}, {}},
        {0.1, {{0, 7.5}}, {{0, 4}}},
        {0.2, {{0, 15}}, {{0, 8}}},
        {0.5, {{0, 15}, {1, 35}, {1.5, 47.5}}, {{0, 8}, {1, 18}, {1.5, 26.5}}},
        {1, {{0, 15}, {1, 35}, {2, 60}, {3, 80}, {4, 95}}, {{0, 8}, {1, 18}, {2, 35}, {3, 50}, {4, 65}}},
    };
    for (const Case &c : cases) {
        const Points k = partialSeries(korvellaSeries(), c.t);
        const Points t = partialSeries(trainerSeries(), c.t);
        ASSERT_EQ(k.size(), c.korvella.size()) << c.t;
        ASSERT_EQ(t.size(), c.trainer.size()) << c.t;
        for (size_t i = 0; i < k.size(); ++i) {
            EXPECT_NEAR(k[i].x(), c.korvella[i].x(), 1e-9) << c.t;
            EXPECT_NEAR(k[i].y(), c.korvella[i].y(), 1e-9) << c.t;
            EXPECT_NEAR(t[i].x(), c.trainer[i].x(), 1e-9) << c.t;
            EXPECT_NEAR(t[i].y(), c.trainer[i].y(), 1e-9) << c.t;
        }
    }
    EXPECT_TRUE(partialSeries(korvellaSeries(), -0.5).empty());
    EXPECT_EQ(partialSeries(korvellaSeries(), 1.2).size(), 5u);
}

TEST(ComparisonChart, MarkersAppearAboveATenth) {
    EXPECT_FALSE(KorvellaVsTrainerComparisonModel::markersFor(0.1).shown);
    const ComparisonMarkers half = KorvellaVsTrainerComparisonModel::markersFor(0.5);
    ASSERT_TRUE(half.shown);
    EXPECT_DOUBLE_EQ(half.d, 0.6);
    EXPECT_DOUBLE_EQ(half.korvellaRadius, 3);
    EXPECT_DOUBLE_EQ(half.korvellaOpacity, 0.6);
    EXPECT_NEAR(half.korvellaStrokeWidth, 1.8, 1e-12);
    EXPECT_NEAR(half.trainerRadius, 2.4, 1e-12);
    EXPECT_NEAR(half.trainerStrokeOpacity, 0.48, 1e-12);
    EXPECT_NEAR(half.trainerStrokeWidth, 1.2, 1e-12);
    EXPECT_NEAR(half.trainerFillOpacity, 0.54, 1e-12);
    EXPECT_DOUBLE_EQ(KorvellaVsTrainerComparisonModel::markersFor(1.3).d, 1) << "clamped during the overshoot";
}

class ComparisonModel : public ::testing::Test {
protected:
    void make() {
        model = std::make_unique<KorvellaVsTrainerComparisonModel>(
            ComparisonServices{.clock = &time, .scheduler = &time, .frames = &frames,
                               .showNextButton = [this] { ++nextShown; }});
    }
    // Lets `ms` pass a frame at a time.
    void run(int ms) {
        for (int at = 0; at < ms; at += 16) {
            time.advance(std::chrono::milliseconds(std::min(16, ms - at)));
            frames.drawFrame();
        }
    }
    VirtualTime time;
    ManualFrames frames;
    int nextShown = 0;
    std::unique_ptr<KorvellaVsTrainerComparisonModel> model;
};

TEST_F(ComparisonModel, RunsTheStaggeredAnimationAndAsksForNextAt2050) {
    make();
    EXPECT_FALSE(model->chartShown()) << "the spinner first";
    run(149);
    EXPECT_FALSE(model->chartShown());
    run(1);
    EXPECT_TRUE(model->chartShown());

    // The container overshoots: the opacity stays at 1, the chart grows past full size.
    double highest = 0;
    for (int i = 0; i < 30; ++i) {
        run(10);
        highest = std::max(highest, model->containerValue());
        EXPECT_LE(model->chartOpacity(), 1.0);
        EXPECT_GE(model->chartOpacity(), 0.0);
        if (model->containerValue() > 1) {
            EXPECT_GT(model->chartScale(), 1.0);
        }
    }
    EXPECT_GT(highest, 1.0);
    EXPECT_EQ(model->korvellaValue(), 0) << "the series start at 450 ms";

    run(2050 - 450);  // 2050 ms in
    EXPECT_EQ(nextShown, 1);
    EXPECT_EQ(model->korvellaValue(), 1) << "the app's series is complete";
    EXPECT_LT(model->trainerValue(), 1) << "the trainer's still draws";
    EXPECT_EQ(model->dotsValue(), 1);
    EXPECT_EQ(model->chartScale(), 1.0);

    run(500);
    EXPECT_EQ(model->trainerValue(), 1);
    EXPECT_EQ(nextShown, 1);
    const SeriesChartContent c = model->content();
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].points.size(), 5u);
    EXPECT_EQ(c.series[1].points.size(), 5u);
    EXPECT_EQ(c.series[0].dash, (std::vector<double>{8, 4}));
    EXPECT_EQ(c.series[1].strokeEndColor, KorvellaVsTrainerComparisonModel::cyan());
    EXPECT_EQ(c.gridStepY, 20);
    EXPECT_EQ(frames.pendingCount(), 0u) << "no frames once every animation is done";
    EXPECT_EQ(time.pendingCount(), 0);
}

TEST_F(ComparisonModel, RemovedBeforeItsEndItAsksForNothing) {
    make();
    run(2000);
    model.reset();
    run(1000);
    EXPECT_EQ(nextShown, 0);
    EXPECT_EQ(time.pendingCount(), 0);
}

// ---- the dark background, the chart kit --------------------------------------------

TEST(PlainDarkBackground, IsTheAppsDarkBlueSlightlyDarkened) {
    PlainDarkBackgroundModel model;
    EXPECT_EQ(model.color(), ColorBrightness::darken(QColor(0x2D, 0x2D, 0x68), 0.05));
    EXPECT_LT(model.color().lightnessF(), QColor(0x2D, 0x2D, 0x68).lightnessF());
    EXPECT_EQ(model.fadeMs(), 500);
}

TEST(SeriesChartKit, DashesCountInStrokeWidthsAndAGradientStrokeIsAFilledOutline) {
    SeriesChartModel chart;
    chart.setWidth(300);
    chart.setHeight(200);
    chart.setContent({.series = {ChartSeries{.points = {{0, 8}, {1, 18}, {2, 35}}, .smoothness = 0.35,
                                             .color = Qt::gray, .width = 3, .dash = {8, 4}},
                                 ChartSeries{.points = {{0, 15}, {1, 35}, {2, 60}}, .smoothness = 0.35,
                                             .color = QColor(0x1D, 0xE9, 0xB6), .width = 4,
                                             .strokeEndColor = QColor(0x00, 0xBC, 0xD4)}},
                      .minX = 0, .maxX = 2, .minY = 0, .maxY = 100, .gridStepY = 20});
    const QVariantList series = chart.property("series").toList();
    ASSERT_EQ(series.size(), 2);
    const QVariantMap dashed = series[0].toMap();
    const QVariantList dash = dashed.value("dash").toList();
    ASSERT_EQ(dash.size(), 2);
    EXPECT_DOUBLE_EQ(dash[0].toDouble(), 8.0 / 3);
    EXPECT_DOUBLE_EQ(dash[1].toDouble(), 4.0 / 3);
    EXPECT_FALSE(dashed.value("strokeGradient").toBool());
    EXPECT_TRUE(dashed.value("strokeOutline").toString().isEmpty());

    const QVariantMap app = series[1].toMap();
    EXPECT_TRUE(app.value("strokeGradient").toBool());
    EXPECT_EQ(app.value("color").value<QColor>(), QColor(0x1D, 0xE9, 0xB6)) << "the gradient's left end";
    EXPECT_EQ(app.value("strokeEndColor").value<QColor>(), QColor(0x00, 0xBC, 0xD4)) << "and its right end";
    const QString outline = app.value("strokeOutline").toString();
    ASSERT_FALSE(outline.isEmpty());
    EXPECT_TRUE(outline.startsWith(QLatin1Char('M')));
    // Four wide around the line: the outline spans the line's x range plus
    // the round caps' radius on each side.
    const QStringList parts = outline.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double minX = 1e9, maxX = -1e9;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        bool okX = false, okY = false;
        const double x = parts[i].toDouble(&okX);
        parts[i + 1].toDouble(&okY);
        if (okX && okY) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            ++i;
        }
    }
    EXPECT_NEAR(minX, -2, 0.5);
    EXPECT_NEAR(maxX, 302, 0.5);
    EXPECT_EQ(seriesStrokeOutline({{0, 0}}, 0, QRectF(0, 0, 10, 10), 4, true), QString()) << "one point: no line";
}

}  // namespace tour_models_test

// ---- the registry's makers --------------------------------------------------------

namespace tour_models_test {

TEST(TourViews, RegisteredByNameTheyMakeTheirModelsOverTheServices) {
    VirtualTime time;
    ManualFrames frames;
    RecordingTourServices recording(time, frames);
    recording.tourRecord = recordOf(kAda);
    CoachViewRegistry registry;
    registerTourViews(registry, recording.services());
    for (const char *name : {"PostOnboardingWelcomeView", "KorvellaVsTrainerComparisonView", "PlainDarkBackground"})
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;

    QObject host;
    const CoachViewContext context{.itemKey = QStringLiteral("k"), .parameters = {}, .answer = {}, .parent = &host};
    auto *welcome = qobject_cast<PostOnboardingWelcomeModel *>(
        registry.entry(QStringLiteral("PostOnboardingWelcomeView"))->makeModel(context));
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->parent(), &host);
    EXPECT_EQ(welcome->scoreText(), QStringLiteral("66")) << "the tour's record";
    auto *comparison = registry.entry(QStringLiteral("KorvellaVsTrainerComparisonView"))->makeModel(context);
    ASSERT_TRUE(qobject_cast<KorvellaVsTrainerComparisonModel *>(comparison));
    for (int at = 0; at < 2100; at += 10) {
        time.advance(10ms);
        frames.drawFrame();
    }
    EXPECT_EQ(recording.calls, (QStringList{"2000 showNextButton", "2050 showNextButton"}));

    // Both made again, then removed with their host before their delays run out.
    auto second = std::make_unique<QObject>();
    const CoachViewContext again{.itemKey = QStringLiteral("k2"), .parameters = {}, .answer = {}, .parent = second.get()};
    registry.entry(QStringLiteral("PostOnboardingWelcomeView"))->makeModel(again);
    registry.entry(QStringLiteral("KorvellaVsTrainerComparisonView"))->makeModel(again);
    time.advance(1000ms);
    frames.drawFrame();
    second.reset();
    for (int at = 0; at < 3000; at += 10) {
        time.advance(10ms);
        frames.drawFrame();
    }
    EXPECT_EQ(recording.calls.size(), 2);
}

}  // namespace tour_models_test
