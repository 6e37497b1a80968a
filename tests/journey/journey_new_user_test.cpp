// Journey D, a new user's road through the desktop app, end to end, with the
// mouse and the keyboard only (journey/journey_driver.h). Each step leaves a
// picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include <QPointF>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::journey_new_user_test {

using namespace journey;

// Journey D, a new user: the app on an empty data folder opens on the
// landing page; a tap on the coach starts the conversational onboarding,
// answered step by step with the views each step shows (the name field
// refusing an empty answer, taking a 10,000-character paste, showing Markdown
// and HTML as typed, and rewound once); the plan is revealed, and its
// continue button opens the sign-up sheet, where the account is made.
TEST(Journeys, DANewUserOnboardsWithTheCoachAndSignsUp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("D"));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(openOnboardingFromLanding(driver));
    const QString nameField = QStringLiteral("aiTextBoxField");

    // Nothing typed: the return key sends nothing, the question stays.
    ASSERT_TRUE(driver.click(nameField));
    driver.pressKey(Qt::Key_Return);
    QTest::qWait(500);
    EXPECT_EQ(driver.countShown(QStringLiteral("userBubble")), 0) << "an empty name was sent";
    // 10,000 characters pasted: the field takes them without freezing and
    // is emptied again.
    driver.paste(QString(10000, QLatin1Char('a')));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(nameField).size() == 10000; }), "a long name pasted");
    driver.shot(QStringLiteral("long-name-pasted"));
    clearFocusedField(driver);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(nameField).isEmpty(); }), "the long name cleared");
    // Markdown and HTML characters are shown as typed, in the answer and in
    // the coach's reply that names the user.
    const QString marked = QStringLiteral("<b>Ada</b> *x*");
    driver.typeText(marked);
    driver.pressKey(Qt::Key_Return);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.countShown(QStringLiteral("userBubble")) == 1; }),
                 "the name sent");
    EXPECT_EQ(driver.textOf(QStringLiteral("userBubbleText")), marked);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return coachSays(driver).contains(QStringLiteral("meet you, ") + marked + QLatin1Char('!')); }),
                 "the coach names the user as typed");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("onboardingInputView/option0")), "the goal's buttons");
    driver.shot(QStringLiteral("marked-name-answered"));

    // Going back to the name (a long press on the answer, "go back") and
    // answering it again.
    ASSERT_NO_FATAL_FAILURE(longPress(driver, QStringLiteral("userBubble/answerBubblePress")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("rewindGoBack")), "the rewind sheet");
    driver.shot(QStringLiteral("rewind-sheet"));
    ASSERT_TRUE(driver.click(QStringLiteral("rewindGoBack")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.countShown(QStringLiteral("userBubble")) == 0 && !driver.isShown(QStringLiteral("rewindAnswerSheet")) &&
               driver.isShown(nameField);
    }),
                 "back at the name");
    ASSERT_NO_FATAL_FAILURE(answerName(driver, QStringLiteral("Ada")));

    // Every further step answered with the view it shows, one fixed answer
    // each (journey EA turns the pickers to their ends on the way).
    ASSERT_NO_FATAL_FAILURE(answerOnboarding(driver));

    // The plan revealed: its days and its calories, and "Continue" opens the
    // sign-up sheet.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("revealDynamic")) && driver.waitShown(QStringLiteral("revealCalories")),
                 "the plan revealed");
    driver.shot(QStringLiteral("plan-revealed"));
    ASSERT_TRUE(tapShownPart(driver, QStringLiteral("getStartedButton")));
    const QString email = QStringLiteral("authentication_screen_email_field");
    const QString signUp = QStringLiteral("authentication_screen_login_button");
    JOURNEY_STEP(driver, driver.waitShown(signUp, 20000) && driver.waitShown(email), "the sign-up sheet");
    driver.shot(QStringLiteral("sign-up"));
    ASSERT_TRUE(driver.click(email));
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_password_field")));
    driver.typeText(kPassword);
    driver.shot(QStringLiteral("sign-up-filled"));
    ASSERT_TRUE(driver.click(signUp));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(signUp); }, 30000), "the account made");
    driver.shot(QStringLiteral("account-made"));

    // The conversation comes back, says goodbye and offers "get started",
    // which leads home.
    const QString getStarted = QStringLiteral("getStartedButton");
    const QPointF low(driver.window()->width() / 2.0, driver.window()->height() * 0.8);
    const QPointF high(driver.window()->width() / 2.0, driver.window()->height() * 0.2);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        // The plan's own button, then the closing one.
        if (driver.countShown(getStarted) >= 2) return true;
        driver.drag(low, high);  // towards the newest end of the conversation
        return false;
    }, 30000),
                 "the get-started button");
    const QString last = getStarted + QStringLiteral("#%1").arg(driver.countShown(getStarted) - 1);
    driver.shot(QStringLiteral("get-started"));
    ASSERT_TRUE(tapShownPart(driver, last));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the onboarding");
    driver.shot(QStringLiteral("home"));
}


}  // namespace korvella::test::journey_new_user_test
