#pragma once

// The workout edit sheet: a free instruction to the coach, and the target
// muscles, equipment profile and duration of the plan's workout, each handed
// to the coach, which regenerates the workout. Every control that hands off
// to the coach is enabled only while the coach can take it; the muscle,
// equipment and duration controls also need a current plan.

#include "domain/domain_enums.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;
class Workout;
class WorkoutEditCoachProtocol;
class WorkoutEditNavigatorProtocol;
class WorkoutPlanServiceProtocol;

struct WorkoutEditState {
    std::shared_ptr<Workout> workout;
    int revision = 0;  // raised when what the controls can do changed
    bool operator==(const WorkoutEditState &) const = default;
};

class WorkoutEditCubit : public Cubit<WorkoutEditState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the workout edit sheet")
    KORVELLA_STATE_PROPERTY(bool, noneSelected, categoriesOf(s).empty())
    // One {category, label} per split category of the workout's primary muscles.
    KORVELLA_STATE_PROPERTY(QVariantList, muscleChips, chipsOf(s))
    KORVELLA_STATE_PROPERTY(QString, equipmentProfileName, profileNameOf(s))
    KORVELLA_STATE_PROPERTY(QString, durationText, durationTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, instructionsEnabled, instructionsAllowed(s))
    KORVELLA_STATE_PROPERTY(bool, musclesEnabled, planControlsAllowed(s))
    KORVELLA_STATE_PROPERTY(bool, equipmentEnabled, planControlsAllowed(s))
    KORVELLA_STATE_PROPERTY(bool, durationEnabled, planControlsAllowed(s))
    Q_PROPERTY(QStringList exampleHints READ exampleHints CONSTANT)

public:
    struct Services {
        WorkoutEditCoachProtocol *coach = nullptr;
        UserEquipmentProfileServiceProtocol *profiles = nullptr;
        WorkoutPlanServiceProtocol *plans = nullptr;
        WorkoutEditNavigatorProtocol *navigator = nullptr;  // may be null: the buttons open nothing
        std::function<void()> closeSheet;                   // may be empty
    };

    WorkoutEditCubit(Services services, std::shared_ptr<Workout> workout, QObject *parent = nullptr);

    // The workout's profile id, else the current plan's, else
    // "all_equipment", resolved by the profile service.
    std::shared_ptr<UserEquipmentProfile> currentEquipmentProfile() const;

    void onDurationChanged(int minutes);
    void onEquipmentProfileChanged(std::shared_ptr<UserEquipmentProfile> profile, bool forWholePlan);
    // A changed choice of the workout's own muscles regenerates it.
    void onMusclesChanged(std::vector<SplitCategory> muscles);

    // The text box: a typed instruction or a recording's path.
    Q_INVOKABLE void submitInstructions(const QString &instructions, bool isAudio);
    Q_INVOKABLE void openMuscleSelector();
    Q_INVOKABLE void openEquipmentProfiles();
    Q_INVOKABLE void openDurationSelection();
    // Dragged to its smallest size: the sheet closes.
    Q_INVOKABLE void pop();
    // The coach's readiness may have changed: the controls are read again.
    void refresh();

    QStringList exampleHints() const;
    static std::vector<SplitCategory> categoriesOf(const WorkoutEditState &s);

private:
    QVariantList chipsOf(const WorkoutEditState &s) const;
    QString profileNameOf(const WorkoutEditState &s) const;
    static QString durationTextOf(const WorkoutEditState &s);
    bool instructionsAllowed(const WorkoutEditState &s) const;
    bool planControlsAllowed(const WorkoutEditState &s) const;
    bool currentPlanIsDynamic() const;
    GuardedTask pickMuscles();
    GuardedTask pickDuration();

    Services services_;
};

}  // namespace korvella
