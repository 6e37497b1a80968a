#pragma once

// The add-exercises sheet under a workout list: individual exercises or one
// new superset, each chosen in the exercise picker. When the picker returns
// and the sheet is still shown, the sheet closes, also when nothing was
// added.

#include "features/workout/cubit/workout_list_navigator_protocol.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class AddExercisesOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-exercises sheet's route")

public:
    struct Services {
        // Opens the picker and completes when it has closed.
        std::function<QCoro::Task<void>(WorkoutListNavigatorProtocol::PickerRequest)> openPicker{};
        std::function<void()> closeSheet{};
        std::function<bool()> isShown{};
    };
    struct Args {
        std::shared_ptr<Workout> workout{};
        std::shared_ptr<WorkoutSuperSet> targetSuperSet{};
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem{};
    };

    AddExercisesOptions(Services services, Args args, QObject *parent = nullptr);

    // The picker's request of each row.
    WorkoutListNavigatorProtocol::PickerRequest requestFor(bool newSuperSet) const;
    QCoro::Task<void> pick(bool newSuperSet);
    Q_INVOKABLE void addIndividualExercises();
    Q_INVOKABLE void addSuperSet();

private:
    Services services_;
    Args args_;
};

}  // namespace korvella
