#include "journey/journey_steps.h"
#include "core/blocking_wait.h"
#include "shell/registry/service_locator.h"
#include "l10n/supported_locales.h"
#include "l10n/translations.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "platform/apple/tracking_permission.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/auth/sign_out_service.h"
#include "services/database/data_service.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>

#include <functional>
#include <QSet>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

namespace {

const QString kGamificationWelcome = QStringLiteral("gamificationWelcomeCelebration");
const QString kRankUp = QStringLiteral("rankUpCelebration");
const QString kBadgeOverlay = QStringLiteral("badgeUnlockOverlay");

bool celebrationShown(JourneyDriver &driver) {
    return driver.isShown(kGamificationWelcome) || driver.isShown(kRankUp) || driver.isShown(kBadgeOverlay);
}

// Dismisses every celebration that comes within `firstMs` (and those that
// follow it), each by its own button or, the rank-up, by a tap, with a
// picture of each.
void dismissCelebrations(JourneyDriver &driver, int firstMs) {
    int waitMs = firstMs;
    for (int round = 0; round < 12; ++round) {
        if (!driver.waitUntil([&] { return celebrationShown(driver); }, waitMs)) return;
        QPointF at;
        if (driver.isShown(kGamificationWelcome)) {
            JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("welcomeContinueArea"), &at),
                         "the welcome celebration's continue button");
            driver.shot(QStringLiteral("gamification-welcome"));
            driver.clickAt(at);
            JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(kGamificationWelcome); }),
                         "the welcome celebration closed");
        } else if (driver.isShown(kRankUp)) {
            JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("rankUpTapHint"), &at), "the rank-up grown in");
            driver.shot(QStringLiteral("rank-up"));
            driver.clickAt(at);
            JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(kRankUp); }), "the rank-up closed");
        } else {
            const QString counter = driver.textOf(QStringLiteral("badgeCounterText"));
            JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("badgeButtonArea"), &at), "the badge overlay's button");
            driver.shot(QStringLiteral("badge-unlocked"));
            driver.clickAt(at);
            JOURNEY_STEP(driver, driver.waitUntil([&] {
                return !driver.isShown(kBadgeOverlay) || driver.textOf(QStringLiteral("badgeCounterText")) != counter;
            }),
                         "the badge overlay moved on");
        }
        waitMs = 3500;
    }
}

}  // namespace

void finishWorkout(JourneyDriver &driver, const std::function<void()> &onPoints) {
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
    // What the workout came to: its points and its estimated calories.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("workoutCompletedView/xpSection"), 30000),
                 "the workout's points");
    // A rank reached or badges unlocked are celebrated 2.5 s after the points.
    ASSERT_NO_FATAL_FAILURE(dismissCelebrations(driver, 4000));
    if (onPoints) onPoints();
    // The calories box sits further down the view, below the points: read
    // it where it is laid out, shown or scrolled off.
    const std::function<QQuickItem *(QQuickItem *)> caloriesBoxIn = [&](QQuickItem *at) -> QQuickItem * {
        if (at->objectName() == QLatin1String("caloriesBox")) return at;
        for (QQuickItem *child : at->childItems())
            if (QQuickItem *found = caloriesBoxIn(child)) return found;
        return nullptr;
    };
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        QQuickItem *view = driver.visibleItem(QStringLiteral("workoutCompletedView"));
        QQuickItem *box = view ? caloriesBoxIn(view) : nullptr;
        const QString value = box ? box->property("value").toString() : QString();
        return !value.isEmpty() && value != QStringLiteral("\u2014");
    }),
                 "the workout's calories");
    QPointF next;
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("inputNextButton"), &next), "continue button");
    driver.shot(QStringLiteral("workout-finished"));
    driver.clickAt(next);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("workoutCompletedView")); }),
                 "workout-completed view closed");
    driver.shot(QStringLiteral("after-workout-completed"));
    // Next leads to the achievements page; the chrome's button leaves it.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("achievementsPage"), 30000), "achievements page");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("heroTotalXp")), "achievements page's total");
    driver.shot(QStringLiteral("achievements"));
    const QString leave = driver.isShown(QStringLiteral("homeButton")) ? QStringLiteral("homeButton")
                                                                       : QStringLiteral("defaultLeftButton");
    QPointF button;
    JOURNEY_STEP(driver, driver.waitStill(leave, &button), "achievements page's leave button");
    driver.clickAt(button);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("achievementsPage")); }),
                 "achievements page left");
    // The home button leads home: back to the train hub through its card.
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.isShown(QStringLiteral("sectionTab_0")) || driver.isShown(QStringLiteral("homePage"));
    }, 30000),
                 "home or the train hub after the achievements page");
    if (!driver.isShown(QStringLiteral("sectionTab_0"))) {
        ASSERT_TRUE(driver.click(QStringLiteral("tabBarIcon_0")));
        QPointF card;
        JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("homeCard_0"), &card), "home's train card");
        driver.clickAt(card);
        JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("sectionTab_0"), 30000), "the train hub again");
    }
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

