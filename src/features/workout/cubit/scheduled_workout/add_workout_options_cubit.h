#pragma once

// The add-workout sheet: an automatic workout or an empty custom workout,
// each on a weekday asked through the weekday chooser. The automatic one is
// asked for by the coach's guided questions on that day; without a coach that
// can open them, the registered generator makes it for the plan's target
// muscle groups, with the plan's goal, level, equipment profile and time per
// workout. It is offered while the plan names target muscles.

#include "domain/enums.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

class Haptics;
class UserEquipmentProfileServiceProtocol;
class WorkoutEditCoachProtocol;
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
        UserEquipmentProfileServiceProtocol *profiles = nullptr;   // the plan's profile; none when null
        std::function<void()> closeSheet;
        // Whether the sheet is still on screen.
        std::function<bool()> isShown;
        // The coach, whose guided questions make the automatic workout when it
        // can open them; without it the generator makes it at once.
        WorkoutEditCoachProtocol *coach = nullptr;
    };

    explicit AddWorkoutOptionsCubit(Services services, QObject *parent = nullptr);

    bool canCreateAutomaticWorkout() const;

    // An empty workout at the end of `day` of the plan's current week, then
    // a medium impact. Without a plan the store changes nothing.
    void createCustomWorkout(WeekDay day);
    // The custom row: asks the day, creates, closes the sheet.
    Q_INVOKABLE void chooseCustomWorkout();
    QCoro::Task<void> customWorkoutFlow();
    // The automatic row: asks the day, then closes the sheet and opens the
    // coach's guided workout on it; without the coach the generator makes the
    // workout there, then a medium impact and the sheet closes. No day or a
    // closed sheet makes nothing.
    Q_INVOKABLE void chooseAutomaticWorkout();
    QCoro::Task<void> automaticWorkoutFlow();

private:
    Services services_;
    bool busy_ = false;
};

}  // namespace korvella
