#include "features/equipment_profiles/cubit/equipment_profiles_cubit.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/equipment_profiles/cubit/equipment_profiles_navigator.h"
#include "l10n/translations.h"
#include "services/workout_plan/user_equipment_profile_service.h"

#include <QPointer>

namespace korvella {

EquipmentProfilesCubit::EquipmentProfilesCubit(AlertProtocol &alert, UserEquipmentProfilePtr currentEquipmentProfile,
                                               std::shared_ptr<Workout> targetWorkout,
                                               std::shared_ptr<WorkoutPlan> targetWorkoutPlan,
                                               UserEquipmentProfileService &service, CurrentUserSource &users,
                                               EquipmentProfilesNavigatorProtocol &navigator,
                                               ApplyCallback onApplyPressed, QObject *parent)
    : Cubit(EquipmentProfilesState{service.userEquipmentProfiles(), std::move(targetWorkout),
                                   std::move(targetWorkoutPlan), std::move(currentEquipmentProfile)},
            parent),
      alert_(alert),
      service_(service),
      users_(users),
      navigator_(navigator),
      onApplyPressed_(std::move(onApplyPressed)) {
    draw();
    onLanguageChange([this] { draw(); });
}

QString EquipmentProfilesCubit::selectedId() const {
    const auto &current = state().currentEquipmentProfile;
    return current ? current->id : QString();
}

void EquipmentProfilesCubit::draw() {
    builtIns_ = {service_.defaultEquipmentProfileObject(), service_.defaultBodyweightEquipmentProfileObject()};
    defaults_.setProfiles(builtIns_, selectedId());
    customs_.setProfiles(state().equipmentProfiles, selectedId());
}

void EquipmentProfilesCubit::stateChanged(const EquipmentProfilesState &, const EquipmentProfilesState &) { draw(); }

UserEquipmentProfilePtr EquipmentProfilesCubit::find(const QString &profileId) const {
    for (const auto *list : {&builtIns_, &state().equipmentProfiles})
        for (const auto &p : *list)
            if (p && p->id == profileId) return p;
    return nullptr;
}

void EquipmentProfilesCubit::refreshEquipmentProfiles() {
    emit(state().copyWith({.equipmentProfiles = service_.userEquipmentProfiles()}));
    // The same list may carry changed profiles (a new mark, a new name).
    customs_.setProfiles(state().equipmentProfiles, selectedId());
}

void EquipmentProfilesCubit::duplicateEquipmentProfile(const UserEquipmentProfilePtr &profile) {
    service_.duplicateEquipmentProfile(profile);
    refreshEquipmentProfiles();
}

void EquipmentProfilesCubit::deleteEquipmentProfile(UserEquipmentProfilePtr profile) {
    runGuarded(this, QStringLiteral("EquipmentProfilesCubit.deleteEquipmentProfile"),
               &EquipmentProfilesCubit::confirmAndDelete, std::move(profile));
}

GuardedTask EquipmentProfilesCubit::confirmAndDelete(UserEquipmentProfilePtr profile) {
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    auto answer = alert_.showAlertWithConfirmation(std::move(buttons), l.delete_(), l.delete_equipment_profile_message());
    const bool confirmed = co_await std::move(answer);
    if (!confirmed) co_return;
    service_.deleteEquipmentProfile(profile);
    refreshEquipmentProfiles();
}

void EquipmentProfilesCubit::tapProfile(const QString &profileId) {
    const auto profile = find(profileId);
    if (!profile) return;
    const bool selected = profile->id == selectedId();
    if (profile->isDefaultProfile && selected) return;
    QPointer<EquipmentProfilesCubit> self(this);
    navigator_.openSelectionOptions(
        profile, selected, [apply = onApplyPressed_, profile] { if (apply) apply(profile); },
        [self, profile] {
            if (!self) return;
            auto *navigator = &self->navigator_;
            // The list does not wait for the edit, nor read the list after it.
            runDetached([navigator, profile]() { return navigator->openDetail(profile, false); },
                        QStringLiteral("EquipmentProfilesCubit.edit"));
        });
}

void EquipmentProfilesCubit::openOptions(const QString &profileId) {
    const auto profile = find(profileId);
    if (!profile || profile->isDefaultProfile) return;
    QPointer<EquipmentProfilesCubit> self(this);
    navigator_.openProfileOptions(
        profile,
        [self, profile] {
            if (self) self->duplicateEquipmentProfile(profile);
        },
        [self, profile] {
            if (self) self->deleteEquipmentProfile(profile);
        });
}

void EquipmentProfilesCubit::addProfile() {
    runGuarded(this, QStringLiteral("EquipmentProfilesCubit.addProfile"), &EquipmentProfilesCubit::addFlow);
}

GuardedTask EquipmentProfilesCubit::addFlow() {
    auto blank = std::make_shared<UserEquipmentProfile>(users_);
    auto closed = navigator_.openDetail(std::move(blank), true);
    co_await std::move(closed);
    refreshEquipmentProfiles();
}

void EquipmentProfilesCubit::pop() { navigator_.closeSheet(); }

void EquipmentProfilesCubit::shimmerFinished(const QString &profileId) {
    const auto profile = find(profileId);
    if (!profile || !profile->shouldHighlight) return;
    profile->shouldHighlight = false;
    customs_.setProfiles(state().equipmentProfiles, selectedId());
}

}  // namespace korvella
