// The tab bar's logic on virtual time: drags by direction, the clamp, the
// release rounding, the 400 ms window in which the carousel does not move the
// highlight, and removal while the window runs.

#include "ui/custom_tab_bar_controller.h"

#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace korvella::test::custom_tab_bar_controller_test {
namespace {

using namespace std::chrono_literals;

class TabBar : public ::testing::Test {
protected:
    void SetUp() override {
        bar.setAvailableWidth(556);  // tabs of (556 - 56) / 5 = 100
        QObject::connect(&bar, &CustomTabBarController::tabSelected, [this](double p) { selected.append(p); });
        QObject::connect(&bar, &CustomTabBarController::dragged, [this](double p) { drags.append(p); });
    }
    // A drag from `from` to `to` in steps of `step` pixels, released.
    void dragTo(double startPosition, double endPosition, bool release = true) {
        bar.setCurrentIndex(startPosition);
        bar.dragStarted(1000);
        bar.dragMoved(1000 + (endPosition - startPosition) * (bar.rightToLeft() ? -100 : 100));
        if (release) bar.dragEnded();
    }

    VirtualTime time;
    CustomTabBarController bar{&time};
    QList<double> selected;
    QList<double> drags;
};

TEST_F(TabBar, GeometryFromTheAvailableWidth) {
    EXPECT_DOUBLE_EQ(bar.tabWidth(), 100);
    EXPECT_DOUBLE_EQ(bar.highlightWidth(), 92);
    bar.setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(bar.highlightX(), 204);  // 100 x 2 + 4 from the left
    EXPECT_EQ(bar.selectedIndex(), 2);
    bar.setRightToLeft(true);
    EXPECT_DOUBLE_EQ(bar.highlightX(), 500 - 204 - 92);  // from the right edge
}

TEST_F(TabBar, ADragStopsAtBothEnds) {
    dragTo(0.5, -3);
    EXPECT_EQ(drags.back(), 0.0);
    time.advance(500ms);
    dragTo(3.5, 9);
    EXPECT_EQ(drags.back(), 4.0);
    EXPECT_EQ(selected, (QList<double>{0.0, 4.0}));
}

struct ReleaseCase {
    const char *name;
    double at;
    double tab;
};
void PrintTo(const ReleaseCase &c, std::ostream *os) { *os << c.name; }
const ReleaseCase kReleases[] = {{"HalfGoesUp", 2.5, 3}, {"JustBelowHalfGoesDown", 2.49, 2}, {"Whole", 1, 1}};
class TabBarRelease : public TabBar, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TabBarRelease, SettlesOnTheNearestTab) {
    dragTo(2, GetParam().at);
    EXPECT_NEAR(drags.back(), GetParam().at, 1e-9);
    EXPECT_EQ(selected, QList<double>{GetParam().tab});
    EXPECT_EQ(bar.position(), GetParam().tab);
    EXPECT_EQ(bar.animationDuration(), 300);
}
INSTANTIATE_TEST_SUITE_P(Table, TabBarRelease, ::testing::ValuesIn(kReleases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TabBar, RightToLeftDragsTowardTheLeftToHigherTabs) {
    bar.setRightToLeft(true);
    bar.dragStarted(300);
    bar.dragMoved(150);  // 150 px to the left
    EXPECT_DOUBLE_EQ(drags.back(), 1.5);
    bar.dragMoved(350);
    EXPECT_DOUBLE_EQ(drags.back(), 0.0);
}

TEST_F(TabBar, TheCarouselDoesNotMoveTheHighlightDuringTheWindow) {
    bar.tapTab(3);
    EXPECT_EQ(selected, QList<double>{3.0});
    EXPECT_TRUE(bar.interacting());
    bar.setCurrentIndex(1.2);  // the carousel on its way
    EXPECT_EQ(bar.position(), 3.0);
    time.advance(399ms);
    bar.setCurrentIndex(1.7);
    EXPECT_EQ(bar.position(), 3.0);
    time.advance(1ms);
    EXPECT_FALSE(bar.interacting());
    bar.setCurrentIndex(2.6);
    EXPECT_EQ(bar.position(), 2.6);
    EXPECT_EQ(bar.animationDuration(), 0);  // follows frame by frame
    EXPECT_EQ(bar.selectedIndex(), 3);
}

TEST_F(TabBar, ADragEndRestartsTheWindow) {
    bar.tapTab(1);
    time.advance(300ms);
    dragTo(1, 2);
    time.advance(300ms);
    EXPECT_TRUE(bar.interacting());  // 600 ms after the tap, 300 after the release
    time.advance(100ms);
    EXPECT_FALSE(bar.interacting());
}

TEST_F(TabBar, RemovalWhileTheTimerRunsCancelsIt) {
    auto removed = std::make_unique<CustomTabBarController>(&time);
    removed->tapTab(2);
    EXPECT_EQ(time.pendingCount(), 1);
    removed.reset();
    EXPECT_EQ(time.pendingCount(), 0);
    time.advance(1s);  // nothing runs into the removed bar
}

}  // namespace
}  // namespace korvella::test::custom_tab_bar_controller_test