namespace {

const QString kWelcomeOverlay = QStringLiteral("welcomeOverlay");

void closeWelcome(JourneyDriver &driver) {
    // Once its card has come in, so that "Skip" stands still.
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("welcomeSkip")), "the welcome overlay's card");
    driver.shot(QStringLiteral("welcome"));
    ASSERT_TRUE(driver.click(QStringLiteral("welcomeSkipArea")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(kWelcomeOverlay); }), "the welcome overlay closed");
}

}  // namespace

// A folder with past sessions and no XP is welcomed with its award over
// home, before or after home's own welcome.
void dismissWelcome(JourneyDriver &driver) {
    JOURNEY_STEP(driver, driver.waitShown(kWelcomeOverlay, 15000), "the welcome overlay over home");
    ASSERT_NO_FATAL_FAILURE(dismissCelebrations(driver, 2500));
    ASSERT_NO_FATAL_FAILURE(closeWelcome(driver));
    ASSERT_NO_FATAL_FAILURE(dismissCelebrations(driver, 8000));
}

void dismissWelcomeIfShown(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(dismissCelebrations(driver, 2500));
    if (driver.waitUntil([&] { return driver.isShown(kWelcomeOverlay); }, 3000)) {
        ASSERT_NO_FATAL_FAILURE(closeWelcome(driver));
    }
    ASSERT_NO_FATAL_FAILURE(dismissCelebrations(driver, 3000));
}

void seedAndOpenHome(JourneyDriver &driver, const QStringList &seedFlags) {
    QString error;
    ASSERT_TRUE(driver.seed(seedFlags, &error)) << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
}

void expectNoWelcome(JourneyDriver &driver) {
    JOURNEY_STEP(driver, !driver.waitUntil([&] { return driver.isShown(kWelcomeOverlay); }, 3000),
                 "no welcome overlay after the restart");
}

void startTodaysWorkout(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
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
    ASSERT_NO_FATAL_FAILURE(dismissWelcomeIfShown(driver));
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

void longPress(JourneyDriver &driver, const QString &name) {
    QPointF centre;
    JOURNEY_STEP(driver, driver.waitStill(name, &centre), name + QStringLiteral(" to press"));
    QTest::mousePress(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(1000);
    QTest::mouseRelease(driver.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void openCoachFromLanding(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingPage")), "landing page");
    driver.shot(QStringLiteral("landing"));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingTapHere"), 20000), "\"Tap here to get started\"");
    JOURNEY_STEP(driver, driver.waitStill(QStringLiteral("assistantCharacterCanvas")), "the coach lands");
    EXPECT_EQ(driver.textOf(QStringLiteral("landingTapHere")), QStringLiteral("Tap here to get started"));
    driver.shot(QStringLiteral("coach-lands"));
    ASSERT_TRUE(driver.click(QStringLiteral("assistantCharacterCanvas")));
}

void openOnboardingFromLanding(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(openCoachFromLanding(driver));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return coachSays(driver).contains(QStringLiteral("what should I call you"));
    }, 20000),
                 "the coach asks for the name");
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("aiTextBoxField")), "the name field");
    driver.shot(QStringLiteral("name-asked"));
}

void answerName(JourneyDriver &driver, const QString &name) {
    ASSERT_TRUE(driver.click(QStringLiteral("aiTextBoxField")));
    driver.typeText(name);
    driver.pressKey(Qt::Key_Return);
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return coachSays(driver).contains(QStringLiteral("meet you, ") + name + QLatin1Char('!'));
    }),
                 "the name answered");
    driver.shot(QStringLiteral("name-answered"));
}

