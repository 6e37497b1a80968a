#pragma once

// The state holder of the workout content page: on the Workout tab it
// follows the tab's holder (the shown workout and plan), the session (the
// button row shows only while none runs) and the hub's page position (the
// row follows a swipe); on a past session's summary it shows that session's
// workout, read-only or being edited. It makes the list's holder and makes a
// new one when another workout (or, on the summary, another mode) is shown.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_header/workout_list_header_cubit.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "features/workout/cubit/workout_list_row_parts.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class Scheduler;
class TrainPageProtocol;
class Workout;
class WorkoutListNavigatorProtocol;
class WorkoutPageCubit;
class WorkoutPlan;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;
class WorkoutSessionItem;

struct WorkoutContentState {
    bool summaryLayout = false;
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutPlan> workoutPlan;
    bool isTemporaryWorkout = false;
    std::shared_ptr<WorkoutSessionItem> workoutSessionItem;   // the summary's session
    bool isEditMode = false;                                   // the summary is being edited
    bool sessionActive = false;
    double trainPage = 1.0;
    bool operator==(const WorkoutContentState &) const = default;
};

class WorkoutContentCubit : public Cubit<WorkoutContentState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout content page")
    KORVELLA_STATE_PROPERTY(bool, isSummaryLayout, s.summaryLayout)
    KORVELLA_STATE_PROPERTY(bool, showsButtonRow, !s.summaryLayout && !s.sessionActive)
    // The button row's sideways shift as the user swipes between the tabs.
    KORVELLA_STATE_PROPERTY(double, buttonRowOffset, (1.0 - s.trainPage) * 300)
    KORVELLA_STATE_PROPERTY(bool, canStart, !s.sessionActive && s.workout && s.workoutPlan)
    KORVELLA_STATE_PROPERTY(bool, canEdit, s.workout && editAvailable_)
    Q_PROPERTY(bool canOpenBank READ canOpenBank CONSTANT)
    Q_PROPERTY(korvella::WorkoutListCubit *list READ list NOTIFY listChanged)
    // What stands above the list's first item; null: nothing does.
    Q_PROPERTY(korvella::WorkoutListHeaderCubit *header READ header NOTIFY headerChanged)

public:
    struct Sources {
        WorkoutPlanServiceProtocol &store;
        WorkoutPageCubit *workoutPage = nullptr;   // the Workout tab's
        TrainPageProtocol *train = nullptr;
        WorkoutSessionCubit *session = nullptr;
        WorkoutListNavigatorProtocol *navigator = nullptr;
        WorkoutRowParts parts{};
        Scheduler *scheduler = nullptr;
    };

    // The Workout tab: the list's mode is `mode` (the route's setting, else
    // inactive).
    static WorkoutContentCubit *forWorkoutTab(WorkoutViewMode mode, Sources sources, QObject *parent = nullptr);
    // A past session's summary; then setSummary() for every summary state.
    static WorkoutContentCubit *forSummary(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session,
                                           bool isEditMode, Sources sources, QObject *parent = nullptr);
    ~WorkoutContentCubit() override;

    void setSummary(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session, bool isEditMode);

    WorkoutListCubit *list() const { return list_; }
    WorkoutListHeaderCubit *header() const { return header_; }
    // The header shown above the list, fed from the list's and the session's
    // states from now on; the holder takes it over.
    void setHeader(WorkoutListHeaderCubit *header);
    bool canOpenBank() const;

    // Starts a session with the shown workout and plan; nothing while one
    // runs, or without a workout or a plan.
    Q_INVOKABLE void startWorkout();
    Q_INVOKABLE void openWorkoutBank();
    Q_INVOKABLE void editWorkout();

Q_SIGNALS:
    void listChanged();
    void headerChanged();

protected:
    void onClose() override;

private:
    WorkoutContentCubit(WorkoutContentState initial, WorkoutViewMode tabMode, Sources sources, QObject *parent);
    void follow();
    void onPageState();
    void rebuildList();
    void feedHeader();
    WorkoutViewMode listMode() const;

    Sources sources_;
    WorkoutViewMode tabMode_;
    bool editAvailable_ = false;
    WorkoutListCubit *list_ = nullptr;
    WorkoutListHeaderCubit *header_ = nullptr;
    QMetaObject::Connection listSubscription_;
    int headerLoadCount_ = -1;
    QString listWorkoutId_;
    WorkoutViewMode listModeBuilt_ = WorkoutViewMode::inactive;
    std::vector<QMetaObject::Connection> subscriptions_;
};

}  // namespace korvella
