#pragma once

// The navigation the exercises page asks for. The shell answers over the
// router that holds the page (and the app's navigation holder for the
// current route name); tests hand in a recording fake.

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>

namespace korvella {

class WorkoutSessionItem;
class WorkoutSuperSet;

class ExercisesPageNavigatorProtocol {
public:
    virtual ~ExercisesPageNavigatorProtocol() = default;
    // The name of the route the user is on.
    virtual QString currentRouteName() const = 0;
    // Closes the top page of the page's nested router as the back action
    // would; completes with whether the exercises page is still mounted.
    virtual QCoro::Task<bool> closeTopPage() = 0;
    // Back to the workout page that pushed the picker.
    virtual void openWorkoutContent() = 0;
    // The train hub's workout tab.
    virtual void openWorkoutTab() = 0;
    // The superset editor.
    virtual void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                           std::shared_ptr<WorkoutSessionItem> session) = 0;
};

}  // namespace korvella
