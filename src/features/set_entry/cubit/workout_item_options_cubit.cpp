#include "features/set_entry/cubit/workout_item_options_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/set_entry/cubit/workout_item_casts.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/icons/icon_fonts.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>
#include <QVariantMap>

namespace korvella {

namespace {




// The catalogue entry the instructions option opens: a known entry that is
// not a custom exercise.
std::shared_ptr<const ExerciseItem> instructionsEntry(const std::shared_ptr<WorkoutItem> &item) {
    const auto exercise = asExercise(item);
    auto entry = exercise ? exercise->exerciseItem() : nullptr;
    return entry && !entry->isCustomExercise() ? entry : nullptr;
}

QCoro::Task<bool> confirmItemDelete(AlertProtocol *alert, QString title, QString message) {
    if (!alert) co_return false;
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    const std::optional<QString> text = message;
    const bool answer = co_await alert->showAlertWithConfirmation(std::move(buttons), title, text);
    co_return answer;
}

QVariantMap itemOption(const char *key, const QString &title, const QString &subtitle, char32_t icon) {
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, icon, 22))}};
}

}  // namespace

WorkoutItemOptionsCubit::WorkoutItemOptionsCubit(Services services, Args args, QObject *parent)
    : Cubit<WorkoutItemOptionsState>(WorkoutItemOptionsState{}, parent),
      services_(std::move(services)),
      args_(std::move(args)) {
    requiredHaptics(services_.haptics, "WorkoutItemOptionsCubit");
    if (!services_.frames) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        services_.frames = ownFrames_.get();
    }
    const auto &item = args_.workoutItem;
    isPastWorkout_ = item && item->workout && item->workout->isPastWorkout;
}

WorkoutItemOptionsCubit::~WorkoutItemOptionsCubit() { close(); }

QStringList WorkoutItemOptionsCubit::optionKeys() const {
    QStringList keys;
    for (const QVariant &o : options()) keys.append(o.toMap().value(QStringLiteral("key")).toString());
    return keys;
}

QVariantList WorkoutItemOptionsCubit::options() const {
    const AppLocalizations &l = Translations();
    const auto &item = args_.workoutItem;
    const bool exercise = asExercise(item) != nullptr;
    const bool superSet = asSuperSet(item) != nullptr;
    QVariantList out;
    if (instructionsEntry(item)) out.append(itemOption("instructions", l.exercise_instructions(), {}, 0xE88E));
    if (exercise && !isPastWorkout_) {
        out.append(itemOption("shuffle", l.shuffle(), l.shuffle_explanation(), 0xE043));
        out.append(itemOption("swap", l.swap(), {}, 0xE8D4));
    }
    if (superSet) out.append(itemOption("edit_super_set", l.edit_super_set_exercises(), {}, 0xE9BD));
    out.append(itemOption("delete", superSet ? l.delete_super_set() : l.delete_exercise(), {}, 0xE872));
    return out;
}

void WorkoutItemOptionsCubit::select(const QString &key) {
    if (isClosed() || !optionKeys().contains(key)) return;
    WorkoutItemOptionsNavigatorProtocol *navigator = services_.navigator;
    if (key == QLatin1String("instructions")) {
        if (navigator) {
            navigator->closeSheet();
            navigator->pushExerciseDescription(instructionsEntry(args_.workoutItem));
        }
    } else if (key == QLatin1String("shuffle")) {
        runGuarded(this, QStringLiteral("WorkoutItemOptionsCubit.shuffle"), &WorkoutItemOptionsCubit::shuffleThenClose);
    } else if (key == QLatin1String("swap")) {
        if (!navigator) return;
        WorkoutItemOptionsNavigatorProtocol::SwapRequest request;
        request.parentSuperSet = args_.parentSuperSet;
        request.workout = args_.parentSuperSet ? args_.parentSuperSet->workout : args_.workoutItem->workout;
        request.isPastWorkout = request.workout && request.workout->isPastWorkout;
        request.workoutSessionItem = args_.workoutSessionItem;
        request.exerciseToSwap = asExercise(args_.workoutItem);
        navigator->closeSheet();
        // The picker opens once the sheet has gone, on the router that showed it.
        services_.frames->addPostFrameCallback([navigator, request] { navigator->pushSwapPicker(request); });
    } else if (key == QLatin1String("edit_super_set")) {
        runGuarded(this, QStringLiteral("WorkoutItemOptionsCubit.editSuperSet"),
                   &WorkoutItemOptionsCubit::editSuperSetThenClose);
    } else if (key == QLatin1String("delete")) {
        // The question shows after the sheet has gone.
        const bool superSet = asSuperSet(args_.workoutItem) != nullptr;
        runDetached([w = work(), superSet]() { return superSet ? deleteWholeSuperSet(w) : deleteExercise(w); },
                    QStringLiteral("WorkoutItemOptionsCubit.delete"));
        if (navigator) navigator->closeSheet();
    }
}

