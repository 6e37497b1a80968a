#pragma once

// Where the plan schedule leads: the plans list, the add-workout sheet, the
// options sheet of one scheduled workout, the reminder time's picker, and
// closing the schedule itself.

#include "domain/enums.h"

#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class Workout;

class WorkoutPlanScheduleNavigatorProtocol {
public:
    struct WorkoutOptions {
        std::shared_ptr<Workout> workout;
        std::function<void(QString)> rename;
        std::function<void(WeekDay)> changeDay;
        std::function<void()> duplicate;
        std::function<void()> remove;
    };

    virtual ~WorkoutPlanScheduleNavigatorProtocol() = default;

    virtual void pushWorkoutPlans() = 0;
    // Completes when the add-workout sheet has closed.
    virtual QCoro::Task<void> pushAddWorkout() = 0;
    virtual void pushWorkoutOptions(WorkoutOptions options) = 0;
    // The time of day typed in the picker; none when it was cancelled.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial) = 0;
    // Closes the schedule's own route.
    virtual void closeSchedule() = 0;
    // Whether a route has a page to show (a control leading to one without
    // is shown disabled).
    virtual bool canOpen(const QString &routeName) const = 0;
};

}  // namespace korvella
