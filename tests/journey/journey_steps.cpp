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

#include <QDate>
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

bool wheelStands(JourneyDriver &driver, const Name &wheel) {
    // Still, and snapped onto a row: no longer moving over two looks.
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
        if (same < 2) QTest::qWait(60);
        return same >= 2;
    }, 5000) || (qEnvironmentVariableIsSet("JOURNEY_DEBUG") &&
                 std::fprintf(stderr, "WHEEL %s does not stand: %s moving %d\n", qPrintable(wheel()),
                              driver.visibleItem(wheel()) ? "shown" : "not shown",
                              driver.visibleItem(wheel()) ? int(driver.visibleItem(wheel())->property("moving").toBool()) : -1) < 0);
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

// Moves a finger by `move` over the item `name` (one of its x and y zero):
// it goes down on the item and may leave it, but not the window; a long way
// is gone in several strokes, as a hand turns a long way.
bool strokeOver(JourneyDriver &driver, const Name &name, QPointF move) {
    QQuickItem *item = driver.visibleItem(name());
    if (!item || !driver.waitStill(name())) return false;
    const bool vertical = move.x() == 0;
    double left = vertical ? move.y() : move.x();
    while (std::abs(left) > 0.5) {
        item = driver.visibleItem(name());
        if (!item) return false;
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                .intersected(QRectF(0, 0, driver.window()->width(), driver.window()->height()));
        const double low = vertical ? area.top() : area.left();
        const double high = vertical ? area.bottom() : area.right();
        const double across = vertical ? area.center().x() : area.center().y();
        const double end = (vertical ? driver.window()->height() : driver.window()->width()) - 4;
        // Backwards (up or left) from the far side, forwards from the near
        // side, each to the window's edge at most.
        // From the middle when the stroke fits in the window from there.
        const double middle = (low + high) / 2;
        const bool fits = middle + left >= 4 && middle + left <= end;
        const double start = fits ? middle : left < 0 ? high - (high - low) * 0.1 : low + (high - low) * 0.1;
        const double piece = left < 0 ? std::max(left, 4 - start) : std::min(left, end - start);
        if (std::abs(piece) < 1) return false;
        const auto at = [&](double along) { return vertical ? QPointF(across, along) : QPointF(along, across); };
        driver.dragAndHold(at(start), at(start + piece));
        left -= piece;
    }
    return true;
}

// Drags the tumbler by `rows` rows (a finger up: later rows) and waits
// until it stands.
bool dragWheel(JourneyDriver &driver, const Name &wheel, double rows) {
    QQuickItem *item = driver.visibleItem(wheel());
    if (!item) return false;
    const double rowHeight = item->property("itemHeight").toDouble();
    // The wheel takes about a row of the stroke before it follows the finger.
    const double stroke = (rows + (rows > 0 ? 1 : -1)) * rowHeight;
    if (!strokeOver(driver, wheel, QPointF(0, -stroke))) return false;
    const bool stands = wheelStands(driver, wheel);
    if (qEnvironmentVariableIsSet("JOURNEY_DEBUG"))
        std::fprintf(stderr, "WHEEL %s dragged %.1f rows, now at %d\n", qPrintable(wheel()), rows, wheelIndex(driver, wheel));
    return stands;
}

// The tumbler turned past its end (`direction` +1: its last row, -1: its
// first) until it stops there; false when it does not get there.
bool turnWheelToEnd(JourneyDriver &driver, const Name &wheel, int direction) {
    QQuickItem *item = driver.visibleItem(wheel());
    if (!item) return false;
    const int count = item->property("count").toInt();
    const int end = direction > 0 ? count - 1 : 0;
    // A stroke that did not move the wheel is made longer.
    double extra = 3;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int now = wheelIndex(driver, wheel);
        if (now == end) return true;
        if (now < 0 || !dragWheel(driver, wheel, (end - now) + direction * extra)) return false;
        extra = wheelIndex(driver, wheel) == now ? extra + 3 : 3;
    }
    return wheelIndex(driver, wheel) == end;
}

bool turnWheelTo(JourneyDriver &driver, const Name &wheel, int index) {
    // A stroke that did not move the wheel is made half a row longer.
    double extra = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int now = wheelIndex(driver, wheel);
        if (now == index) return true;
        const double rows = index - now;
        if (now < 0 || !dragWheel(driver, wheel, rows + (rows > 0 ? extra : -extra))) return false;
        extra = wheelIndex(driver, wheel) == now ? extra + 0.5 : 0;
    }
    return wheelIndex(driver, wheel) == index;
}

// The weight ruler of the picker in `row`: its value as shown.
double rulerValue(JourneyDriver &driver, const Name &row) {
    bool ok = false;
    const double value = driver.textOf(row() + QStringLiteral("/weightWheel/selectedValue")).toDouble(&ok);
    return ok ? value : std::nan("");
}

// Drags the ruler by `ticks` tenths towards higher weights (negative:
// lower) and waits until it stands. Higher weights lie to the right in a
// left-to-right layout: a finger moves left for them.
bool dragRuler(JourneyDriver &driver, const Name &row, double ticks) {
    const Name ruler = [row] { return row() + QStringLiteral("/weightWheel/ruler"); };
    QQuickItem *item = driver.visibleItem(ruler());
    if (!item) return false;
    const double tick = item->property("tickWidth").toDouble();
    if (!strokeOver(driver, ruler, QPointF(-ticks * tick, 0))) return false;
    const bool stands = wheelStands(driver, ruler);
    if (qEnvironmentVariableIsSet("JOURNEY_DEBUG"))
        std::fprintf(stderr, "RULER dragged %.0f ticks, now at %.1f\n", ticks, rulerValue(driver, row));
    return stands;
}

