// The glowing border's sweep, its turning and layout, and the genie
// distortion's tween, on time this test moves by hand. The shaders themselves
// are drawn in effects_gl_test.cpp.

#include "ui/effects/animated_gradient_container.h"
#include "ui/effects/animated_gradient_state.h"

#include "support/view_harness.h"

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace effects_test {

using korvella::AnimatedGradientContainer;
using korvella::AnimatedGradientState;
using korvella::test::ViewHarness;
using Stop = AnimatedGradientContainer::Stop;

namespace {

// Qt's animations (and so the views' ones) advance only when step() says.
// An endless animation keeps the driver running from the start, so every
// animation counts from the moment it starts in steps of this time alone.
class ManualAnimationDriver : public QAnimationDriver {
public:
    ManualAnimationDriver() {
        install();
        keepRunning_.start();
        settle();
        advance();   // the first tick takes up the moments before this driver started
    }
    ~ManualAnimationDriver() override {
        keepRunning_.stop();
        uninstall();
    }
    qint64 elapsed() const override { return now_; }
    // Lets animations started since the last step begin, then moves time on.
    void step(qint64 ms) {
        settle();
        now_ += ms;
        advance();
    }
    bool isDriving() const { return isRunning(); }

private:
    // An animation starts running through two queued calls of Qt's timers.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    class Endless : public QAbstractAnimation {
    public:
        int duration() const override { return -1; }

    protected:
        void updateCurrentTime(int) override {}
    };

    qint64 now_ = 0;
    Endless keepRunning_;
};

constexpr double kTurn = AnimatedGradientState::kEndAngle - AnimatedGradientState::kStartAngle;

struct SweepCase {
    const char *name;
    std::vector<QColor> colors;
    std::vector<Stop> stops;
};
void PrintTo(const SweepCase &c, std::ostream *os) { *os << c.name; }
const QColor kRed(Qt::red), kBlue(Qt::blue), kGreen(Qt::green);
const SweepCase kSweeps[] = {
    {"NoColours", {}, {}},
    {"OneColourIsAPlainRing", {kRed}, {{0, kRed}, {0.5, kRed}}},
    {"RedBlueGoesThereAndBack", {kRed, kBlue}, {{0, kRed}, {0.25, kBlue}, {0.5, kBlue}, {0.75, kRed}}},
    {"ThreeColours", {kRed, kGreen, kBlue},
     {{0, kRed}, {1 / 6.0, kGreen}, {2 / 6.0, kBlue}, {3 / 6.0, kBlue}, {4 / 6.0, kGreen}, {5 / 6.0, kRed}}},
};
class SweepStops : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

TEST_P(SweepStops, ColoursThenTheirReverseAtEvenFractions) {
    const auto &c = GetParam();
    const auto stops = AnimatedGradientContainer::sweepStops(c.colors);
    ASSERT_EQ(stops.size(), c.stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_DOUBLE_EQ(stops[i].position, c.stops[i].position) << i;
        EXPECT_EQ(stops[i].color, c.stops[i].color) << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SweepStops, ::testing::ValuesIn(kSweeps),
                         [](const auto &info) { return std::string(info.param.name); });

// Red, blue: three eighths of a turn clockwise from the start line lie
// between the two blue stops, seven eighths past the last red one; turned the
// other way round both would be a red-blue mix.
TEST(GradientRing, SweepsClockwiseFromItsTurnedStartLine) {
    for (const double angle : {0.1, std::numbers::pi / 2, 4.0}) {
        AnimatedGradientContainer ring;
        ring.setSize({200, 200});
        ring.setRingRect({0, 0, 200, 200});
        ring.setColors({QColor(Qt::red), QStringLiteral("blue")});
        ring.setAngle(angle);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            ring.paint(&painter);
        }
        const auto at = [&](double turns) {
            const double a = angle + turns * 2 * std::numbers::pi;   // clockwise on screen: y grows downwards
            return image.pixelColor(int(100 + 60 * std::cos(a)), int(100 + 60 * std::sin(a)));
        };
        const QColor blue = at(3.0 / 8), red = at(7.0 / 8);
        EXPECT_GT(blue.blue(), 230) << angle;
        EXPECT_LT(blue.red(), 25) << angle;
        EXPECT_GT(red.red(), 230) << angle;
        EXPECT_LT(red.blue(), 25) << angle;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 255) << "a zero corner radius fills the corners";
    }
}

TEST(GradientRing, RoundsItsCornersAndDrawsNothingWithoutColours) {
    AnimatedGradientContainer ring;
    ring.setSize({100, 60});
    ring.setRingRect({10, 10, 80, 40});
    ring.setCornerRadius(20);
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto paint = [&] {
        QPainter painter(&image);
        ring.paint(&painter);
    };
    paint();
    EXPECT_EQ(image.pixelColor(50, 30).alpha(), 0);
    ring.setColors({QColor(Qt::green)});
    paint();
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(12, 12).alpha(), 0) << "inside the box, outside its rounded corner";
    EXPECT_EQ(image.pixelColor(5, 30).alpha(), 0) << "outside the ring's box";
}

namespace {
const QByteArray kBorder = R"(
    import QtQuick
    import Korvella
    Item {
        property alias period: border.rotationSeconds
        property alias shown: border.visible
        AnimatedGradientBorder {
            id: border
            objectName: "border"
            width: 300
            colors: ["#34C759", "#007AFF"]
            cornerRadius: 20
            rotationSeconds: 10
            Rectangle { objectName: "boxed"; height: 50; color: "#202040" }
        }
    })";
}  // namespace

