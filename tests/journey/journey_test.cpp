// The journeys a person takes through the desktop app, end to end, with the
// mouse and the keyboard only (journey/journey_driver.h). Each step leaves a
// picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"
#include "core/blocking_wait.h"
#include "shell/registry/service_locator.h"
#include "l10n/translations.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "platform/apple/tracking_permission.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/auth/sign_out_service.h"
#include "services/database/data_service.h"
#include "services/feedback/feedback_service_protocol.h"
#include "domain/gamification/user_korvella.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "shell/root/app_root.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace korvella::test::journey_test {
namespace {

using namespace journey;

constexpr int kSeededSessions = 2;
constexpr char kChildDataVariable[] = "KORVELLA_JOURNEY_DATA";
constexpr char kLoggedLine[] = "JOURNEY-B-LOGGED";

}  // namespace


// A returning user, whose account, plan and past sessions another device
// left in the cloud store, opens the app on a new device: the landing page,
// the sign-in sheet (refusing bad input on the way), home, the train hub with
// the plan's history; a workout of the plan and one of the workout bank
// logged and finished; and after a restart still signed in, with both.
TEST(Journeys, AReturningUserSignsInAndFindsTheirPlanAndHistory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("A"));
    ASSERT_NO_FATAL_FAILURE(seedReturningUser(driver, kSeededSessions));
    ASSERT_TRUE(driver.start()) << "the app did not start";

    // The tracking question, when this device has not answered it yet, comes
    // over the landing page: "Ask App Not to Track".
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingAlreadyHaveAnAccountArea")), "landing page");
    driver.shot(QStringLiteral("landing"));
    ASSERT_TRUE(clickAlreadyHaveAnAccount(driver));

    const QString email = QStringLiteral("authentication_screen_email_field");
    const QString password = QStringLiteral("authentication_screen_password_field");
    const QString login = QStringLiteral("authentication_screen_login_button");
    JOURNEY_STEP(driver, driver.waitShown(login), "sign-in sheet");
    driver.shot(QStringLiteral("sign-in"));

    // Nothing typed: the button does nothing, the sheet stays.
    ASSERT_TRUE(clickLeftOfCharacter(driver, login));
    JOURNEY_STEP(driver, driver.isShown(login) && !driver.isShown(QStringLiteral("homePage")),
                 "empty sign-in refused");

    // A pasted 10,000-character address is refused with the field's
    // message and kept as pasted.
    ASSERT_TRUE(driver.click(email));
    const QString longAddress = QString(10000, QLatin1Char('a'));
    driver.paste(longAddress);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(email + QStringLiteral("Error")).isEmpty(); }),
                 "long address refused");
    EXPECT_EQ(driver.textOf(email).size(), longAddress.size());
    driver.shot(QStringLiteral("long-address-refused"));
    clearFocusedField(driver);

    // The right address with a wrong password: the sheet says so and stays.
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(password));
    driver.typeText(QStringLiteral("not the password"));
    ASSERT_TRUE(clickLeftOfCharacter(driver, login));
    const QString refused = Translations().wrong_password();
    JOURNEY_STEP(driver,
                 driver.waitUntil([&] { return driver.textOf(QStringLiteral("progressOverlayText")) == refused; }),
                 "wrong password refused");
    driver.waitUntil([&] { return driver.opacityOf(QStringLiteral("progressOverlayCard")) > 0.99; }, 2000);
    driver.shot(QStringLiteral("wrong-password"));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("progressOverlayText")); }),
                 "wrong-password message gone");
    EXPECT_EQ(driver.textOf(email), kEmail) << "what the user typed stays";

    // A tap above the sheet closes it and the landing page's texts come back;
    // "Already have an account?" opens it again.
    driver.clickAt(QPointF(driver.window()->width() / 2.0, 40));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(login); }), "sign-in sheet closed by a tap");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.opacityOf(QStringLiteral("landingAlreadyHaveAnAccountArea")) > 0.3;  // 0.4 at rest
    }),
                 "landing texts back");
    driver.shot(QStringLiteral("landing-again"));
    ASSERT_TRUE(clickAlreadyHaveAnAccount(driver));
    JOURNEY_STEP(driver, driver.waitShown(login), "sign-in sheet again");

    // The right address and password sign in and home opens.
    ASSERT_TRUE(driver.click(email));
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(password));
    driver.typeText(kPassword);
    driver.shot(QStringLiteral("credentials"));
    ASSERT_TRUE(clickLeftOfCharacter(driver, login));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after login");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(login); }), "sign-in sheet closed");
    // A first sign-in on this device: home offers its welcome once.
    ASSERT_NO_FATAL_FAILURE(dismissWelcome(driver));
    driver.shot(QStringLiteral("home"));

    // The workout card opens the train hub; its history tab lists the
    // sessions the other device stored.
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")), "train hub");
    driver.shot(QStringLiteral("train-hub"));
    // The hub opens on the Workout tab: "start_workout" starts the session,
    // and the chrome's stop button ends it unsaved while no set is logged.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("startWorkoutButton")), "today's workout");
    driver.shot(QStringLiteral("workout-tab"));
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "session started");
    driver.shot(QStringLiteral("workout-started"));
    // The first exercise (the seeded plan's weighted lunge) opens its set
    // entry page; three sets are logged, the first rest shortened.
    ASSERT_TRUE(driver.click(QStringLiteral("workoutItemTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("setEntryPage")), "set entry page");
    driver.shot(QStringLiteral("set-entry"));
    // Bad input on the workout keyboard first: a second decimal separator
    // is refused, a pasted 10,000-digit text types nothing, and the keys of a
    // weight past 9,999 are refused; a new tap on the field starts it over.
    ASSERT_TRUE(driver.click(QStringLiteral("topCard/setFieldTapArea")));
    JOURNEY_STEP(driver, driver.typeOnWorkoutKeyboard(QStringLiteral("4.5.")), "a second separator typed");
    EXPECT_EQ(driver.textOf(QStringLiteral("topCard/setFieldValue")), QStringLiteral("4.5"));
    driver.paste(QString(10000, QLatin1Char('7')));
    EXPECT_EQ(driver.textOf(QStringLiteral("topCard/setFieldValue")), QStringLiteral("4.5")) << "a paste is not typing";
    ASSERT_TRUE(driver.click(QStringLiteral("topCard/setFieldTapArea")));
    JOURNEY_STEP(driver, driver.typeOnWorkoutKeyboard(QStringLiteral("999999999999")), "a huge weight typed");
    EXPECT_EQ(driver.textOf(QStringLiteral("topCard/setFieldValue")), QStringLiteral("9999"))
        << "the keys past the field's size are refused";
    driver.shot(QStringLiteral("bad-weight"));
    for (int set = 1; set <= 3; ++set) ASSERT_NO_FATAL_FAILURE(logSet(driver, set, /*shortenRest=*/set == 1));
    driver.shot(QStringLiteral("three-sets-logged"));

    // Back on the workout page, the chrome's stop button (cyan now that
    // sets are logged) asks to finish; "finish" ends the workout.
    ASSERT_TRUE(driver.click(QStringLiteral("defaultLeftButton")));
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver));

    // The history tab lists the new session first (the lunge and its sets)
    // above the two the other device stored.
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, kSeededSessions + 1));
    EXPECT_FALSE(driver.textOf(QStringLiteral("cardWorkoutName")).isEmpty());
    driver.shot(QStringLiteral("history-scrolled"));

    // From the Workout tab, the workout bank's instant "Push Workout" made
    // the temporary workout, started, one set logged, finished.
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("exerciseName")), "the plan's workout");
    const QString planFirst = driver.textOf(QStringLiteral("exerciseName"));
    ASSERT_TRUE(driver.click(QStringLiteral("workoutBankButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("workoutBankPage")), "workout bank");
    ASSERT_TRUE(driver.click(QStringLiteral("instantWorkoutsTab")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("instantWorkoutCard")), "instant workouts");
    driver.shot(QStringLiteral("instant-workouts"));
    const QString pushCard = QStringLiteral("instantWorkoutCard#%1");
    int push = -1;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        for (int i = 0; i < driver.countShown(QStringLiteral("instantWorkoutCard")); ++i) {
            if (driver.textOf(pushCard.arg(i) + QStringLiteral("/instantWorkoutName")) == QStringLiteral("Push Workout")) {
                push = i;
                return true;
            }
        }
        return false;
    }),
                 "the Push Workout card");
    ASSERT_TRUE(driver.click(pushCard.arg(push) + QStringLiteral("/instantWorkoutTap")));
    // The sheet's first row: "Add as Temporary Workout".
    const QString temporary = QStringLiteral("workoutBankOptionsPage/actionSheetOptionArea_0");
    JOURNEY_STEP(driver, driver.waitShown(temporary) && driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("workoutBankOptionsPage/actionSheetOptionTitle_0")) ==
               QStringLiteral("Add as Temporary Workout");
    }),
                 "bank workout options");
    driver.shot(QStringLiteral("bank-workout-options"));
    ASSERT_TRUE(driver.click(temporary));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString first = driver.textOf(QStringLiteral("exerciseName"));
        return !driver.isShown(QStringLiteral("workoutBankPage")) && !first.isEmpty() && first != planFirst;
    }),
                 "the temporary workout on the Workout tab");
    driver.shot(QStringLiteral("temporary-workout"));
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "bank workout started");
    ASSERT_TRUE(driver.click(QStringLiteral("workoutItemTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("setEntryPage")), "bank workout's set entry");
    // The bank's workouts are made on demand: the first exercise may open a
    // superset, whose first set is followed by the next exercise, not a rest.
    ASSERT_NO_FATAL_FAILURE(logSet(driver, 1, /*shortenRest=*/false, /*restMayBeNone=*/true));
    ASSERT_TRUE(driver.click(QStringLiteral("defaultLeftButton")));
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_0")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        for (int i = 0; i < driver.countShown(QStringLiteral("recentWorkoutCard")); ++i) {
            const QString card = QStringLiteral("recentWorkoutCard#%1/cardWorkoutName").arg(i);
            if (driver.textOf(card) == QStringLiteral("Push Workout")) return true;
        }
        return false;
    }, 30000),
                 "history lists the bank workout");
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, kSeededSessions + 2));
    driver.shot(QStringLiteral("history-two-sessions"));

    // Closed and started again on the same folder: still signed in, no
    // question asked again, home at once.
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after restart");
    ASSERT_NO_FATAL_FAILURE(expectNoWelcome(driver));
    EXPECT_FALSE(driver.isShown(QStringLiteral("permissionPromptCard")));
    EXPECT_FALSE(driver.isShown(QStringLiteral("landingPage")));
    driver.shot(QStringLiteral("home-after-restart"));
    // The points of both workouts were kept.
    {
        auto gamification = di::ServiceLocator::instance().get<GamificationServiceProtocol>();
        ASSERT_NE(gamification, nullptr);
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            try {
                return gamification->currentKorvella()->totalXp > 0;
            } catch (const std::exception &) {
                return false;  // the user is still loading
            }
        }),
                     "the points kept after the restart");
    }
    // Both sessions of this journey and the two stored before are there.
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, kSeededSessions + 2));
    driver.shot(QStringLiteral("history-after-restart"));
}

