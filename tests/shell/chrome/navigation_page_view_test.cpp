// NavigationPage shown headless over its holder.

#include "shell/chrome/navigation_chrome_controller.h"
#include "shell/chrome/navigation_cubit.h"
#include "chrome_fakes.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

namespace navigation_page_view_test {

using namespace korvella;
using namespace korvella::test;

namespace {

class NavigationPageView : public ::testing::Test {
protected:
    bool load() {
        return view.load(QStringLiteral("shell/chrome/NavigationPage.qml"),
                         {{QStringLiteral("chrome"), QVariant::fromValue(&chrome)}});
    }
    // Lets the slots take a change (on the next turn of the event loop),
    // then waits for every slot to finish its slide.
    void settle() {
        QCoreApplication::processEvents();
        view.waitUntil([this] {
            for (const char *slot : {"leftSlot", "rightSlot", "pillSlot"})
                if (view.property(QString::fromLatin1(slot), "animating").toBool()) return false;
            return true;
        });
    }

    Events events;
    CountingFeedback feedback;
    NavigationCubit navigation{nullptr, nullptr, &feedback};
    FakeWorkoutSession session{events};
    NavigationChromeController chrome{{.navigation = &navigation, .session = &session}};
    ViewHarness view;
};

}  // namespace

TEST_F(NavigationPageView, ShowsWhatTheHolderSays) {
    navigation.updateRoute(QString("/"), "HomeRoute");
    ASSERT_TRUE(load());
    EXPECT_FALSE(view.isVisible("homeButton"));
    EXPECT_FALSE(view.isVisible("compassButton"));
    EXPECT_FALSE(view.isVisible("workoutPill"));

    navigation.updateRoute(QString("/train-route"), "TrainRoute");
    settle();
    EXPECT_TRUE(view.isVisible("homeButton"));
    EXPECT_TRUE(view.isVisible("compassButton"));
    EXPECT_FALSE(view.isVisible("workoutPill"));

    session.start(false);
    session.setDuration("00:12");
    settle();
    EXPECT_TRUE(view.isVisible("stopWorkoutSessionButton"));
    EXPECT_FALSE(view.isVisible("homeButton"));
    EXPECT_FALSE(view.isVisible("compassButton"));
    EXPECT_TRUE(view.isVisible("workoutPill"));
    EXPECT_EQ(view.text("workoutPillText"), "00:12");

    // Stop before any set: the session ends and the chrome follows.
    view.click("stopWorkoutSessionButton");
    view.waitUntil([this] { return !session.active; });
    settle();
    EXPECT_EQ(events, (Events{"finish save=0 send=0"}));
    EXPECT_TRUE(view.isVisible("homeButton"));
    EXPECT_FALSE(view.isVisible("workoutPill"));

    navigation.updateRoute(QString("/settings-route"), "SettingsRoute");
    settle();
    EXPECT_TRUE(view.isVisible("defaultLeftButton"));
    EXPECT_FALSE(view.isVisible("compassButton"));
}

TEST_F(NavigationPageView, CompassOpensThePieMenu) {
    navigation.updateRoute(QString("/train-route/workout-route"), "WorkoutRoute");
    navigation.updatePath("/train-route/workout-route");
    ASSERT_TRUE(load());
    settle();
    EXPECT_FALSE(view.isVisible("pieMenu"));
    view.click("compassButton");
    EXPECT_TRUE(view.isVisible("pieMenu"));
    EXPECT_TRUE(view.isVisible("pieAction_support"));
    EXPECT_EQ(view.item("pieAction_workout"), nullptr);   // already in the train section
    view.screenshot(QStringLiteral("navigation_page_pie"));
    view.click("pieAction_support");
    EXPECT_EQ(feedback.questions, 1);
    EXPECT_FALSE(view.isVisible("pieMenu"));
}

TEST_F(NavigationPageView, RightToLeftMirrorsTheCorners) {
    navigation.updateRoute(QString("/train-route"), "TrainRoute");
    chrome.setRightToLeft(true);
    ASSERT_TRUE(load());
    settle();
    const QQuickItem *home = view.item("homeButton");
    const QQuickItem *compass = view.item("compassButton");
    ASSERT_TRUE(home && compass);
    EXPECT_GT(home->mapToScene({0, 0}).x(), compass->mapToScene({0, 0}).x());
}

}  // namespace navigation_page_view_test
