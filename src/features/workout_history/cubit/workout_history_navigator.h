#pragma once

// The navigation the history screens ask for, in their own words. The shell
// answers it over the history route's nested router (one navigator per page,
// bound to the router that page lives on); tests hand in a recording fake.

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class Workout;
class WorkoutSessionItem;

class WorkoutHistoryNavigatorProtocol {
public:
    virtual ~WorkoutHistoryNavigatorProtocol() = default;

    // Pushes the session summary; completes when the summary has closed.
    virtual QCoro::Task<void> openSummary(std::shared_ptr<WorkoutSessionItem> session,
                                          std::shared_ptr<Workout> workout, bool isEditMode) = 0;
    // Pushes the options sheet of a session.
    virtual void openRecentWorkoutOptions(std::shared_ptr<WorkoutSessionItem> session) = 0;
    // Pushes the add-past-workout sheet.
    virtual void openAddPastWorkoutOptions() = 0;
    // Pushes the history calendar.
    virtual void openCalendar() = 0;
    // Pushes the weekly target sheet.
    virtual void openWeeklyTargetOptions(int initialIndex, std::function<void(int)> onSelected) = 0;
    // Closes the sheet this navigator belongs to, when it is still shown.
    virtual void closeSheet() = 0;
};

}  // namespace korvella
