// The app frame drawn with the OpenGL scene graph (xvfb-run), for a person to
// look at: the chrome over the routed content in left-to-right and
// right-to-left, with a workout running, and with the pie menu open.
// Screenshots go to the test's screenshot folder.

#include "frame_fixture.h"
#include "support/view_harness.h"

#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace app_frame_gl_test {

using namespace korvella;
using namespace korvella::test;

namespace {

struct DirectionCase {
    const char *name;
    const char *language;
    bool rightToLeft;
};
void PrintTo(const DirectionCase &c, std::ostream *os) { *os << c.name; }

class AppFrameGl : public FrameFixture, public ::testing::WithParamInterface<DirectionCase> {
protected:
    // Waits for every slot of the chrome to settle.
    void settle(ViewHarness &view) {
        QCoreApplication::processEvents();
        view.waitUntil([&] {
            for (const char *slot : {"leftSlot", "rightSlot", "pillSlot"})
                if (view.property(QString::fromLatin1(slot), "animating").toBool()) return false;
            return view.property(QStringLiteral("navigationPage"), "opacity").toDouble() == 1.0;
        });
    }
};

}  // namespace

TEST_P(AppFrameGl, ChromeWithAWorkoutAndWithThePieMenuOpen) {
    const DirectionCase &c = GetParam();
    makeFrame(QString::fromLatin1(c.language));
    ASSERT_EQ(frame->rightToLeft(), c.rightToLeft);
    navigation.updateRoute(QStringLiteral("/train-route/workout-route"), QStringLiteral("WorkoutRoute"));
    navigation.updatePath(QStringLiteral("/train-route/workout-route"));
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("shell/frame/AppFrame.qml"), {{QStringLiteral("app"), QVariant::fromValue(frame.get())}}));
    ASSERT_EQ(view.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    // A workout with a logged set: the cyan stop button and the pill.
    session.start(true);
    session.setDuration(QStringLiteral("00:42:17"));
    settle(view);
    EXPECT_TRUE(view.isVisible(QStringLiteral("stopWorkoutSessionButton")));
    EXPECT_EQ(view.text(QStringLiteral("workoutPillText")), QStringLiteral("00:42:17"));
    EXPECT_FALSE(view.isVisible(QStringLiteral("compassButton")));
    view.screenshot(QStringLiteral("app_frame_session_%1").arg(QString::fromLatin1(c.name)));

    // With the workout ended the compass comes back; pressed, its pie menu
    // opens on the canvas, here with the support action hovered.
    session.active = false;
    Q_EMIT session.changed();
    settle(view);
    QQuickItem *compass = view.item(QStringLiteral("compassButton"));
    ASSERT_NE(compass, nullptr);
    const QPointF centre = compass->mapToScene(QPointF(compass->width() / 2, compass->height() / 2));
    QTest::mousePress(view.window(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("pieMenu"), "visible", true));
    const QQuickItem *support = view.item(QStringLiteral("pieAction_support"));
    ASSERT_NE(support, nullptr);
    const QPointF onSupport = support->mapToScene(QPointF(support->width() / 2, support->height() / 2));
    QTest::mouseMove(view.window(), onSupport.toPoint());
    ASSERT_TRUE(view.waitUntil([&] { return frame->chrome()->hoveredPieAction() == QStringLiteral("support"); }));
    // The last action sits straight up in left-to-right, towards the end
    // side in right-to-left.
    const QQuickItem *last = view.item(QStringLiteral("pieAction_insights"));
    ASSERT_NE(last, nullptr);
    const QPointF lastCentre = last->mapToScene(QPointF(last->width() / 2, last->height() / 2));
    // The menu is round: its radius scales with the width on both axes.
    const double radius = NavigationChromeController::kPieRadius * view.scale().width;
    if (c.rightToLeft) {
        EXPECT_NEAR(lastCentre.y(), centre.y(), 1.0);
        EXPECT_NEAR(lastCentre.x(), centre.x() + radius, 1.0);
    } else {
        EXPECT_NEAR(lastCentre.x(), centre.x(), 1.0);
        EXPECT_NEAR(lastCentre.y(), centre.y() - radius, 1.0);
    }
    EXPECT_NEAR(last->width(), NavigationChromeController::kPieButtonSize * view.scale().width, 0.5);
    view.screenshot(QStringLiteral("app_frame_pie_%1").arg(QString::fromLatin1(c.name)));
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, onSupport.toPoint());
    EXPECT_EQ(feedback.questions, 1);
    EXPECT_FALSE(frame->chrome()->pieOpen());
}

// With a support chat that shows nothing, the support action is drawn dimmed
// and letting go over it asks nothing.
TEST_P(AppFrameGl, SupportIsDimmedWhileTheSupportChatShowsNothing) {
    const DirectionCase &c = GetParam();
    feedback.chatShown = false;
    makeFrame(QString::fromLatin1(c.language));
    navigation.updateRoute(QStringLiteral("/train-route/workout-route"), QStringLiteral("WorkoutRoute"));
    navigation.updatePath(QStringLiteral("/train-route/workout-route"));
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("shell/frame/AppFrame.qml"), {{QStringLiteral("app"), QVariant::fromValue(frame.get())}}));
    settle(view);
    QQuickItem *compass = view.item(QStringLiteral("compassButton"));
    ASSERT_NE(compass, nullptr);
    const QPointF centre = compass->mapToScene(QPointF(compass->width() / 2, compass->height() / 2));
    QTest::mousePress(view.window(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("pieMenu"), "visible", true));
    const QQuickItem *support = view.item(QStringLiteral("pieAction_support"));
    ASSERT_NE(support, nullptr);
    EXPECT_LT(support->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(view.item(QStringLiteral("pieAction_settings"))->opacity(), 1.0);
    const QPointF onSupport = support->mapToScene(QPointF(support->width() / 2, support->height() / 2));
    QTest::mouseMove(view.window(), onSupport.toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->chrome()->hoveredPieAction(), QString());
    view.screenshot(QStringLiteral("app_frame_pie_support_off_%1").arg(QString::fromLatin1(c.name)));
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, onSupport.toPoint());
    EXPECT_EQ(feedback.questions, 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, AppFrameGl,
                         ::testing::Values(DirectionCase{"ltr", "en", false}, DirectionCase{"rtl", "ar", true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace app_frame_gl_test
