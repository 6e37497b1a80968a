// What a person reads and taps in the coach's conversational onboarding,
// through the journey driver: the coach's newest message, the step waiting
// for its answer, the kind of answer view it shows and the fixed answer the
// journeys give each view. The journeys (journey_steps.h) and the journey
// benchmark share these, so both walk the same road.

#pragma once

#include "journey/journey_driver.h"

#include <QPointF>
#include <QString>

namespace korvella::test::journey {

// The plain text a person reads in a text item (rich text without its
// markup); empty when none is shown.
QString shownText(JourneyDriver &driver, const QString &name);

// The coach's newest message on screen, as read.
QString coachSays(JourneyDriver &driver);

// How many of the coach's messages are on screen.
int coachMessagesShown(JourneyDriver &driver);

// Waits for `name` to stand still and gives the middle of the part of it
// that is in the window (a tall card may reach above the top); false when
// it is not shown.
bool shownMiddle(JourneyDriver &driver, const QString &name, QPointF *middle);

// The same, tapped there.
bool tapShownPart(JourneyDriver &driver, const QString &name);

// The onboarding step waiting for its answer: the newest input row still
// taking touches ("onboardingInputView#N"), or empty.
QString activeInput(JourneyDriver &driver);

// The kind of answer view that the input row shows, once it has faded in:
// "equipment", "days", "duration", "injuries", "personality", "dob",
// "height", "weight" (the current weight), "target" (the target weight),
// "pace", "buttons" or "reveal" (the plan's continue button); empty when it
// shows none of them.
QString answerViewOf(JourneyDriver &driver, const QString &row);

// Gives the row's view the journeys' fixed answer, all but its last tap:
// the first equipment, Monday, Wednesday and Friday, the second duration,
// no injuries, the second personality, each picker as it stands, the first
// button. `lastTap` is where the tap that sends the answer goes; false, with
// `failure`, when a part of the view did not come. `row` is the step's row
// when it was found; the row waiting for its answer is looked up again for
// each tap.
bool prepareAnswer(JourneyDriver &driver, const QString &row, const QString &view, QPointF *lastTap,
                   QString *failure);

}  // namespace korvella::test::journey