GuardedTask WorkoutItemOptionsCubit::shuffleThenClose() {
    co_await shuffleExercise(work());
    if (!isClosed() && services_.navigator) services_.navigator->closeSheet();
}

GuardedTask WorkoutItemOptionsCubit::editSuperSetThenClose() {
    WorkoutItemOptionsNavigatorProtocol *navigator = services_.navigator;
    const auto superSet = asSuperSet(args_.workoutItem);
    if (!navigator || !superSet) co_return;
    co_await navigator->pushEditSuperSet(superSet, args_.workoutSessionItem);
    if (!isClosed()) navigator->closeSheet();
}

QCoro::Task<void> WorkoutItemOptionsCubit::delete_() { return deleteExercise(work()); }
QCoro::Task<void> WorkoutItemOptionsCubit::deleteSuperSet() { return deleteWholeSuperSet(work()); }
QCoro::Task<void> WorkoutItemOptionsCubit::shuffle() { return shuffleExercise(work()); }

QCoro::Task<void> WorkoutItemOptionsCubit::deleteExercise(Work w) {
    const AppLocalizations &l = Translations();
    const auto &parent = w.args.parentSuperSet;
    WorkoutPlanServiceProtocol *plans = w.services.plans;
    const auto exercise = asExercise(w.args.workoutItem);
    if (!exercise || !plans) co_return;
    if (parent && parent->exercises.size() <= 2) {
        // Fewer than two members would be left: the whole superset goes.
        const bool yes = co_await confirmItemDelete(w.services.alert, l.delete_super_set(), l.deleting_superset());
        if (yes) plans->deleteWorkoutItem(w.isPastWorkout, unownedWorkout(parent->workout), parent, w.args.workoutSessionItem);
    } else {
        const bool yes = co_await confirmItemDelete(w.services.alert, l.delete_exercise(), l.delete_exercise_message());
        if (yes && parent) {
            plans->deleteSuperSetWorkoutItem(unownedWorkout(parent->workout), exercise, w.args.workoutSessionItem, parent);
        } else if (yes) {
            plans->deleteWorkoutItem(w.isPastWorkout, unownedWorkout(exercise->workout), exercise, w.args.workoutSessionItem);
        }
    }
    if (w.args.onDelete) w.args.onDelete();
    if (w.services.saveSession) w.services.saveSession();
}

QCoro::Task<void> WorkoutItemOptionsCubit::deleteWholeSuperSet(Work w) {
    const AppLocalizations &l = Translations();
    const auto superSet = asSuperSet(w.args.workoutItem);
    WorkoutPlanServiceProtocol *plans = w.services.plans;
    if (!superSet || !plans) co_return;
    const bool yes = co_await confirmItemDelete(w.services.alert, l.delete_super_set(), l.delete_super_set_message());
    if (yes) plans->deleteWorkoutItem(w.isPastWorkout, unownedWorkout(superSet->workout), superSet, w.args.workoutSessionItem);
    if (w.args.onDelete) w.args.onDelete();
    if (w.services.saveSession) w.services.saveSession();
}

QCoro::Task<void> WorkoutItemOptionsCubit::shuffleExercise(Work w) {
    const auto exercise = asExercise(w.args.workoutItem);
    WorkoutPlanServiceProtocol *plans = w.services.plans;
    if (!exercise || !plans) co_return;
    const auto &parent = w.args.parentSuperSet;
    QString profileId;
    if (exercise->workout && exercise->workout->equipmentProfileId) profileId = *exercise->workout->equipmentProfileId;
    if (profileId.isEmpty()) {
        if (const auto plan = plans->workoutPlan()) profileId = plan->equipmentProfileId;
    }
    if (profileId.isEmpty()) profileId = QStringLiteral("all_equipment");
    auto profile = w.services.profiles ? w.services.profiles->returnEquipmentProfile(profileId) : nullptr;
    Workout *target = parent ? parent->workout : exercise->workout;
    auto swapped = plans->swap(std::move(profile), w.isPastWorkout, parent, exercise, nullptr, unownedWorkout(target),
                               w.args.workoutSessionItem);
    std::shared_ptr<WorkoutExercise> replacement = co_await std::move(swapped);
    if (replacement && w.services.saveSession) w.services.saveSession();
    w.services.haptics->mediumImpact();
    if (w.args.onShuffle) w.args.onShuffle(replacement);
}

}  // namespace korvella
