// The journeys a person takes through the desktop app, end to end, with the
// mouse and the keyboard only (journey/journey_driver.h). Each step leaves a
// picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_driver.h"
#include "core/blocking_wait.h"
#include "di/service_locator.h"
#include "l10n/translations.h"
#include "app/models/workout_plan/exercise_log_service_protocol.h"
#include "app/models/workout_plan/exercise_service_protocol.h"
#include "platform/apple/tracking_permission.h"
#include "platform/device/shared_prefs.h"
#include "utilities/services/analytics/analytics_service_protocol.h"
#include "utilities/services/auth/sign_out_service.h"
#include "utilities/services/database/data_service.h"
#include "utilities/services/feedback/feedback_service_protocol.h"
#include "utilities/services/notifications/notification_service_protocol.h"
#include "utilities/services/nutrition/nutrition_service_protocol.h"
#include "utilities/services/user/user_service.h"
#include "utilities/services/workout_plan/user_equipment_profile_service_protocol.h"
#include "utilities/services/workout_plan/workout_plan_service_protocol.h"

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

const QString kEmail = QStringLiteral("ada@example.com");
const QString kPassword = QStringLiteral("correct horse 42");
constexpr int kSeededSessions = 2;

// A step that must come about; otherwise the test stops there, naming the
// step and the picture of the screen it stopped on.
#define JOURNEY_STEP(driver, condition, step) \
    ASSERT_TRUE(condition) << (dumpShown(driver), (driver).failure(step).toStdString())

// The named items a person can see, as an indented list on the test's
// output (JOURNEY_DEBUG=1): what a step that did not come about stopped on.
void dumpShown(JourneyDriver &driver) {
    if (!qEnvironmentVariableIsSet("JOURNEY_DEBUG") || !driver.window()) return;
    const std::function<void(QQuickItem *, int)> walk = [&](QQuickItem *item, int depth) {
        if (!item->isVisible()) return;
        int next = depth;
        if (!item->objectName().isEmpty() || qEnvironmentVariableIntValue("JOURNEY_DEBUG") > 1) {
            const QString text = item->property("text").toString().left(60).replace(QLatin1Char('\n'), QLatin1Char(' '));
            std::fprintf(stderr, "%*s%s %s %s\n", depth * 2, "", qPrintable(item->objectName()),
                         item->metaObject()->className(), qPrintable(text));
            next = depth + 1;
        }
        for (QQuickItem *child : item->childItems()) walk(child, next);
    };
    walk(driver.window()->contentItem(), 0);
}


// Empties the focused text field as a person would: select all, delete.
void clearFocusedField(JourneyDriver &driver) {
    driver.pressKey(Qt::Key_A, Qt::ControlModifier);
    driver.pressKey(Qt::Key_Backspace);
}

// The whole seconds a rest-time text shows ("28s", "1:05"); -1 for none.
int secondsIn(const QString &text) {
    const QStringList parts = QString(text).remove(QLatin1Char('s')).trimmed().split(QLatin1Char(':'));
    int seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) return -1;
        seconds = seconds * 60 + value;
    }
    return seconds;
}

