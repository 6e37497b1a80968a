#pragma once

// Makes the set summary tables of one screen and keeps them in the app's unit
// system: a change redraws every table still alive. The tables' check marks
// log through the given logger (the Workout tab's holder), which they call
// only in the active-workout mode.

#include "domain/domain_enums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class SetLoggingProtocol;
class SetSummaryTableModel;
class WorkoutExercise;
class WorkoutSuperSet;

class SetSummaryTables : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("offered by the Workout tab's page")

public:
    // `logger` may be null (tables whose check marks log nothing) and must
    // outlive the tables made here.
    SetSummaryTables(SetLoggingProtocol *logger, UnitSystem unitSystem, QObject *parent = nullptr);

    // A table of `exercise` (in `superSet`, null for a single exercise) in
    // `mode`, deleted with `owner`.
    SetSummaryTableModel *make(std::shared_ptr<WorkoutExercise> exercise, std::shared_ptr<WorkoutSuperSet> superSet,
                               WorkoutViewMode mode, QObject *owner);

    UnitSystem unitSystem() const { return unitSystem_; }
    void setUnitSystem(UnitSystem unitSystem);

Q_SIGNALS:
    void unitSystemChanged();

private:
    SetLoggingProtocol *logger_;
    UnitSystem unitSystem_;
};

}  // namespace korvella
