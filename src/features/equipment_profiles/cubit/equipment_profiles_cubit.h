#pragma once

// The equipment profile list's state holder: the two built-in profiles
// (made anew at every draw, so their names follow the language) and the
// user's own, which it reads from the service after the add flow, a
// duplicate and a confirmed delete; the taps on a cell and its options
// button, and the add flow.

#include "features/equipment_profiles/cubit/equipment_profile_list_model.h"
#include "features/equipment_profiles/cubit/equipment_profiles_state.h"

#include "core/async.h"
#include "core/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AlertProtocol;
class CurrentUserSource;
class EquipmentProfilesNavigatorProtocol;
class UserEquipmentProfileService;

class EquipmentProfilesCubit : public Cubit<EquipmentProfilesState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    Q_PROPERTY(korvella::EquipmentProfileListModel *defaultProfiles READ defaultProfiles CONSTANT)
    Q_PROPERTY(korvella::EquipmentProfileListModel *customProfiles READ customProfiles CONSTANT)

public:
    using ApplyCallback = std::function<void(UserEquipmentProfilePtr)>;

    EquipmentProfilesCubit(AlertProtocol &alert, UserEquipmentProfilePtr currentEquipmentProfile,
                           std::shared_ptr<Workout> targetWorkout, std::shared_ptr<WorkoutPlan> targetWorkoutPlan,
                           UserEquipmentProfileService &service, CurrentUserSource &users,
                           EquipmentProfilesNavigatorProtocol &navigator, ApplyCallback onApplyPressed,
                           QObject *parent = nullptr);

    EquipmentProfileListModel *defaultProfiles() { return &defaults_; }
    EquipmentProfileListModel *customProfiles() { return &customs_; }
    // The built-in profiles as last drawn.
    const std::vector<UserEquipmentProfilePtr> &builtInProfiles() const { return builtIns_; }

    // The service's list of user profiles, copied.
    void refreshEquipmentProfiles();
    void duplicateEquipmentProfile(const UserEquipmentProfilePtr &profile);
    // Asks first; deletes only on confirm. Completes once answered.
    void deleteEquipmentProfile(UserEquipmentProfilePtr profile);

    // A cell tapped: nothing for the applied built-in; otherwise its Apply /
    // Edit sheet.
    Q_INVOKABLE void tapProfile(const QString &profileId);
    // A user profile's options button: its Duplicate / Delete sheet.
    Q_INVOKABLE void openOptions(const QString &profileId);
    // The add button: the detail sheet with a blank profile, then a re-read.
    Q_INVOKABLE void addProfile();
    // A cell's shimmer completed: the profile is no longer marked.
    Q_INVOKABLE void shimmerFinished(const QString &profileId);
    // Closes the list (the sheet's drag to its minimum).
    Q_INVOKABLE void pop();

protected:
    void stateChanged(const EquipmentProfilesState &before, const EquipmentProfilesState &after) override;

private:
    UserEquipmentProfilePtr find(const QString &profileId) const;
    QString selectedId() const;
    // Makes the built-ins anew and shows both sections.
    void draw();
    GuardedTask addFlow();
    GuardedTask confirmAndDelete(UserEquipmentProfilePtr profile);

    AlertProtocol &alert_;
    UserEquipmentProfileService &service_;
    CurrentUserSource &users_;
    EquipmentProfilesNavigatorProtocol &navigator_;
    ApplyCallback onApplyPressed_;
    std::vector<UserEquipmentProfilePtr> builtIns_;
    EquipmentProfileListModel defaults_;
    EquipmentProfileListModel customs_;
};

}  // namespace korvella