namespace {

// An item of the step waiting for its answer, named afresh at each look:
// the feed's rows are numbered as they are on screen, and the number of
// the waiting step's row changes as earlier rows scroll out of view.
using Name = std::function<QString()>;

Name ofActiveStep(JourneyDriver &driver, const QString &name) {
    return [&driver, name] { return activeInput(driver) + QLatin1Char('/') + name; };
}

// The wheels of the pickers: a date, height or duration wheel (a tumbler
// turned up and down) and the weight ruler (a list turned sideways). Each
// is turned as a person turns it: dragged, held, let go.

// Still and snapped onto a row: not moving and on the same row over two
// looks a few frames apart; false when it does not come to rest in 5 s.
bool wheelStands(JourneyDriver &driver, const Name &wheel) {
    int same = 0;
    int index = -2;
    return driver.waitUntil([&] {
        QQuickItem *item = driver.visibleItem(wheel());
        if (!item || item->property("moving").toBool() || item->property("flicking").toBool()) {
            same = 0;
            return false;
        }
        const int now = item->property("currentIndex").toInt();
        same = now == index ? same + 1 : 0;
        index = now;
        if (same < 2) QTest::qWait(50);
        return same >= 2;
    }, 5000);
}

int wheelIndex(JourneyDriver &driver, const Name &wheel) {
    QQuickItem *item = driver.visibleItem(wheel());
    return item ? item->property("currentIndex").toInt() : -1;
}

// The row of a tumbler under its middle, as shown.
QString wheelText(JourneyDriver &driver, const Name &wheel) {
    QQuickItem *item = driver.visibleItem(wheel());
    if (!item) return {};
    auto *current = item->property("currentItem").value<QQuickItem *>();
    return current ? current->property("text").toString() : QString();
}

// The weight ruler of the picker in `row`: its value as shown.
double rulerValue(JourneyDriver &driver, const Name &row) {
    bool ok = false;
    const double value = driver.textOf(row() + QStringLiteral("/weightWheel/selectedValue")).toDouble(&ok);
    return ok ? value : std::nan("");
}

// A wheel as a finger turns it: the item stroked over, along which axis,
// where it stands (in its own units: rows, tenths of a weight) and how far
// a finger goes for one unit more (negative: up or left).
struct Wheel {
    QString what;
    Name item;
    bool vertical = true;
    std::function<double()> at;
    double unitPx = 0;
};

Wheel tumbler(JourneyDriver &driver, const QString &what, const Name &wheel) {
    // A finger up shows later rows; a row is as high as the wheel draws it.
    QQuickItem *item = driver.visibleItem(wheel());
    auto *current = item ? item->property("currentItem").value<QQuickItem *>() : nullptr;
    const double row = current && current->height() > 0 ? current->height() : 30;
    return {what, wheel, true, [&driver, wheel] { return double(wheelIndex(driver, wheel)); }, -row};
}

Wheel ruler(JourneyDriver &driver, const Name &row) {
    // Higher weights lie to the right in a left-to-right layout: a finger
    // moves left for them, a tick's width for each tenth.
    const Name item = [row] { return row() + QStringLiteral("/weightWheel/ruler"); };
    QQuickItem *shown = driver.visibleItem(item());
    const double tick = shown ? shown->property("tickWidth").toDouble() : 30;
    return {QStringLiteral("the weight ruler"), item, false,
            [&driver, row] { return std::round(rulerValue(driver, row) * 10); }, -tick};
}

// One stroke of the finger by up to `px` along the wheel's axis, on a
// wheel that stands: from its middle when the stroke fits in the window
// from there, else from the wheel's near end, and to the window's edge at
// most (it may leave the wheel, not the window). The way stroked; 0 with
// `failure` said when the wheel is gone or has no room.
double strokeOnce(JourneyDriver &driver, const Wheel &wheel, double px, QString *failure) {
    QQuickItem *item = driver.visibleItem(wheel.item());
    if (!item) {
        *failure = wheel.what + QStringLiteral(" is not shown");
        return 0;
    }
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                            .intersected(QRectF(0, 0, driver.window()->width(), driver.window()->height()));
    const double low = wheel.vertical ? area.top() : area.left();
    const double high = wheel.vertical ? area.bottom() : area.right();
    const double across = wheel.vertical ? area.center().x() : area.center().y();
    const double end = (wheel.vertical ? driver.window()->height() : driver.window()->width()) - 4;
    const double middle = (low + high) / 2;
    const bool fits = middle + px >= 4 && middle + px <= end;
    const double start = fits ? middle : px < 0 ? high - (high - low) * 0.1 : low + (high - low) * 0.1;
    const double piece = px < 0 ? std::max(px, 4 - start) : std::min(px, end - start);
    if (std::abs(piece) < 1) {
        *failure = wheel.what + QStringLiteral(" has no room to be stroked");
        return 0;
    }
    const auto at = [&](double along) { return wheel.vertical ? QPointF(across, along) : QPointF(along, across); };
    driver.dragAndHold(at(start), at(start + piece));
    return piece;
}

// Strokes by `units` (several strokes for a long way), whatever the wheel
// does with them, and waits until it stands.
QString pushWheel(JourneyDriver &driver, const Wheel &wheel, double units) {
    const QString moving = wheel.what + QStringLiteral(" does not stand still");
    QString failure;
    for (double left = units * wheel.unitPx; std::abs(left) >= 1;) {
        if (!wheelStands(driver, wheel.item)) return moving;
        const double stroked = strokeOnce(driver, wheel, left, &failure);
        if (stroked == 0) return failure;
        left -= stroked;
    }
    return wheelStands(driver, wheel.item) ? QString() : moving;
}

// Turns the wheel stroke by stroke until it stands at `target` (aiming
// `overshoot` units past it, for an end the wheel stops at), each stroke
// the drag's lead and then as long as the way left at what the strokes so
// far moved it per pixel.
// Bounded: a wheel that three strokes in a row leave where they found it,
// or that is not there after 400 strokes or 4 minutes, fails the turn,
// saying where it stands. Empty when it got there; with `untilItStops`,
// also when a stroke leaves it where it stood (an end it stops at).
QString turnWheel(JourneyDriver &driver, const Wheel &wheel, double target, double overshoot = 0,
                  bool untilItStops = false) {
    const bool debug = qEnvironmentVariableIsSet("JOURNEY_DEBUG");
    QElapsedTimer took;
    took.start();
    const QString moving = wheel.what + QStringLiteral(" does not stand still");
    if (!wheelStands(driver, wheel.item)) return moving;
    double pxPerUnit = wheel.unitPx;
    int stalls = 0;
    for (int stroke = 0; stroke < 400 && took.elapsed() < 240000; ++stroke) {
        const double now = wheel.at();
        if (std::isnan(now) || now < 0) return wheel.what + QStringLiteral(" is not shown");
        if (now == target) return {};
        const double way = target - now;
        const double aim = way + (way > 0 ? overshoot : -overshoot);
        // A wheel left where it stood gets a stroke one unit longer each time.
        const double lead = (aim > 0) == (pxPerUnit > 0) ? JourneyDriver::dragLead() : -JourneyDriver::dragLead();
        const double px = lead + (aim + (aim > 0 ? stalls : -stalls)) * pxPerUnit;
        QString failure;
        const double stroked = strokeOnce(driver, wheel, px, &failure);
        if (stroked == 0) return failure;
        if (!wheelStands(driver, wheel.item)) return moving;
        const double moved = wheel.at() - now;
        if (debug)
            std::fprintf(stderr, "TURN %s: %.0f -> %.0f (target %.0f), stroked %.0f px\n", qPrintable(wheel.what), now,
                         wheel.at(), target, stroked);
        if (moved == 0 || (moved > 0) != (way > 0)) {
            if (untilItStops && moved == 0) return {};
            if (++stalls >= 3)
                return QStringLiteral("%1 stands at %2, short of %3: three strokes in a row left it there")
                    .arg(wheel.what).arg(wheel.at()).arg(target);
            continue;
        }
        stalls = 0;
        // The finger's way per unit after the lead, as the wheel took it,
        // never less than the unit's own size.
        const double perUnit = (stroked - lead) / moved;
        pxPerUnit = std::abs(perUnit) < std::abs(wheel.unitPx) ? wheel.unitPx : perUnit;
    }
    return QStringLiteral("%1 stands at %2, short of %3 after %4 s of strokes")
        .arg(wheel.what).arg(wheel.at()).arg(target).arg(took.elapsed() / 1000);
}

// A tumbler turned to its last row (`direction` +1) or its first (-1).
QString turnWheelToEnd(JourneyDriver &driver, const Wheel &wheel, int direction) {
    QQuickItem *item = driver.visibleItem(wheel.item());
    if (!item) return wheel.what + QStringLiteral(" is not shown");
    return turnWheel(driver, wheel, direction > 0 ? item->property("count").toInt() - 1 : 0, 3);
}

// The ruler turned towards higher weights (`direction` +1) or lower ones
// until a stroke no longer moves it.
QString turnRulerToEnd(JourneyDriver &driver, const Name &row, int direction) {
    return turnWheel(driver, ruler(driver, row), direction * 1e6, 0, /*untilItStops=*/true);
}

QString turnRulerTo(JourneyDriver &driver, const Name &row, double value) {
    return turnWheel(driver, ruler(driver, row), std::round(value * 10));
}

bool confirmActive(JourneyDriver &driver, const Name &row) {
    QQuickItem *button = driver.visibleItem(row() + QStringLiteral("/confirmButton"));
    return button && button->property("active").toBool();
}

QString newestUserBubble(JourneyDriver &driver) {
    const int count = driver.countShown(QStringLiteral("userBubbleText"));
    return count > 0 ? driver.textOf(QStringLiteral("userBubbleText#%1").arg(count - 1)) : QString();
}

// What the picker shows before it is answered: its age, height or weight
// with its unit.
QString pickerShows(JourneyDriver &driver, const Name &row, const QString &view) {
    const auto text = [&](const char *name) { return driver.textOf(row() + QLatin1Char('/') + QLatin1String(name)); };
    if (view == QLatin1String("dob")) return text("ageText");
    if (view == QLatin1String("height")) return text("heightDisplay");
    if (view == QLatin1String("weight") || view == QLatin1String("target"))
        return text("weightWheel/selectedValue") + QLatin1Char(' ') + text("weightWheel/unitLabel");
    return {};
}

// Whether the answer's bubble says what the picker showed: the same words,
// the numbers equal (the bubble writes a weight with one decimal, "70.0 kg",
// where the wheel shows "70").
bool saysTheSame(const QString &bubble, const QString &shown) {
    const QStringList said = bubble.split(QLatin1Char(' '));
    const QStringList expected = shown.split(QLatin1Char(' '));
    if (said.size() != expected.size()) return false;
    for (qsizetype i = 0; i < said.size(); ++i) {
        bool a = false, b = false;
        const double x = said[i].toDouble(&a), y = expected[i].toDouble(&b);
        if (a != b || (a ? x != y : said[i] != expected[i])) return false;
    }
    return true;
}

// The birth date at the wheel's limits: the latest year the wheel offers
// makes the user 13; no later year, month or day can be chosen (a date in
// the future, or one that makes the user 12, is not offered: the wheel
// comes back to 1 January of that year). Then back to where it stood.
void probeBirthDate(JourneyDriver &driver, const Name &row) {
    const Name year = ofActiveStep(driver, QStringLiteral("dobYearWheel"));
    const Name month = ofActiveStep(driver, QStringLiteral("dobMonthWheel"));
    const Name day = ofActiveStep(driver, QStringLiteral("dobDayWheel"));
    const Name age = ofActiveStep(driver, QStringLiteral("ageText"));
    const QString startAge = driver.textOf(age());
    const int startYear = wheelIndex(driver, year);
    const int latestYear = QDate::currentDate().year() - 13;
    const Wheel years = tumbler(driver, QStringLiteral("the birth year"), year);
    const QString latest = turnWheelToEnd(driver, years, +1);
    JOURNEY_STEP(driver, latest.isEmpty(), "the birth year turned to its latest: " + latest);
    EXPECT_EQ(wheelText(driver, year), QString::number(latestYear));
    EXPECT_EQ(driver.textOf(age()), QStringLiteral("13 years old"));
    driver.shot(QStringLiteral("birth-date-13"));
    // On towards the future: no later year is offered, and a later month or
    // day of that year comes back to 1 January.
    EXPECT_EQ(wheelIndex(driver, year), driver.visibleItem(year())->property("count").toInt() - 1)
        << "a later birth year was offered";
    const QString december = pushWheel(driver, tumbler(driver, QStringLiteral("the birth month"), month), 12 + 3);
    JOURNEY_STEP(driver, december.isEmpty(), "the birth month turned towards December: " + december);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return wheelIndex(driver, month) == 0 && wheelStands(driver, month); }),
                 "the birth month back at January: a later date would make the user younger than 13");
    const QString last = pushWheel(driver, tumbler(driver, QStringLiteral("the birth day"), day), 31 + 3);
    JOURNEY_STEP(driver, last.isEmpty(), "the birth day turned towards the 31st: " + last);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return wheelIndex(driver, day) == 0 && wheelStands(driver, day); }),
                 "the birth day back at the 1st");
    EXPECT_EQ(driver.textOf(age()), QStringLiteral("13 years old"));
    driver.shot(QStringLiteral("birth-date-future-refused"));
    const QString back = turnWheel(driver, years, startYear);
    JOURNEY_STEP(driver, back.isEmpty(), "the birth year back where it stood: " + back);
    EXPECT_EQ(driver.textOf(age()), startAge);
}

