// The workout-completed view with this feature's XP card and breakdown list,
// on the OpenGL scene graph where their frost runs: pictures for a person to
// look at, left to right and right to left (the rank box mirrors).

#include "features/achievements/view/result_views.h"
#include "features/achievements/view/xp_breakdown_list_model.h"
#include "features/achievements/view/xp_celebration_card_model.h"
#include "features/assistant/view/feed/input/workout_completed/completed_view_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace korvella::test::xp_celebration_gl_test {
namespace {

class XpCardGl : public CompletedViewTest, public ::testing::WithParamInterface<bool> {
protected:
    static GamificationResult sixSources(UserRank rank, double progress, int toNext, long long total) {
        GamificationResult r;
        r.baseXp = 67;
        r.personalRecordXp = 25;
        r.streakXp = 10;
        r.durationXp = 5;
        r.volumeXp = 8;
        r.varietyXp = 15;
        r.xpGained = 130;
        r.totalXp = total;
        r.previousRank = rank;
        r.newRank = rank;
        r.rankProgress = progress;
        r.xpToNextRank = toNext;
        return r;
    }
    static void run(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_P(XpCardGl, TheViewShowsTheCardAndTheSixRows) {
    const bool rtl = GetParam();
    extraServices = [this](WorkoutCompletedModel::Services &s) {
        s.makeXpCard = [this](const GamificationResult &r, QObject *parent) {
            const auto v = makeXpCelebrationCardView(r, parent, &time, &time);
            return WorkoutCompletedModel::ResultView{v.source, v.model};
        };
        s.makeXpBreakdown = [this](const GamificationResult &r, QObject *parent) {
            const auto v = makeXpBreakdownListView(r, parent, std::chrono::milliseconds(150), &time, &time);
            return WorkoutCompletedModel::ResultView{v.source, v.model};
        };
    };
    points.latest = sixSources(UserRank::warrior, 0.4, 450, 1051);
    make(false);
    ViewHarness h;
    ASSERT_TRUE(host(h, rtl, 1500));
    frames.drawFrame();
    drain();
    auto *card = qobject_cast<XpCelebrationCardModel *>(model->xpCardModel());
    auto *list = qobject_cast<XpBreakdownListModel *>(model->xpBreakdownModel());
    ASSERT_NE(card, nullptr);
    ASSERT_NE(list, nullptr);
    time.advance(std::chrono::milliseconds(2100));
    EXPECT_EQ(card->countText(), QStringLiteral("+130"));
    EXPECT_EQ(list->progress(), 1);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("xpBreakdownSlot"), "opacity", 1.0, 8000));
    auto *frost = h.item(QStringLiteral("frost"));
    ASSERT_NE(frost, nullptr);
    EXPECT_TRUE(frost->isVisible());
    EXPECT_GT(h.item(QStringLiteral("xpCardFrame"))->height(), 300);
    QQuickItem *lastRow = h.item(QStringLiteral("xpBreakdownRow5"));
    ASSERT_NE(lastRow, nullptr);
    EXPECT_DOUBLE_EQ(lastRow->opacity(), 1.0);
    EXPECT_TRUE(lastRow->isVisible());
    run(1600);  // the bar's fill and the scale's settling
    // The confetti (another part of the view) would hide the card in the picture.
    for (const char *layer : {"leftConfetti", "rightConfetti"}) h.item(QString::fromLatin1(layer))->setVisible(false);
    h.screenshot(rtl ? QStringLiteral("workout_completed_xp_rtl") : QStringLiteral("workout_completed_xp"));
    // The list under the card, scrolled into the picture.
    QQuickItem *view = h.item(QStringLiteral("workoutCompletedView"));
    QQuickItem *slot = h.item(QStringLiteral("xpBreakdownSlot"));
    view->setY(view->y() - slot->mapToItem(view, QPointF(0, 0)).y() + 40);
    run(300);
    h.screenshot(rtl ? QStringLiteral("workout_completed_xp_rows_rtl") : QStringLiteral("workout_completed_xp_rows"));
}

TEST_P(XpCardGl, TheCardAtTheTopRank) {
    const bool rtl = GetParam();
    extraServices = [this](WorkoutCompletedModel::Services &s) {
        s.makeXpCard = [this](const GamificationResult &r, QObject *parent) {
            const auto v = makeXpCelebrationCardView(r, parent, &time, &time);
            return WorkoutCompletedModel::ResultView{v.source, v.model};
        };
    };
    points.latest = sixSources(UserRank::goat, 1, 0, 64210);
    make(false);
    ViewHarness h;
    ASSERT_TRUE(host(h, rtl, 900));
    frames.drawFrame();
    drain();
    time.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(h.item(QStringLiteral("xpBreakdownSlot"))->height(), 0);  // no maker: no list, no space
    run(1800);
    auto *next = h.item(QStringLiteral("xpCardNextRank"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->property("text").toString(), QStringLiteral("MAX RANK"));
    auto *fill = h.item(QStringLiteral("xpCardBarFill"));
    EXPECT_NEAR(fill->width(), fill->parentItem()->width(), 0.5);
    h.screenshot(rtl ? QStringLiteral("xp_card_goat_rtl") : QStringLiteral("xp_card_goat"));
}

INSTANTIATE_TEST_SUITE_P(Direction, XpCardGl, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("RightToLeft") : std::string("LeftToRight"); });

}  // namespace
}  // namespace korvella::test::xp_celebration_gl_test
