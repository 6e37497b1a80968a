#pragma once

// The plan settings sheet's holder: the current plan's name (changed only
// when submitted, a blank name changes nothing), its progression switch
// (periodized plans), its workout days with their reminder times and its
// total target muscles (dynamic plans), and its equipment profile,
// difficulty and goal, whose changes the coach carries out (started, not
// awaited; shown disabled while the coach cannot take them). It follows the
// store; a reminder change is saved and rescheduled at once without a store
// notification. Without a current plan the sheet shows its title only.

#include "domain/domain_enums.h"
#include "core/async.h"
#include "core/change_notifier.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_bank/keyed_rows_model.h"

#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;
class Haptics;
class NotificationServiceProtocol;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class WorkoutEditCoachProtocol;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;

struct WorkoutPlanSettingsState {
    std::shared_ptr<WorkoutPlan> workoutPlan;  // by identity
    std::vector<SplitCategory> dynamicTargetMuscles;
    // What the sheet shows of the plan, read when the state is made: the
    // plan is changed in place, so the previous state keeps what was shown.
    QString name;
    WorkoutPlanType planType = WorkoutPlanType::fixed;
    bool progressionEnabled = true;
    int workoutDayCount = 0;
    QString equipmentProfileId;
    ExperienceLevel experienceLevel = ExperienceLevel::beginner;
    GoalType goal = GoalType::total_bodybuilding;

    // The state for `plan` as it is now (none: the fields' defaults).
    static WorkoutPlanSettingsState of(std::shared_ptr<WorkoutPlan> plan, std::vector<SplitCategory> muscles);
    bool operator==(const WorkoutPlanSettingsState &) const = default;
};

class WorkoutPlanSettingsCubit : public Cubit<WorkoutPlanSettingsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the plan settings sheet's builder")
    // Rows of the workout days: rowKey (the weekday), dayName, reminderText.
    Q_PROPERTY(korvella::KeyedRowsModel *workoutDays READ workoutDays CONSTANT)
    // Chips of the target muscles: rowKey (the category), label.
    Q_PROPERTY(korvella::KeyedRowsModel *targetMuscles READ targetMuscles CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, hasPlan, s.workoutPlan != nullptr)
    KORVELLA_STATE_PROPERTY(bool, isDynamic, s.workoutPlan && s.planType == WorkoutPlanType::dynamic)
    KORVELLA_STATE_PROPERTY(bool, isPeriodized, s.workoutPlan && s.planType == WorkoutPlanType::periodized)
    KORVELLA_STATE_PROPERTY(QString, initialName, s.name)
    KORVELLA_STATE_PROPERTY(bool, progressionEnabled, s.progressionEnabled)
    KORVELLA_STATE_PROPERTY(QString, workoutCycleText, cycleTextIn(s))
    KORVELLA_STATE_PROPERTY(QString, equipmentProfileName, profileNameIn(s))
    KORVELLA_STATE_PROPERTY(QString, difficultyText, difficultyIn(s))
    KORVELLA_STATE_PROPERTY(QString, goalText, goalIn(s))
    // Whether the coach can regenerate the plan now (goal, difficulty,
    // equipment profile and target muscles).
    Q_PROPERTY(bool canAdjustPlan READ canAdjustPlan CONSTANT)

public:
    struct Navigation {
        // The time picker titled with the weekday.
        std::function<QCoro::Task<std::optional<QTime>>(QTime initial, QString title)> pickTime;
        std::function<QCoro::Task<std::optional<std::vector<SplitCategory>>>(std::vector<SplitCategory>)> pickMuscles;
        std::function<void(std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<WorkoutPlan> plan,
                           std::function<void(std::shared_ptr<UserEquipmentProfile>)> onApply)>
            openEquipmentProfiles;
        std::function<QCoro::Task<std::optional<GoalType>>()> pickGoal;
        std::function<QCoro::Task<std::optional<ExperienceLevel>>()> pickDifficulty;
        std::function<void()> openPlans;
        std::function<void()> closeSheet;
    };
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        ExerciseLogServiceProtocol *logs = nullptr;
        NotificationServiceProtocol *notifications = nullptr;
        UserEquipmentProfileServiceProtocol *profiles = nullptr;
        UserServiceProtocol *users = nullptr;      // the week starts on Monday without one
        WorkoutEditCoachProtocol *coach = nullptr;
        Haptics *haptics = nullptr;                // required
        Navigation navigation;
    };

    explicit WorkoutPlanSettingsCubit(Services services, QObject *parent = nullptr);
    ~WorkoutPlanSettingsCubit() override;

    KeyedRowsModel *workoutDays() { return &days_; }
    KeyedRowsModel *targetMuscles() { return &muscles_; }
    bool canAdjustPlan() const;

    // The plan's profile ("all_equipment" without a plan or an id); never null.
    std::shared_ptr<UserEquipmentProfile> currentEquipmentProfile() const;
    Q_INVOKABLE void updateWorkoutPlanName(const QString &text);
    Q_INVOKABLE void toggleProgressionEnabled(bool enabled);
    void updateWorkoutPlanGoal(GoalType goal);
    void updateWorkoutPlanDifficulty(ExperienceLevel level);
    void onEquipmentProfileChanged(std::shared_ptr<UserEquipmentProfile> profile);
    void updateDynamicTargetMuscles(std::vector<SplitCategory> muscles);

    // The sheet's steps.
    Q_INVOKABLE void changeReminder(const QString &weekDay);
    QCoro::Task<void> changeReminderFlow(WeekDay day);
    Q_INVOKABLE void editTargetMuscles();
    QCoro::Task<void> editTargetMusclesFlow();
    Q_INVOKABLE void openEquipmentProfiles();
    Q_INVOKABLE void chooseGoal();
    QCoro::Task<void> chooseGoalFlow();
    Q_INVOKABLE void chooseDifficulty();
    QCoro::Task<void> chooseDifficultyFlow();
    Q_INVOKABLE void openPlans();
    Q_INVOKABLE void pop();

protected:
    void onClose() override;
    void stateChanged(const WorkoutPlanSettingsState &before, const WorkoutPlanSettingsState &after) override;

private:
    static QString cycleTextIn(const WorkoutPlanSettingsState &s);
    QString profileNameIn(const WorkoutPlanSettingsState &s) const;
    static QString difficultyIn(const WorkoutPlanSettingsState &s);
    static QString goalIn(const WorkoutPlanSettingsState &s);
    void workoutPlanServiceListener();
    // The state read again from its plan (changed in place).
    void reread();
    void showRows();
    Haptics &haptics() const;
    template <typename F>
    void start(const QString &name, F flow);

    Services services_;
    QMetaObject::Connection listener_;
    KeyedRowsModel days_;
    KeyedRowsModel muscles_;
    bool asking_ = false;
};

}  // namespace korvella
