// The confetti facility (its one conversion, its pieces, kill and the layer
// that removes itself) and the general dialogs and overlay entries on a test
// host, headless.

#include "core/async.h"
#include "features/assistant/view/feed/input/workout_completed/confetti_schedule.h"
#include "features/workout/cubit/confetti_burst.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"
#include "ui/overlays/animation_track.h"
#include "ui/confetti/confetti_launcher.h"
#include "ui/overlays/overlay_routes.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::celebration_hosts_test {

namespace {

using std::chrono::milliseconds;

ConfettiOptions launchOf(double velocity, double decay, double gravity, int ticks, double spread) {
    ConfettiOptions o;
    o.startVelocity = velocity;
    o.decay = decay;
    o.gravity = gravity;
    o.ticks = ticks;
    o.spread = spread;
    o.colors = {QColor(Qt::red)};
    return o;
}

struct ConversionCase {
    const char *name;
    ConfettiOptions options;
    double speed, speedVariation, friction, gravity;
    int lifeSpanMs;
    double emitterAngleVariation;
};
void PrintTo(const ConversionCase &c, std::ostream *os) { *os << c.name; }

// The record celebration's launch and the workout-completed view's side
// bursts give the values their views have drawn with so far, and their own
// classes now read them from the one conversion.
const double kFriction94 = -std::log(0.94) * 60;
const double kFriction90 = -std::log(0.9) * 60;
const ConversionCase kConversions[] = {
    {"RecordCelebration", ConfettiBurst::firstLaunch(), 1350, 450, kFriction94, 6 * 60 * kFriction94, 833, 90},
    {"WorkoutCompletedSideBurst", ConfettiBurstValues::options(0), 2025, 675, kFriction90, 60 * kFriction90, 3333,
     27.5},
    {"Celebrations", launchOf(45, 0.9, 1, 200, 100), 2025, 675, kFriction90, 60 * kFriction90, 3333, 50},
};

class ConfettiConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConfettiConversion, GivesTheLayersTerms) {
    const ConversionCase &c = GetParam();
    const ConfettiLayerTerms t = ConfettiLayerTerms::of(c.options);
    EXPECT_DOUBLE_EQ(t.speed, c.speed);
    EXPECT_DOUBLE_EQ(t.speedVariation, c.speedVariation);
    EXPECT_DOUBLE_EQ(t.friction, c.friction);
    EXPECT_DOUBLE_EQ(t.gravity, c.gravity);
    EXPECT_EQ(t.lifeSpanMs, c.lifeSpanMs);
    EXPECT_DOUBLE_EQ(t.emitterAngleVariation, c.emitterAngleVariation);
    EXPECT_DOUBLE_EQ(t.emitterAngle, -c.options.angle);
}

TEST(ConfettiOptions, TheRecordAndSideBurstClassesReadTheOneConversion) {
    EXPECT_DOUBLE_EQ(ConfettiBurst::speed(), 1350);
    EXPECT_DOUBLE_EQ(ConfettiBurst::gravityAcceleration(), 6 * 60 * kFriction94);
    EXPECT_EQ(ConfettiBurst::lifeSpanMs(), 833);
    EXPECT_DOUBLE_EQ(ConfettiSchedule::speed(), 2025);
    EXPECT_DOUBLE_EQ(ConfettiSchedule::friction(), kFriction90);
    EXPECT_EQ(ConfettiSchedule::lifeSpanMs(), 3333);
    EXPECT_DOUBLE_EQ(ConfettiSchedule::emitterAngleVariation(), 27.5);
    // Forty stars, then ten squares and circles, over the five colours.
    int stars = 0, others = 0;
    for (const ConfettiEmission &e : ConfettiBurst::emissions()) (e.shape == QStringLiteral("star") ? stars : others) += e.count;
    EXPECT_EQ(stars, 40);
    EXPECT_EQ(others, 10);
    EXPECT_EQ(ConfettiSchedule::emissions().size(), 6);
}
INSTANTIATE_TEST_SUITE_P(Table, ConfettiConversion, ::testing::ValuesIn(kConversions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConfettiOptions, DriftPullsSidewaysAndOnlyFlatPiecesKeepStill) {
    ConfettiOptions o = launchOf(45, 0.9, 1, 200, 60);
    o.drift = -0.5;
    o.flat = false;
    ConfettiLayerTerms t = ConfettiLayerTerms::of(o);
    EXPECT_DOUBLE_EQ(t.drift, -0.5 * 60 * t.friction);
    EXPECT_TRUE(t.wobble);
    o.flat = true;
    EXPECT_FALSE(ConfettiLayerTerms::of(o).wobble);
}

TEST(ConfettiOptions, PiecesAreSpreadOverTheColoursAndShapes) {
    const struct {
        int pieces;
        int colours;
        std::vector<int> counts;
    } cases[] = {{150, 5, {30, 30, 30, 30, 30}}, {100, 4, {25, 25, 25, 25}}, {80, 2, {40, 40}}, {7, 3, {3, 2, 2}},
                 {2, 3, {1, 1}}};
    for (const auto &c : cases) {
        ConfettiOptions o;
        o.particleCount = c.pieces;
        o.colors.assign(std::size_t(c.colours), QColor(Qt::blue));
        const ConfettiLayerTerms t = ConfettiLayerTerms::of(o);
        std::vector<int> counts;
        for (const ConfettiEmission &e : t.emissions) counts.push_back(e.count);
        EXPECT_EQ(counts, c.counts) << c.pieces << " over " << c.colours;
        EXPECT_EQ(t.pieceCount(), c.pieces);
    }
    ConfettiOptions shaped;
    shaped.particleCount = 10;
    shaped.colors = {QColor(Qt::red), QColor(Qt::green)};
    shaped.shapes = {QStringLiteral("square"), QStringLiteral("circle")};
    const ConfettiLayerTerms t = ConfettiLayerTerms::of(shaped);
    ASSERT_EQ(t.emissions.size(), 4u);
    EXPECT_EQ(t.emissions[1].shape, QStringLiteral("circle"));
    EXPECT_EQ(t.emissions[1].count, 2);
    EXPECT_NE(t.emissions[0].group, t.emissions[2].group);
}

// A host item filling the harness's window.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view.loadSource("import QtQuick\nItem { objectName: \"host\"; width: 390; height: 844 }"));
        host = qobject_cast<QQuickItem *>(view.root());
        ASSERT_NE(host, nullptr);
    }
    int layersOnHost() const {
        int n = 0;
        for (QQuickItem *child : host->childItems())
            n += child->isVisible() && child->objectName() == QStringLiteral("confettiBurstLayer");
        return n;
    }
    ViewHarness view;
    QQuickItem *host = nullptr;
};

