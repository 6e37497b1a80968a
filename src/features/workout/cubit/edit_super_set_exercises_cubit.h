#pragma once

// The superset editor: the members of one superset as a reorderable list of
// cards, re-read on every change of the workout store. When the superset has
// left its workout the editor closes its own sheet.

#include "core/cubit.h"
#include "features/workout/cubit/workout_list_items_model.h"
#include "features/workout/cubit/workout_list_row_parts.h"
#include "features/workout/cubit/workout_list_scroll_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class WorkoutListNavigatorProtocol;
class WorkoutPlanServiceProtocol;
class WorkoutSessionItem;
class WorkoutSuperSet;

struct EditSuperSetExercisesState {
    std::shared_ptr<WorkoutSuperSet> superSet;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    int forceLoadCount = 0;
    bool operator==(const EditSuperSetExercisesState &) const = default;
};

class EditSuperSetExercisesCubit : public Cubit<EditSuperSetExercisesState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the superset editor's route")
    KORVELLA_STATE_PROPERTY(int, forceLoadCount, s.forceLoadCount)
    Q_PROPERTY(korvella::WorkoutListItemsModel *items READ items CONSTANT)
    Q_PROPERTY(korvella::WorkoutListScrollModel *scroll READ scroll CONSTANT)
    // What the sheet's extent listener pops (this holder, through pop()).
    Q_PROPERTY(QObject *sheetNavigator READ sheetNavigator CONSTANT)

public:
    struct Services {
        WorkoutPlanServiceProtocol &store;
        WorkoutListNavigatorProtocol *navigator = nullptr;
        WorkoutRowParts parts{};
        // Closes this editor's own sheet (not whatever is on top).
        std::function<void()> closeSheet{};
    };

    EditSuperSetExercisesCubit(std::shared_ptr<WorkoutSuperSet> superSet, std::shared_ptr<WorkoutSessionItem> session,
                               Services services, QObject *parent = nullptr);
    ~EditSuperSetExercisesCubit() override;

    Q_INVOKABLE void refresh();
    // `newIndex` counts positions before the dragged member is removed.
    Q_INVOKABLE void reorder(int oldIndex, int newIndex);
    // The plus button: the picker adds to this superset.
    Q_INVOKABLE void addExercises();
    // The sheet was dragged to its minimum.
    Q_INVOKABLE void pop();

    WorkoutListItemsModel *items() { return &items_; }
    WorkoutListScrollModel *scroll() { return &scroll_; }
    QObject *sheetNavigator() { return this; }

protected:
    void onClose() override;
    void stateChanged(const EditSuperSetExercisesState &before, const EditSuperSetExercisesState &after) override;

private:
    bool superSetInItsWorkout() const;
    void sync();

    Services services_;
    WorkoutListItemsModel items_;
    WorkoutListScrollModel scroll_;
    QMetaObject::Connection storeListener_;
    bool closedSheet_ = false;
};

}  // namespace korvella
