#pragma once

// The bank's saved-workouts tab: the store's saved workouts, newest update
// first (the store's own list is sorted in place, so every reader sees that
// order), one card each with its name, target muscles, compact exercise
// list and last update; a card opens the bank workout options, its "more"
// button the duplicate / share / delete sheet. Deleting asks first;
// duplicating does not.

#include "core/async.h"
#include "core/change_notifier.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_bank/keyed_rows_model.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AlertProtocol;
class Haptics;
class Workout;
class WorkoutPlanServiceProtocol;

struct SavedWorkoutsState {
    std::vector<std::shared_ptr<Workout>> workouts;  // compared by identity
    struct Changes {
        std::optional<std::vector<std::shared_ptr<Workout>>> workouts{};
    };
    SavedWorkoutsState copyWith(Changes c) const { return {c.workouts.value_or(workouts)}; }
    bool operator==(const SavedWorkoutsState &) const = default;
};

class SavedWorkoutsCubit : public Cubit<SavedWorkoutsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the bank page's builder")
    // Rows: rowKey, name, muscles, lastUpdated, boxes (see MiniWorkoutList).
    Q_PROPERTY(korvella::KeyedRowsModel *workouts READ workouts CONSTANT)
    // The compact lists' default colours.
    Q_PROPERTY(QVariantMap listPalette READ listPalette CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, isEmpty, s.workouts.empty())
    KORVELLA_STATE_PROPERTY(QString, emptyText, emptyMessage())

public:
    struct Navigation {
        // The options sheet of a workout with its three actions.
        std::function<void(std::shared_ptr<Workout>, std::function<void()> duplicate, std::function<void()> remove,
                           std::function<void()> share)>
            openOptions;
        std::function<void(std::shared_ptr<Workout>)> openBankOptions;
        std::function<void(std::shared_ptr<Workout>)> openShare;  // with "share_saved_workout_card"
    };

    SavedWorkoutsCubit(AlertProtocol &alert, WorkoutPlanServiceProtocol &plans, Navigation navigation,
                       Haptics *haptics, QObject *parent = nullptr);
    ~SavedWorkoutsCubit() override;

    KeyedRowsModel *workouts() { return &rows_; }
    QVariantMap listPalette() const;

    // Asks "delete_workout_message"; deletes and gives a medium impact only
    // when confirmed. Completes once answered.
    QCoro::Task<void> deleteWorkout(std::shared_ptr<Workout> workout);
    void duplicateWorkout(std::shared_ptr<Workout> workout);

    Q_INVOKABLE void openWorkout(const QString &rowKey);
    Q_INVOKABLE void openOptions(const QString &rowKey);
    static QString keyOf(const Workout &workout);

protected:
    // Stops following the store.
    void onClose() override;
    void stateChanged(const SavedWorkoutsState &before, const SavedWorkoutsState &after) override;

private:
    QString emptyMessage() const;
    void workoutPlanServiceListener();
    std::shared_ptr<Workout> find(const QString &rowKey) const;
    void showRows();

    AlertProtocol &alert_;
    WorkoutPlanServiceProtocol &plans_;
    Navigation navigation_;
    Haptics &haptics_;
    QMetaObject::Connection listener_;
    KeyedRowsModel rows_;
};

}  // namespace korvella
