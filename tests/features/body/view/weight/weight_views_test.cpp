// The body glass card, the weight hero and the range pills, headless: what
// they show of what they are given, and where taps go.

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_hero_model.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/cubit/weight/weight_time_range_pills.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/fake_record_texts.h"
#include "support/view_harness.h"

#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::weight_views_test {
namespace {

const QByteArray kCards = R"(
import QtQuick
import Korvella
Item {
    id: root
    width: 360; height: 400
    property int outerTaps: 0
    property int cardTaps: 0
    TapHandler { onTapped: root.outerTaps++ }
    BodyGlassCard {
        objectName: "padded"
        x: 10; y: 10; width: 200; height: 100
        Rectangle { objectName: "paddedChild"; width: 10; height: 10 }
    }
    BodyGlassCard {
        objectName: "flush"
        x: 10; y: 130; width: 200; height: 100
        padding: 0
        Rectangle { objectName: "flushChild"; width: 10; height: 10 }
    }
    BodyGlassCard {
        objectName: "tappable"
        x: 10; y: 250; width: 200; height: 100
        tappable: true
        onTapped: root.cardTaps++
    }
}
)";

TEST(BodyGlassCard, PadsByDefaultHonoursZeroInsetsAndTakesTapsOnlyWithAnAction) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kCards));
    const double pad = 20 * view.scale().width;
    QQuickItem *padded = view.item(QStringLiteral("paddedChild"));
    QQuickItem *flush = view.item(QStringLiteral("flushChild"));
    ASSERT_TRUE(padded && flush);
    const QPointF inPadded = padded->mapToItem(view.item(QStringLiteral("padded")), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(inPadded.x(), pad);
    EXPECT_DOUBLE_EQ(inPadded.y(), pad);
    const QPointF inFlush = flush->mapToItem(view.item(QStringLiteral("flush")), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(inFlush.x(), 0);
    EXPECT_DOUBLE_EQ(inFlush.y(), 0);
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("padded"), "implicitWidth").toDouble(), 10 + 2 * pad);

    // No backdrop here: the plain fill, no frost.
    EXPECT_FALSE(view.isVisible(QStringLiteral("glassFrost")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("glassFill")));

    view.click(QStringLiteral("padded"));
    EXPECT_EQ(view.root()->property("outerTaps").toInt(), 1);  // through the card
    view.click(QStringLiteral("tappable"));
    EXPECT_EQ(view.root()->property("cardTaps").toInt(), 1);
}

const QByteArray kBackdrop = R"(
import QtQuick
import Korvella
Item {
    width: 300; height: 300
    BodyBackdrop.blurred: blurred
    Rectangle { id: blurred; anchors.fill: parent; color: "navy" }
    Item {
        BodyGlassCard { objectName: "deep"; width: 100; height: 100 }
    }
}
)";

TEST(BodyGlassCard, FindsThePagesBackdropOnAnAncestor) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kBackdrop));
    QQuickItem *card = view.item(QStringLiteral("deep"));
    ASSERT_TRUE(card);
    EXPECT_NE(card->property("backdrop").value<QQuickItem *>(), nullptr);
}

struct HeroView : ::testing::Test {
    void SetUp() override {
        time.setNow(local(2025, 3, 20, 10));
        time.install();
    }
    WeightHero heroOf(std::vector<TrackedValuePtr> entries, TrackedValuePtr target) {
        auto metrics = UserBodyMetrics::create();
        metrics->weightHistory = std::move(entries);
        metrics->targetWeight = std::move(target);
        state = computeBodyWeightState({.metrics = metrics, .now = time.now()}).state;
        return WeightHeroModel::compute(state, UnitSystem::metric, Translations());
    }
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time;
    FakeRecordTexts texts;
    BodyWeightState state;
};