// The height at both ends of its wheel (230 and 120 cm), then back.
void probeHeight(JourneyDriver &driver, const Name &row) {
    const Name wheel = ofActiveStep(driver, QStringLiteral("centimetresWheel"));
    const Name shown = ofActiveStep(driver, QStringLiteral("heightDisplay"));
    const int start = wheelIndex(driver, wheel);
    const QString startText = driver.textOf(shown());
    const Wheel heights = tumbler(driver, QStringLiteral("the height wheel"), wheel);
    const QString highest = turnWheelToEnd(driver, heights, +1);
    JOURNEY_STEP(driver, highest.isEmpty(), "the height turned to its highest: " + highest);
    EXPECT_EQ(driver.textOf(shown()), QStringLiteral("230 cm"));
    driver.shot(QStringLiteral("height-highest"));
    const QString lowest = turnWheelToEnd(driver, heights, -1);
    JOURNEY_STEP(driver, lowest.isEmpty(), "the height turned to its lowest: " + lowest);
    EXPECT_EQ(driver.textOf(shown()), QStringLiteral("120 cm"));
    const QString back = turnWheel(driver, heights, start);
    JOURNEY_STEP(driver, back.isEmpty(), "the height back where it stood: " + back);
    EXPECT_EQ(driver.textOf(shown()), startText);
}