// On the set entry page: logs the top card's set as set `set` of the
// journey, with 40 + `set` kg and 10 repetitions typed on the workout
// keyboard and the check button; then the rest timer that follows comes up,
// is shortened by 15 s when `shortenRest`, and is skipped. A record bar that
// slides in is swiped away.
void logSet(JourneyDriver &driver, int set, bool shortenRest, bool restMayBeNone = false) {
    const QString step = QStringLiteral("set %1: ").arg(set);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("topCard/setCardTitle")) == QStringLiteral("Set %1").arg(set);
    }),
                 step + "its card on top");
    ASSERT_TRUE(driver.click(QStringLiteral("topCard/setFieldTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("numberKeys")), step + "workout keyboard");
    JOURNEY_STEP(driver, driver.typeOnWorkoutKeyboard(QStringLiteral("4%1").arg(set)), step + "weight typed");
    ASSERT_TRUE(driver.click(QStringLiteral("topCard/setFieldTapArea#1")));
    JOURNEY_STEP(driver, driver.typeOnWorkoutKeyboard(QStringLiteral("10")), step + "repetitions typed");
    driver.shot(QStringLiteral("set-%1-typed").arg(set));
    ASSERT_TRUE(driver.click(QStringLiteral("topCard/logSetTapArea")));
    if (restMayBeNone) {
        // A superset's first exercise rests 0 s: the next exercise's card
        // comes at once (also titled "Set 1"). The finish sheet that follows
        // shows only for a workout with a logged set, so it checks the log.
        driver.waitUntil([&] {
            return driver.isShown(QStringLiteral("restCard")) || driver.isShown(QStringLiteral("personalRecordCard"));
        }, 3000);
    } else {
        JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("restCard")), step + "rest timer");
    }
    driver.shot(QStringLiteral("set-%1-rest").arg(set));
    QPointF barMiddle;
    if (driver.waitShown(QStringLiteral("personalRecordCard"), 2000) &&
        driver.waitStill(QStringLiteral("personalRecordCard"), &barMiddle)) {
        driver.drag(barMiddle, barMiddle - QPointF(0, 250));
        JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("personalRecordCard")); }),
                     step + "record bar swiped away");
    }
    if (shortenRest) {
        const int before = secondsIn(driver.textOf(QStringLiteral("restTimeLeft")));
        ASSERT_TRUE(driver.click(QStringLiteral("restMinusButton")));
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            const int now = secondsIn(driver.textOf(QStringLiteral("restTimeLeft")));
            return now >= 0 && now <= before - 14;
        }),
                     step + "rest shortened by 15 s");
        driver.shot(QStringLiteral("rest-shortened"));
    }
    if (restMayBeNone && !driver.isShown(QStringLiteral("restCard"))) return;
    ASSERT_TRUE(driver.click(QStringLiteral("restSkipButton")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("restCard")); }),
                 step + "rest skipped");
    driver.shot(QStringLiteral("set-%1-rest-skipped").arg(set));
}

// On the workout page of a workout with logged sets: the chrome's stop
// button asks to finish, and the sheet's finish button ends the workout.
void finishWorkout(JourneyDriver &driver) {
    ASSERT_TRUE(driver.click(QStringLiteral("stopWorkoutSessionButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("completeWorkoutConfirmationPage")), "finish confirmation");
    QPointF centre;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("finishButton"), &centre), "finish button");
    driver.shot(QStringLiteral("finish-confirmation"));
    driver.clickAt(centre);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !driver.isShown(QStringLiteral("completeWorkoutConfirmationPage")) &&
               !driver.isShown(QStringLiteral("stopWorkoutSessionButton"));
    }, 30000),
                 "workout finished");
    // The coach shows what the workout came to; its Continue button, once it
    // has come, closes it.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("workoutCompletedView"), 30000), "workout-completed view");
    QPointF next;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("inputNextButton"), &next), "continue button");
    driver.shot(QStringLiteral("workout-finished"));
    driver.clickAt(next);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("workoutCompletedView")); }),
                 "workout-completed view closed");
    driver.shot(QStringLiteral("after-workout-completed"));
}

constexpr char kChildDataVariable[] = "KORVELLA_JOURNEY_DATA";
constexpr char kLoggedLine[] = "JOURNEY-B-LOGGED";

// The tracking question comes once on a device, right after the first frame,
// over whatever page is shown then: wait until it is asked (and answer "Ask
// App Not to Track") or was answered on an earlier start, so that it never
// swallows a later tap.
void answerTrackingQuestion(JourneyDriver &driver) {
    const QString deny = QStringLiteral("permissionPromptDenyButton");
    const QString answer = QDir(driver.dataDir()).filePath(QString::fromLatin1(kTrackingPermissionFileName));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.isShown(deny) || QFile::exists(answer); }, 30000),
                 "tracking question asked or answered");
    if (!driver.isShown(deny)) return;
    driver.shot(QStringLiteral("tracking-question"));
    ASSERT_TRUE(driver.click(deny));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("permissionPromptCard")); }),
                 "tracking question closed");
}

