#include "features/achievements/view/xp_breakdown_list_model.h"
#include "features/achievements/view/xp_celebration_card_model.h"
#include "l10n/translations.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test::xp_result_views_test {

namespace {

using std::chrono::milliseconds;

GamificationResult resultOf(int base, int records = 0, int streak = 0, int duration = 0, int volume = 0,
                            int variety = 0) {
    GamificationResult r;
    r.baseXp = base;
    r.personalRecordXp = records;
    r.streakXp = streak;
    r.durationXp = duration;
    r.volumeXp = volume;
    r.varietyXp = variety;
    r.xpGained = base + records + streak + duration + volume + variety;
    r.totalXp = 400;
    r.previousRank = UserRank::grinder;
    r.newRank = UserRank::grinder;
    r.rankProgress = 0.3;
    r.xpToNextRank = 351;
    return r;
}

class XpResultViewsTest : public ::testing::Test {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    VirtualTime time;
};

TEST_F(XpResultViewsTest, TheCountWaits300MsThenReachesTheExactXpAt1800Ms) {
    XpCelebrationCardModel card(resultOf(87, 25, 10, 5), &time, &time);
    card.shown();
    time.advance(milliseconds(299));
    EXPECT_EQ(card.countText(), QStringLiteral("+0"));
    EXPECT_FALSE(card.countStarted());
    time.advance(milliseconds(1));
    EXPECT_TRUE(card.countStarted());
    // It climbs fast first, then slows down: past half the XP at a third of the run.
    time.advance(milliseconds(500));
    EXPECT_GT(card.count(), 127 / 2);
    EXPECT_LT(card.count(), 127);
    time.advance(milliseconds(1000));
    EXPECT_EQ(card.count(), 127);
    EXPECT_EQ(card.countText(), QStringLiteral("+127"));
    EXPECT_EQ(XpCelebrationCardModel::countAt(127, 0.5), 111);  // 127 x 0.875, rounded
}

TEST_F(XpResultViewsTest, ACardClosedBeforeItsCountNeverCounts) {
    XpCelebrationCardModel card(resultOf(57), &time, &time);
    card.shown();
    time.advance(milliseconds(200));
    card.close();
    time.advance(milliseconds(3000));
    EXPECT_FALSE(card.countStarted());
    EXPECT_EQ(card.count(), 0);
}

TEST_F(XpResultViewsTest, TheCardsTextsBarAndColours) {
    XpCelebrationCardModel card(resultOf(57), &time, &time);
    EXPECT_EQ(card.heading(), QStringLiteral("WORKOUT COMPLETE!"));
    EXPECT_EQ(card.totalXpText(), QStringLiteral("400 XP"));
    EXPECT_EQ(card.xpToNextRankText(), QStringLiteral("351 XP to next rank"));
    EXPECT_EQ(card.currentRankName(), QStringLiteral("GRINDER"));
    EXPECT_EQ(card.nextRankName(), QStringLiteral("WARRIOR"));
    EXPECT_DOUBLE_EQ(card.barFraction(), 0.3);
    EXPECT_EQ(card.rankPicture(), QUrl(QStringLiteral("qrc:/assets/achievements/ranks/rank_grinder.webp")));

    // At the top: a full bar, the 0 text and MAX RANK.
    auto top = resultOf(57);
    top.newRank = top.previousRank = UserRank::goat;
    top.rankProgress = 1;
    top.xpToNextRank = 0;
    XpCelebrationCardModel goat(top, &time, &time);
    EXPECT_DOUBLE_EQ(goat.barFraction(), 1.0);
    EXPECT_EQ(goat.xpToNextRankText(), QStringLiteral("0 XP to next rank"));
    EXPECT_EQ(goat.currentRankName(), QStringLiteral("G.O.A.T."));
    EXPECT_EQ(goat.nextRankName(), QStringLiteral("MAX RANK"));
    EXPECT_EQ(goat.primaryColor(), QColor::fromRgba(0xFFFFD700));

    // A progress outside 0..1 draws clamped.
    for (const auto &[progress, drawn] : {std::pair{-0.2, 0.0}, std::pair{1.4, 1.0}}) {
        auto odd = resultOf(57);
        odd.rankProgress = progress;
        EXPECT_DOUBLE_EQ(XpCelebrationCardModel(odd, &time, &time).barFraction(), drawn);
    }

    // After a rank-up the colours are the new rank's celebration colours.
    auto up = resultOf(57);
    up.previousRank = UserRank::grinder;
    up.newRank = UserRank::warrior;
    up.rankedUp = true;
    XpCelebrationCardModel raised(up, &time, &time);
    EXPECT_EQ(raised.primaryColor(), QColor::fromRgba(0xFFEF4444));
    EXPECT_EQ(raised.secondaryColor(), QColor::fromRgba(0xFFDC2626));
    EXPECT_EQ(raised.currentRankName(), QStringLiteral("WARRIOR"));
}

TEST_F(XpResultViewsTest, BaseOnlyIsOnePlainRowOver750Ms) {
    XpBreakdownListModel list(resultOf(57), milliseconds(150), &time, &time);
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.items()[0].label, QStringLiteral("Workout Completed"));
    EXPECT_FALSE(list.items()[0].highlighted);
    EXPECT_EQ(list.durationMs(), 750);
    const auto [begin, end] = list.interval(0);
    EXPECT_DOUBLE_EQ(begin, 0);
    EXPECT_DOUBLE_EQ(end * 750, 400);
    EXPECT_EQ(list.rowValueAt(0, 0), 0);
    EXPECT_GT(list.rowValueAt(0, 300.0 / 750), 1.0);  // the overshoot
    EXPECT_EQ(list.rowValueAt(0, 400.0 / 750), 1);
    EXPECT_EQ(list.rowValueAt(1, 1), 0);  // no animation for a row never made
    EXPECT_DOUBLE_EQ(XpBreakdownListModel::rowShift(0), 30);
    EXPECT_DOUBLE_EQ(XpBreakdownListModel::rowOpacity(1.08), 1);
}

