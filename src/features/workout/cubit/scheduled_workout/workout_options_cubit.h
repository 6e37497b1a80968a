#pragma once

// The options sheet of one scheduled workout: it asks (a name, a
// confirmation) and hands the answers to the schedule's callbacks; it changes
// nothing itself.

#include "domain/enums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class AlertProtocol;
class Workout;

class WorkoutOptionsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout options sheet's route")

public:
    struct Actions {
        std::function<void(QString)> rename{};
        std::function<void(WeekDay)> changeDay{};
        std::function<void()> duplicate{};
        std::function<void()> remove{};
    };
    struct Navigation {
        // Opens the weekday chooser; none when it closed without a choice.
        std::function<QCoro::Task<std::optional<WeekDay>>()> chooseDay{};
        std::function<void()> closeSheet{};
    };

    WorkoutOptionsCubit(AlertProtocol &alert, std::shared_ptr<Workout> workout, Actions actions,
                        Navigation navigation, QObject *parent = nullptr);

    // Asks for the name, prefilled; a cancelled or empty answer gives false and
    // renames nothing. A name of blanks is taken as typed.
    QCoro::Task<bool> renameWorkout();
    void changeDay(WeekDay day);
    void duplicateWorkout();
    // Deletes only when the user confirms.
    QCoro::Task<void> deleteWorkout();

    // The sheet's rows.
    Q_INVOKABLE void chooseRename();
    Q_INVOKABLE void chooseChangeDay();
    Q_INVOKABLE void chooseDuplicate();
    Q_INVOKABLE void chooseDelete();

private:
    QCoro::Task<void> renameAndClose();

    AlertProtocol &alert_;
    std::shared_ptr<Workout> workout_;
    Actions actions_;
    Navigation navigation_;
};

}  // namespace korvella
