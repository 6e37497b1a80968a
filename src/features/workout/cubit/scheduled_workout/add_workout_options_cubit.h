#pragma once

// The add-workout sheet: an automatic workout made by the coach, or an empty
// custom workout, each on a weekday asked through the weekday chooser. The
// coach's row is offered only while the coach can take the request.

#include "app/models/enums.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

class Haptics;
class WorkoutPlanServiceProtocol;

class AddWorkoutOptionsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-workout sheet's route")
    Q_PROPERTY(bool canCreateAutomaticWorkout READ canCreateAutomaticWorkout CONSTANT)

public:
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        Haptics *haptics = nullptr;
        // Opens the weekday chooser; none when it closed without a choice.
        std::function<QCoro::Task<std::optional<WeekDay>>()> chooseDay;
        std::function<void()> closeSheet;
        // Whether the sheet is still on screen.
        std::function<bool()> isShown;
    };

    explicit AddWorkoutOptionsCubit(Services services, QObject *parent = nullptr);

    // The coach's guided workout is not reachable from here yet.
    bool canCreateAutomaticWorkout() const { return false; }

    // An empty workout at the end of `day` of the plan's current week, then
    // a medium impact. Without a plan the store changes nothing.
    void createCustomWorkout(WeekDay day);
    // The custom row: asks the day, creates, closes the sheet.
    Q_INVOKABLE void chooseCustomWorkout();
    QCoro::Task<void> customWorkoutFlow();

private:
    Services services_;
    bool busy_ = false;
};

}  // namespace korvella
