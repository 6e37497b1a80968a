// Journey D, a new user's road through the desktop app, end to end, with the
// mouse and the keyboard only (journey/journey_driver.h). Each step leaves a
// picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"
#include "domain/enums.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/registry/service_locator.h"
#include "l10n/translations.h"
#include "services/user/user_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointF>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::journey_new_user_test {

using namespace journey;

// The name of the first exercise of the plan's current workout, as the
// Workout tab's first row shows it; empty when there is none.
QString planWorkoutFirstExercise() {
    const auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
    const auto plan = plans ? plans->workoutPlan() : nullptr;
    const auto workout = plan ? plan->currentWorkout() : nullptr;
    if (!workout || workout->workoutItems().empty()) return {};
    const auto &item = workout->workoutItems().front();
    if (!item || item->workoutItemType == WorkoutItemType::superset) return {};
    const auto entry = std::static_pointer_cast<WorkoutExercise>(item)->exerciseItem();
    return entry ? entry->name : QString();
}

// Journey D, a new user: the app on an empty data folder opens on the
// landing page; a tap on the coach starts the conversational onboarding,
// answered step by step with the views each step shows (the name field
// refusing an empty answer, taking a 10,000-character paste, showing Markdown
// and HTML as typed, and rewound once); the plan is revealed, and its
// continue button opens the sign-up sheet, where the account is made. The
// coach's "get started" leads home and on to the plan's workout, which is
// started, two sets logged on the workout keyboard, finished and found in
// history; after a restart on the same folder home opens at once, signed in,
// with the plan and the session.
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
    // Dragged at the transcript's left margin, beside the answered steps'
    // wheels and rulers, so that the drag moves the transcript alone.
    const QPointF low(8, driver.window()->height() * 0.8);
    const QPointF high(8, driver.window()->height() * 0.2);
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
    // The onboarding's account completed the coach's tour: the what's-new tour.
    ASSERT_NO_FATAL_FAILURE(dismissWelcome(driver));
    driver.shot(QStringLiteral("home"));

    // From home the coach goes on to the Train section's Workout tab with the
    // plan's workout. The onboarding makes a dynamic plan, whose one workout
    // is the current one on every weekday, so this holds whatever day the
    // journey runs on (the days answered are Monday, Wednesday and Friday).
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage"), 30000), "the Train section after home");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("startWorkoutButton")) &&
                             driver.waitShown(QStringLiteral("exerciseName")),
                 "the plan's workout on the Workout tab");
    {
        const auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
        const auto plan = plans ? plans->workoutPlan() : nullptr;
        ASSERT_TRUE(plan && plan->currentWorkout()) << "the onboarding left no plan with a workout";
        EXPECT_EQ(plan->planType, WorkoutPlanType::dynamic);
    }
    const QString firstExercise = planWorkoutFirstExercise();
    ASSERT_FALSE(firstExercise.isEmpty()) << "the plan's workout opens with a superset";
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("exerciseName")) == firstExercise; }),
                 "the plan's workout on the Workout tab");
    driver.shot(QStringLiteral("plan-workout"));

    // The workout started, two sets of its first exercise logged with the
    // workout keyboard, finished, and the session in history.
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "session started");
    ASSERT_TRUE(driver.click(QStringLiteral("workoutItemTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("setEntryPage")), "set entry page");
    driver.shot(QStringLiteral("set-entry"));
    for (int set = 1; set <= 2; ++set) ASSERT_NO_FATAL_FAILURE(logSet(driver, set, /*shortenRest=*/false));
    ASSERT_TRUE(driver.click(QStringLiteral("defaultLeftButton")));
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver));
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, 1, firstExercise));
    driver.shot(QStringLiteral("history"));
    // The workout the plan offers now, to find again after the restart.
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_1")));
    QString planExercise;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        planExercise = planWorkoutFirstExercise();
        return !planExercise.isEmpty() && driver.isShown(QStringLiteral("startWorkoutButton")) &&
               driver.textOf(QStringLiteral("exerciseName")) == planExercise;
    }),
                 "the plan's workout after the session");
    driver.shot(QStringLiteral("plan-workout-after-session"));

    // Closed and started again on the same folder: home at once, signed in
    // (no landing page, no sign-up sheet), the plan's workout and the session.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after restart");
    ASSERT_NO_FATAL_FAILURE(expectNoWelcome(driver));
    EXPECT_FALSE(driver.isShown(QStringLiteral("landingPage")));
    EXPECT_FALSE(driver.isShown(QStringLiteral("permissionPromptCard"))) << "the tracking question came again";
    {
        const auto users = di::ServiceLocator::instance().get<UserService>();
        ASSERT_TRUE(users);
        EXPECT_TRUE(users->isUserLoggedIn()) << "not signed in after the restart";
    }
    driver.shot(QStringLiteral("home-after-restart"));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")), "train hub after restart");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return planWorkoutFirstExercise() == planExercise && driver.textOf(QStringLiteral("exerciseName")) == planExercise;
    }),
                 QStringLiteral("the plan's workout after restart (%1, as before; the plan's is %2)")
                     .arg(planExercise, planWorkoutFirstExercise()));
    EXPECT_FALSE(driver.isShown(QStringLiteral("authentication_screen_login_button"))) << "asked for an account again";
    driver.shot(QStringLiteral("plan-after-restart"));
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, 1, firstExercise));
    driver.shot(QStringLiteral("history-after-restart"));
}

