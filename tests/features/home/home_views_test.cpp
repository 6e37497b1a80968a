// The home page headless: the five titled cards, the tab bar and the two
// buttons; a card tap fades the titles and content, zooms the carousel and
// pushes the section 100 ms later; the return brings the chrome back; the
// gear pushes the settings route. Screenshots left to right and right to left.

#include "features/home/home_fixture.h"

#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

namespace korvella::test::home_views_test {
namespace {

using namespace home_fixture;
using namespace std::chrono_literals;

using korvella::test::ViewHarness;

class HomeViews : public HomeTest {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();
        loadUser(false);
        plans.announce(plan());
        // The carousel runs its requests on the real event loop.
        cubit = std::make_unique<HomeCubit>(0, navigation, users, plans, &feedback,
                                            HomeCubitOptions{.clock = &time, .scheduler = &time, .haptics = &haptics});
    }
    bool loadPage(bool rightToLeft = false) {
        if (!rightToLeft) return view.load(QStringLiteral("features/home/view/HomePage.qml"), {{"cubit", QVariant::fromValue(cubit.get())}});
        return view.loadSource(R"(
import QtQuick
import Korvella
Item {
    required property HomeCubit cubit
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    HomePage { anchors.fill: parent; cubit: parent.cubit }
})",
                               {{"cubit", QVariant::fromValue(cubit.get())}});
    }
    QQuickItem *find(const QString &name) const { return view.item(name); }
    QString cardTitle(int page) const {
        QQuickItem *card = find(QStringLiteral("homeCard_%1").arg(page));
        if (!card) return {};
        auto *title = ViewHarness::findIn(card, QStringLiteral("homeCardTitle"));
        return title ? title->property("text").toString() : QString();
    }
    double cardPart(int page, const char *part, const char *property) const {
        QQuickItem *card = find(QStringLiteral("homeCard_%1").arg(page));
        auto *item = ViewHarness::findIn(card, QLatin1String(part));
        return item ? item->property(property).toDouble() : -1;
    }
    bool settled() {
        return view.waitUntil([this] { return find(QStringLiteral("homePage")) &&
                                              find(QStringLiteral("homePage"))->opacity() == 1.0; });
    }

    // The view goes first: its bindings read the holder to the end.
    std::unique_ptr<HomeCubit> cubit;
    ViewHarness view;
};

TEST_F(HomeViews, ShowsFiveTitledCardsTheTabBarAndBothButtons) {
    ASSERT_TRUE(loadPage());
    ASSERT_TRUE(settled());
    const QStringList titles{QStringLiteral("Workout Plan"), QStringLiteral("Nutrition Plan"),
                             QStringLiteral("Achievements"), QStringLiteral("Body"), QStringLiteral("Insights")};
    // The list makes its cards as they come into view: walk the carousel.
    for (int page = 0; page < 5; ++page) {
        cubit->carouselController()->jumpToPage(page);
        ASSERT_TRUE(view.waitUntil([&] { return cardTitle(page) == titles[page]; })) << page;
        EXPECT_EQ(cardPart(page, "homeCardContent", "opacity"), 1.0);
    }
    cubit->carouselController()->jumpToPage(0);
    ASSERT_TRUE(view.waitUntil([&] { return cubit->currentPage() == 0; }));
    EXPECT_TRUE(find(QStringLiteral("customTabBar")));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(find(QStringLiteral("tabBarIcon_%1").arg(i))) << i;
    EXPECT_TRUE(find(QStringLiteral("settingsButton")));
    EXPECT_TRUE(find(QStringLiteral("defaultRightButton")));
    EXPECT_TRUE(find(QStringLiteral("homeLogo")));
    view.screenshot(QStringLiteral("home_ltr"));
}

TEST_F(HomeViews, TheTabsFillTheCapsuleAtEverySize) {
    ASSERT_TRUE(loadPage());
    ASSERT_TRUE(settled());
    // The harness's window, then the design frame itself.
    for (const QSize size : {view.window()->size(), QSize(360, 690)}) {
        view.resize(size.width(), size.height());
        QQuickItem *capsule = find(QStringLiteral("tabBarCapsule"));
        QQuickItem *firstTab = find(QStringLiteral("tabBarIcon_0"));
        QQuickItem *lastTab = find(QStringLiteral("tabBarIcon_4"));
        ASSERT_TRUE(capsule && firstTab && lastTab);
        const double padding = 8 * view.scale().width;
        EXPECT_NEAR(firstTab->mapToScene({0, 0}).x(), capsule->mapToScene({0, 0}).x() + padding, 0.5) << size.width();
        EXPECT_NEAR(lastTab->mapToScene({lastTab->width(), 0}).x(), capsule->mapToScene({capsule->width(), 0}).x() - padding, 0.5)
            << size.width();
        // The layout rounds heights to whole pixels.
        EXPECT_NEAR(capsule->height(), 56 * view.scale().height, 1) << size.width();
    }
    view.screenshot(QStringLiteral("home_design_size"));
}

