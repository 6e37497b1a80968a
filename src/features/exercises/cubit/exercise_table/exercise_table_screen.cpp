#include "features/exercises/cubit/exercise_table/exercise_table_screen.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"

#include <QVariantMap>

namespace korvella {

ExerciseTableScreen::ExerciseTableScreen(ExerciseTableCubit &table, ExercisesPageCubit &page, QObject *parent)
    : QObject(parent), table_(&table), page_(&page), rows_(this) {
    table.listen(this, [this](const ExerciseTableState &) { tableChanged(); });
    page.listen(this, [this](const ExercisesPageState &) { pageChanged(); });
    tableChanged();
    pageChanged();
}

void ExerciseTableScreen::tableChanged() {
    if (!table_) return;
    const ExerciseTableState &s = table_->state();
    if (s.params) rows_.setMode(s.params->mode);
    rows_.setExercises(s.filteredExercises);
    QVariantList next = chipsOf(*table_);
    if (next != chips_) {
        chips_ = std::move(next);
        Q_EMIT chipsChanged();
    }
}

void ExerciseTableScreen::pageChanged() {
    if (page_) rows_.setSelectedIds(page_->selectedIds());
}

QVariantList ExerciseTableScreen::chipsOf(const ExerciseTableCubit &table) {
    QVariantList chips;
    const ExerciseTableState &s = table.state();
    if (!ExerciseTableCubit::hasFilterChips(s)) return chips;
    for (const SplitCategory group : s.muscleGroupFilterArray) {
        if (group == SplitCategory::all) continue;
        chips.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("muscle")},
                                 {QStringLiteral("label"), SplitCategoryExtension::translatedString(group)},
                                 {QStringLiteral("group"), storedName(group)},
                                 {QStringLiteral("index"), -1}});
    }
    for (std::size_t i = 0; i < s.equipmentFilterArray.size(); ++i) {
        const auto &entry = s.equipmentFilterArray[i];
        chips.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("equipment")},
                                 {QStringLiteral("label"), entry ? entry->readableName() : QString()},
                                 {QStringLiteral("group"), QString()},
                                 {QStringLiteral("index"), int(i)}});
    }
    return chips;
}

void ExerciseTableScreen::rowButtonTapped(int row) {
    const auto exercise = rows_.exerciseAt(row);
    if (!exercise || !page_ || !table_) return;
    const auto &params = table_->state().params;
    if (params && params->mode == ExerciseMode::swap_exercise) {
        page_->swapTapped(exercise);
        return;
    }
    if (page_->selectedIds().contains(exercise->id))
        page_->removeExercise(exercise);
    else
        page_->collectExercise(exercise);
}

void ExerciseTableScreen::rowTapped(int row) {
    if (const auto exercise = rows_.exerciseAt(row); exercise && table_) table_->navigateToExerciseDetail(exercise);
}

void ExerciseTableScreen::removeChip(int index) {
    if (!table_ || index < 0 || index >= chips_.size()) return;
    const QVariantMap chip = chips_.at(index).toMap();
    if (chip.value(QStringLiteral("kind")).toString() == QLatin1String("muscle"))
        table_->removeMuscleGroupFilter(chip.value(QStringLiteral("group")).toString());
    else
        table_->removeEquipmentFilterAt(chip.value(QStringLiteral("index")).toInt());
}

}  // namespace korvella