// From home to the first exercise's set entry page of a started workout.
void startTodaysWorkout(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("startWorkoutButton")), "today's workout");
    ASSERT_TRUE(driver.click(QStringLiteral("startWorkoutButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("stopWorkoutSessionButton")), "session started");
    ASSERT_TRUE(driver.click(QStringLiteral("workoutItemTapArea")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("setEntryPage")), "set entry page");
    driver.shot(QStringLiteral("set-entry"));
}

// The coach's character can rest over the middle of the landing page's
// "Already have an account?" and, while it moves away, of the sign-in sheet's
// button: those are tapped left of it, so that the tap reaches them alone.
bool clickLeftOfCharacter(JourneyDriver &driver, const QString &name) {
    if (!driver.waitStill(name)) return false;
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return false;
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    driver.clickAt(QPointF(area.left() + area.width() * 0.12, area.center().y()));
    return true;
}
bool clickAlreadyHaveAnAccount(JourneyDriver &driver) {
    return clickLeftOfCharacter(driver, QStringLiteral("landingAlreadyHaveAnAccountArea"));
}

// From the first screen of a signed-out app (the tracking question, if it
// comes, answered "Ask App Not to Track") through the landing page's
// "Already have an account?" and the sign-in sheet to home.
void signIn(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    ASSERT_TRUE(clickAlreadyHaveAnAccount(driver));
    const QString login = QStringLiteral("authentication_screen_login_button");
    JOURNEY_STEP(driver, driver.waitShown(login), "sign-in sheet");
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_email_field")));
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_password_field")));
    driver.typeText(kPassword);
    ASSERT_TRUE(clickLeftOfCharacter(driver, login));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home after login");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(login); }), "sign-in sheet closed");
}

// The history tab of the train hub, scrolled down until `count` different
// sessions have been in view (told apart by their cards' time, name and
// exercises); one of them must be a lunge workout logged in the journey.
void expectHistory(JourneyDriver &driver, int count) {
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("recentWorkoutCard"), 30000), "history lists a session");
    const QPointF listMiddle(driver.window()->width() / 2.0, driver.window()->height() * 0.7);
    QSet<QString> seen;
    bool lunge = false;
    const auto look = [&] {
        for (int i = 0; i < driver.countShown(QStringLiteral("recentWorkoutCard")); ++i) {
            const QString card = QStringLiteral("recentWorkoutCard#%1/").arg(i);
            const QString exercises = driver.textOf(card + QStringLiteral("cardExerciseLine"));
            lunge = lunge || exercises.contains(QStringLiteral("Lunge"));
            seen.insert(driver.textOf(card + QStringLiteral("cardRelativeTime")) + QLatin1Char('|') +
                        driver.textOf(card + QStringLiteral("cardWorkoutName")) + QLatin1Char('|') + exercises);
        }
        return lunge && seen.size() >= count;
    };
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (look()) return true;
        driver.drag(listMiddle, listMiddle - QPointF(0, 200));
        return driver.waitUntil(look, 1500);
    }, 30000),
                 QStringLiteral("history lists %1 sessions, a lunge workout among them").arg(count));
}

// The account of a returning user as another device left it: a plan made
// from the generator's seed 1 with today as a training day and `sessions`
// past sessions, all in the cloud store only.
void seedReturningUser(JourneyDriver &driver, int sessions) {
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--sessions"),
                             QString::number(sessions), QStringLiteral("--account"), kEmail,
                             QStringLiteral("--password"), kPassword, QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();
}

// The plain text a person reads in a text item (rich text without its
// markup); empty when none is shown.
QString shownText(JourneyDriver &driver, const QString &name) {
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return {};
    QString text;
    const int length = item->property("length").toInt();
    if (!QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length)))
        return item->property("text").toString();
    return text;
}