TEST_F(XpResultViewsTest, AllSixSourcesRunFor1500MsTheSixthFrom750To1150) {
    XpBreakdownListModel list(resultOf(57, 25, 10, 5, 8, 15), milliseconds(150), &time, &time);
    ASSERT_EQ(list.rowCount(), 6);
    EXPECT_EQ(list.durationMs(), 1500);
    const auto [begin, end] = list.interval(5);
    EXPECT_DOUBLE_EQ(begin * 1500, 750);
    EXPECT_DOUBLE_EQ(end * 1500, 1150);
    std::vector<bool> highlighted;
    for (const auto &row : list.items()) highlighted.push_back(row.highlighted);
    EXPECT_EQ(highlighted, (std::vector<bool>{false, true, true, false, false, false}));
    EXPECT_EQ(list.items()[5].label, QStringLiteral("Variety Bonus"));
    EXPECT_EQ(list.items()[5].color, QColor::fromRgba(0xFFE91E63));
    EXPECT_EQ(list.totalText(), QStringLiteral("+120 XP"));

    // It starts 500 ms after being shown and runs to the end.
    list.shown();
    time.advance(milliseconds(499));
    EXPECT_FALSE(list.started());
    time.advance(milliseconds(1));
    EXPECT_TRUE(list.started());
    time.advance(milliseconds(760));
    EXPECT_EQ(list.rowValue(0), 1);
    EXPECT_GT(list.rowValue(5), 0);
    EXPECT_LT(list.rowValue(5), 1);
    time.advance(milliseconds(800));
    EXPECT_EQ(list.progress(), 1);
    EXPECT_EQ(list.rowValue(5), 1);
}

TEST_F(XpResultViewsTest, AZeroBonusMakesNoRowAndAClosedListNeverStarts) {
    XpBreakdownListModel list(resultOf(57, 0, 10), milliseconds(150), &time, &time);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.items()[1].label, QStringLiteral("Streak Bonus"));
    EXPECT_EQ(list.totalText(), QStringLiteral("+67 XP"));
    list.shown();
    time.advance(milliseconds(400));
    list.close();
    time.advance(milliseconds(2000));
    EXPECT_FALSE(list.started());
    EXPECT_EQ(list.rowValue(0), 0);

    XpBreakdownListModel empty(resultOf(0), milliseconds(150), &time, &time);
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_EQ(empty.durationMs(), 600);
}

}  // namespace

}  // namespace korvella::test::xp_result_views_test