TEST_F(HostTest, KillRemovesABurstAtOnceAndAnEmptiedLayerRemovesItself) {
    ItemConfettiLauncher launcher(view.engine(), [this] { return host; });
    ConfettiOptions long_ = launchOf(45, 0.9, 1, 600, 60);
    long_.particleCount = 20;
    auto killed = launcher.launch(long_);
    ASSERT_NE(killed, nullptr);
    EXPECT_TRUE(killed->isAlive());
    EXPECT_EQ(layersOnHost(), 1);
    killed->kill();
    EXPECT_FALSE(killed->isAlive());
    EXPECT_TRUE(view.waitUntil([&] { return layersOnHost() == 0; }));

    ConfettiOptions brief = launchOf(45, 0.9, 1, 6, 60);  // a tenth of a second of life
    brief.particleCount = 12;
    auto emptied = launcher.launch(brief);
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(layersOnHost(), 1);
    EXPECT_TRUE(view.waitUntil([&] { return layersOnHost() == 0; }));
    EXPECT_FALSE(emptied->isAlive());
    emptied->kill();  // already gone: nothing happens
}

TEST_F(HostTest, NoHostLaunchesNothing) {
    ItemConfettiLauncher launcher(view.engine(), [] { return nullptr; });
    EXPECT_EQ(launcher.launch(launchOf(45, 0.9, 1, 200, 60)), nullptr);
}

class RouteTest : public HostTest {
protected:
    ItemOverlayRoutes routes{view.engine(), [this](DialogNavigator) { return host; }, time, time};
    VirtualTime time;
    // An empty page made with the route (for the test to pop).
    OverlayRoute *shown = nullptr;
    std::function<QVariantMap(OverlayRoute &)> remember() {
        return [this](OverlayRoute &route) {
            shown = &route;
            return QVariantMap{};
        };
    }
};

TEST_F(RouteTest, ADialogFadesInOverItsLengthAndItsBarrierMayNotDismiss) {
    GeneralDialogRequest request;
    request.properties = remember();
    request.options.barrierColor = QColor(0, 0, 0, 242);
    request.options.barrierDismissible = false;
    request.options.transition = milliseconds(500);
    request.options.curve = &curves::easeOut;
    int completions = 0;
    runDetached([&]() -> QCoro::Task<void> {
        co_await routes.showGeneralDialog(std::move(request));
        ++completions;
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->opacity(), 0);
    time.advance(milliseconds(256));
    EXPECT_NEAR(shown->opacity(), curves::easeOut(256.0 / 500), 1e-9);
    time.advance(milliseconds(256));
    EXPECT_EQ(shown->opacity(), 1);
    QQuickItem *barrier = ViewHarness::findIn(host, QStringLiteral("overlayRouteBarrier"));
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->property("color").value<QColor>(), QColor(0, 0, 0, 242));
    shown->tapBarrier();
    view.clickAt(QPointF(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 0);
    shown->pop();
    shown->pop();
    EXPECT_TRUE(view.waitUntil([&] { return completions == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
}

TEST_F(RouteTest, ADismissibleBarrierPopsOnATap) {
    GeneralDialogRequest request;
    request.properties = remember();
    request.options.barrierDismissible = true;
    request.options.transition = milliseconds(0);
    bool done = false;
    runDetached([&]() -> QCoro::Task<void> {
        co_await routes.showGeneralDialog(std::move(request));
        done = true;
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->opacity(), 1);
    view.clickAt(QPointF(20, 20));
    EXPECT_TRUE(view.waitUntil([&] { return done; }));
}

TEST_F(RouteTest, AnEntryHasNoBarrierAndEndsOnceWhenItsHostGoesAway) {
    OverlayEntryRequest request;
    request.properties = remember();
    int completions = 0;
    runDetached([&]() -> QCoro::Task<void> {
        co_await routes.insertOverlayEntry(std::move(request));
        ++completions;
    });
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isDialog());
    QQuickItem *barrier = ViewHarness::findIn(host, QStringLiteral("overlayRouteBarrier"));
    ASSERT_NE(barrier, nullptr);
    EXPECT_FALSE(barrier->isVisible());
    // The frame goes (its host's children are destroyed): the task ends, once.
    for (QQuickItem *child : host->childItems()) delete child;
    EXPECT_TRUE(view.waitUntil([&] { return completions == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace korvella::test::celebration_hosts_test
