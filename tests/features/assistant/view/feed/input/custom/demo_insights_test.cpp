#include "features/assistant/view/feed/input/custom/demo_insights_model.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"

#include "core/locale_helpers.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/recording_tour_services.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

#include <memory>

// The insights demo's model on virtual time: the automatic turns and the
// user taking over, the page look, the dots, the start, and every text and
// number of its eleven pages.
namespace demo_insights_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

class Insights : public ::testing::Test {
protected:
    // The demo as the coach makes it: through its registered entry.
    std::unique_ptr<DemoInsightsModel> make() {
        CoachViewRegistry registry;
        registerTourViews(registry, recorder.services());
        const CoachViewEntry *entry = registry.entry(QStringLiteral("DemoInsights"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        EXPECT_EQ(entry->source.fileName(), QStringLiteral("DemoInsights.qml"));
        CoachViewContext context;
        context.itemKey = QStringLiteral("insights");
        QObject *made = entry->makeModel(context);
        auto *model = qobject_cast<DemoInsightsModel *>(made);
        EXPECT_NE(model, nullptr);
        return std::unique_ptr<DemoInsightsModel>(model);
    }
    // Runs `ms` of virtual time in frames of 16 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16ms);
            frames.drawFrame();
        }
    }
    // The turns the model asked the view for, as "page/ms".
    static QStringList turns(const QSignalSpy &spy) {
        QStringList out;
        for (const auto &args : spy) out << QStringLiteral("%1/%2").arg(args[0].toInt()).arg(args[1].toInt());
        return out;
    }

    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    RecordingTourServices recorder{time, frames};
};

TEST_F(Insights, StartsOnceAndTurnsEveryStepFromTheLastPageBackToTheFirst) {
    auto model = make();
    ASSERT_TRUE(model);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("0 showNextButton")}) << "the start action, at once";
    QSignalSpy turned(model.get(), &DemoInsightsModel::turnRequested);
    time.advance(1199ms);
    EXPECT_EQ(turned.count(), 0);
    time.advance(1ms);
    ASSERT_EQ(turns(turned), QStringList{QStringLiteral("1/800")}) << "the first step at 1.2 s, to page 1";
    EXPECT_EQ(model->currentPage(), 1);
    EXPECT_TRUE(model->programmatic());
    // The view never reports its turns finished: a step comes every 1.2 s all the same.
    time.advance(1200ms * 9);
    EXPECT_EQ(model->currentPage(), 10);
    time.advance(1200ms);
    EXPECT_EQ(model->currentPage(), 0) << "after the last page, the first";
    time.advance(1200ms);
    EXPECT_EQ(turns(turned), (QStringList{"1/800", "2/800", "3/800", "4/800", "5/800", "6/800", "7/800", "8/800",
                                          "9/800", "10/800", "0/800", "1/800"}));
    EXPECT_EQ(recorder.calls.size(), 1) << "the start action only once";
}

TEST_F(Insights, ADragDuringAnAutomaticTurnKeepsTheTurnsAndAnyOtherDragStopsThemForGood) {
    auto model = make();
    ASSERT_TRUE(model);
    QSignalSpy turned(model.get(), &DemoInsightsModel::turnRequested);
    time.advance(1200ms);  // turning to page 1
    ASSERT_TRUE(model->programmatic());
    model->scrollStarted();  // the user's drag interrupts the turn
    model->turnFinished();
    EXPECT_TRUE(model->autoAdvance()) << "a drag while the turn ran";
    EXPECT_FALSE(model->programmatic());
    time.advance(1200ms);
    EXPECT_EQ(turned.count(), 2);
    model->turnFinished();  // the turn to page 2 ends
    model->scrollStarted();
    EXPECT_FALSE(model->autoAdvance()) << "a drag at another time";
    time.advance(1200ms * 5);
    EXPECT_EQ(turned.count(), 2) << "no further turn";
    model->reportPosition(4);
    EXPECT_EQ(model->currentPage(), 4) << "the page the user left it on";
    time.advance(1200ms * 5);
    EXPECT_EQ(model->currentPage(), 4);
}

