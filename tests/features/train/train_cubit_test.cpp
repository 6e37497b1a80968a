// The train hub's holder and the segmented tab bar's layout.

#include "features/train/cubit/train_cubit.h"
#include "support/notify_checker.h"
#include "ui/section_tabs_layout.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace train_cubit_test {

using namespace korvella;
using korvella::test::NotifyChecker;

TEST(TrainCubit, PublishesPagePositionsOnceThePageViewIsAttached) {
    TrainCubit cubit;
    NotifyChecker checker(&cubit);
    EXPECT_DOUBLE_EQ(cubit.page(), 1.0);
    cubit.pagePositionChanged(0.5);  // no page view yet
    EXPECT_DOUBLE_EQ(cubit.page(), 1.0);
    cubit.attachPageView();
    QSignalSpy pages(&cubit, &TrainCubit::pageChanged);
    for (double p : {1.1, 1.45, 1.9, 2.0}) {
        cubit.pagePositionChanged(p);
        EXPECT_EQ(checker.mismatches(), QStringList{}) << p;
    }
    EXPECT_EQ(pages.count(), 4);
    EXPECT_DOUBLE_EQ(cubit.page(), 2.0);
    cubit.close();
    cubit.pagePositionChanged(1.0);
    EXPECT_DOUBLE_EQ(cubit.page(), 2.0);
}

TEST(TrainCubit, HidesTheTabBarAndStopsSwipingInsideAPushedPage) {
    TrainCubit cubit;
    NotifyChecker checker(&cubit);
    EXPECT_DOUBLE_EQ(cubit.tabBarOpacity(), 1.0);
    EXPECT_TRUE(cubit.swipeEnabled());
    cubit.setInSectionBase(false);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_DOUBLE_EQ(cubit.tabBarOpacity(), 0.0);
    EXPECT_FALSE(cubit.swipeEnabled());
    cubit.setInSectionBase(false);
    cubit.setInSectionBase(true);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(cubit.swipeEnabled());
}

TEST(TrainCubit, NamesItsThreeTabsWithTheirIcons) {
    TrainCubit cubit;
    const QVariantList tabs = cubit.tabs();
    ASSERT_EQ(tabs.size(), 3);
    QStringList titles;
    for (const QVariant &tab : tabs) titles << tab.toMap().value(QStringLiteral("title")).toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("History"), QStringLiteral("Workout"), QStringLiteral("Exercises")}));
    const auto glyph = [&](int i) { return tabs[i].toMap().value(QStringLiteral("icon")).value<IconGlyph>(); };
    EXPECT_EQ(glyph(0).glyph, QString(QChar(0xF1DA)));
    EXPECT_EQ(glyph(0).size, 17);
    EXPECT_EQ(glyph(1).glyph, QString(QChar(0xF44B)));
    EXPECT_EQ(glyph(1).size, 15);
    EXPECT_EQ(glyph(2).glyph, QString(QChar(0xF70C)));
}

struct TileCase {
    const char *name;
    double width;
    int selected;
    bool rtl;
    std::vector<double> widths;
    std::vector<double> xs;
};
void PrintTo(const TileCase &c, std::ostream *os) { *os << c.name; }

class SectionTiles : public ::testing::TestWithParam<TileCase> {};

TEST_P(SectionTiles, SplitTheSharedWidth) {
    const TileCase &c = GetParam();
    SectionTabsLayout layout;
    layout.setTabCount(3);
    layout.setSelectedIndex(c.selected);
    layout.setAvailableWidth(c.width);
    layout.setRightToLeft(c.rtl);
    std::vector<double> widths, xs;
    for (int i = 0; i < 3; ++i) {
        widths.push_back(layout.tileWidth(i));
        xs.push_back(layout.tileX(i));
    }
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(xs, c.xs);
}

// W = width - 2 gaps of 10 - 40.
INSTANTIATE_TEST_SUITE_P(Table, SectionTiles,
                         ::testing::Values(TileCase{"Workout360", 360, 1, false, {60, 180, 60}, {0, 70, 260}},
                                           TileCase{"History360", 360, 0, false, {180, 60, 60}, {0, 190, 260}},
                                           TileCase{"Workout360Mirrored", 360, 1, true, {60, 180, 60}, {260, 70, 0}},
                                           TileCase{"History360Mirrored", 360, 0, true, {180, 60, 60}, {140, 70, 0}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SectionTabsLayout, SwapsTheIconForTheTitleInTheLastThirtyPercent) {
    SectionTabsLayout layout;
    EXPECT_EQ(layout.iconOpacity(0.7), 1.0);
    EXPECT_EQ(layout.iconOpacity(0.71), 0.0);
    EXPECT_FALSE(layout.titleShown(0.7));
    EXPECT_DOUBLE_EQ(layout.titleOpacity(0.85), 0.5);
    EXPECT_DOUBLE_EQ(layout.titleOpacity(1.0), 1.0);
    EXPECT_DOUBLE_EQ(layout.titleOpacity(0.2), 0.0);
    EXPECT_NE(SectionTabsLayout::tileColor(true), SectionTabsLayout::tileColor(false));
}

}  // namespace train_cubit_test
