#pragma once

// The plans list: the active plan first, then the others, newest update
// first, each as a cell with its level, type, goal, days per week and age;
// activating another plan, renaming (trimmed, a blank name changes nothing),
// duplicating and deleting (the last plan's delete leads home), and the
// coach's guided creation of a new plan. A duplicated plan's cell shimmers
// once. The list follows every notification of the store.

#include "core/async.h"
#include "core/change_notifier.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_bank/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AlertProtocol;
class Haptics;
class UserServiceProtocol;
class WorkoutEditCoachProtocol;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;
enum class WeekDay;

struct WorkoutPlansState {
    std::vector<std::shared_ptr<WorkoutPlan>> workoutPlans;  // by identity
    std::shared_ptr<WorkoutPlan> workoutPlan;
    int refreshCount = 0;
    struct Changes {
        std::optional<std::vector<std::shared_ptr<WorkoutPlan>>> workoutPlans{};
        std::optional<std::shared_ptr<WorkoutPlan>> workoutPlan{};
        std::optional<int> refreshCount{};
    };
    WorkoutPlansState copyWith(Changes c) const {
        return {c.workoutPlans.value_or(workoutPlans), c.workoutPlan.value_or(workoutPlan),
                c.refreshCount.value_or(refreshCount)};
    }
    bool operator==(const WorkoutPlansState &) const = default;
};

class WorkoutPlansCubit : public Cubit<WorkoutPlansState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the plans list's builder")
    // Rows: rowKey, isActive, name, levelIndex (0-2), difficulty, type, goal,
    // schedule, dateCreated, shimmers, cardColor.
    Q_PROPERTY(korvella::KeyedRowsModel *plans READ plans CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, isEmpty, s.workoutPlans.empty() && !s.workoutPlan)
    // Whether the coach can open guided plan creation, asked when the list opens.
    Q_PROPERTY(bool canCreatePlan READ canCreatePlan CONSTANT)
    KORVELLA_STATE_PROPERTY(int, refreshCount, s.refreshCount)

public:
    struct Services {
        AlertProtocol *alert = nullptr;
        WorkoutPlanServiceProtocol *plans = nullptr;
        UserServiceProtocol *users = nullptr;
        WorkoutEditCoachProtocol *coach = nullptr;   // the plus button is disabled without one that can open
        Haptics *haptics = nullptr;                  // required
        std::function<void()> goHome;                // HomeRoute, first page
        std::function<void()> closeMenu;             // pops the side menu
        // The options sheet of a cell with its rename, duplicate and delete.
        std::function<void(std::function<void()> rename, std::function<void()> duplicate,
                           std::function<void()> remove)>
            openOptions;
    };

    explicit WorkoutPlansCubit(Services services, QObject *parent = nullptr);
    ~WorkoutPlansCubit() override;

    KeyedRowsModel *plans() { return &rows_; }
    bool canCreatePlan() const { return coachCanCreate(); }

    // The days a cell counts: a dynamic plan's workout days; otherwise the
    // weekdays of the first week holding a workout (none without a week).
    static std::vector<WeekDay> workoutDaysOf(const WorkoutPlan &plan);
    static QString keyOf(const WorkoutPlan &plan);

    QCoro::Task<void> activateWorkoutPlan(std::shared_ptr<WorkoutPlan> plan);
    QCoro::Task<void> renameWorkoutPlan(std::shared_ptr<WorkoutPlan> plan);
    void duplicateWorkoutPlan(std::shared_ptr<WorkoutPlan> plan);
    QCoro::Task<void> deleteWorkoutPlan(std::shared_ptr<WorkoutPlan> plan);

    // A cell tapped: nothing for the active plan, else the activation question.
    Q_INVOKABLE void tapPlan(const QString &rowKey);
    Q_INVOKABLE void openOptions(const QString &rowKey);
    // A cell's shimmer completed: the plan is no longer marked.
    Q_INVOKABLE void shimmerFinished(const QString &rowKey);
    // The plus button: the coach's guided plan creation.
    Q_INVOKABLE void createPlan();
    // The menu dragged or tapped away.
    Q_INVOKABLE void pop() {
        if (services_.closeMenu) services_.closeMenu();
    }

protected:
    void onClose() override;
    void stateChanged(const WorkoutPlansState &before, const WorkoutPlansState &after) override;

private:
    bool coachCanCreate() const;
    void workoutPlanListener();
    void showRows();
    std::shared_ptr<WorkoutPlan> find(const QString &rowKey) const;
    Haptics &haptics() const;
    template <typename F>
    void start(const QString &name, F flow);

    Services services_;
    QMetaObject::Connection listener_;
    KeyedRowsModel rows_;
};

}  // namespace korvella