TEST_F(Insights, AnyPageChangeSetsTheCurrentPageAndItsDot) {
    auto model = make();
    ASSERT_TRUE(model);
    model->setSized(true);
    model->scrollStarted();  // a hand swipe
    for (double p : {0.3, 1.2, 2.6, 3.9, 4.0}) model->reportPosition(p);
    EXPECT_EQ(model->currentPage(), 4);
    const QVariantList dots = model->dots();
    ASSERT_EQ(dots.size(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dots[i].toMap()[QStringLiteral("current")].toBool(), i == 4);
        EXPECT_EQ(dots[i].toMap()[QStringLiteral("width")].toInt(), i == 4 ? 32 : 8);
    }
    EXPECT_EQ(model->pages()[4].toMap()[QStringLiteral("kind")].toString(), QStringLiteral("calories"));
    model->reportPosition(57);  // beyond the last page: held to it
    EXPECT_EQ(model->currentPage(), 10);
    EXPECT_DOUBLE_EQ(model->position(), 10);
    model->reportPosition(-3);
    EXPECT_EQ(model->currentPage(), 0);
}

TEST_F(Insights, ARemovedScreenTakesNoFurtherStep) {
    auto model = make();
    ASSERT_TRUE(model);
    QSignalSpy turned(model.get(), &DemoInsightsModel::turnRequested);
    time.advance(1200ms);
    EXPECT_EQ(turned.count(), 1);
    model.reset();
    EXPECT_EQ(time.pendingCount(), 0) << "its delays went with it";
    time.advance(1200ms * 3);
    run(100);  // and its frames ask for nothing
    EXPECT_EQ(frames.pendingCount(), 0u);
}

TEST_F(Insights, FadesAndGrowsInOnceAndPulsesTheStreak) {
    auto model = make();
    ASSERT_TRUE(model);
    frames.drawFrame();
    EXPECT_DOUBLE_EQ(model->fade(), 0);
    EXPECT_DOUBLE_EQ(model->growth(), 0.8);
    EXPECT_DOUBLE_EQ(model->pulse(), 1);
    run(750);
    EXPECT_NEAR(model->fade(), 1 - std::pow(1 - model->elapsedMs() / 2000.0, 3), 1e-9) << "ease-out cubic";
    EXPECT_NEAR(model->pulse(), 1.025, 0.002) << "half way up at 750 ms, ease-in-out";
    run(750);
    EXPECT_NEAR(model->pulse(), 1.05, 0.001) << "at the top after 1.5 s";
    run(1500);
    EXPECT_NEAR(model->pulse(), 1.0, 0.001) << "and back";
    EXPECT_DOUBLE_EQ(model->fade(), 1);
    EXPECT_DOUBLE_EQ(model->growth(), 1);
}

TEST(InsightsPageLook, FadesAndShrinksWithTheDistanceFromThePosition) {
    struct Case {
        int page;
        double position;
        bool sized;
        double opacity;
    };
    for (const Case c : {Case{3, 3, true, 1}, Case{3, 4, true, 0.7}, Case{2, 5.5, true, 0}, Case{5, 1.5, true, 0},
                         Case{0, 3.5, true, 0}, Case{4, 0.5, true, 0}, Case{6, 2.5, false, 1}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.position);
        const auto look = insights_demo::lookAt(c.page, c.position, c.sized);
        EXPECT_NEAR(look.opacity, c.opacity, 1e-9);
        if (c.opacity == 1) {
            EXPECT_DOUBLE_EQ(look.scale, 1);
        }
        if (c.opacity == 0) {
            EXPECT_DOUBLE_EQ(look.scale, 0);
        }
    }
    // d = 1: the scale is 0.7 through the standard ease-out, above 0.7.
    const auto one = insights_demo::lookAt(0, 1, true);
    EXPECT_GT(one.scale, 0.85);
    EXPECT_LT(one.scale, 0.95);
    // d = 3.5 with the largest distance still lit: 1 − 1.05 clamps to 0.
    EXPECT_EQ(insights_demo::lookAt(1, 4.5, true), (insights_demo::PageLook{0, 0}));
}

TEST(InsightsSettle, ADragOfMoreThanAFewPercentTurnsAPage) {
    struct Case {
        double start, end;
        int page;
    };
    for (const Case c : {Case{3, 3.1, 3}, Case{3, 3.2, 4}, Case{3, 2.8, 2}, Case{3, 4.7, 5}, Case{0, -0.4, 0},
                         Case{10, 10.6, 10}, Case{2.5, 2.7, 3}}) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.end);
        EXPECT_EQ(insights_demo::settlePage(c.start, c.end), c.page);
    }
}