bool turnRulerToEnd(JourneyDriver &driver, const Name &row, int direction) {
    // Turned on until it no longer moves.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const double before = rulerValue(driver, row);
        if (!dragRuler(driver, row, direction * 1000)) return false;
        if (rulerValue(driver, row) == before) return true;
    }
    return false;
}

bool turnRulerTo(JourneyDriver &driver, const Name &row, double value) {
    // A stroke that did not move the ruler is made half a tick longer.
    double extra = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const double now = rulerValue(driver, row);
        if (std::isnan(now)) return false;
        const double ticks = std::round((value - now) * 10);
        if (ticks == 0) return true;
        if (!dragRuler(driver, row, ticks + (ticks > 0 ? extra : -extra))) return false;
        extra = rulerValue(driver, row) == now ? extra + 0.5 : 0;
    }
    return std::abs(rulerValue(driver, row) - value) < 0.05;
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
    JOURNEY_STEP(driver, turnWheelToEnd(driver, year, +1), "the birth year turned to its latest");
    EXPECT_EQ(wheelText(driver, year), QString::number(latestYear));
    EXPECT_EQ(driver.textOf(age()), QStringLiteral("13 years old"));
    driver.shot(QStringLiteral("birth-date-13"));
    // On towards the future: no later year is offered, and a later month or
    // day of that year comes back to 1 January.
    EXPECT_EQ(wheelIndex(driver, year), driver.visibleItem(year())->property("count").toInt() - 1)
        << "a later birth year was offered";
    JOURNEY_STEP(driver, dragWheel(driver, month, 12 + 3), "the birth month turned towards December");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return wheelIndex(driver, month) == 0 && wheelStands(driver, month); }),
                 "the birth month back at January: a later date would make the user younger than 13");
    JOURNEY_STEP(driver, dragWheel(driver, day, 31 + 3), "the birth day turned towards the 31st");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return wheelIndex(driver, day) == 0 && wheelStands(driver, day); }),
                 "the birth day back at the 1st");
    EXPECT_EQ(driver.textOf(age()), QStringLiteral("13 years old"));
    driver.shot(QStringLiteral("birth-date-future-refused"));
    JOURNEY_STEP(driver, turnWheelTo(driver, year, startYear), "the birth year back where it stood");
    EXPECT_EQ(driver.textOf(age()), startAge);
}

// The height at both ends of its wheel (230 and 120 cm), then back.
void probeHeight(JourneyDriver &driver, const Name &row) {
    const Name wheel = ofActiveStep(driver, QStringLiteral("centimetresWheel"));
    const Name shown = ofActiveStep(driver, QStringLiteral("heightDisplay"));
    const int start = wheelIndex(driver, wheel);
    const QString startText = driver.textOf(shown());
    JOURNEY_STEP(driver, turnWheelToEnd(driver, wheel, +1), "the height turned to its highest");
    EXPECT_EQ(driver.textOf(shown()), QStringLiteral("230 cm"));
    driver.shot(QStringLiteral("height-highest"));
    JOURNEY_STEP(driver, turnWheelToEnd(driver, wheel, -1), "the height turned to its lowest");
    EXPECT_EQ(driver.textOf(shown()), QStringLiteral("120 cm"));
    JOURNEY_STEP(driver, turnWheelTo(driver, wheel, start), "the height back where it stood");
    EXPECT_EQ(driver.textOf(shown()), startText);
}

// The current weight at both ends of the ruler (30 and 200 kg, each one
// that can be confirmed), then back.
void probeWeight(JourneyDriver &driver, const Name &row) {
    const double start = rulerValue(driver, row);
    JOURNEY_STEP(driver, turnRulerToEnd(driver, row, -1), "the weight turned to its lowest");
    EXPECT_EQ(rulerValue(driver, row), 30.0);
    EXPECT_TRUE(confirmActive(driver, row)) << "the lowest weight cannot be confirmed";
    JOURNEY_STEP(driver, turnRulerToEnd(driver, row, +1), "the weight turned to its highest");
    EXPECT_EQ(rulerValue(driver, row), 200.0);
    EXPECT_TRUE(confirmActive(driver, row)) << "the highest weight cannot be confirmed";
    driver.shot(QStringLiteral("weight-highest"));
    JOURNEY_STEP(driver, turnRulerTo(driver, row, start), "the weight back where it stood");
}

// A loss target at both ends of its ruler: the current weight (when this
// walk answered it), which is no
// target (the hint shows, Confirm does nothing), and the lowest weight;
// then the quick offset the target stood at.
void probeTarget(JourneyDriver &driver, const Name &row, double currentWeight) {
    const double start = rulerValue(driver, row);
    JOURNEY_STEP(driver, turnRulerToEnd(driver, row, +1), "the target turned to its highest");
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
    JOURNEY_STEP(driver, turnRulerToEnd(driver, row, -1), "the target turned to its lowest");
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

}  // namespace korvella::test::journey
