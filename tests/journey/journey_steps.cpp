#include "journey/journey_steps.h"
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

namespace korvella::test::journey {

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

void clearFocusedField(JourneyDriver &driver) {
    driver.pressKey(Qt::Key_A, Qt::ControlModifier);
    driver.pressKey(Qt::Key_Backspace);
}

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

void logSet(JourneyDriver &driver, int set, bool shortenRest, bool restMayBeNone) {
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

void expectHistory(JourneyDriver &driver, int count, const QString &exercise) {
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("recentWorkoutCard"), 30000), "history lists a session");
    const QPointF listMiddle(driver.window()->width() / 2.0, driver.window()->height() * 0.7);
    QSet<QString> seen;
    bool listed = false;
    const auto look = [&] {
        for (int i = 0; i < driver.countShown(QStringLiteral("recentWorkoutCard")); ++i) {
            const QString card = QStringLiteral("recentWorkoutCard#%1/").arg(i);
            const QString exercises = driver.textOf(card + QStringLiteral("cardExerciseLine"));
            listed = listed || exercises.contains(exercise);
            seen.insert(driver.textOf(card + QStringLiteral("cardRelativeTime")) + QLatin1Char('|') +
                        driver.textOf(card + QStringLiteral("cardWorkoutName")) + QLatin1Char('|') + exercises);
        }
        return listed && seen.size() >= count;
    };
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (look()) return true;
        driver.drag(listMiddle, listMiddle - QPointF(0, 200));
        return driver.waitUntil(look, 1500);
    }, 30000),
                 QStringLiteral("history lists %1 sessions, one with %2").arg(count).arg(exercise));
}

void seedReturningUser(JourneyDriver &driver, int sessions) {
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--sessions"),
                             QString::number(sessions), QStringLiteral("--account"), kEmail,
                             QStringLiteral("--password"), kPassword, QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();
}

QString shownText(JourneyDriver &driver, const QString &name) {
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return {};
    QString text;
    const int length = item->property("length").toInt();
    if (!QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length)))
        return item->property("text").toString();
    return text;
}

QString coachSays(JourneyDriver &driver) {
    const int count = driver.countShown(QStringLiteral("textAnswerReply"));
    return count > 0 ? shownText(driver, QStringLiteral("textAnswerReply#%1").arg(count - 1)) : QString();
}

void longPress(JourneyDriver &driver, const QString &name) {
    QPointF centre;
    JOURNEY_STEP(driver, driver.waitStill(name, &centre), name + QStringLiteral(" to press"));
    QTest::mousePress(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(1000);
    QTest::mouseRelease(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool tapShownPart(JourneyDriver &driver, const QString &name) {
    if (!driver.waitStill(name)) return false;
    QQuickItem *item = driver.visibleItem(name);
    if (!item) return false;
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                             .intersected(QRectF(0, 0, driver.window()->width(), driver.window()->height()));
    driver.clickAt(shown.center());
    return true;
}

QString activeInput(JourneyDriver &driver) {
    for (int i = driver.countShown(QStringLiteral("onboardingInputView")) - 1; i >= 0; --i) {
        const QString row = QStringLiteral("onboardingInputView#%1").arg(i);
        QQuickItem *host = driver.visibleItem(row + QStringLiteral("/onboardingInputHost"));
        if (host && host->isEnabled() && host->opacity() > 0.99) return row;
    }
    return {};
}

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

}  // namespace korvella::test::journey