TEST_F(Insights, EveryTextAndNumberOfTheElevenPages) {
    auto model = make();
    ASSERT_TRUE(model);
    const QVariantList pages = model->pages();
    ASSERT_EQ(pages.size(), 11);
    const char *titles[] = {"Current Streak", "Strength Gains", "Macro Balance", "Heart Rate Zones",
                            "Weekly Calories", "Average Duration", "Muscle Balance", "Recovery Score",
                            "Weekly Volume", "Top Exercises", "Recent PRs"};
    const bool icons[] = {true, true, false, true, false, true, false, true, true, false, false};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap p = pages[i].toMap();
        EXPECT_EQ(p[QStringLiteral("title")].toString(), QString::fromLatin1(titles[i]));
        EXPECT_FALSE(p[QStringLiteral("subtitle")].toString().isEmpty());
        EXPECT_EQ(p[QStringLiteral("hasIcon")].toBool(), icons[i]);
        // The page's own colour at 20 % to 5 %, white at 15 % to 5 % without one.
        const QColor start = p[QStringLiteral("tintStart")].value<QColor>();
        EXPECT_NEAR(start.alphaF(), icons[i] ? 0.2 : 0.15, 0.005);
        EXPECT_NEAR(p[QStringLiteral("tintEnd")].value<QColor>().alphaF(), 0.05, 0.005);
        if (!icons[i]) {
            EXPECT_EQ(start.rgb(), QColor(Qt::white).rgb());
        }
    }
    EXPECT_EQ(pages[9].toMap()[QStringLiteral("subtitle")].toString(), QStringLiteral("Most performed exercises"));

    EXPECT_EQ(model->streakNumber(), QStringLiteral("23"));
    EXPECT_EQ(model->streakUnit(), QStringLiteral("DAYS"));
    EXPECT_EQ(model->milestoneText(), QStringLiteral("7 days (7) to next milestone"));
    EXPECT_EQ(model->caloriesNumber(), QStringLiteral("2,847"));
    EXPECT_EQ(model->caloriesUnit(), QStringLiteral("CALORIES"));
    EXPECT_EQ(model->caloriesIncrease(), QStringLiteral("+12% from last week"));
    EXPECT_EQ(model->recoveryNumber(), QStringLiteral("78"));
    EXPECT_EQ(model->recoveryLabel(), QStringLiteral("GOOD"));

    QStringList pie;
    for (const QVariant &s : model->macroSections()) pie << s.toMap()[QStringLiteral("badge")].toString();
    // (The app's English is the United States catalogue, whose `carbs` is "Carbohydrates".)
    EXPECT_EQ(pie, (QStringList{"Protein 40%", Translations().carbs() + QStringLiteral(" 35%"), "Fat 25%"}));

    QStringList zones, zoneLabels;
    for (const QVariant &z : model->zones()) {
        zones << z.toMap()[QStringLiteral("percent")].toString();
        zoneLabels << z.toMap()[QStringLiteral("label")].toString();
    }
    EXPECT_EQ(zones, (QStringList{"25%", "35%", "45%", "30%", "15%"})) << "the whole parts of share × 100";
    EXPECT_EQ(zoneLabels, (QStringList{"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"}));

    QStringList counts, names;
    for (const QVariant &e : model->topExercises()) {
        counts << e.toMap()[QStringLiteral("count")].toString();
        names << e.toMap()[QStringLiteral("name")].toString();
    }
    EXPECT_EQ(counts, (QStringList{"100x", "80x", "60x", "40x", "20x"}));
    EXPECT_EQ(names, (QStringList{"Push-ups", "Squats", "Deadlifts", "Pull-ups", "Bench Press"}));

    QStringList weights;
    QList<bool> rising;
    for (const QVariant &r : model->records()) {
        weights << r.toMap()[QStringLiteral("weight")].toString();
        rising << r.toMap()[QStringLiteral("rising")].toBool();
    }
    EXPECT_EQ(weights, (QStringList{"120 kg", "135 kg", "150 kg", "165 kg"}));
    EXPECT_EQ(rising, (QList<bool>{true, true, false, true})) << "row 2 falls";
    EXPECT_EQ(model->records()[2].toMap()[QStringLiteral("iconColor")].value<QColor>(), DemoInsightsModel::orange());

    EXPECT_EQ(model->radarTitles(), (QStringList{"Chest", "Back", "Legs", "Arms", "Shoulders", "Core"}));
}

// ---- the charts' content as the demo fills them --------------------------------------

QStringList labelTexts(const QVariantList &labels) {
    QStringList out;
    for (const QVariant &l : labels) out << l.toMap()[QStringLiteral("text")].toString();
    return out;
}

