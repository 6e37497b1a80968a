#pragma once

// The navigation the exercise table asks for, in its own words. The shell
// answers each through the app's navigation holder (`navigateTo`); tests hand
// in a recording fake.

#include <memory>

namespace korvella {

class ExerciseItem;
class WorkoutSessionItem;
class WorkoutSuperSet;

class ExerciseTableNavigatorProtocol {
public:
    virtual ~ExerciseTableNavigatorProtocol() = default;
    // The editor of a custom exercise.
    virtual void openCustomExerciseEditor(std::shared_ptr<ExerciseItem> exercise) = 0;
    // The detail page of a catalogue exercise.
    virtual void openExerciseDetail(std::shared_ptr<ExerciseItem> exercise) = 0;
    // Back to the workout page.
    virtual void openWorkoutContent() = 0;
    // The superset editor.
    virtual void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet> superSet,
                                           std::shared_ptr<WorkoutSessionItem> session) = 0;
    // The table's filter sheet.
    virtual void openExerciseTableFilter() = 0;
    // The sheet of ways to add a custom exercise.
    virtual void openAddCustomExerciseOptions() = 0;
};

}  // namespace korvella
