#include "features/assistant/view/feed/input/custom/demo_insights_model.h"

#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

// The insights demo drawn with the OpenGL scene graph over a stand-in for
// the app under the coach, blurred as the coach page blurs it: every page
// photographed as the carousel turns to it by itself, and the hand swipe to
// the weekly calories, left to right and right to left. The model runs on
// virtual time; the carousel's turns run on the views' own clock.
namespace demo_insights_view_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#12132A"
    property QtObject screenModel
    property url source
    property bool rtl: false
    readonly property Item blurSource: app
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    Item {
        id: app
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: (index % 3) * host.width / 3 + 10
                y: Math.floor(index / 3) * 200 + 20
                width: host.width / 3 - 20
                height: 170
                radius: 16
                color: Qt.hsla(index / 12, 0.7, 0.5, 1)
                Text { anchors.centerIn: parent; text: "Workout " + parent.index; color: "white"; font.pixelSize: 18 }
            }
        }
    }
    BlurOverlay {
        anchors.fill: parent
        source: app
        sigma: 10
    }
    Loader {
        id: loader
        objectName: "screen"
        y: 160 * ScreenScale.heightFactor
        width: host.width
        Component.onCompleted: loader.setSource(host.source, { model: host.screenModel })
    }
}
)";

class InsightsViews : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();
        if (rtl()) setAppLocale(AppLocale::fromName(QStringLiteral("ar")));
    }
    void TearDown() override { setAppLocale(AppLocale::fromName(QStringLiteral("en_US"))); }
    bool rtl() const { return GetParam(); }
    QString suffix() const { return rtl() ? QStringLiteral("_rtl") : QStringLiteral("_ltr"); }
    ShowcaseServices services() {
        return {.clock = &time, .scheduler = &time, .frames = &frames, .showNextButton = [this] { ++nextShown; }};
    }
    bool show(DemoInsightsModel *model) {
        const QUrl source(
            QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/DemoInsights.qml"));
        if (!view_.loadSource(kHost, {{QStringLiteral("screenModel"), QVariant::fromValue<QObject *>(model)},
                                      {QStringLiteral("source"), source},
                                      {QStringLiteral("rtl"), rtl()}}))
            return false;
        // The app's window colour shows where its pages leave it unpainted
        // (here between the stand-in's tiles): the host's own colour.
        view_.window()->setColor(QColor(0x12, 0x13, 0x2A));
        view_.resize(390, 844);
        return view_.waitUntil([&] {
            QQuickItem *s = view_.item(QStringLiteral("screen"));
            return view_.window()->width() == 390 && s && s->property("status").toInt() == 1;
        });
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16ms);
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    void settle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The carousel stands on `page` with no turn of the model's running.
    bool standsOn(DemoInsightsModel &model, int page) {
        return view_.waitUntil(
            [&] { return std::abs(model.position() - page) < 0.01 && !model.programmatic(); }, 4000);
    }
    // One drag across the carousel towards the next page in reading order.
    void swipeOn() {
        QQuickItem *carousel = view_.item(QStringLiteral("insightsCarousel"));
        const QPointF mid = carousel->mapToScene(QPointF(carousel->width() / 2, carousel->height() / 2));
        const int dir = rtl() ? 1 : -1;
        const QPoint from(int(mid.x()) - dir * 120, int(mid.y()));
        QTest::mousePress(view_.window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::qWait(16);
            QTest::mouseMove(view_.window(), from + QPoint(dir * 20 * i, 0));
        }
        QTest::mouseRelease(view_.window(), Qt::LeftButton, {}, from + QPoint(dir * 240, 0));
    }
    void close() { view_.unload(); }
    void shot(const QString &name) { view_.screenshot(name + suffix()); }

    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    int nextShown = 0;
    ViewHarness view_;
};

