// The workout-completed view headless: its cards from the holder, the
// streak card's texts, and the summary boxes shrinking a long value on a
// narrow card while keeping equal widths.

#include "features/assistant/view/feed/input/workout_completed/completed_view_fixture.h"
#include "features/assistant/view/feed/input/workout_completed/streak_milestone_card_model.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

namespace korvella::test::workout_completed_view_test {
namespace {

class CompletedView : public CompletedViewTest {};

}  // namespace

TEST_F(CompletedView, ShowsTheXpSectionTheStreakAndTheThreeCards) {
    make();
    ViewHarness h;
    ASSERT_TRUE(host(h, false));
    settleEntrances(h);
    EXPECT_TRUE(h.isVisible(QStringLiteral("xpSection")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("streakMilestoneCard")));
    EXPECT_EQ(h.text(QStringLiteral("streakHeadline")), QStringLiteral("10 WEEK STREAK!"));
    EXPECT_TRUE(h.isVisible(QStringLiteral("workoutSummaryCard")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("weightLiftedCard")));
    EXPECT_EQ(h.text(QStringLiteral("weightLiftedTitle")), Translations().weight_lifted_count(model->volumeText()));
    EXPECT_TRUE(h.isVisible(QStringLiteral("personalRecordCard")));
    EXPECT_EQ(h.text(QStringLiteral("recordCardTitle")), QStringLiteral("2 Personal Records Broken"));
    EXPECT_EQ(h.property(QStringLiteral("caloriesBox"), "value").toString(), QStringLiteral("312"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("recordCardMore")));
    // No picture address can come (no functions host): no spinner and no
    // empty picture frame; the card holds the weight and its comparison.
    EXPECT_FALSE(h.isVisible(QStringLiteral("weightLiftedSpinner")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("weightLiftedPicture")));
    const double side = h.property(QStringLiteral("weightLiftedCard"), "width").toDouble();
    EXPECT_LT(h.property(QStringLiteral("weightLiftedCard"), "height").toDouble(), side / 2);
    h.screenshot(QStringLiteral("workout_completed_offscreen"));
}

TEST_F(CompletedView, WithoutAResultTheXpSectionIsAbsent) {
    make(false);
    ViewHarness h;
    ASSERT_TRUE(host(h, false));
    frames.drawFrame();
    EXPECT_FALSE(h.isVisible(QStringLiteral("xpSection")));
    EXPECT_EQ(h.item(QStringLiteral("streakMilestoneCard")), nullptr);
}

TEST(StreakMilestoneCard, TenWeeksWithABonusOf250) {
    StreakMilestoneCardModel card(10, 250);
    EXPECT_EQ(card.headline(), QStringLiteral("10 WEEK STREAK!"));
    EXPECT_EQ(card.bonusText(), QStringLiteral("+250"));
    EXPECT_EQ(card.xpText(), QStringLiteral("XP"));
    EXPECT_EQ(card.encouragement(), Translations().incredibleConsistency());
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    required property var card
    width: 360; height: 160; color: "#1E213E"
    StreakMilestoneCard { width: parent.width; card: parent.card }
})", {{QStringLiteral("card"), QVariant::fromValue(&card)}}));
    EXPECT_EQ(h.text(QStringLiteral("streakHeadline")), QStringLiteral("10 WEEK STREAK!"));
    EXPECT_EQ(h.text(QStringLiteral("streakBonus")), QStringLiteral("+250"));
    EXPECT_EQ(h.text(QStringLiteral("streakXp")), QStringLiteral("XP"));
    // The flame pulses between 90 % and 110 %.
    auto *flame = h.item(QStringLiteral("streakFlame"));
    ASSERT_NE(flame, nullptr);
    double low = 2, high = 0;
    h.waitUntil([&] {
        low = std::min(low, flame->scale());
        high = std::max(high, flame->scale());
        return low < 0.92 && high > 1.08;
    }, 4000);
    EXPECT_GE(low, 0.899);
    EXPECT_LE(high, 1.101);
}

TEST(SummaryBox, ALongValueShrinksOnOneLineAndTheBoxesKeepEqualWidths) {
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(R"(
import QtQuick
import QtQuick.Layouts
import Korvella
Rectangle {
    width: 240; height: 80; color: "#25285A"
    RowLayout {
        width: parent.width
        spacing: 8
        SummaryBox { objectName: "a"; title: "Time"; value: "123:45:06:78:90:12" }
        SummaryBox { objectName: "b"; title: "Calories"; value: "312" }
        SummaryBox { objectName: "c"; title: "Volume"; value: "1,340 kg" }
    }
})"));
    const double wa = h.item(QStringLiteral("a"))->width();
    EXPECT_GT(wa, 0);
    // Equal shares, to the layout's whole-pixel rounding.
    EXPECT_NEAR(h.item(QStringLiteral("b"))->width(), wa, 1.0);
    EXPECT_NEAR(h.item(QStringLiteral("c"))->width(), wa, 1.0);
    auto *value = ViewHarness::findIn(h.item(QStringLiteral("a")), QStringLiteral("summaryBoxValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("lineCount").toInt(), 1);
    EXPECT_LE(value->property("contentWidth").toDouble(), value->width() + 0.5);
    auto *shortValue = ViewHarness::findIn(h.item(QStringLiteral("b")), QStringLiteral("summaryBoxValue"));
    // Shrunk: the long text is drawn smaller than the short one.
    EXPECT_LT(value->property("contentHeight").toDouble(), shortValue->property("contentHeight").toDouble() + 0.01);
    h.screenshot(QStringLiteral("summary_boxes_narrow"));
}

}  // namespace korvella::test::workout_completed_view_test