TEST_F(HomeViews, ACardTapOpensItsSectionAndTheReturnBringsTheChromeBack) {
    ASSERT_TRUE(loadPage());
    ASSERT_TRUE(settled());
    QQuickItem *card = find(QStringLiteral("homeCard_0"));
    ASSERT_TRUE(card);
    view.clickAt(card->mapToScene(QPointF(card->width() / 2, card->height() / 2)));
    EXPECT_TRUE(cubit->sectionOpen());
    EXPECT_TRUE(navigation.pushes.isEmpty());
    QQuickItem *list = find(QStringLiteral("homeCarouselList"));
    ASSERT_TRUE(view.waitUntil([&] {
        return cardPart(0, "homeCardTitlePill", "opacity") == 0 && cardPart(0, "homeCardContent", "opacity") == 0 &&
               qFuzzyCompare(list->scale(), 1.9);
    }));
    time.advance(100ms);
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("TrainRoute")});
    view.screenshot(QStringLiteral("home_section_open"));

    navigation.report(QStringLiteral("HomeRoute"), QStringLiteral("/"));
    EXPECT_FALSE(cubit->sectionOpen());
    ASSERT_TRUE(view.waitUntil([&] {
        return cardPart(0, "homeCardTitlePill", "opacity") == 1 && qFuzzyCompare(list->scale(), 1.0);
    }));
    QQuickItem *gear = find(QStringLiteral("settingsButton"));
    ASSERT_TRUE(gear);
    view.clickAt(gear->mapToScene(QPointF(gear->width() / 2, gear->height() / 2)));
    EXPECT_EQ(navigation.pushes, (QStringList{QStringLiteral("TrainRoute"), QStringLiteral("SettingsRoute")}));
    QQuickItem *bubble = find(QStringLiteral("defaultRightButton"));
    view.clickAt(bubble->mapToScene(QPointF(bubble->width() / 2, bubble->height() / 2)));
    EXPECT_EQ(feedback.questions, 1);
}

TEST_F(HomeViews, TheTabBarMovesTheCarouselAndMirrors) {
    ASSERT_TRUE(loadPage(true));
    ASSERT_TRUE(settled());
    QQuickItem *icon = find(QStringLiteral("tabBarIcon_1"));
    QQuickItem *first = find(QStringLiteral("tabBarIcon_0"));
    ASSERT_TRUE(icon && first);
    // Right to left: the first tab is the rightmost.
    EXPECT_GT(first->mapToScene({0, 0}).x(), icon->mapToScene({0, 0}).x());
    view.clickAt(icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2)));
    EXPECT_EQ(cubit->currentPage(), 1);
    ASSERT_TRUE(view.waitUntil([&] { return cardTitle(1) == QStringLiteral("Nutrition Plan"); }));
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *highlight = find(QStringLiteral("tabBarHighlight"));
        return highlight &&
               std::abs(highlight->mapToScene({0, 0}).x() - icon->mapToScene({0, 0}).x() - 4 * view.scale().width) < 1;
    }));
    // The carousel scrolls the card to the centre.
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *card = find(QStringLiteral("homeCard_1"));
        return card && std::abs(card->mapToScene(QPointF(card->width() / 2, 0)).x() - 195) < 1;
    }));
    view.screenshot(QStringLiteral("home_rtl"));
}

TEST_F(HomeViews, ADragAlongTheTabBarMovesTheCarousel) {
    ASSERT_TRUE(loadPage());
    ASSERT_TRUE(settled());
    QQuickItem *first = find(QStringLiteral("tabBarIcon_0"));
    QQuickItem *third = find(QStringLiteral("tabBarIcon_2"));
    ASSERT_TRUE(first && third);
    const QPoint from = first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint();
    const QPoint to = third->mapToScene(QPointF(third->width() / 2, third->height() / 2)).toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, Qt::NoModifier, from, 16);
    QList<double> positions;
    for (int i = 1; i <= 30; ++i) {
        QTest::mouseMove(view.window(), from + (to - from) * i / 30, 16);
        positions.append(cubit->currentPage());
    }
    QTest::mouseRelease(view.window(), Qt::LeftButton, Qt::NoModifier, to, 16);
    EXPECT_GT(positions.back(), 1.5) << positions.size();
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(cubit->currentPage(), 2.0);
    ASSERT_TRUE(view.waitUntil([&] { return cardTitle(2) == QStringLiteral("Achievements"); }));
}

TEST_F(HomeViews, UnbuiltSectionsLeaveTheGearDisabled) {
    navigation.registered.clear();
    cubit = std::make_unique<HomeCubit>(0, navigation, users, plans, nullptr,
                                        HomeCubitOptions{.clock = &time, .scheduler = &time, .haptics = &haptics});
    ASSERT_TRUE(loadPage());
    ASSERT_TRUE(settled());
    EXPECT_FALSE(view.isEnabled(QStringLiteral("settingsButton")));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("defaultRightButton")));
    QQuickItem *card = find(QStringLiteral("homeCard_0"));
    view.clickAt(card->mapToScene(QPointF(card->width() / 2, card->height() / 2)));
    time.advance(200ms);
    EXPECT_FALSE(cubit->sectionOpen());
    EXPECT_TRUE(navigation.pushes.isEmpty());
}

}  // namespace
}  // namespace korvella::test::home_views_test