// The first half of journey B, run by journey B in a child process (never
// on its own): the app on the folder the parent names, a workout started,
// two sets logged; then it says so on its output and waits to be killed.
TEST(Journeys, DISABLED_BChildLogsTwoSetsThenWaitsToBeKilled) {
    const QString dataDir = qEnvironmentVariable(kChildDataVariable);
    if (dataDir.isEmpty()) GTEST_SKIP() << "run by journey B";
    JourneyDriver driver(dataDir, QStringLiteral("B"));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(startTodaysWorkout(driver));
    for (int set = 1; set <= 2; ++set) ASSERT_NO_FATAL_FAILURE(logSet(driver, set, /*shortenRest=*/false));
    const QString clock = driver.textOf(QStringLiteral("workoutPillText"));
    driver.shot(QStringLiteral("two-sets-logged"));
    std::printf("\n%s %d %d\n", kLoggedLine, driver.picturesTaken(), secondsIn(clock));
    std::fflush(stdout);
    driver.waitUntil([] { return false; }, 300000);
}

// Journey B, a kill in the middle: the app in a child process logs two sets
// and is killed with SIGKILL; the app started again on the same folder shows
// the running workout with both sets and its clock counting from the start,
// and finishing it stores one session, not two.
TEST(Journeys, BAKillInTheMiddleLosesNoLoggedSet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    JourneyDriver driver(dataDir, QStringLiteral("B"));
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();

    QList<QByteArray> logged;
    ASSERT_NO_FATAL_FAILURE(killChildAtMark(dataDir, kChildDataVariable, "DISABLED_BChildLogsTwoSetsThenWaitsToBeKilled",
                                            kLoggedLine, 3, 180000, &logged));
    driver.setPicturesTaken(logged[1].toInt());
    const int clockBefore = logged[2].toInt();

    // Started again: the workout runs on, its clock counting from its start.
    ASSERT_TRUE(driver.start()) << "the app did not start after the kill";
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after the kill");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return secondsIn(driver.textOf(QStringLiteral("workoutPillText"))) >= clockBefore;
    }),
                 "the workout's clock runs on");
    // The recovered workout brings its page up by itself.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")), "the workout's page");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "the workout runs");
    driver.shot(QStringLiteral("after-kill"));
    const auto rowShows = [&](int row, const QString &weight) {
        return driver.waitUntil([&] {
            return driver.textOf(QStringLiteral("workoutItemCard/setSummaryRow%1/setSummaryValueText").arg(row))
                .contains(weight);
        });
    };
    JOURNEY_STEP(driver, rowShows(0, QStringLiteral("41")) && rowShows(1, QStringLiteral("42")),
                 "both logged sets kept");
    driver.shot(QStringLiteral("sets-kept"));

    // Finished: history holds this one session, not two.
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_0")));
    const QPointF listMiddle(driver.window()->width() / 2.0, driver.window()->height() * 0.7);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (driver.isShown(QStringLiteral("recentWorkoutCard/cardExerciseLine"))) return true;
        driver.drag(listMiddle, listMiddle - QPointF(0, 200));
        return driver.waitUntil([&] { return driver.isShown(QStringLiteral("recentWorkoutCard/cardExerciseLine")); }, 1500);
    }, 20000),
                 "history lists the session");
    driver.waitStill(QStringLiteral("recentWorkoutCard"));  // the list at rest, every card it has drawn
    EXPECT_EQ(driver.countShown(QStringLiteral("recentWorkoutCard")), 1) << driver.failure("one session").toStdString();
    driver.shot(QStringLiteral("one-session"));
}

