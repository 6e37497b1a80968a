#include "features/set_entry/cubit/notes_editor.h"

#include "domain/workout_plan/workout_exercise.h"

namespace korvella {

ExerciseNotesEditor::ExerciseNotesEditor(std::shared_ptr<WorkoutExercise> exercise, std::function<void()> close,
                                         QObject *parent)
    : QObject(parent), exercise_(std::move(exercise)), close_(std::move(close)) {
    if (exercise_) initialNotes_ = exercise_->trackedNotes;
}

void ExerciseNotesEditor::setNotes(const QString &notes) {
    if (!exercise_ || exercise_->trackedNotes == notes) return;
    exercise_->trackedNotes = notes;
    exercise_->notifyListeners(QStringLiteral("trackedNotes"));
}

void ExerciseNotesEditor::done() {
    if (close_) close_();
}

}  // namespace korvella
