#pragma once

// The energy a workout burned: a formula over the duration, the user's age,
// weight and gender and the heart rate (estimated from the age when none is
// known); per session, the cardio exercises that carry a metabolic
// equivalent are charged by it for the time logged on them, the rest of the
// session by the formula. Results are whole kilocalories, never negative, in
// the energy unit of the user's unit system.

#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/logs/workout_session_item.h"

#include <QDateTime>

#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;
class KorvellaUser;

namespace CalorieEstimate {

// The duration formula over `durationSeconds`. The age is counted up to
// `today`; a heart rate of 0 or less is estimated as 0.7 × (220 − age). No
// user, or a user without body metrics, counts with the user document's
// defaults; a weight without a mass value counts as the default 70 kg.
Measurement calculateCaloriesBurned(const KorvellaUser *user, int durationSeconds, int averageHeartRateBPM,
                                    const QDateTime &today);

// One session: with a heart rate the formula over its duration with that
// rate; otherwise the logged cardio time by metabolic equivalent (at most
// the session's duration) and the rest through the formula. The session's
// logs are found through `logs.logsOfSession`.
Measurement calculateCaloriesBurnedForSession(const KorvellaUser *user, const WorkoutSessionItem &session,
                                              const ExerciseLogServiceProtocol &logs, const QDateTime &today);

// The per-session estimates added up.
Measurement calculateCaloriesBurnedForWorkoutSessions(const KorvellaUser *user,
                                                      const std::vector<WorkoutSessionItemPtr> &sessions,
                                                      const ExerciseLogServiceProtocol &logs, const QDateTime &today);

}  // namespace CalorieEstimate

}  // namespace korvella
