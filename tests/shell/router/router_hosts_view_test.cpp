// The QML hosts of the router, headless: what each route kind looks like as
// it enters, taps on and around a sheet, the section tabs, and the app's
// navigator key.

#include "shell/navigator_keys.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "router_test_support.h"
#include "support/locale_scopes.h"
#include "support/text_fit.h"
#include "support/view_harness.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>

#include <gtest/gtest.h>

namespace router_hosts_view_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;
using korvella::test::ViewHarness;

namespace {

constexpr ArgsRule N = ArgsRule::none;
constexpr RouteRow kRows[] = {
    {"root", "THome", nullptr, RouteKind::plain, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TLanding", nullptr, RouteKind::plain, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TSheet", nullptr, RouteKind::bottomSheet, nullptr, false, false, RouteMeta::bottomSheet, ChildHost::none, "P", nullptr, N},
    {"root", "TMenu", nullptr, RouteKind::sideMenu, nullptr, false, false, RouteMeta::sideMenu, ChildHost::none, "P", nullptr, N},
    {"root", "TPage", nullptr, RouteKind::iosStyle, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"root", "TSection", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::tabs, "P", nullptr, N},
    {"root", "TOtherSection", nullptr, RouteKind::section, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"TSection", "TTabA", nullptr, RouteKind::plain, nullptr, true, false, RouteMeta::none, ChildHost::stack, "P", nullptr, N},
    {"TSection", "TTabB", nullptr, RouteKind::plain, nullptr, false, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
    {"TTabA", "TTabAContent", nullptr, RouteKind::plain, nullptr, true, false, RouteMeta::none, ChildHost::none, "P", nullptr, N},
};

// The host over the whole window, mirrored when `rtl` is set.
const QByteArray kView = R"(
import QtQuick
import Korvella
Item {
    id: view
    required property StackHostModel host
    required property bool rtl
    LayoutMirroring.enabled: view.rtl
    LayoutMirroring.childrenInherit: true
    RouterStackHost { objectName: "rootHost"; anchors.fill: parent; host: view.host }
    // A button of a layer over every page that only watches taps, as the
    // app's chrome buttons do.
    Item {
        objectName: "overlayButton"
        property int taps: 0
        x: 0; y: 744; width: 100; height: 100
        TapHandler { onTapped: parent.taps++ }
    }
}
)";

class RouterHostsView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Each route's page: a named rectangle; the sheet is 300 high.
        for (const auto &row : kRows) {
            const QString name = QString::fromLatin1(row.name);
            const QString height = name == "TSheet" ? "implicitHeight: 300" : QString();
            QFile file(dir.filePath(name + ".qml"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(("import QtQuick\nRectangle { objectName: \"" + name + "Content\"; color: \"white\"; " +
                        height + " }\n").toUtf8());
            file.close();
            pages.registerPage(name, [this, name](const RouteData &) {
                return PageContent{QUrl::fromLocalFile(dir.filePath(name + ".qml")), {}, false, nullptr, {}, 0};
            });
        }
        router = std::make_unique<StackRouter>(
            [] { return buildRouteList(kRows, QStringLiteral("root"), nullptr); },
            [this] {
                return std::vector<NavigatorObserverPtr>{std::make_shared<RecordingObserver>(&events, navigators++)};
            },
            &pages);
        host = StackHostModel::of(router.get());
        tester = std::make_unique<QAbstractItemModelTester>(host, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    void TearDown() override {
        tester.reset();
        view.reset();
        router.reset();
    }

    bool show(bool rtl = false) {
        view = std::make_unique<ViewHarness>();
        return view->loadSource(kView, {{"host", QVariant::fromValue(host)}, {"rtl", rtl}});
    }
    void push(const char *name) {
        runDetached(router->push(makeRoute(name)));
        QCoreApplication::processEvents();
    }
    // The page frame (what moves and fades) of the routed page of `route`.
    QQuickItem *frame(const QString &route) const {
        QQuickItem *page = view->item("routedPage_" + route);
        return page ? page->findChild<QQuickItem *>("pageFrame") : nullptr;
    }
    QQuickItem *routed(const QString &route) const { return view->item("routedPage_" + route); }
    bool settled(const QString &route) {
        return view->waitUntil([&] { return routed(route) && routed(route)->property("progress").toDouble() == 1.0; });
    }

    QTemporaryDir dir;
    PageRegistry pages;
    QStringList events;
    int navigators = 0;
    std::unique_ptr<StackRouter> router;
    StackHostModel *host = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<ViewHarness> view;
};

TEST_F(RouterHostsView, ATapAboveASheetClosesItATapOnItDoesNot) {
    ASSERT_TRUE(show());
    runDetached(router->start());
    push("TSheet");
    ASSERT_TRUE(settled("TSheet"));
    QQuickItem *sheet = frame("TSheet");
    ASSERT_TRUE(sheet);
    // Aligned to the bottom, the page below still on screen behind the barrier.
    EXPECT_DOUBLE_EQ(sheet->y(), 844 - 300);
    EXPECT_DOUBLE_EQ(sheet->height(), 300);
    EXPECT_TRUE(view->isVisible("THomeContent"));
    auto *barrier = routed("TSheet")->findChild<QQuickItem *>("barrier");
    ASSERT_TRUE(barrier);
    EXPECT_EQ(barrier->property("color").value<QColor>(), QColor(0, 0, 0, 115));

    view->clickAt(QPointF(195, 844 - 150));   // on the sheet
    EXPECT_EQ(router->depth(), 2);
    view->clickAt(QPointF(195, 100));          // above it
    EXPECT_EQ(router->depth(), 1);
    EXPECT_EQ(router->top()->name(), "THome");
    // The sheet slides down, then its row goes.
    ASSERT_TRUE(view->waitUntil([&] { return !routed("TSheet"); }));
    EXPECT_EQ(host->rowCount(), 1);
}

// A page covered by an opaque one takes no press, not even through a handler
// that only watches presses (a TapHandler takes a passive grab, which lets
// the press go on to what lies beneath).
TEST_F(RouterHostsView, APageCoveredByAnOpaqueOneTakesNoTaps) {
    QFile home(dir.filePath(QStringLiteral("THome.qml")));
    ASSERT_TRUE(home.open(QIODevice::WriteOnly | QIODevice::Truncate));
    home.write("import QtQuick\nRectangle { objectName: \"THomeContent\"; property int taps: 0\n"
               " TapHandler { onTapped: parent.taps++ } }\n");
    home.close();
    ASSERT_TRUE(show());
    runDetached(router->start());
    ASSERT_TRUE(settled("THome"));
    view->clickAt(QPointF(195, 400));
    ASSERT_EQ(view->item("THomeContent")->property("taps").toInt(), 1) << "the page takes taps while on top";

    push("TOtherSection");
    ASSERT_TRUE(settled("TOtherSection"));
    view->clickAt(QPointF(195, 400));
    EXPECT_EQ(view->item("THomeContent")->property("taps").toInt(), 1);
    EXPECT_EQ(router->top()->name(), "TOtherSection");

    // A tap on a button of the layer above the pages reaches that button
    // only, never the covered page.
    view->clickAt(QPointF(50, 794));
    EXPECT_EQ(view->item("overlayButton")->property("taps").toInt(), 1);
    EXPECT_EQ(view->item("THomeContent")->property("taps").toInt(), 1);
    EXPECT_TRUE(routed("THome")->property("covered").toBool());
    EXPECT_FALSE(routed("TOtherSection")->property("covered").toBool());

    // Popped: the page below takes taps again.
    router->pop();
    ASSERT_TRUE(view->waitUntil([&] { return !routed("TOtherSection"); }));
    view->clickAt(QPointF(195, 400));
    EXPECT_EQ(view->item("THomeContent")->property("taps").toInt(), 2);
}

TEST_F(RouterHostsView, ASideMenuEntersFromTheLeftInARightToLeftLayout) {
    ASSERT_TRUE(show(true));
    runDetached(router->start());
    push("TMenu");
    QQuickItem *menu = frame("TMenu");
    ASSERT_TRUE(menu);
    double least = menu->x();
    EXPECT_LT(least, -300);   // one width to the left when it starts
    ASSERT_TRUE(view->waitUntil([&] {
        least = std::min(least, menu->x());
        EXPECT_LE(menu->x(), 0.0);   // never from the right
        return routed("TMenu")->property("progress").toDouble() == 1.0;
    }));
    EXPECT_DOUBLE_EQ(menu->x(), 0);
    // A page of the end edge comes from the left in this layout.
    push("TPage");
    EXPECT_LT(frame("TPage")->x(), 0);
}

TEST_F(RouterHostsView, LeftToRightPagesComeFromTheRightAndTheMenuBarrierDismisses) {
    ASSERT_TRUE(show(false));
    runDetached(router->start());
    push("TPage");
    EXPECT_GT(frame("TPage")->x(), 0);
    ASSERT_TRUE(settled("TPage"));
    EXPECT_TRUE(routed("TPage")->findChild<QQuickItem *>("backDragArea")->isEnabled());
    push("TMenu");
    EXPECT_LT(frame("TMenu")->x(), 0);
    ASSERT_TRUE(settled("TMenu"));
    view->clickAt(QPointF(195, 400));
    EXPECT_EQ(router->top()->name(), "TPage");
}

TEST_F(RouterHostsView, SectionsFadeAndTheLandingPageAppearsAtOnce) {
    ASSERT_TRUE(show());
    runDetached(router->start());
    push("TLanding");
    // No animation: in place and opaque before any frame is drawn.
    QQuickItem *landing = frame("TLanding");
    ASSERT_TRUE(landing);
    EXPECT_EQ(routed("TLanding")->property("progress").toDouble(), 1.0);
    EXPECT_EQ(landing->opacity(), 1.0);
    EXPECT_EQ(landing->x(), 0.0);
    EXPECT_FALSE(routed("TLanding")->findChild<QObject *>("enterAnimation")->property("running").toBool());

    for (const char *section : {"TSection", "TOtherSection"}) {
        push(section);
        QQuickItem *fading = frame(section);
        ASSERT_TRUE(fading) << section;
        EXPECT_EQ(routed(section)->property("enterMs").toInt(), 400);
        EXPECT_LT(fading->opacity(), 0.5) << section;
        EXPECT_EQ(fading->x(), 0.0);
        ASSERT_TRUE(settled(section));
        EXPECT_EQ(fading->opacity(), 1.0);
    }
}

TEST_F(RouterHostsView, SectionTabsFollowTheTabRouter) {
    ASSERT_TRUE(show());
    runDetached(router->start());
    push("TSection");
    ASSERT_TRUE(view->waitUntil([&] { return view->item("tab_TTabA") != nullptr; }));
    // The active tab's nested navigator shows its first page.
    ASSERT_TRUE(view->waitUntil([&] { return view->item("TTabAContentContent") != nullptr; }));
    TabRouter *tabs = router->top()->childTabs();
    auto *list = qobject_cast<QQuickItem *>(view->item("tab_TTabA")->parentItem()->parentItem());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
    // The view's own change of its current index (a relayout) is no swipe:
    // the tab stays, and the view goes back to it.
    events.clear();
    list->setProperty("currentIndex", 1);
    EXPECT_EQ(tabs->activeIndex(), 0);
    ASSERT_TRUE(view->waitUntil([&] { return list->property("currentIndex").toInt() == 0; }));
    EXPECT_EQ(events, QStringList{});
    // A swipe that ends on the second tab shows it and reports it.
    const QPoint from = list->mapToScene(QPointF(list->width() * 0.9, list->height() / 2)).toPoint();
    QTest::mousePress(view->window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(view->window(), from - QPoint(int(list->width() * 0.8 * step / 12), 0));
        QTest::qWait(16);
    }
    QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from - QPoint(int(list->width() * 0.8), 0));
    ASSERT_TRUE(view->waitUntil([&] { return tabs->activeIndex() == 1 && !list->property("moving").toBool(); }));
    EXPECT_EQ(events, QStringList{"1:changeTab TTabB TTabA"});
    // The router changes the tab: the view follows.
    tabs->setActiveIndex(0);
    EXPECT_EQ(list->property("currentIndex").toInt(), 0);
}

TEST_F(RouterHostsView, TheRootHostMountsTheAppNavigatorKeyWithItsFirstPage) {
    GlobalNavigatorHandle handle(router.get());
    ASSERT_FALSE(globalNavigatorKey().isMounted());
    ASSERT_TRUE(show());
    EXPECT_FALSE(globalNavigatorKey().isMounted());   // no page yet
    EXPECT_EQ(handle.mountedRouter(), nullptr);
    runDetached(router->start());
    QCoreApplication::processEvents();
    EXPECT_TRUE(globalNavigatorKey().isMounted());
    EXPECT_EQ(handle.mountedRouter(), router.get());
    EXPECT_EQ(globalNavigatorKey().navigator(), view->item("rootHost"));
    view.reset();
    EXPECT_FALSE(globalNavigatorKey().isMounted());
}

// The placeholder of a route without a page, shown as a sheet at the
// bottom: in the languages with the longest sentence it wraps inside the
// window, and its last line stays above the chrome's row of buttons.
class UnbuiltScreen : public ::testing::TestWithParam<std::string> {};
TEST_P(UnbuiltScreen, ItsTextWrapsAboveTheChromesButtons) {
    const QString language = QString::fromStdString(GetParam());
    korvella::test::AppLocaleScope scope(language);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    color: "#14142B"
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    UnregisteredPage {
        objectName: "unbuiltPage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
        routeName: "MeasurementDateComparisonRoute"
    }
}
)"));
    QQuickItem *page = view.item(QStringLiteral("unbuiltPage"));
    ASSERT_TRUE(page);
    const QRectF window(0, 0, view.window()->width(), view.window()->height());
    // The chrome's buttons: 55 high, 25 above the bottom edge.
    const double chromeTop = window.height() - 25 * view.scale().height - 55 * view.scale().width;
    for (const char *name : {"notBuiltLabel", "routeNameLabel"}) {
        QQuickItem *label = view.item(QString::fromLatin1(name));
        EXPECT_TRUE(korvella::test::textFitsIn(label, window)) << name;
        EXPECT_LE(korvella::test::sceneRectOf(label).bottom(), chromeTop) << name;
    }
    EXPECT_EQ(view.text(QStringLiteral("notBuiltLabel")), Translations().screen_not_built_yet());
    view.screenshot(QStringLiteral("screen_not_built_yet_") + language);
}
INSTANTIATE_TEST_SUITE_P(Languages, UnbuiltScreen, ::testing::Values("de", "ja", "ar"),
                         [](const auto &info) { return info.param; });

