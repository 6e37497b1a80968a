#pragma once

// The notes sheet's holder: the exercise's notes as the sheet opens, every
// edit written at once into the exercise (which tells its listeners), and the
// sheet closed by its Done button or by a drag to its smallest size. It saves
// nothing: whoever owns the workout stores the notes with it.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class WorkoutExercise;

class ExerciseNotesEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router with the notes sheet")
    // The notes when the sheet opened: the text field's first text.
    Q_PROPERTY(QString initialNotes READ initialNotes CONSTANT)

public:
    // `close` pops the sheet's route (once; later calls do nothing).
    ExerciseNotesEditor(std::shared_ptr<WorkoutExercise> exercise, std::function<void()> close,
                        QObject *parent = nullptr);

    QString initialNotes() const { return initialNotes_; }
    // The text field's text after every change.
    Q_INVOKABLE void setNotes(const QString &notes);
    Q_INVOKABLE void done();
    // For the sheet's drag-close (SheetExtentListener's navigator).
    Q_INVOKABLE void pop() { done(); }

private:
    std::shared_ptr<WorkoutExercise> exercise_;
    std::function<void()> close_;
    QString initialNotes_;
};

}  // namespace korvella
