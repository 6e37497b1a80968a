// The workout-completed view on the OpenGL scene graph, where the streak
// card frosts what lies behind it: pictures for a person to look at, left to
// right and right to left.

#include "features/assistant/view/feed/input/workout_completed/completed_view_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace korvella::test::workout_completed_gl_test {
namespace {

class CompletedViewGl : public CompletedViewTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(CompletedViewGl, DrawsTheFrostedStreakCardAndTheCards) {
    const bool rtl = GetParam();
    make();
    ViewHarness h;
    ASSERT_TRUE(host(h, rtl));
    settleEntrances(h);
    auto *blur = h.item(QStringLiteral("streakCardFrost"));
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->isVisible());
    // The first confetti tick makes both side layers and bursts on them.
    EXPECT_FALSE(h.isVisible(QStringLiteral("leftConfetti")));
    time.advance(std::chrono::milliseconds(41));
    EXPECT_TRUE(h.isVisible(QStringLiteral("leftConfetti")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("rightConfetti")));
    // The particles fly a little before the picture.
    QElapsedTimer flying;
    flying.start();
    while (flying.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    h.screenshot(rtl ? QStringLiteral("workout_completed_rtl") : QStringLiteral("workout_completed"));
}
INSTANTIATE_TEST_SUITE_P(Direction, CompletedViewGl, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("RightToLeft") : std::string("LeftToRight"); });

}  // namespace korvella::test::workout_completed_gl_test