// The coach's newest message on screen, as read.
QString coachSays(JourneyDriver &driver) {
    const int count = driver.countShown(QStringLiteral("textAnswerReply"));
    return count > 0 ? shownText(driver, QStringLiteral("textAnswerReply#%1").arg(count - 1)) : QString();
}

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
    EXPECT_FALSE(driver.isShown(QStringLiteral("permissionPromptCard")));
    EXPECT_FALSE(driver.isShown(QStringLiteral("landingPage")));
    driver.shot(QStringLiteral("home-after-restart"));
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

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildDataVariable), dataDir);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=Journeys.DISABLED_BChildLogsTwoSetsThenWaitsToBeKilled")});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    QList<QByteArray> logged;
    QDeadlineTimer deadline(180000);
    while (logged.isEmpty() && child.state() == QProcess::Running && !deadline.hasExpired()) {
        child.waitForReadyRead(200);
        output += child.readAll();
        const qsizetype at = output.indexOf(kLoggedLine);
        if (at >= 0 && output.indexOf('\n', at) > at) logged = output.mid(at, output.indexOf('\n', at) - at).split(' ');
    }
    ASSERT_EQ(logged.size(), 3) << "the child did not log its two sets:\n" << output.right(6000).toStdString();
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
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
// the workout, signs out (through the app-wide sign-out the settings page's
// button will call: that page is still to come), and after the app is
// opened again signs in once more: the history is as it was, the new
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

    // The app-wide sign-out (it first retries what it still owes the cloud
    // store and refuses to lose anything), then the app closed and opened
    // again: the landing page, and "Already have an account?" once more.
    di::ServiceLocator &locator = di::ServiceLocator::instance();
    ASSERT_NO_THROW(blockingWait(
        performSignOutAndReset(
            SignOutServices{*locator.get<UserService>(), *locator.get<FeedbackServiceProtocol>(),
                            *locator.get<WorkoutPlanServiceProtocol>(),
                            *locator.get<UserEquipmentProfileServiceProtocol>(),
                            *locator.get<NutritionServiceProtocol>(), *locator.get<ExerciseLogServiceProtocol>(),
                            *locator.get<NotificationServiceProtocol>(), *locator.get<AnalyticsServiceProtocol>(),
                            *locator.get<ExerciseServiceProtocol>()},
            *locator.get<DataService>(), *locator.get<SharedPrefs>()),
        std::chrono::seconds(60)));
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start after the sign-out";
    ASSERT_NO_FATAL_FAILURE(signIn(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage")), "train hub");
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, 2));
    driver.shot(QStringLiteral("history-after-sign-in"));
}

}  // namespace korvella::test::journey_test