// Journey F, the chat without a model. It starts from a folder that
// korvella-seed leaves signed in with a plan (not from journey D's road,
// which would add its minute and a half): the coach's chat says before
// anything is typed that it is not set up, a message sent gets that same
// notice with its code and the app's error alert, never an answer; then the
// coach closes and the app goes on: home, the Train section and its tabs.
TEST(Journeys, FTheChatWithoutAModelSaysSoAndTheAppGoesOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("F"));
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    // The seeded user signed in and has seen nothing: the home welcome.
    ASSERT_NO_FATAL_FAILURE(dismissWelcome(driver));
    driver.shot(QStringLiteral("home"));

    // The character opens the chat, which says at once that no model is set up.
    ASSERT_TRUE(driver.click(QStringLiteral("assistantCharacterCanvas")));
    const QString close = QStringLiteral("closeButton");
    const QString field = QStringLiteral("chatInputView/aiTextBoxField");
    JOURNEY_STEP(driver, driver.waitShown(close) && driver.waitShown(field), "the chat opened");
    const AppLocalizations &l = Translations();
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("notConfiguredNotice")), "the not-configured notice");
    EXPECT_EQ(driver.textOf(QStringLiteral("notConfiguredNotice")), l.ai_not_configured_description());
    driver.shot(QStringLiteral("chat-opened"));

    // A message sent: the user's bubble, then the notice with its code in
    // the coach's place and the error alert; no answer.
    const QString question = QStringLiteral("How should I warm up?");
    ASSERT_TRUE(driver.click(field));
    driver.typeText(question);
    driver.pressKey(Qt::Key_Return);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("userBubbleText")) == question; }),
                 "the question sent");
    const QString notice = l.ai_not_configured_description() + QStringLiteral(" [code: AI_CONFIG_006]");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return coachSays(driver) == notice; }), "the coach says it is not set up");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("alertCard")), "the error alert");
    EXPECT_EQ(driver.textOf(QStringLiteral("alertTitle")), l.error());
    EXPECT_EQ(driver.textOf(QStringLiteral("alertMessage")), notice);
    driver.shot(QStringLiteral("not-configured-alert"));
    ASSERT_TRUE(driver.click(QStringLiteral("alertCloseButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("alertCard")); }), "the alert closed");
    // Nothing else comes in the coach's place.
    QTest::qWait(1500);
    EXPECT_EQ(driver.countShown(QStringLiteral("textAnswerReply")), 1);
    EXPECT_EQ(coachSays(driver), notice);
    EXPECT_FALSE(driver.isShown(QStringLiteral("emptyAnswerView"))) << "still waiting for an answer";
    driver.shot(QStringLiteral("not-configured-reply"));

    // The coach closes; home, the Train section and each of its tabs answer.
    ASSERT_TRUE(driver.click(close));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(close) && !driver.isShown(field); }),
                 "the coach closed");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage")), "home after the coach");
    driver.shot(QStringLiteral("coach-closed"));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")) && driver.waitShown(QStringLiteral("startWorkoutButton")),
                 "the Train section's Workout tab");
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("workoutHistoryPage")), "the History tab");
    driver.shot(QStringLiteral("history-tab"));
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_2")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("exercisesPage")), "the Exercises tab");
    driver.shot(QStringLiteral("exercises-tab"));
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("startWorkoutButton")), "the Workout tab again");
    driver.shot(QStringLiteral("workout-tab"));
}


}  // namespace korvella::test::journey_new_user_test