TEST_F(Insights, TheStrengthBarsStandOnZeroToAHundredUnderTheirBackgroundBars) {
    auto model = make();
    ASSERT_TRUE(model);
    BarChartModel *bars = model->strengthChart();
    bars->setWidth(300);
    bars->setHeight(200);
    bars->setMarginLeft(35);
    bars->setMarginBottom(35);
    const BarChartGeometry &g = bars->geometry();
    ASSERT_TRUE(g.drawable);
    EXPECT_EQ(g.plot, QRectF(35, 0, 265, 165));
    ASSERT_EQ(g.bars.size(), 5u);
    const double values[] = {45, 67, 89, 72, 95};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const BarGeometry &b = g.bars[size_t(i)];
        EXPECT_DOUBLE_EQ(b.rect.width(), 24);
        EXPECT_NEAR(b.rect.bottom(), 165, 1e-9) << "from the zero line";
        EXPECT_NEAR(b.rect.height(), 165 * values[i] / 100, 1e-9);
        EXPECT_NEAR(b.backgroundRect.top(), 0, 1e-9) << "the background bar up to 100";
        EXPECT_NEAR(b.centerX, 35 + (i + 0.5) * 53, 1e-9);
    }
    EXPECT_EQ(labelTexts(bars->axisLabels()), (QStringList{"0", "20", "40", "60", "80", "100"}));
    QStringList under;
    for (const QVariant &b : bars->barsVariant()) under << b.toMap()[QStringLiteral("label")].toString();
    EXPECT_EQ(under, (QStringList{"Push", "Pull", "Legs", "Core", "Cardio"}));
    EXPECT_TRUE(bars->barsVariant()[0].toMap()[QStringLiteral("gradient")].toBool());
    EXPECT_FALSE(bars->axisPath().isEmpty());
}

class InsightsInGerman : public Insights {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(QStringLiteral("de"))); }
    void TearDown() override { setAppLocale(AppLocale::fromName(QStringLiteral("en_US"))); }
};

TEST_F(Insights, TheLineChartsLabelsInEnglish) {
    auto model = make();
    ASSERT_TRUE(model);
    SeriesChartModel *duration = model->durationChart();
    duration->setWidth(300);
    duration->setHeight(200);
    EXPECT_EQ(labelTexts(duration->axisLabels()), (QStringList{" 0", " 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80"}))
        << "a blank and the whole number";
    EXPECT_EQ(labelTexts(duration->bottomLabels()), (QStringList{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O"}));
    EXPECT_FALSE(duration->axisPath().isEmpty());
    const QVariantMap line = duration->seriesVariant()[0].toMap();
    EXPECT_TRUE(line[QStringLiteral("strokeGradient")].toBool()) << "purple to pink";
    EXPECT_TRUE(line[QStringLiteral("hasShadow")].toBool());
    EXPECT_TRUE(line[QStringLiteral("hasArea")].toBool());
    EXPECT_EQ(line[QStringLiteral("dots")].toList().size(), 10);

    SeriesChartModel *volume = model->volumeChart();
    volume->setWidth(300);
    volume->setHeight(200);
    EXPECT_EQ(labelTexts(volume->axisLabels()), (QStringList{"0", "20", "40", "60", "80", "100"}));
    EXPECT_EQ(labelTexts(volume->bottomLabels()), (QStringList{"S", "M", "T", "W", "T", "F", "S"})) << "from Sunday";
}

TEST_F(InsightsInGerman, TheLineChartsLabelsAndTheTextsInGerman) {
    auto model = make();
    ASSERT_TRUE(model);
    SeriesChartModel *duration = model->durationChart();
    duration->setWidth(300);
    duration->setHeight(200);
    EXPECT_EQ(labelTexts(duration->bottomLabels()), (QStringList{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O"}));
    SeriesChartModel *volume = model->volumeChart();
    volume->setWidth(300);
    volume->setHeight(200);
    EXPECT_EQ(labelTexts(volume->bottomLabels()), (QStringList{"S", "M", "D", "M", "D", "F", "S"}));
    EXPECT_EQ(model->caloriesNumber(), QStringLiteral("2,847")) << "fixed in every language";
    EXPECT_FALSE(model->rightToLeft());
    EXPECT_EQ(model->pages()[0].toMap()[QStringLiteral("title")].toString(), Translations().currentStreak());
    EXPECT_NE(Translations().currentStreak(), QStringLiteral("Current Streak"));
}

TEST(InsightsLabels, ANameMissingFromTheDataIsAnEmptyLabel) {
    const QStringList names{QStringLiteral("a"), QString(), QStringLiteral("c")};
    EXPECT_EQ(insights_demo::labelAt(names, 0), QStringLiteral("a"));
    EXPECT_EQ(insights_demo::labelAt(names, 1), QString());
    EXPECT_EQ(insights_demo::labelAt(names, 3), QString());
    EXPECT_EQ(insights_demo::labelAt(names, -1), QString());
}

}  // namespace demo_insights_test
