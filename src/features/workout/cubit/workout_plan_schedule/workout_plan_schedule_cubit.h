#pragma once

// The plan schedule: the workouts of the current plan's current week grouped
// by weekday (0 = Sunday), in the user's week order, and the operations on
// them (select, rename, move, duplicate, delete, the reminder time). It keeps
// no data of its own: every change goes to the plan and through the workout
// store, which saves it and tells its listeners. Selecting and moving act on
// the week shown, the plan's current week.

#include "domain/enums.h"
#include "core/async.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_days_model.h"

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
class Haptics;
class UserEquipmentProfileServiceProtocol;
class Workout;
class WorkoutCardContent;
class WorkoutPlan;
class WorkoutPlanScheduleNavigatorProtocol;
class WorkoutPlanServiceProtocol;

struct WorkoutPlanScheduleState {
    // The display names of the weekdays that hold workouts, and parallel to
    // them their weekday numbers and their workouts.
    QStringList activeWorkoutDays{};
    std::vector<int> activeWorkoutDayIndexes{};
    std::vector<std::vector<std::shared_ptr<Workout>>> activeWorkoutDaysArray{};
    std::shared_ptr<WorkoutPlan> workoutPlan{};
    int refreshCount = 0;
    bool operator==(const WorkoutPlanScheduleState &) const = default;
};

// Where the list scrolls to bring the selected card to the middle of the
// screen: none when the card's centre is at or above the middle (the list
// never scrolls up), else the offset clamped to the list's extent.
std::optional<double> scheduleScrollTarget(double offset, double cardCentreY, double screenHeight, double minExtent,
                                           double maxExtent);

class WorkoutPlanScheduleCubit : public Cubit<WorkoutPlanScheduleState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the plan schedule's page")
    KORVELLA_STATE_PROPERTY(QString, planName, nameOfPlan(s))
    KORVELLA_STATE_PROPERTY(int, refreshCount, s.refreshCount)
    KORVELLA_STATE_PROPERTY(bool, isEmpty, s.activeWorkoutDays.isEmpty())
    Q_PROPERTY(korvella::WorkoutPlanScheduleDaysModel *days READ days CONSTANT)
    Q_PROPERTY(bool canOpenPlans READ canOpenPlans CONSTANT)
    // The day list (a Flickable) and the selected card, set by the view: the
    // scroll to the selected card reads them after the next frame.
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QQuickItem *selectedCard READ selectedCard WRITE setSelectedCard NOTIFY selectedCardChanged)

public:
    struct Services {
        WorkoutPlanServiceProtocol &plans;
        WorkoutPlanScheduleNavigatorProtocol *navigator = nullptr;
        UserEquipmentProfileServiceProtocol *profiles = nullptr;   // no profile names when null
        Haptics *haptics = nullptr;                                // required
        FrameScheduler *frames = nullptr;                          // the next turn of the event loop when null
        Clock *clock = nullptr;                                    // appClock() when null
        WeekDay firstDayOfWeek = WeekDay::monday;
    };

    explicit WorkoutPlanScheduleCubit(Services services, QObject *parent = nullptr);
    ~WorkoutPlanScheduleCubit() override;

    WorkoutPlanScheduleDaysModel *days() const { return days_; }
    bool canOpenPlans() const;
    const std::vector<WeekDay> &orderedWeek() const { return orderedWeek_; }
    bool didScrollToSelected() const { return didScrollToSelected_; }
    QQuickItem *list() const { return list_; }
    void setList(QQuickItem *list);
    QQuickItem *selectedCard() const { return selectedCard_; }
    void setSelectedCard(QQuickItem *card);

    Q_INVOKABLE void refresh();
    // After the next frame: scrolls the list down so that the selected card
    // sits near the middle of a screen `screenHeight` high, once per shown
    // plan (the view animates to the target through scrollRequested).
    Q_INVOKABLE void scrollToSelected(double screenHeight);
    // Selects workout `workoutIndex` of `weekDayIndex` in the shown week.
    void selectWorkout(int weekDayIndex, int workoutIndex);
    // An empty name changes nothing; any other is taken as typed.
    void renameWorkout(const QString &name, const std::shared_ptr<Workout> &workout);
    // Moves a workout of the shown week; the same day puts it at the end. A
    // move the plan cannot make changes nothing and is logged.
    void changeWorkoutDay(int fromWeekDayIndex, int workoutIndex, int toWeekDayIndex);
    void duplicateWorkout(int weekDayIndex, const std::shared_ptr<Workout> &workout, int workoutIndex);
    void deleteWorkout(int weekDayIndex, int workoutIndex);
    void onTimeChanged();

    // The top bar's buttons.
    Q_INVOKABLE void openWorkoutPlans();
    Q_INVOKABLE void openAddWorkout();
    // The side menu slid out: the schedule's route goes.
    Q_INVOKABLE void pop();

    // A card's actions (WorkoutCardContent calls them).
    void selectFromCard(int weekDayIndex, int position);
    void openOptionsFromCard(int weekDayIndex, int position, const std::shared_ptr<Workout> &workout);
    void selectTimeFromCard(int weekDayIndex, const std::shared_ptr<Workout> &workout);
    // Writes the day's workouts back into the plan, then onTimeChanged.
    void timeChanged(int weekDayIndex);

Q_SIGNALS:
    void listChanged();
    void selectedCardChanged();
    // The view animates the list's offset to `target` in `durationMs`.
    void scrollRequested(double target, int durationMs);

protected:
    void onClose() override;
    void stateChanged(const WorkoutPlanScheduleState &before, const WorkoutPlanScheduleState &after) override;

private:
    static QString nameOfPlan(const WorkoutPlanScheduleState &s);
    void onWorkoutPlanChanged();
    void rebuildCards();
    bool isSelected(int weekDayIndex, int position) const;
    void save();
    void mediumImpact();
    void scrollNow(double screenHeight);
    GuardedTask addWorkoutFlow();
    GuardedTask selectTimeFlow(int weekDayIndex, std::shared_ptr<Workout> workout);

    Services services_;
    std::vector<WeekDay> orderedWeek_;
    bool didScrollToSelected_ = false;
    bool scrollPending_ = false;
    QMetaObject::Connection planListener_;
    WorkoutPlanScheduleDaysModel *days_ = nullptr;
    QPointer<QQuickItem> list_;
    QPointer<QQuickItem> selectedCard_;
};

}  // namespace korvella
