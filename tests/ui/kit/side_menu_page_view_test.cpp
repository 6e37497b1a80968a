// The side-menu panel's drag, release and tap rules and its one pop, and the
// section page view's tab reports and background blend.

#include "shell/chrome/navigation_cubit.h"
#include "ui/page_view_controller.h"
#include "ui/side_menu_controller.h"
#include "ui/tab_route_reports.h"

#include "support/counting_navigator.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace side_menu_page_view_test {

using korvella::PageViewController;
using korvella::SideMenuController;

using korvella::test::CountingNavigator;

namespace {

// Runs the settle the view would animate, to its end.
void finishSettle(SideMenuController &c) {
    if (c.settleTarget() >= 0) c.settleFinished();
}

struct ReleaseCase {
    const char *name;
    double dragPx;   // rightwards positive, on a 1000-wide wrapper
    double settleTarget;
    int pops;
};
void PrintTo(const ReleaseCase &c, std::ostream *os) { *os << c.name; }
const ReleaseCase kReleases[] = {
    {"ExactlyThresholdReturns", -300, 0, 0},
    {"JustAboveThresholdCloses", -301, 1, 1},
    {"SmallDragReturns", -50, 0, 0},
    {"BeyondTheEndClosesAtOne", -5000, 1, 1},
    {"RightwardsStaysShown", 400, 0, 0},
};
class SideMenuRelease : public ::testing::TestWithParam<ReleaseCase> {};

}  // namespace

TEST_P(SideMenuRelease, SettlesAndPopsOnlyWhenClosing) {
    const auto &c = GetParam();
    SideMenuController menu;
    CountingNavigator navigator;
    menu.setNavigator(&navigator);
    menu.setWidth(1000);
    QSignalSpy closed(&menu, &SideMenuController::closed);
    menu.dragBy(c.dragPx / 2);
    menu.dragBy(c.dragPx / 2);
    EXPECT_GE(menu.value(), 0.0);
    EXPECT_LE(menu.value(), 1.0);
    menu.endDrag();
    EXPECT_DOUBLE_EQ(menu.settleTarget(), c.settleTarget);
    EXPECT_EQ(menu.settleMs(), int(std::lround(300 * std::abs(c.settleTarget - menu.value()))));
    finishSettle(menu);
    EXPECT_DOUBLE_EQ(menu.value(), c.settleTarget);
    EXPECT_DOUBLE_EQ(menu.settleTarget(), -1);
    EXPECT_EQ(navigator.pops, c.pops);
    EXPECT_EQ(closed.count(), c.pops);
    // A tap then closes a panel still shown; a closed one never pops again.
    menu.tap();
    finishSettle(menu);
    menu.settleFinished();
    EXPECT_EQ(navigator.pops, 1);
    EXPECT_EQ(closed.count(), 1);
}
INSTANTIATE_TEST_SUITE_P(Table, SideMenuRelease, ::testing::ValuesIn(kReleases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SideMenuController, DragClampsAtBothEndsAndFollowsTheFinger) {
    SideMenuController menu;
    menu.setWidth(200);
    menu.dragBy(100);           // rightwards from fully shown: stays shown
    EXPECT_DOUBLE_EQ(menu.value(), 0);
    menu.dragBy(-50);
    EXPECT_DOUBLE_EQ(menu.value(), 0.25);
    menu.dragBy(-1000);
    EXPECT_DOUBLE_EQ(menu.value(), 1);
    menu.dragBy(100);
    EXPECT_DOUBLE_EQ(menu.value(), 0.5);
    // Without a width a drag moves nothing.
    SideMenuController unsized;
    unsized.dragBy(-50);
    EXPECT_DOUBLE_EQ(unsized.value(), 0);
}

TEST(SideMenuView, TapInTheDragZoneSlidesOutAndPopsOnce) {
    CountingNavigator navigator;
    korvella::test::ViewHarness view;
    view.resize(360, 690);
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        SideMenuWrapper {
            Rectangle { objectName: "menuContent"; anchors.fill: parent; color: "red" }
        })", {{"navigator", QVariant::fromValue<QObject *>(&navigator)}}));
    auto *controller = view.root()->property("controller").value<SideMenuController *>();
    ASSERT_NE(controller, nullptr);
    const double w = view.window()->width();
    const QRectF panel(view.item("sideMenuPanel")->mapRectToScene(view.item("sideMenuPanel")->boundingRect()));
    EXPECT_DOUBLE_EQ(panel.width(), w * 0.9);
    const QRectF zone(view.item("sideMenuDragZone")->mapRectToScene(view.item("sideMenuDragZone")->boundingRect()));
    EXPECT_DOUBLE_EQ(zone.right(), w * 0.9);
    EXPECT_NEAR(zone.width(), w * 0.13, 1e-9);

    view.clickAt(zone.center());
    ASSERT_TRUE(view.waitUntil([&] { return navigator.pops == 1; }));
    EXPECT_DOUBLE_EQ(controller->value(), 1);
    EXPECT_DOUBLE_EQ(view.item("sideMenuPanel")->mapToScene(QPointF(0, 0)).x(), -w);
}

