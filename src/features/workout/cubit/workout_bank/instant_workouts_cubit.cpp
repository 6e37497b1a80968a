#include "features/workout/cubit/workout_bank/instant_workouts_cubit.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QPointer>

namespace korvella {

int InstantWorkoutListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant InstantWorkoutListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const InstantWorkout &w = rows_[std::size_t(index.row())];
    switch (role) {
    case NameRole: return w.name;
    case DescriptionRole: return w.description;
    default: return {};
    }
}

QHash<int, QByteArray> InstantWorkoutListModel::roleNames() const {
    return {{NameRole, "name"}, {DescriptionRole, "description"}};
}

void InstantWorkoutListModel::setWorkouts(std::vector<InstantWorkout> workouts) {
    if (rows_.size() != workouts.size()) {
        beginResetModel();
        rows_ = std::move(workouts);
        endResetModel();
        return;
    }
    rows_ = std::move(workouts);
    if (!rows_.empty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {NameRole, DescriptionRole});
}

InstantWorkoutsCubit::InstantWorkoutsCubit(Services services, QObject *parent)
    : Cubit(InstantWorkoutsState{}, parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "InstantWorkoutsCubit");
    refreshTexts();
    onLanguageChange([this] { refreshTexts(); });
}

void InstantWorkoutsCubit::refreshTexts() { model_.setWorkouts(getInstantWorkouts()); }

std::vector<InstantWorkout> InstantWorkoutsCubit::getInstantWorkouts() {
    const AppLocalizations &l = Translations();
    using S = SplitCategory;
    return {
        {l.push_workout(), l.push_workout_description(), {S::chest, S::triceps, S::shoulders}},
        {l.pull_workout(), l.pull_workout_description(), {S::back, S::biceps, S::forearms}},
        {l.leg_workout(), l.leg_workout_description(), {S::quadriceps, S::hamstrings, S::calves}},
        {l.full_body_workout(), l.full_body_workout_description(), SplitCategoryExtension::fullBodyMuscles()},
        {l.core_workout(), l.core_workout_description(), {S::abs, S::obliques}},
        {l.arms_workout(), l.arms_workout_description(), {S::biceps, S::triceps}},
        {l.back_workout(), l.back_workout_description(), {S::lats, S::middle_back, S::lower_back, S::back}},
    };
}

void InstantWorkoutsCubit::generate(int index) {
    // One generation at a time: a second tap while one runs is ignored.
    if (state().generating || index < 0 || index >= model_.rowCount()) return;
    emit(state().copyWith({.generating = true}));
    runGuarded(this, QStringLiteral("InstantWorkoutsCubit.generate"), &InstantWorkoutsCubit::generationFlow, index);
}

GuardedTask InstantWorkoutsCubit::generationFlow(int index) {
    auto run = generateWorkout(getInstantWorkouts()[std::size_t(index)]);
    co_await std::move(run);
    emit(state().copyWith({.generating = false}));
}

QCoro::Task<void> InstantWorkoutsCubit::generateWorkout(InstantWorkout instant) {
    Haptics &haptics = *services_.haptics;
    const auto plan = services_.plans ? services_.plans->workoutPlan() : nullptr;
    if (!plan) {
        haptics.heavyImpact();
        const AppLocalizations &l = Translations();
        if (services_.alert) services_.alert->showAlert(l.no_active_workout_plan(), l.no_active_workout_plan_message());
        co_return;
    }
    QString profileId;
    if (const auto current = plan->currentWorkout(); current && current->equipmentProfileId &&
                                                     !current->equipmentProfileId->isEmpty())
        profileId = *current->equipmentProfileId;
    if (profileId.isEmpty()) profileId = plan->equipmentProfileId;
    if (profileId.isEmpty()) profileId = QStringLiteral("all_equipment");

    QPointer<InstantWorkoutsCubit> self(this);
    std::shared_ptr<Workout> workout;
    try {
        if (!services_.generator || !services_.profiles) throw std::runtime_error("no workout generator");
        auto profile = services_.profiles->returnEquipmentProfile(profileId);
        auto generated = services_.generator->createAutomaticWorkout(std::move(profile), plan->experienceLevel,
                                                                     plan->goal, instant.muscles, kMinutes, {});
        workout = co_await std::move(generated);
        if (!workout) throw std::runtime_error("the generator made no workout");
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("InstantWorkoutsCubit.generateWorkout: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
        if (self && services_.alert) {
            const AppLocalizations &l = Translations();
            services_.alert->showAlert(l.error(), l.server_error_description());
        }
        co_return;
    }
    if (!self) co_return;
    workout->name = instant.name;
    WorkoutEditCoachProtocol *coach = services_.coach;
    Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
    if (coach) coach->showLoading();
    co_await sleepFor(kLoadingLook, scheduler);
    if (coach) coach->deactivate();
    if (!self || !services_.openOptions) co_return;
    auto options = services_.openOptions(std::move(workout));
    co_await std::move(options);
}

}  // namespace korvella