namespace korvella::test::journey_test {

// Presses on `name`, holds it for a second and lets go.
void longPress(JourneyDriver &driver, const QString &name) {
    QPointF centre;
    JOURNEY_STEP(driver, driver.waitStill(name, &centre), name + QStringLiteral(" to press"));
    QTest::mousePress(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(1000);
    QTest::mouseRelease(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Waits for `name` to stand still and taps the middle of the part of it
// that is in the window (a tall card may reach above the top).
bool tapShownPart(JourneyDriver &driver, const QString &name) {
    if (!driver.waitStill(name)) return false;
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return false;
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                             .intersected(QRectF(0, 0, driver.window()->width(), driver.window()->height()));
    driver.clickAt(shown.center());
    return true;
}

// The onboarding step waiting for its answer: the newest input row still
// taking touches ("onboardingInputView#N"), or empty.
QString activeInput(JourneyDriver &driver) {
    for (int i = driver.countShown(QStringLiteral("onboardingInputView")) - 1; i >= 0; --i) {
        const QString row = QStringLiteral("onboardingInputView#%1").arg(i);
        QQuickItem *host = driver.visibleItem(row + QStringLiteral("/onboardingInputHost"));
        if (host && host->isEnabled() && host->opacity() > 0.99) return row;
    }
    return {};
}

// Answers the onboarding's steps after the name, each with the view it
// shows, until the plan is being built.
void answerOnboarding(JourneyDriver &driver) {
    for (int step = 0; step < 30; ++step) {
        QString row;
        const bool waiting = driver.waitUntil([&] {
            row = activeInput(driver);
            return !row.isEmpty() || driver.isShown(QStringLiteral("onboardingLoadingAnimation"));
        }, 20000);
        JOURNEY_STEP(driver, waiting, QStringLiteral("onboarding step %1").arg(step + 2));
        if (row.isEmpty()) return;
        const auto in = [&](const char *name) { return row + QLatin1Char('/') + QLatin1String(name); };
        const QPointer<QQuickItem> answering = driver.visibleItem(in("onboardingInputHost"));
        const QString said = coachSays(driver).left(40);
        if (qEnvironmentVariableIsSet("JOURNEY_DEBUG")) std::fprintf(stderr, "STEP %d: %s\n", step + 2, qPrintable(said));
        // The row's view may still be fading in.
        static const char *const kControls[] = {"getStartedButton", "equipmentGrid", "dayRow", "duration0", "injuryGrid",
                                                "personality1", "inlineDobPicker", "inlineHeightPicker",
                                                "inlineWeightPicker", "inlineWeightPacePicker", "option0"};
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            return std::any_of(std::begin(kControls), std::end(kControls), [&](const char *c) { return driver.isShown(in(c)); });
        }, 10000),
                     QStringLiteral("a known answer view at step %1").arg(step + 2));
        QString what;
        if (driver.isShown(in("getStartedButton"))) return;  // the plan revealed, its continue button below
        if (driver.isShown(in("equipmentGrid"))) {
            what = QStringLiteral("equipment");
            ASSERT_TRUE(tapShownPart(driver, in("equipment1")));
            ASSERT_TRUE(tapShownPart(driver, in("confirmButton")));
        } else if (driver.isShown(in("dayRow"))) {
            what = QStringLiteral("days");
            for (const char *day : {"day0", "day2", "day4"}) ASSERT_TRUE(tapShownPart(driver, in(day)));
            ASSERT_TRUE(tapShownPart(driver, in("confirmButton")));
        } else if (driver.isShown(in("duration0"))) {
            what = QStringLiteral("duration");
            ASSERT_TRUE(tapShownPart(driver, in("duration1")));
        } else if (driver.isShown(in("injuryGrid"))) {
            what = QStringLiteral("injuries");
            ASSERT_TRUE(tapShownPart(driver, in("noneButton")));
            if (driver.waitShown(in("confirmButton"), 1500)) {
                ASSERT_TRUE(tapShownPart(driver, in("confirmButton")));
            }
        } else if (driver.isShown(in("personality1"))) {
            what = QStringLiteral("personality");
            ASSERT_TRUE(tapShownPart(driver, in("personality1")));
            if (driver.waitShown(QStringLiteral("ageDialogConfirm"), 1500)) {
                ASSERT_TRUE(tapShownPart(driver, QStringLiteral("ageDialogConfirm")));
            }
        } else if (driver.isShown(in("inlineDobPicker")) || driver.isShown(in("inlineHeightPicker")) ||
                   driver.isShown(in("inlineWeightPicker")) || driver.isShown(in("inlineWeightPacePicker"))) {
            what = QStringLiteral("picker");
            ASSERT_TRUE(tapShownPart(driver, in("confirmButton")));
        } else if (driver.isShown(in("option0"))) {
            what = QStringLiteral("buttons");
            ASSERT_TRUE(tapShownPart(driver, in("option0")));
        } else {
            JOURNEY_STEP(driver, false, QStringLiteral("a known answer view at step %1").arg(step + 2));
        }
        driver.shot(QStringLiteral("step-%1-%2").arg(step + 2, 2, 10, QLatin1Char('0')).arg(what));
        JOURNEY_STEP(driver, driver.waitUntil([&] { return !answering || !answering->isEnabled(); }),
                     QStringLiteral("step %1 answered").arg(step + 2));
    }
    JOURNEY_STEP(driver, false, "the onboarding ends");
}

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
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingPage")), "landing page");
    driver.shot(QStringLiteral("landing"));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingTapHere"), 20000), "\"Tap here to get started\"");
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("assistantCharacterCanvas")), "the coach lands");
    EXPECT_EQ(driver.textOf(QStringLiteral("landingTapHere")), QStringLiteral("Tap here to get started"));
    driver.shot(QStringLiteral("coach-lands"));
    ASSERT_TRUE(driver.click(QStringLiteral("assistantCharacterCanvas")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return coachSays(driver).contains(QStringLiteral("what should I call you")); }, 20000),
                 "the coach asks for the name");
    const QString nameField = QStringLiteral("aiTextBoxField");
    JOURNEY_STEP(driver, driver.waitShown(nameField), "the name field");
    driver.shot(QStringLiteral("name-asked"));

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
    ASSERT_TRUE(driver.click(nameField));
    driver.typeText(QStringLiteral("Ada"));
    driver.pressKey(Qt::Key_Return);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return coachSays(driver).contains(QStringLiteral("meet you, Ada!")); }),
                 "the name answered again");
    driver.shot(QStringLiteral("name-answered"));

    // Every further step answered with the view it shows, one fixed answer each.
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

}  // namespace korvella::test::journey_test