TEST(PageTransitions, EachKindsSettings) {
    const auto sheet = PageTransition::forKind(RouteKind::bottomSheet);
    EXPECT_EQ(sheet.style, "sheet");
    EXPECT_EQ(sheet.enterMs, 300);
    EXPECT_EQ(sheet.exitMs, 300);
    EXPECT_EQ(sheet.enterCurve, (QVariantList{0.2, 0.0, 0.0, 1.0, 1.0, 1.0}));
    // Backwards in time along the same curve.
    EXPECT_EQ(sheet.exitCurve, (QVariantList{1.0, 0.0, 0.8, 1.0, 1.0, 1.0}));
    EXPECT_FALSE(sheet.opaque);
    EXPECT_EQ(sheet.barrierColor.alpha(), 115);
    EXPECT_TRUE(sheet.barrierDismissible);
    const auto menu = PageTransition::forKind(RouteKind::sideMenu);
    EXPECT_EQ(menu.enterCurve, (QVariantList{0.42, 0.0, 0.58, 1.0, 1.0, 1.0}));
    EXPECT_EQ(menu.barrierColor.alpha(), 115);
    const auto section = PageTransition::forKind(RouteKind::section);
    EXPECT_EQ(section.style, "fade");
    EXPECT_EQ(section.enterMs, 400);
    EXPECT_EQ(section.exitMs, 400);
    EXPECT_TRUE(section.opaque);
    EXPECT_EQ(PageTransition::forKind(RouteKind::plain).style, "none");
    EXPECT_TRUE(PageTransition::forKind(RouteKind::standard).backDrag);
    EXPECT_TRUE(PageTransition::forKind(RouteKind::iosStyle).backDrag);
    EXPECT_EQ(PageTransition::forKind(RouteKind::iosStyle).style, "slide");
    EXPECT_EQ(PageTransition::forKind(RouteKind::bottomSheet, SheetSettings{false, 250, 200}).exitMs, 200);
}

}  // namespace

}  // namespace router_hosts_view_test