// The current weight at both ends of the ruler (30 and 200 kg, each one
// that can be confirmed), then back.
void probeWeight(JourneyDriver &driver, const Name &row) {
    const double start = rulerValue(driver, row);
    const QString lowest = turnRulerToEnd(driver, row, -1);
    JOURNEY_STEP(driver, lowest.isEmpty(), "the weight turned to its lowest: " + lowest);
    EXPECT_EQ(rulerValue(driver, row), 30.0);
    EXPECT_TRUE(confirmActive(driver, row)) << "the lowest weight cannot be confirmed";
    const QString highest = turnRulerToEnd(driver, row, +1);
    JOURNEY_STEP(driver, highest.isEmpty(), "the weight turned to its highest: " + highest);
    EXPECT_EQ(rulerValue(driver, row), 200.0);
    EXPECT_TRUE(confirmActive(driver, row)) << "the highest weight cannot be confirmed";
    driver.shot(QStringLiteral("weight-highest"));
    const QString back = turnRulerTo(driver, row, start);
    JOURNEY_STEP(driver, back.isEmpty(), "the weight back where it stood: " + back);
}

// A loss target at both ends of its ruler: the current weight (when this
// walk answered it), which is no
// target (the hint shows, Confirm does nothing), and the lowest weight;
// then the quick offset the target stood at.
void probeTarget(JourneyDriver &driver, const Name &row, double currentWeight) {
    const double start = rulerValue(driver, row);
    const QString highest = turnRulerToEnd(driver, row, +1);
    JOURNEY_STEP(driver, highest.isEmpty(), "the target turned to its highest: " + highest);
    if (!std::isnan(currentWeight)) {
        EXPECT_EQ(rulerValue(driver, row), currentWeight) << "a loss target reaches up to the current weight";
    }
    JOURNEY_STEP(driver, driver.waitShown(row() + QStringLiteral("/weightHint")), "the hint at the current weight");
    EXPECT_EQ(driver.textOf(row() + QStringLiteral("/weightHint")), QStringLiteral("Set a target below your current weight"));
    EXPECT_FALSE(confirmActive(driver, row));
    driver.shot(QStringLiteral("target-refused"));
    // A tap on the dimmed Confirm answers nothing: the step still waits.
    ASSERT_TRUE(tapShownPart(driver, row() + QStringLiteral("/confirmButton")));
    QTest::qWait(800);
    JOURNEY_STEP(driver, !activeInput(driver).isEmpty() && driver.isShown(row() + QStringLiteral("/confirmButton")),
                 "the target step still waits after a refused target");
    const QString lowest = turnRulerToEnd(driver, row, -1);
    JOURNEY_STEP(driver, lowest.isEmpty(), "the target turned to its lowest: " + lowest);
    EXPECT_EQ(rulerValue(driver, row), 30.0);
    EXPECT_TRUE(confirmActive(driver, row));
    EXPECT_FALSE(driver.isShown(row() + QStringLiteral("/weightHint")));
    // Back with the quick offset of the start (5 below the current weight).
    ASSERT_TRUE(tapShownPart(driver, row() + QStringLiteral("/presetChip0")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return rulerValue(driver, row) == start; }),
                 "the target back at its first offset");
}

}  // namespace

