#include "features/set_entry/cubit/set_summary_tables.h"

#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/set_entry/cubit/set_summary_table_model.h"

namespace korvella {

SetSummaryTables::SetSummaryTables(SetLoggingProtocol *logger, UnitSystem unitSystem, QObject *parent)
    : QObject(parent), logger_(logger), unitSystem_(unitSystem) {}

SetSummaryTableModel *SetSummaryTables::make(std::shared_ptr<WorkoutExercise> exercise,
                                             std::shared_ptr<WorkoutSuperSet> superSet, WorkoutViewMode mode,
                                             QObject *owner) {
    auto *table = new SetSummaryTableModel(std::move(exercise), std::move(superSet), mode, unitSystem_, logger_, owner);
    // The connection ends with the table.
    connect(this, &SetSummaryTables::unitSystemChanged, table, [this, table] { table->setUnitSystem(unitSystem_); });
    return table;
}

void SetSummaryTables::setUnitSystem(UnitSystem unitSystem) {
    if (unitSystem == unitSystem_) return;
    unitSystem_ = unitSystem;
    Q_EMIT unitSystemChanged();
}

}  // namespace korvella
