#pragma once

// The workout session's log category ("korvella.workout_session"): its
// console lines go out at debug level, its warnings and errors at theirs.

#include <QLoggingCategory>

namespace korvella {

Q_DECLARE_LOGGING_CATEGORY(lcWorkoutSession)

// A console line of the running session, at debug level.
void printSessionLine(const QString &line);

}  // namespace korvella