void answerOnboarding(JourneyDriver &driver, const OnboardingWalk &walk) {
    double currentWeight = std::nan("");
    for (int step = 0; step < 30; ++step) {
        QString row;
        const bool waiting = driver.waitUntil([&] {
            row = activeInput(driver);
            return !row.isEmpty() || driver.isShown(QStringLiteral("onboardingLoadingAnimation"));
        }, 20000);
        JOURNEY_STEP(driver, waiting, QStringLiteral("onboarding step %1").arg(step + 2));
        if (row.isEmpty()) return;
        const QPointer<QQuickItem> answering = driver.visibleItem(row + QStringLiteral("/onboardingInputHost"));
        if (qEnvironmentVariableIsSet("JOURNEY_DEBUG"))
            std::fprintf(stderr, "STEP %d: %s\n", step + 2, qPrintable(coachSays(driver).left(40)));
        // The row's view may still be fading in; the row is named afresh at
        // each look, as earlier rows scroll away.
        QString view;
        JOURNEY_STEP(driver, driver.waitUntil([&] {
            if (const QString now = activeInput(driver); !now.isEmpty()) row = now;
            return !(view = answerViewOf(driver, row)).isEmpty();
        }, 10000),
                     QStringLiteral("a known answer view at step %1").arg(step + 2));
        if (view == QLatin1String("reveal")) return;  // the plan revealed, its continue button below
        const Name waitingStep = [&driver] { return activeInput(driver); };
        const QString expected = pickerShows(driver, waitingStep, view);
        if (walk.probeLimits) {
            if (view == QLatin1String("dob")) {
                ASSERT_NO_FATAL_FAILURE(probeBirthDate(driver, waitingStep));
            }
            if (view == QLatin1String("height")) {
                ASSERT_NO_FATAL_FAILURE(probeHeight(driver, waitingStep));
            }
            if (view == QLatin1String("weight")) {
                ASSERT_NO_FATAL_FAILURE(probeWeight(driver, waitingStep));
            }
            if (view == QLatin1String("target")) {
                ASSERT_NO_FATAL_FAILURE(probeTarget(driver, waitingStep, currentWeight));
            }
        }
        if (view == QLatin1String("weight")) currentWeight = rulerValue(driver, waitingStep);
        // The row's number may have changed as earlier rows scrolled away.
        if (const QString now = activeInput(driver); !now.isEmpty()) row = now;
        QPointF tap;
        QString failure;
        JOURNEY_STEP(driver, prepareAnswer(driver, row, view, &tap, &failure),
                     QStringLiteral("step %1, %2").arg(step + 2).arg(failure));
        driver.clickAt(tap);
        if (view == QLatin1String("personality") && driver.waitShown(QStringLiteral("ageDialogConfirm"), 1500)) {
            ASSERT_TRUE(tapShownPart(driver, QStringLiteral("ageDialogConfirm")));
        }
        driver.shot(QStringLiteral("step-%1-%2").arg(step + 2, 2, 10, QLatin1Char('0')).arg(view));
        JOURNEY_STEP(driver, driver.waitUntil([&] { return !answering || !answering->isEnabled(); }),
                     QStringLiteral("step %1 answered").arg(step + 2));
        if (!expected.isEmpty()) {
            // The answer is what the picker showed, in the user's bubble.
            JOURNEY_STEP(driver, driver.waitUntil([&] { return saysTheSame(newestUserBubble(driver), expected); }),
                         QStringLiteral("step %1 answered \"%2\"").arg(step + 2).arg(expected));
        }
        if (!walk.stopAfter.isEmpty() && view == walk.stopAfter) return;
    }
    JOURNEY_STEP(driver, false, "the onboarding ends");
}

