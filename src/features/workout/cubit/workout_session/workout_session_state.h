#pragma once

// The app-wide state of the running workout: none runs (inactive), or one
// runs (active) with its live clock and rest-timer values.
//
// `workout` and `workoutSessionItem` are the shared objects the set entry and
// workout pages edit in place; they stay the same objects for the whole
// session and are compared by identity. Every other field is compared by
// value.

#include "services/workout_plan/timer_service_protocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace korvella {

class Workout;
class WorkoutSessionItem;

// The text a clock or rest text shows before its first update.
inline constexpr char kZeroDurationString[] = "00:00:00";

struct WorkoutSessionInactive {
    bool operator==(const WorkoutSessionInactive &) const = default;
};

struct WorkoutSessionActive {
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    std::optional<QString> liveActivityId;
    QString workoutDurationString = QString::fromLatin1(kZeroDurationString);
    bool workoutSessionPaused = false;
    QString restTimerDurationString = QString::fromLatin1(kZeroDurationString);
    TimerState restTimerState = TimerState::inactive;
    double currentRestTimerPercentage = 0.0;
    bool hasLoggedAnySet = false;

    // An omitted field keeps its value; workout and record are always kept.
    struct Changes {
        std::optional<QString> liveActivityId = std::nullopt;
        std::optional<QString> workoutDurationString = std::nullopt;
        std::optional<bool> workoutSessionPaused = std::nullopt;
        std::optional<QString> restTimerDurationString = std::nullopt;
        std::optional<TimerState> restTimerState = std::nullopt;
        std::optional<double> currentRestTimerPercentage = std::nullopt;
        std::optional<bool> hasLoggedAnySet = std::nullopt;
    };

    WorkoutSessionActive copyWith(const Changes &c) const {
        WorkoutSessionActive next = *this;
        if (c.liveActivityId) next.liveActivityId = c.liveActivityId;
        if (c.workoutDurationString) next.workoutDurationString = *c.workoutDurationString;
        if (c.workoutSessionPaused) next.workoutSessionPaused = *c.workoutSessionPaused;
        if (c.restTimerDurationString) next.restTimerDurationString = *c.restTimerDurationString;
        if (c.restTimerState) next.restTimerState = *c.restTimerState;
        if (c.currentRestTimerPercentage) next.currentRestTimerPercentage = *c.currentRestTimerPercentage;
        if (c.hasLoggedAnySet) next.hasLoggedAnySet = *c.hasLoggedAnySet;
        return next;
    }

    // Shared pointers compare by identity.
    bool operator==(const WorkoutSessionActive &) const = default;
};

using WorkoutSessionState = std::variant<WorkoutSessionInactive, WorkoutSessionActive>;

// The running session's values; null while none runs.
inline const WorkoutSessionActive *activeSession(const WorkoutSessionState &state) {
    return std::get_if<WorkoutSessionActive>(&state);
}

}  // namespace korvella
