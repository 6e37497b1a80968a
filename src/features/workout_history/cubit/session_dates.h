#pragma once

// When a session counts as having happened: its start, or its last-updated
// date when it has no start.

#include "domain/workout_plan/logs/workout_session_item.h"

#include <QDateTime>

namespace korvella {

inline QDateTime sessionDate(const WorkoutSessionItem &session) {
    if (session.startTime && session.startTime->isValid()) return *session.startTime;
    return session.lastDateUpdated.dateTime();
}

// Local midnight of the day of `moment`.
inline QDateTime localMidnight(const QDateTime &moment) {
    return QDateTime(moment.toLocalTime().date(), QTime(0, 0));
}

}  // namespace korvella