void killChildAtMark(const QString &dataDir, const char *dataVariable, const char *childTest, const char *mark,
                     int words, int timeoutMs, QList<QByteArray> *line) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(dataVariable), dataDir);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=Journeys.") + QString::fromLatin1(childTest)});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    line->clear();
    QDeadlineTimer deadline(timeoutMs);
    while (line->isEmpty() && child.state() == QProcess::Running && !deadline.hasExpired()) {
        child.waitForReadyRead(200);
        output += child.readAll();
        const qsizetype at = output.indexOf(mark);
        if (at >= 0 && output.indexOf('\n', at) > at) *line = output.mid(at, output.indexOf('\n', at) - at).split(' ');
    }
    ASSERT_EQ(line->size(), words) << "the child did not reach " << mark << ":\n" << output.right(6000).toStdString();
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}


namespace {

// Whether home has a section open over it (home stays under the section's
// pages, its carousel zoomed).
bool homeSectionOpen(JourneyDriver &driver) {
    QQuickItem *home = driver.visibleItem(QStringLiteral("homePage"));
    QObject *cubit = home ? home->property("cubit").value<QObject *>() : nullptr;
    return cubit && cubit->property("sectionOpen").toBool();
}

}  // namespace

void showHomeCard(JourneyDriver &driver, int index) {
    const QString card = QStringLiteral("homeCard_%1").arg(index);
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("homePage"), 30000), "home");
    ASSERT_TRUE(driver.click(QStringLiteral("tabBarIcon_%1").arg(index)));
    QPointF centre;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.waitStill(card, &centre, 3000) && std::abs(centre.x() - driver.window()->width() / 2.0) < 4;
    }),
                 card + QStringLiteral(" in the middle of home"));
}