TEST(GradientBorderView, PadsTheChildAndHugsItWithTheRing) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kBorder));
    auto *border = view.item(QStringLiteral("border"));
    auto *child = view.item(QStringLiteral("boxed"));
    ASSERT_TRUE(border && child);
    EXPECT_DOUBLE_EQ(border->height(), 50 + 42);
    EXPECT_EQ(child->mapRectToItem(border, child->boundingRect()), QRectF(21, 21, 300 - 42, 50));
    EXPECT_EQ(view.property(QStringLiteral("gradientBorderRing"), "ringRect").toRectF(),
              QRectF(19, 19, 300 - 42 + 4, 54));
    EXPECT_EQ(view.property(QStringLiteral("gradientBorderRing"), "colors").toList().size(), 2);
}

TEST(GradientBorderView, ANewPeriodTurnsOnAtOnceFromTheAngleReached) {
    ManualAnimationDriver time;
    ASSERT_TRUE(time.isDriving());
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kBorder));
    const auto angle = [&] { return view.property(QStringLiteral("border"), "angle").toDouble(); };
    EXPECT_DOUBLE_EQ(angle(), 0.1);
    for (int i = 0; i < 50; ++i) time.step(100);   // 5 s of a 10 s turn
    EXPECT_NEAR(angle(), 0.1 + kTurn / 2, 1e-9);

    view.root()->setProperty("period", 1);
    EXPECT_NEAR(angle(), 0.1 + kTurn / 2, 1e-9) << "a new period moves nothing by itself";
    time.step(250);
    EXPECT_NEAR(angle(), 0.1 + kTurn * 0.75, 1e-9);
    time.step(500);   // past 2π it starts again at 0.1
    EXPECT_NEAR(angle(), 0.1 + kTurn * 0.25, 1e-9);

    view.root()->setProperty("shown", false);
    time.step(300);
    EXPECT_NEAR(angle(), 0.1 + kTurn * 0.25, 1e-9) << "a hidden border does not turn";
    view.root()->setProperty("shown", true);
    time.step(100);
    time.step(100);
    EXPECT_NEAR(angle(), 0.1 + kTurn * 0.45, 1e-6);
}

TEST(GradientState, StandsStillWithoutAWholeSecondPerTurn) {
    AnimatedGradientState state;
    state.setPeriodSeconds(0);
    state.advance(5000);
    EXPECT_DOUBLE_EQ(state.angle(), 0.1);
    state.setPeriodSeconds(2);
    state.advance(3000);
    EXPECT_NEAR(state.angle(), 0.1 + kTurn / 2, 1e-9);
}

namespace {
const QByteArray kGenie = R"(
    import QtQuick
    import Korvella
    Rectangle {
        color: "black"
        property alias target: genie.target
        Rectangle { id: picture; x: 20; y: 20; width: 200; height: 200; color: "#FDD835" }
        AnimatedGenieDistortion { id: genie; objectName: "genie"; x: 20; y: 20; child: picture; target: 0 }
    })";

struct TweenCase {
    const char *name;
    double from, to;
};
void PrintTo(const TweenCase &c, std::ostream *os) { *os << c.name; }
const TweenCase kTweens[] = {
    {"CollapseFully", 0, 1},
    {"CollapseALittle", 0, 0.1},
    {"UnfoldPartly", 1, 0.2},
};
class GenieTween : public ::testing::TestWithParam<TweenCase> {};
}  // namespace

TEST_P(GenieTween, Takes600MsWhateverTheDistance) {
    const auto &c = GetParam();
    ManualAnimationDriver time;
    ASSERT_TRUE(time.isDriving());
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kGenie));
    const auto amount = [&] { return view.property(QStringLiteral("genie"), "amount").toDouble(); };
    view.root()->setProperty("target", c.from);
    for (int i = 0; i < 10; ++i) time.step(100);
    ASSERT_DOUBLE_EQ(amount(), c.from);

    view.root()->setProperty("target", c.to);
    const auto fraction = [&] { return (amount() - c.from) / (c.to - c.from); };
    for (int i = 0; i < 6; ++i) time.step(50);   // 300 ms: half the time
    // Fast out, slow in: at half the time the amount is well past half way.
    EXPECT_GT(fraction(), 0.7);
    EXPECT_LT(fraction(), 0.9);
    for (int i = 0; i < 5; ++i) time.step(50);   // 550 ms
    EXPECT_LT(fraction(), 0.999);
    time.step(50);   // 600 ms
    EXPECT_DOUBLE_EQ(amount(), c.to);
}
INSTANTIATE_TEST_SUITE_P(Table, GenieTween, ::testing::ValuesIn(kTweens),
                         [](const auto &info) { return std::string(info.param.name); });

// Where no shader program runs (here the software scene graph; anywhere
// while the program loads) the child shows as it is.
TEST(GenieDistortionView, ShowsTheChildUndistortedWhileNoShaderRuns) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Rectangle {
            color: "black"
            Rectangle { id: picture; x: 20; y: 20; width: 200; height: 200; color: "#FDD835" }
            GenieDistortion { objectName: "genie"; x: 20; y: 20; child: picture; amount: 1 }
        })"));
    EXPECT_FALSE(view.property(QStringLiteral("genie"), "distorting").toBool());
    const QImage shot = view.window()->grabWindow();
    EXPECT_EQ(shot.pixelColor(120, 120), QColor("#FDD835"));
}

}  // namespace effects_test
