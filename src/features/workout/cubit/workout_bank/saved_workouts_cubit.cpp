#include "features/workout/cubit/workout_bank/saved_workouts_cubit.h"

#include "domain/workout_plan/workout.h"
#include "core/relative_time.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout/cubit/workout_bank/mini_workout_list.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

SavedWorkoutsCubit::SavedWorkoutsCubit(AlertProtocol &alert, WorkoutPlanServiceProtocol &plans, Navigation navigation,
                                       Haptics *haptics, QObject *parent)
    : Cubit(SavedWorkoutsState{}, parent),
      alert_(alert),
      plans_(plans),
      navigation_(std::move(navigation)),
      haptics_(requiredHaptics(haptics, "SavedWorkoutsCubit")),
      rows_({QByteArrayLiteral("name"), QByteArrayLiteral("muscles"), QByteArrayLiteral("lastUpdated"),
             QByteArrayLiteral("boxes")}) {
    listener_ = connect(&plans_, &WorkoutPlanServiceProtocol::changed, this, [this] { workoutPlanServiceListener(); },
                        Qt::DirectConnection);
    workoutPlanServiceListener();
    onLanguageChange([this] { showRows(); });
}

SavedWorkoutsCubit::~SavedWorkoutsCubit() { disconnect(listener_); }

void SavedWorkoutsCubit::onClose() {
    disconnect(listener_);
}

QString SavedWorkoutsCubit::emptyMessage() const { return Translations().no_saved_workouts(); }

QVariantMap SavedWorkoutsCubit::listPalette() const { return MiniWorkoutList::palette(std::nullopt, std::nullopt); }

QString SavedWorkoutsCubit::keyOf(const Workout &workout) {
    return QString::number(reinterpret_cast<quintptr>(&workout), 16);
}

void SavedWorkoutsCubit::workoutPlanServiceListener() {
    if (isClosed()) return;
    const auto &list = plans_.savedWorkouts();
    if (!list) return;
    // The store's own list, so every reader sees this order.
    std::stable_sort(list->begin(), list->end(), [](const auto &a, const auto &b) {
        const qint64 ma = a ? a->lastDateUpdated.toMSecsSinceEpoch() : 0;
        const qint64 mb = b ? b->lastDateUpdated.toMSecsSinceEpoch() : 0;
        return ma > mb;
    });
    std::vector<std::shared_ptr<Workout>> shown;
    for (const auto &w : *list)
        if (w) shown.push_back(w);
    emit(state().copyWith({.workouts = std::move(shown)}));
    // The same workouts may have changed in place.
    showRows();
}

void SavedWorkoutsCubit::stateChanged(const SavedWorkoutsState &, const SavedWorkoutsState &) { showRows(); }

void SavedWorkoutsCubit::showRows() {
    const AppLocalizations &l = Translations();
    std::vector<KeyedRow> rows;
    for (const auto &w : state().workouts) {
        const QString updated = l.last_updated() + QStringLiteral(": ") + timeAgoFormat(w->lastDateUpdated.dateTime());
        rows.push_back(KeyedRow{keyOf(*w),
                                {{QStringLiteral("name"), w->name.value_or(QString())},
                                 {QStringLiteral("muscles"), w->returnTargetMuscleString()},
                                 {QStringLiteral("lastUpdated"), updated},
                                 {QStringLiteral("boxes"), MiniWorkoutList::toVariant(MiniWorkoutList::boxesOf(*w))}}});
    }
    rows_.setRows(std::move(rows));
}

std::shared_ptr<Workout> SavedWorkoutsCubit::find(const QString &rowKey) const {
    for (const auto &w : state().workouts)
        if (keyOf(*w) == rowKey) return w;
    return nullptr;
}

QCoro::Task<void> SavedWorkoutsCubit::deleteWorkout(std::shared_ptr<Workout> workout) {
    QPointer<SavedWorkoutsCubit> self(this);
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    auto answer = alert_.showAlertWithConfirmation(std::move(buttons), l.delete_(), l.delete_workout_message());
    const bool confirmed = co_await std::move(answer);
    if (!self || !confirmed || !workout) co_return;
    plans_.deleteWorkoutFromSavedWorkouts(workout);
    haptics_.mediumImpact();
}

void SavedWorkoutsCubit::duplicateWorkout(std::shared_ptr<Workout> workout) {
    if (!workout) return;
    plans_.duplicateWorkoutFromSavedWorkouts(std::move(workout));
    haptics_.mediumImpact();
}

void SavedWorkoutsCubit::openWorkout(const QString &rowKey) {
    if (auto w = find(rowKey); w && navigation_.openBankOptions) navigation_.openBankOptions(std::move(w));
}

void SavedWorkoutsCubit::openOptions(const QString &rowKey) {
    auto workout = find(rowKey);
    if (!workout || !navigation_.openOptions) return;
    QPointer<SavedWorkoutsCubit> self(this);
    navigation_.openOptions(
        workout,
        [self, workout] {
            if (self) self->duplicateWorkout(workout);
        },
        [self, workout] {
            if (!self) return;
            runDetached([self, workout]() -> QCoro::Task<void> {
                if (!self) co_return;
                auto asked = self->deleteWorkout(workout);
                co_await std::move(asked);
            }, QStringLiteral("SavedWorkoutsCubit.deleteWorkout"));
        },
        [self, workout] {
            if (self && self->navigation_.openShare) self->navigation_.openShare(workout);
        });
}

}  // namespace korvella