// Journey C, sign-out: a returning user signs in, logs a set and finishes
// the workout, logs out with the settings page's button, and after the app
// is opened again signs in once more: the history is as it was, the new
// session first.
TEST(Journeys, CSigningOutAndInAgainKeepsTheHistory) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("C"));
    ASSERT_NO_FATAL_FAILURE(seedReturningUser(driver, 1));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(signIn(driver));
    // A workout stopped before any set is logged ends without a session (the
    // history below holds only the seeded one and the logged one).
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "session started");
    ASSERT_TRUE(driver.click(QStringLiteral("stopWorkoutSessionButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("stopWorkoutSessionButton")); }),
                 "an empty session stopped");
    driver.shot(QStringLiteral("empty-session-stopped"));
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "session started again");
    ASSERT_TRUE(driver.click(QStringLiteral("workoutItemTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("setEntryPage")), "set entry page");
    ASSERT_NO_FATAL_FAILURE(logSet(driver, 1, /*shortenRest=*/false));
    ASSERT_TRUE(driver.click(QStringLiteral("defaultLeftButton")));
    ASSERT_NO_FATAL_FAILURE(finishWorkout(driver));
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, 2));
    // At the end of the list: the seeded session and the logged one, and no
    // third for the stopped one.
    const QPointF listMiddle(driver.window()->width() / 2.0, driver.window()->height() * 0.7);
    for (int i = 0; i < 2; ++i) driver.drag(listMiddle, listMiddle - QPointF(0, 400));
    driver.waitStill(QStringLiteral("recentWorkoutCard"));
    EXPECT_EQ(driver.countShown(QStringLiteral("recentWorkoutCard")), 2);
    driver.shot(QStringLiteral("history-before-sign-out"));

    // Home's gear, the settings page's Log out and its confirmation (the
    // sign-out first retries what it still owes the cloud store and refuses
    // to lose anything): the landing page; then the app closed and opened
    // again, and "Already have an account?" once more.
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("settingsButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("settingsList")), "the settings page");
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("log_out")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("adaptiveDialogAction:1")), "the log-out confirmation");
    driver.shot(QStringLiteral("log-out-confirmation"));
    ASSERT_TRUE(driver.click(QStringLiteral("adaptiveDialogAction:1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingAlreadyHaveAnAccount"), 60000),
                 "the landing page after log out");
    driver.waitStill(QStringLiteral("landingAlreadyHaveAnAccount"));
    driver.shot(QStringLiteral("logged-out"));
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start after the sign-out";
    ASSERT_NO_FATAL_FAILURE(signIn(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")), "train hub");
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, 2));
    driver.shot(QStringLiteral("history-after-sign-in"));
}


}  // namespace korvella::test::journey_test