TEST_P(InsightsViews, TurnsThroughEveryPageByItselfAndEachIsPhotographed) {
    DemoInsightsModel model(services());
    const auto closeFirst = qScopeGuard([this] { close(); });
    ASSERT_TRUE(show(&model));
    EXPECT_EQ(nextShown, 1);
    EXPECT_EQ(model.rightToLeft(), rtl()) << "from the app's language";
    QQuickItem *screen = view_.item(QStringLiteral("demoInsights"));
    ASSERT_NE(screen, nullptr);
    // Half the screen's height and the gap above it, in design units.
    EXPECT_NEAR(screen->height(), (20 + 345) * view_.scale().height, 1.0);
    QQuickItem *carousel = view_.item(QStringLiteral("insightsCarousel"));
    ASSERT_NE(carousel, nullptr);
    ASSERT_TRUE(view_.waitUntil([&] { return model.sized(); }));
    run(2000);  // faded and grown in; the first turn (at 1.2 s) is running
    EXPECT_EQ(model.currentPage(), 1);
    const char *kinds[] = {"streak", "strength", "macros", "zones", "calories", "duration",
                           "balance", "recovery", "volume", "exercises", "records"};
    for (int n = 1; n <= 11; ++n) {
        const int page = n % 11;
        SCOPED_TRACE(page);
        if (n > 1) run(1200);
        ASSERT_TRUE(standsOn(model, page)) << "at " << model.position();
        settle(350);  // the dots' change
        QQuickItem *item = view_.item(QStringLiteral("insightsPage%1").arg(page));
        ASSERT_NE(item, nullptr);
        // The page in the middle of the carousel, whole and unfaded.
        const QPointF centre = item->mapToItem(carousel, QPointF(item->width() / 2, 0));
        EXPECT_NEAR(centre.x(), carousel->width() / 2, 1.0);
        EXPECT_NEAR(item->opacity(), 1, 1e-3);
        QQuickItem *dot = view_.item(QStringLiteral("insightsDot%1").arg(page));
        ASSERT_NE(dot, nullptr);
        EXPECT_GT(dot->width(), view_.item(QStringLiteral("insightsDot%1").arg((page + 1) % 11))->width() * 2);
        shot(QStringLiteral("insights_%1_%2").arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1String(kinds[page])));
    }
    EXPECT_TRUE(model.autoAdvance());
}

TEST_P(InsightsViews, AHandSwipeToTheFifthPageShowsTheWeeksCaloriesAndStopsTheTurns) {
    DemoInsightsModel model(services());
    const auto closeFirst = qScopeGuard([this] { close(); });
    ASSERT_TRUE(show(&model));
    ASSERT_TRUE(view_.waitUntil([&] { return model.sized(); }));
    run(2000);
    ASSERT_TRUE(standsOn(model, 1));
    for (int page = 2; page <= 4; ++page) {
        swipeOn();
        ASSERT_TRUE(view_.waitUntil([&] { return std::abs(model.position() - page) < 0.01; }, 3000))
            << "swipe to " << page << " ended at " << model.position();
    }
    EXPECT_FALSE(model.autoAdvance()) << "the user took over";
    EXPECT_EQ(model.currentPage(), 4);
    run(2400);  // no turn comes any more
    settle(350);
    EXPECT_EQ(model.currentPage(), 4);
    EXPECT_EQ(view_.text(QStringLiteral("insightsCaloriesNumber")), QStringLiteral("2,847"));
    EXPECT_EQ(view_.text(QStringLiteral("insightsCaloriesUnit")), Translations().calories().toUpper());
    QQuickItem *current = view_.item(QStringLiteral("insightsDot4"));
    QQuickItem *other = view_.item(QStringLiteral("insightsDot3"));
    ASSERT_TRUE(current && other);
    EXPECT_NEAR(current->width() - other->width(), 24 * view_.scale().width, 0.5) << "32 wide against 8";
    shot(QStringLiteral("insights_swiped_to_calories"));
}

INSTANTIATE_TEST_SUITE_P(Directions, InsightsViews, ::testing::Bool(),
                         [](const auto &info) { return info.param ? std::string("RightToLeft") : std::string("LeftToRight"); });

}  // namespace demo_insights_view_test
