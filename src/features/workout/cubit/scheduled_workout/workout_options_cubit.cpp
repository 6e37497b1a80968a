#include "features/workout/cubit/scheduled_workout/workout_options_cubit.h"

#include "domain/workout_plan/workout.h"
#include "core/async.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"

#include <QPointer>

namespace korvella {

WorkoutOptionsCubit::WorkoutOptionsCubit(AlertProtocol &alert, std::shared_ptr<Workout> workout, Actions actions,
                                         Navigation navigation, QObject *parent)
    : QObject(parent),
      alert_(alert),
      workout_(std::move(workout)),
      actions_(std::move(actions)),
      navigation_(std::move(navigation)) {}

QCoro::Task<bool> WorkoutOptionsCubit::renameWorkout() {
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.save(), AlertButtonType::confirm}};
    AlertTextFieldOptions options;
    options.textFieldLabel = l.enter_workout_name();
    auto rename = actions_.rename;
    std::optional<QString> current;
    if (workout_) current = workout_->name;
    const std::optional<QString> name =
        co_await alert_.showAlertWithTextField(std::move(buttons), std::move(current), l.rename_workout(), options);
    if (!name || name->isEmpty()) co_return false;
    if (rename) rename(*name);
    co_return true;
}

void WorkoutOptionsCubit::changeDay(WeekDay day) {
    if (actions_.changeDay) actions_.changeDay(day);
}

void WorkoutOptionsCubit::duplicateWorkout() {
    if (actions_.duplicate) actions_.duplicate();
}

QCoro::Task<void> WorkoutOptionsCubit::deleteWorkout() {
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    // The callback outlives the sheet: the question stands alone over the schedule.
    auto remove = actions_.remove;
    const bool confirmed = co_await alert_.showAlertWithConfirmation(std::move(buttons), l.delete_(),
                                                                     l.delete_workout_message());
    if (confirmed && remove) remove();
}

void WorkoutOptionsCubit::chooseRename() { runDetached(renameAndClose()); }

QCoro::Task<void> WorkoutOptionsCubit::renameAndClose() {
    auto close = navigation_.closeSheet;
    const bool renamed = co_await renameWorkout();
    if (renamed && close) close();
}

void WorkoutOptionsCubit::chooseChangeDay() {
    runDetached([self = QPointer<WorkoutOptionsCubit>(this)]() -> QCoro::Task<void> {
        if (!self || !self->navigation_.chooseDay) co_return;
        const std::optional<WeekDay> day = co_await self->navigation_.chooseDay();
        if (!day || !self) co_return;
        self->changeDay(*day);
        if (self->navigation_.closeSheet) self->navigation_.closeSheet();
    }, QStringLiteral("WorkoutOptionsCubit.changeDay"));
}

void WorkoutOptionsCubit::chooseDuplicate() {
    duplicateWorkout();
    if (navigation_.closeSheet) navigation_.closeSheet();
}

void WorkoutOptionsCubit::chooseDelete() {
    auto task = deleteWorkout();
    if (navigation_.closeSheet) navigation_.closeSheet();
    runDetached(std::move(task));
}

}  // namespace korvella
