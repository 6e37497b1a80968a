// Journey DT, the tour after the onboarding: a user who went on without an
// account (a local user with a name, as korvella-seed --local-only leaves
// one) opens the app, and the coach's tour comes by itself: the welcome with
// the user's score, the comparison with a personal trainer, the set-card
// demo (both cards swiped away, to the right and to the left), the food
// photo demo and the watch; each answered with Continue. Continue on the
// watch asks for the account; the account made there leads home, where the
// welcome overlay is closed; after a restart neither the tour nor the
// overlay comes again. Mouse and keyboard only (journey/journey_driver.h);
// each step leaves a picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::journey_tour_test {
namespace {

using namespace journey;

const QString kContinue = QStringLiteral("inputNextButton");

// The tour's screen `screen` shown, and its Continue once the screen is done.
void reachContinue(JourneyDriver &driver, const QString &screen, const QString &what) {
    JOURNEY_STEP(driver, driver.waitShown(screen, 30000), what);
    JOURNEY_STEP(driver, driver.waitStill(kContinue, nullptr, 30000), what + QStringLiteral("'s Continue"));
}

// The set-card demo's top card dragged sideways by `dx` from its middle.
void swipeTopCard(JourneyDriver &driver, double dx) {
    QPointF middle;
    if (!driver.waitStill(QStringLiteral("demoCardSwiper"), &middle, 5000)) return;
    driver.drag(middle, middle + QPointF(dx, 0), 400);
}

}  // namespace

TEST(Journeys, DTTheTourAfterTheOnboardingEndsInAnAccountAndHome) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("DT"));
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--local-only"),
                             QStringLiteral("--random-seed"), QStringLiteral("1")},
                            &error))
        << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));

    // 1. The welcome, with the user's health score.
    ASSERT_NO_FATAL_FAILURE(reachContinue(driver, QStringLiteral("postOnboardingWelcomeView"), QStringLiteral("the tour's welcome")));
    EXPECT_FALSE(driver.textOf(QStringLiteral("welcomeScore")).isEmpty()) << "no score";
    driver.shot(QStringLiteral("tour-welcome"));
    ASSERT_TRUE(driver.click(kContinue));

    // 2. The comparison with a personal trainer, Continue at its end.
    ASSERT_NO_FATAL_FAILURE(
        reachContinue(driver, QStringLiteral("korvellaVsTrainerComparisonView"), QStringLiteral("the comparison")));
    driver.shot(QStringLiteral("tour-comparison"));
    ASSERT_TRUE(driver.click(kContinue));

    // 3. The set-card demo: its first card swiped to the right, the second
    // to the left, as the demo asks; only then Continue.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("demoSetCardSwiper"), 30000), "the set-card demo");
    QObject *demo = driver.visibleItem(QStringLiteral("demoSetCardSwiper"))->property("model").value<QObject *>();
    ASSERT_NE(demo, nullptr);
    EXPECT_FALSE(driver.isShown(kContinue)) << "Continue before the demo is done";
    driver.shot(QStringLiteral("tour-set-cards"));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (demo->property("topIndex").toInt() >= 1) return true;
        swipeTopCard(driver, 160);
        return driver.waitUntil([&] { return demo->property("topIndex").toInt() >= 1; }, 2000);
    }, 30000),
                 "the first card swiped to the right");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (demo->property("completed").toBool()) return true;
        swipeTopCard(driver, -160);
        return driver.waitUntil([&] { return demo->property("completed").toBool(); }, 2000);
    }, 30000),
                 "the second card swiped to the left");
    JOURNEY_STEP(driver, driver.waitStill(kContinue, nullptr, 15000), "the set-card demo's Continue");
    driver.shot(QStringLiteral("tour-set-cards-done"));
    ASSERT_TRUE(driver.click(kContinue));

    // 4. The food photo: the demo camera takes its sample, the scan, the result.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("demoNutritionCamera"), 30000), "the food photo demo");
    ASSERT_NO_FATAL_FAILURE(reachContinue(driver, QStringLiteral("resultsView"), QStringLiteral("the food photo's result")));
    driver.shot(QStringLiteral("tour-food-result"));
    ASSERT_TRUE(driver.click(kContinue));

    // 5. The watch over its heartbeat, its three sets logged by themselves.
    ASSERT_NO_FATAL_FAILURE(reachContinue(driver, QStringLiteral("demoWatchSync"), QStringLiteral("the watch demo")));
    const auto prefs = di::ServiceLocator::instance().get<SharedPrefs>();
    EXPECT_EQ(prefs->getBool(QStringLiteral("post_onboarding_completed")), true) << "the last step marks the tour seen";
    driver.shot(QStringLiteral("tour-watch"));
    ASSERT_TRUE(driver.click(kContinue));

    // The account asked for at the end, and made.
    const QString email = QStringLiteral("authentication_screen_email_field");
    const QString signUp = QStringLiteral("authentication_screen_login_button");
    JOURNEY_STEP(driver, driver.waitShown(signUp, 30000) && driver.waitStill(email), "the sign-up sheet");
    driver.shot(QStringLiteral("tour-sign-up"));
    ASSERT_TRUE(driver.click(email));
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_password_field")));
    driver.typeText(kPassword);
    ASSERT_TRUE(driver.click(signUp));
    const auto users = di::ServiceLocator::instance().get<UserService>();
    JOURNEY_STEP(driver, driver.waitUntil([&] { return users->isUserLoggedIn() && !driver.isShown(signUp); }, 30000),
                 "the account made");

    // Home, and its welcome overlay closed as a person closes it.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the tour");
    ASSERT_NO_FATAL_FAILURE(dismissWelcome(driver));
    EXPECT_FALSE(driver.isShown(QStringLiteral("postOnboardingWelcomeView")));
    driver.shot(QStringLiteral("home"));

    // Started again: home at once, signed in, without the tour or the overlay.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the restart");
    ASSERT_NO_FATAL_FAILURE(expectNoWelcome(driver));
    EXPECT_FALSE(driver.isShown(QStringLiteral("postOnboardingWelcomeView"))) << "the tour came again";
    EXPECT_TRUE(di::ServiceLocator::instance().get<UserService>()->isUserLoggedIn());
    driver.shot(QStringLiteral("home-after-restart"));
}

}  // namespace korvella::test::journey_tour_test