TEST(SideMenuView, DragReleasedPastTheThresholdCloses) {
    CountingNavigator navigator;
    korvella::test::ViewHarness view;
    view.resize(360, 690);
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        SideMenuWrapper {})",
                                {{"navigator", QVariant::fromValue<QObject *>(&navigator)}}));
    auto *controller = view.root()->property("controller").value<SideMenuController *>();
    const QRectF zone(view.item("sideMenuDragZone")->mapRectToScene(view.item("sideMenuDragZone")->boundingRect()));
    const double w = view.window()->width();
    QPoint p = zone.center().toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, {}, p);
    for (int i = 0; i < 12; ++i) {
        p.rx() -= 10;
        QTest::mouseMove(view.window(), p);
    }
    EXPECT_NEAR(controller->value(), 120.0 / w, 0.03);   // the first step passes the drag threshold
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(view.waitUntil([&] { return navigator.pops == 1; }));
}

namespace {

// Three tabs of a section, the tabs router showing `active`.
std::unique_ptr<QStandardItemModel> sectionTabs(int count = 3, int active = 0) {
    auto model = std::make_unique<QStandardItemModel>();
    const int role = Qt::UserRole + 1;
    model->setItemRoleNames({{role, "routeName"}});
    const char *names[] = {"WorkoutHistoryRoute", "WorkoutRoute", "ExercisesRoute"};
    for (int i = 0; i < count; ++i) {
        auto *item = new QStandardItem;
        item->setData(QString::fromLatin1(names[i]), role);
        model->appendRow(item);
    }
    model->setProperty("activeIndex", active);
    return model;
}

class RecordingReports : public QObject, public korvella::TabRouteReportsProtocol {
public:
    void updateTabRoute(const std::optional<QString> &tab) override { log << tab.value_or(QStringLiteral("<none>")); }
    QStringList log;
};

const double kNoPage = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(PageViewController, BlendsNavyTowardsTransparentByPage) {
    const struct { const char *name; int tabs; double page; double blend; } cases[] = {
        {"ThreeTabsHalfway", 3, 0.5, 0.25},
        {"FirstPage", 3, 0, 0},
        {"LastPage", 3, 2, 1},
        {"Overscroll", 3, 2.4, 1},
        {"TwoTabsHalfway", 2, 0.5, 0.5},
        {"OneTab", 1, 0.5, 0},
        {"NoTabs", 0, 0.5, 0},
        {"NoPageYet", 3, kNoPage, 0},
    };
    korvella::test::ManualFrames frames;
    for (const auto &c : cases) {
        auto tabs = sectionTabs(c.tabs);
        PageViewController view(frames);
        view.setTabs(tabs.get());
        view.setPage(c.page);
        EXPECT_DOUBLE_EQ(view.blend(), c.blend) << c.name;
        const QColor bg = view.background();
        const double keep = 1 - c.blend;
        EXPECT_NEAR(bg.alphaF(), keep, 1e-4) << c.name;
        EXPECT_NEAR(bg.redF(), 0x2D / 255.0 * keep, 1e-4) << c.name;
        EXPECT_NEAR(bg.blueF(), 0x68 / 255.0 * keep, 1e-4) << c.name;
    }
    EXPECT_EQ(PageViewController::backgroundFor(0), QColor(0x2D, 0x2D, 0x68));
}

TEST(PageViewController, ReportsTheSettledTabOnceAndOnlyAfterTheFirstFrame) {
    korvella::test::ManualFrames frames;
    auto tabs = sectionTabs();
    RecordingReports reports;
    {
        PageViewController view(frames);
        view.setTabs(tabs.get());
        view.setNavigation(&reports);
        view.setPage(1);   // before the first frame: not listening yet
        EXPECT_TRUE(reports.log.isEmpty());
        frames.drawFrame();
        ASSERT_TRUE(view.isListening());

        // A swipe back to the tab on screen reports nothing.
        for (double p : {0.4, 0.1, 0.0}) view.setPage(p);
        EXPECT_TRUE(reports.log.isEmpty());
        // A swipe on to the next tab reports it once, however many frames.
        for (double p : {0.2, 0.49, 0.51, 0.8, 0.99, 1.0}) view.setPage(p);
        EXPECT_EQ(reports.log, QStringList{"WorkoutRoute"});
        // The router shows it; swiping about it reports nothing more.
        tabs->setProperty("activeIndex", 1);
        for (double p : {1.2, 0.9, 1.0}) view.setPage(p);
        EXPECT_EQ(reports.log, QStringList{"WorkoutRoute"});
        view.setPage(2);
        EXPECT_EQ(reports.log, QStringList({"WorkoutRoute", "ExercisesRoute"}));
        reports.log.clear();
    }
    // Destroyed: the section's tab is gone.
    EXPECT_EQ(reports.log, QStringList{"<none>"});
}

TEST(PageViewController, DestroyedBeforeItsFirstFrame) {
    korvella::test::ManualFrames frames;
    RecordingReports reports;
    {
        PageViewController view(frames);
        view.setNavigation(&reports);
    }
    frames.drawFrame();   // the pending callback finds no controller
    EXPECT_EQ(reports.log, QStringList{"<none>"});
}

TEST(PageViewController, FeedsTheNavigationState) {
    korvella::test::ManualFrames frames;
    auto tabs = sectionTabs();
    korvella::NavigationCubit navigation(nullptr, nullptr, nullptr);
    {
        PageViewController view(frames);
        view.setTabs(tabs.get());
        view.setNavigation(&navigation);
        frames.drawFrame();
        view.setPage(2);
        EXPECT_EQ(navigation.currentTabRoute(), "ExercisesRoute");
    }
    EXPECT_EQ(navigation.currentTabRoute(), "");
}

TEST(PageViewView, BackgroundFollowsThePageViewPosition) {
    auto tabs = sectionTabs();
    korvella::test::ViewHarness view;
    view.resize(360, 690);
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        PageViewRouteWrapper {
            id: w
            width: 360; height: 690
            pageView: ListView {
                objectName: "pages"
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                model: 3
                delegate: Item { width: ListView.view.width; height: ListView.view.height }
            }
        })", {{"tabs", QVariant::fromValue<QObject *>(tabs.get())}}));
    auto *controller = view.root()->property("controller").value<PageViewController *>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(view.property("pageViewBackground", "color").value<QColor>(), QColor(0x2D, 0x2D, 0x68));
    view.item("pages")->setProperty("contentX", view.item("pages")->width() / 2);
    EXPECT_DOUBLE_EQ(controller->page(), 0.5);
    EXPECT_DOUBLE_EQ(controller->blend(), 0.25);
    EXPECT_NEAR(view.property("pageViewBackground", "color").value<QColor>().alphaF(), 0.75, 0.01);
}

}  // namespace side_menu_page_view_test
