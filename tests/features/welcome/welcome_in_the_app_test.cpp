// The welcome overlay in the running app: a signed-in user who has seen
// nothing gets the tour that is due over the home page after its first
// frame; "Skip" closes it, and a restart on the same folder shows nothing.

#include "features/welcome/welcome_overlay.h"
#include "navigation/route.h"
#include "shell/root/app_root.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test {
namespace {

class WelcomeInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 15000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QQuickItem *rootItem(const char *name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
    }
    WelcomeOverlayModel *overlayModel() const {
        QQuickItem *overlay = rootItem("welcomeOverlay");
        return overlay ? overlay->property("model").value<WelcomeOverlayModel *>() : nullptr;
    }
    void tap(QQuickItem *item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(WelcomeInTheApp, ShownOnceAfterTheFirstFrameAndNotAfterARestart) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    clearSeenWelcome(di::ServiceLocator::instance());
    shutDown();

    start();
    ASSERT_TRUE(waitFor([&] { return rootItem("homePage") != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return overlayModel() != nullptr; }));
    // Ada completed the tour after the onboarding: the what's-new tour.
    EXPECT_EQ(overlayModel()->sequence().id, QStringLiteral("whats_new_v1"));
    EXPECT_EQ(overlayModel()->stepCount(), 5);
    // It covers the overlay navigator, over the home page.
    QQuickItem *navigator = rootItem("overlayNavigator");
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(rootItem("welcomeOverlay")->parentItem(), navigator);
    ASSERT_TRUE(waitFor([&] { return rootItem("welcomeCard")->opacity() == 1.0; }));
    startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QStringLiteral("welcome_in_the_app.png")));

    tap(rootItem("welcomeSkipArea"));
    ASSERT_TRUE(waitFor([&] { return rootItem("welcomeOverlay") == nullptr; }));
    auto prefs = di::ServiceLocator::instance().get<SharedPrefs>();
    EXPECT_EQ(prefs->getBool(QStringLiteral("welcome_sequence_seen_whats_new_v1")), std::optional<bool>(true));
    EXPECT_FALSE(prefs->getBool(QStringLiteral("welcome_sequence_seen_home_welcome_v1")).has_value());
    shutDown();

    start();
    ASSERT_TRUE(waitFor([&] { return rootItem("homePage") != nullptr; }));
    spin(1500);  // the first frame's check and the user's notifications have run
    EXPECT_EQ(rootItem("welcomeOverlay"), nullptr);
}

}  // namespace
}  // namespace korvella::test
