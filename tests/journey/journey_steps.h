// The steps the journeys share: what a person does on the way (logging a
// set, finishing a workout, signing in, answering the coach's onboarding),
// each through the driver's input events, and the checks made along it.

#pragma once

#include "journey/journey_driver.h"
#include "journey/journey_onboarding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace korvella::test::journey {

inline const QString kEmail = QStringLiteral("ada@example.com");
inline const QString kPassword = QStringLiteral("correct horse 42");

// A step that must come about; otherwise the test stops there, naming the
// step and the picture of the screen it stopped on.
#define JOURNEY_STEP(driver, condition, step) \
    ASSERT_TRUE(condition) << (::korvella::test::journey::dumpShown(driver), (driver).failure(step).toStdString())

// The named items a person can see, as an indented list on the test's
// output (JOURNEY_DEBUG=1): what a step that did not come about stopped on.
void dumpShown(JourneyDriver &driver);

// Empties the focused text field as a person would: select all, delete.
void clearFocusedField(JourneyDriver &driver);

// The whole seconds a rest-time text shows ("28s", "1:05"); -1 for none.
int secondsIn(const QString &text);

// On the set entry page: logs the top card's set as set `set` of the
// journey, with 40 + `set` kg and 10 repetitions typed on the workout
// keyboard and the check button; then the rest timer that follows comes up,
// is shortened by 15 s when `shortenRest`, and is skipped. A record bar that
// slides in is swiped away.
void logSet(JourneyDriver &driver, int set, bool shortenRest, bool restMayBeNone = false);

// On the workout page of a workout with logged sets: the chrome's stop
// button asks to finish, and the sheet's finish button ends the workout.
// `onPoints` runs on the workout-completed view once its points have come
// and their celebrations were dismissed.
void finishWorkout(JourneyDriver &driver, const std::function<void()> &onPoints = {});

// The tracking question comes once on a device, right after the first frame,
// over whatever page is shown then: wait until it is asked (and answer "Ask
// App Not to Track") or was answered on an earlier start, so that it never
// swallows a later tap.
void answerTrackingQuestion(JourneyDriver &driver);

// From home to the first exercise's set entry page of a started workout.
void startTodaysWorkout(JourneyDriver &driver);

// The coach's character can rest over the middle of the landing page's
// "Already have an account?" and, while it moves away, of the sign-in sheet's
// button: those are tapped left of it, so that the tap reaches them alone.
bool clickLeftOfCharacter(JourneyDriver &driver, const QString &name);

bool clickAlreadyHaveAnAccount(JourneyDriver &driver);

// The welcome overlay the home page offers a signed-in user once: wait
// until it comes over home, take its picture and close it with "Skip".
void dismissWelcome(JourneyDriver &driver);
// The same where it may have been seen already (a later sign-in, a seeded
// folder's second run): closed if it comes within a few seconds.
void dismissWelcomeIfShown(JourneyDriver &driver);
// After a restart on a folder whose overlay was closed: it does not come back.
void expectNoWelcome(JourneyDriver &driver);
// A signed-in user's first start on a folder korvella-seed prepares with
// `seedFlags`: the tracking question answered, home shown, its welcome closed.
void seedAndOpenHome(JourneyDriver &driver, const QStringList &seedFlags);
// From the first screen of a signed-out app (the tracking question, if it
// comes, answered "Ask App Not to Track") through the landing page's
// "Already have an account?" and the sign-in sheet to home, where the
// welcome overlay, if it comes, is closed.
void signIn(JourneyDriver &driver);

// The history tab of the train hub, scrolled down until `count` different
// sessions have been in view (told apart by their cards' time, name and
// exercises); one of them must list `exercise` (by default the lunge of the
// seeded plan's workout, logged in the journey).
void expectHistory(JourneyDriver &driver, int count, const QString &exercise = QStringLiteral("Lunge"));

// The account of a returning user as another device left it: a plan made
// from the generator's seed 1 with today as a training day and `sessions`
// past sessions, all in the cloud store only.
void seedReturningUser(JourneyDriver &driver, int sessions);

// Presses on `name`, holds it for a second and lets go.
void longPress(JourneyDriver &driver, const QString &name);

// From the first screen of an app without a user (the tracking question, if
// it comes, answered) to the coach: the landing page, "Tap here to get
// started", the coach landing and a tap on it.
void openCoachFromLanding(JourneyDriver &driver);

// The same, on to the coach's first question: the name, with its text field.
void openOnboardingFromLanding(JourneyDriver &driver);

// The name typed into the coach's text field and sent; the coach greets
// the user by it.
void answerName(JourneyDriver &driver, const QString &name);

struct OnboardingWalk {
    // The kind of answer view (answerViewOf) after whose answer the walk
    // stops; empty: on until the plan is being built or revealed.
    QString stopAfter;
    // Each picker turned to its ends before it is answered: the birth date
    // to the latest the wheel offers (13 years old) and on towards the
    // future, the height and the weight to both ends of their wheels, the
    // target to the current weight (refused) and to the lowest weight; then
    // back to the answer it stood at. Slow (a long way turned by hand):
    // one journey walks it.
    bool probeLimits = false;
};

// Answers the onboarding's steps from the one waiting now, each with the
// view it shows and one fixed answer (prepareAnswer), until the plan is
// being built or revealed, or until `walk.stopAfter`'s step is answered.
// Every picker's answer shows in the user's bubble as the picker last
// showed it.
void answerOnboarding(JourneyDriver &driver, const OnboardingWalk &walk = {});

// Runs the disabled test `childTest` of this program in a child process
// (its data folder in the environment variable `dataVariable`) until it
// prints a line starting with `mark`, then kills it with SIGKILL. The line's
// words, `mark` first; the test stops unless the line has `words` of them.
void killChildAtMark(const QString &dataDir, const char *dataVariable, const char *childTest, const char *mark,
                     int words, int timeoutMs, QList<QByteArray> *line);


// Home's carousel turned to card `index` (0 workout, 1 nutrition, 2
// achievements, 3 body, 4 insights) by its tab bar icon, the card standing
// in the middle.
void showHomeCard(JourneyDriver &driver, int index);
// The same, and the card tapped: its section opens.
void openHomeCard(JourneyDriver &driver, int index);
// From a section's pages back to home, by the chrome's leading button, once
// or as many times as it takes, until home's gear is back in its corner.
void leaveToHome(JourneyDriver &driver);
// The settings row `rowId` dragged into view and tapped.
void tapSettingsRow(JourneyDriver &driver, const QString &rowId);

// On the settings page: the language sheet from its row, the language of
// `code` scrolled to and tapped; the sheet closes.
void chooseLanguage(JourneyDriver &driver, const QString &code);

}  // namespace korvella::test::journey