void openHomeCard(JourneyDriver &driver, int index) {
    ASSERT_NO_FATAL_FAILURE(showHomeCard(driver, index));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_%1").arg(index)));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return homeSectionOpen(driver); }),
                 QStringLiteral("home's card %1 opened").arg(index));
}

void leaveToHome(JourneyDriver &driver) {
    const QString gear = QStringLiteral("settingsButton");
    // Home under a page opened from it (settings) still shows: the chrome's
    // back or home button says a page is over it.
    const auto home = [&] {
        return driver.isShown(QStringLiteral("homePage")) && !homeSectionOpen(driver) &&
               !driver.isShown(QStringLiteral("defaultLeftButton")) && !driver.isShown(QStringLiteral("homeButton"));
    };
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (home()) return true;
        const QString leave = driver.isShown(QStringLiteral("homeButton")) ? QStringLiteral("homeButton")
                                                                           : QStringLiteral("defaultLeftButton");
        if (driver.isShown(leave)) driver.click(leave, 2000);
        return driver.waitUntil(home, 2500);
    }, 30000),
                 "back home");
    JOURNEY_STEP(driver, driver.waitStill(gear), "home's gear in its corner");
}

void tapSettingsRow(JourneyDriver &driver, const QString &rowId) {
    const QString area = QStringLiteral("settingsRowArea_") + rowId;
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.6);
    // Down the list to its end, then back up to its top, and so on.
    double stroke = -200;
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        if (QQuickItem *item = driver.visibleItem(area)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() > 100 && at.bottom() < driver.window()->height() - 100) return true;
        }
        if (QQuickItem *list = driver.visibleItem(QStringLiteral("settingsList"))) {
            if (stroke < 0 && list->property("atYEnd").toBool()) stroke = 200;
            else if (stroke > 0 && list->property("atYBeginning").toBool()) stroke = -200;
        }
        driver.drag(middle, middle + QPointF(0, stroke));
        driver.waitStill(QStringLiteral("settingsList"), nullptr, 2000);
        return false;
    }, 30000),
                 QStringLiteral("the settings row ") + rowId);
    ASSERT_TRUE(driver.click(area));
}

// The language sheet from its row, the language of `code` scrolled to and
// tapped; the sheet closes.
void chooseLanguage(JourneyDriver &driver, const QString &code) {
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("language")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("languageList")), "the language sheet");
    int index = -1;
    for (int i = 0; i < int(supportedLanguages().size()); ++i)
        if (supportedLanguages()[std::size_t(i)].code == code) index = i;
    ASSERT_GE(index, 0) << code.toStdString();
    const QString row = QStringLiteral("languageRow_%1").arg(index);
    QQuickItem *list = driver.visibleItem(QStringLiteral("languageList"));
    ASSERT_NE(list, nullptr);
    // The sheet slides up and then scrolls to the current language: the
    // list's place and scroll are read once both stand still.
    QRectF area;
    const auto settle = [&] {
        double y = -1, top = -1;
        return driver.waitUntil([&] {
            const double nowY = list->property("contentY").toDouble();
            const double nowTop = list->mapToScene(QPointF(0, 0)).y();
            const bool same = nowY == y && nowTop == top && !list->property("moving").toBool();
            y = nowY;
            top = nowTop;
            if (!same) QTest::qWait(100);
            return same;
        }, 5000);
    };
    // The lowest and highest row shown tell which way the row lies.
    const auto shownRows = [&](int *low, int *high) {
        *low = 1 << 20;
        *high = -1;
        for (int i = 0; i < int(supportedLanguages().size()); ++i) {
            if (!driver.isShown(QStringLiteral("languageRow_%1").arg(i))) continue;
            *low = std::min(*low, i);
            *high = std::max(*high, i);
        }
    };
    QPointF centre;
    const auto resting = [&] {
        return driver.waitUntil([&] { return !list->property("moving").toBool() && !list->property("flicking").toBool(); }, 5000);
    };
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        resting();
        settle();
        area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        if (QQuickItem *item = driver.visibleItem(row)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() >= area.top() - 1 && at.bottom() <= area.bottom() + 1) {
                centre = at.center();
                return true;
            }
        }
        int low = 0, high = 0;
        shownRows(&low, &high);
        const double stroke = area.height() * 0.3;
        // An earlier row: the finger goes down; a later one, up.
        const double by = index <= low + 1 ? stroke : -stroke;
        driver.dragAndHold(area.center() - QPointF(0, by / 2), area.center() + QPointF(0, by / 2));
        return false;
    }, 60000),
                 QStringLiteral("the language %1 in the sheet").arg(code));
    driver.shot(QStringLiteral("language-") + code);
    driver.clickAt(centre);
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("languageList")); }),
                 "the language sheet closed");
}

}  // namespace korvella::test::journey