TEST_F(HeroView, TheRingAndStripOrTheBadge) {
    const QDateTime now = time.now();
    ViewHarness view;
    WeightHero withGoal = heroOf({kg(80, now.addDays(-2)), kg(77, now.addDays(-1)), kg(75, now)}, kg(70, now));
    ASSERT_TRUE(view.load(QStringLiteral("features/body/view/weight/WeightHeroSection.qml"),
                          {{QStringLiteral("hero"), QVariant::fromValue(withGoal)}}));
    view.resize(360, 300);
    EXPECT_EQ(view.text(QStringLiteral("heroLabel")), QStringLiteral("TREND"));
    EXPECT_EQ(view.text(QStringLiteral("heroHeadline")), withGoal.headline);
    EXPECT_EQ(view.text(QStringLiteral("heroUnit")), QStringLiteral("kg"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("heroChangeBadge")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("heroScaleReading")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("goalProgressRing")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("entryCountBadge")));
    EXPECT_EQ(view.text(QStringLiteral("goalPercent")), QStringLiteral("50%"));
    EXPECT_EQ(view.text(QStringLiteral("heroRemaining")), QStringLiteral("5.0 kg remaining"));
    QSignalSpy goal(view.root(), SIGNAL(goalTapped()));
    view.click(QStringLiteral("heroGoalStrip"));
    EXPECT_EQ(goal.count(), 1);

    const WeightHero single = heroOf({kg(80, now)}, nullptr);
    view.root()->setProperty("hero", QVariant::fromValue(single));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.text(QStringLiteral("heroLabel")), QStringLiteral("CURRENT"));
    EXPECT_EQ(view.text(QStringLiteral("heroHeadline")), QStringLiteral("80"));
    EXPECT_FALSE(view.isVisible(QStringLiteral("heroChangeBadge")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("heroGoalStrip")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("entryCountBadge")));
    EXPECT_EQ(view.text(QStringLiteral("entryCount")), QStringLiteral("1"));
    EXPECT_EQ(view.text(QStringLiteral("entryCountLabel")), QStringLiteral("entry"));
}

TEST(TimeRangePillsView, TheSelectedPillIsBlueAndATapReachesTheHolder) {
    RecordingHaptics haptics;
    std::vector<WeightTimeRange> calls;
    WeightTimeRangePills pills(haptics, [&](WeightTimeRange r) { calls.push_back(r); });
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/body/view/weight/TimeRangePills.qml"),
                          {{QStringLiteral("pills"), QVariant::fromValue(&pills)},
                           {QStringLiteral("selectedRange"), 1}}));
    view.resize(360, 60);
    EXPECT_EQ(view.property(QStringLiteral("timeRangePill1"), "color").value<QColor>(), QColor(0x00, 0x7A, 0xFF));
    view.click(QStringLiteral("timeRangePill1"));  // already selected
    view.click(QStringLiteral("timeRangePill5"));
    EXPECT_EQ(haptics.selectionClicks(), 2);
    EXPECT_EQ(calls, (std::vector<WeightTimeRange>{WeightTimeRange::oneMonth, WeightTimeRange::all}));
}

// Arabic's range labels are longer than the row: the pills narrow to fit
// the card's width instead of running off both edges. English keeps the
// full padding.
TEST(TimeRangePillsView, EveryPillStaysInsideTheRowAlsoWithLongLabels) {
    RecordingHaptics haptics;
    WeightTimeRangePills pills(haptics, [](WeightTimeRange) {});
    for (const char *language : {"en_US", "ar"}) {
        SCOPED_TRACE(language);
        setAppLocale(AppLocale::fromName(QString::fromLatin1(language)));
        ViewHarness view;
        ASSERT_TRUE(view.load(QStringLiteral("features/body/view/weight/TimeRangePills.qml"),
                              {{QStringLiteral("pills"), QVariant::fromValue(&pills)},
                               {QStringLiteral("selectedRange"), 0}}));
        const double width = 358 * view.scale().width;
        view.resize(static_cast<int>(width), 60);
        QCoreApplication::processEvents();
        for (int i = 0; i < 6; ++i) {
            QQuickItem *pill = view.item(QStringLiteral("timeRangePill") + QString::number(i));
            ASSERT_TRUE(pill);
            const QRectF box = pill->mapRectToItem(qobject_cast<QQuickItem *>(view.root()), QRectF(0, 0, pill->width(), pill->height()));
            EXPECT_GE(box.left(), 0) << i;
            EXPECT_LE(box.right(), width) << i;
        }
        const double padding = view.root()->property("padding").toDouble();
        if (QLatin1String(language) == QLatin1String("en_US")) {
            EXPECT_DOUBLE_EQ(padding, 24 * view.scale().width);
            EXPECT_DOUBLE_EQ(view.root()->property("fontScale").toDouble(), 1.0);
        } else {
            EXPECT_LT(padding, 24 * view.scale().width);  // it had to narrow
        }
    }
    setAppLocale(AppLocale::fromName(QStringLiteral("en_US")));
}

}  // namespace
}  // namespace korvella::test::weight_views_test
