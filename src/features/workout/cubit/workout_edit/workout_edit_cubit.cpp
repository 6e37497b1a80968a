#include "features/workout/cubit/workout_edit/workout_edit_cubit.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/display_helpers.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/workout/cubit/workout_edit/workout_edit_navigator_protocol.h"
#include "l10n/translations.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>
#include <QVariantMap>

namespace korvella {

WorkoutEditCubit::WorkoutEditCubit(Services services, std::shared_ptr<Workout> workout, QObject *parent)
    : Cubit<WorkoutEditState>(WorkoutEditState{std::move(workout), 0}, parent), services_(services) {}

void WorkoutEditCubit::refresh() {
    if (isClosed()) return;
    emit(WorkoutEditState{state().workout, state().revision + 1});
}

std::vector<SplitCategory> WorkoutEditCubit::categoriesOf(const WorkoutEditState &s) {
    return s.workout ? s.workout->returnSplitCategoriesFromPrimaryMuscles() : std::vector<SplitCategory>{};
}

QVariantList WorkoutEditCubit::chipsOf(const WorkoutEditState &s) const {
    QVariantList chips;
    for (SplitCategory c : categoriesOf(s)) {
        const auto name = toString(c);
        chips.append(QVariantMap{{QStringLiteral("category"), QString::fromUtf8(name.data(), qsizetype(name.size()))},
                                 {QStringLiteral("label"), SplitCategoryExtension::translatedString(c)}});
    }
    return chips;
}

std::shared_ptr<UserEquipmentProfile> WorkoutEditCubit::currentEquipmentProfile() const {
    if (!services_.profiles) return nullptr;
    QString id;
    if (state().workout && state().workout->equipmentProfileId && !state().workout->equipmentProfileId->isEmpty()) {
        id = *state().workout->equipmentProfileId;
    } else if (const auto plan = services_.plans ? services_.plans->workoutPlan() : nullptr;
               plan && !plan->equipmentProfileId.isEmpty()) {
        id = plan->equipmentProfileId;
    } else {
        id = QStringLiteral("all_equipment");
    }
    return services_.profiles->returnEquipmentProfile(id);
}

QString WorkoutEditCubit::profileNameOf(const WorkoutEditState &) const {
    const auto profile = currentEquipmentProfile();
    return profile ? profile->name : QString();
}

QString WorkoutEditCubit::durationTextOf(const WorkoutEditState &s) {
    return secondsToHoursMinutesString(s.workout ? s.workout->returnEstimatedWorkoutTime() : 0);
}

bool WorkoutEditCubit::instructionsAllowed(const WorkoutEditState &s) const {
    return s.workout && services_.coach && services_.coach->canOpen(AssistantMode::workoutModification);
}

bool WorkoutEditCubit::planControlsAllowed(const WorkoutEditState &s) const {
    const bool hasPlan = services_.plans && services_.plans->workoutPlan() != nullptr;
    return s.workout && hasPlan && services_.coach && services_.coach->canOpen(AssistantMode::workoutCreation);
}

bool WorkoutEditCubit::currentPlanIsDynamic() const {
    const auto plan = services_.plans ? services_.plans->workoutPlan() : nullptr;
    return plan && plan->planType == WorkoutPlanType::dynamic;
}

QStringList WorkoutEditCubit::exampleHints() const {
    const AppLocalizations &l = Translations();
    return {l.edit_workout_ai_example(), l.edit_workout_ai_example_2(), l.edit_workout_ai_example_3(),
            l.edit_workout_ai_example_4()};
}

void WorkoutEditCubit::onDurationChanged(int minutes) {
    if (isClosed() || !durationEnabled()) return;
    runDetached(services_.coach->adjustWorkoutDuration(minutes, state().workout));
}

void WorkoutEditCubit::onEquipmentProfileChanged(std::shared_ptr<UserEquipmentProfile> profile, bool forWholePlan) {
    if (isClosed() || !equipmentEnabled() || !profile) return;
    runDetached(services_.coach->adjustTargetEquipmentProfile(forWholePlan, std::move(profile), state().workout));
}

void WorkoutEditCubit::onMusclesChanged(std::vector<SplitCategory> muscles) {
    if (isClosed() || !musclesEnabled()) return;
    // Against the list the selector was opened with: the workout's own.
    if (muscles == categoriesOf(state())) return;
    runDetached(services_.coach->adjustTargetMusclesInWorkout(std::move(muscles), state().workout));
}

void WorkoutEditCubit::submitInstructions(const QString &instructions, bool isAudio) {
    if (isClosed() || !instructionsEnabled()) return;
    services_.coach->toggle(AssistantMode::workoutModification,
                            WorkoutModificationRequest{instructions, isAudio, state().workout});
}

void WorkoutEditCubit::openMuscleSelector() {
    if (isClosed() || !musclesEnabled() || !services_.navigator) return;
    runGuarded(this, QStringLiteral("WorkoutEditCubit.pickMuscles"), &WorkoutEditCubit::pickMuscles);
}

GuardedTask WorkoutEditCubit::pickMuscles() {
    WorkoutEditNavigatorProtocol *navigator = services_.navigator;
    const auto chosen = co_await navigator->pickMuscles(categoriesOf(state()));
    if (chosen) onMusclesChanged(*chosen);
}

void WorkoutEditCubit::openEquipmentProfiles() {
    if (isClosed() || !equipmentEnabled() || !services_.navigator) return;
    QPointer<WorkoutEditCubit> self(this);
    const bool dynamic = currentPlanIsDynamic();
    services_.navigator->pushEquipmentProfiles(currentEquipmentProfile(), state().workout,
                                               services_.plans ? services_.plans->workoutPlan() : nullptr,
                                               [self, dynamic](std::shared_ptr<UserEquipmentProfile> profile) {
                                                   if (self) self->onEquipmentProfileChanged(std::move(profile), dynamic);
                                               });
}

void WorkoutEditCubit::pop() {
    if (services_.closeSheet) services_.closeSheet();
}

void WorkoutEditCubit::openDurationSelection() {
    if (isClosed() || !durationEnabled() || !services_.navigator) return;
    runGuarded(this, QStringLiteral("WorkoutEditCubit.pickDuration"), &WorkoutEditCubit::pickDuration);
}

GuardedTask WorkoutEditCubit::pickDuration() {
    WorkoutEditNavigatorProtocol *navigator = services_.navigator;
    const auto minutes = co_await navigator->pickDuration();
    if (minutes) onDurationChanged(*minutes);
}

}  // namespace korvella
