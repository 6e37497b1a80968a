#pragma once

// The options sheet of one workout item (an exercise or a superset): its
// instructions, shuffle, swap, the superset's members, delete. Which options
// show is decided here; the delete and shuffle work outlives the sheet.

#include "domain/domain_enums.h"
#include "core/async.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/workout_item_options_navigator_protocol.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class AlertProtocol;
class FrameScheduler;
class Haptics;
class UserEquipmentProfileServiceProtocol;
class WorkoutPlanServiceProtocol;

// The sheet never changes while it is shown.
struct WorkoutItemOptionsState {
    bool operator==(const WorkoutItemOptionsState &) const = default;
};

class WorkoutItemOptionsCubit : public Cubit<WorkoutItemOptionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sheet's route")
    // The options shown, top to bottom: each {key, title, subtitle, icon}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        UserEquipmentProfileServiceProtocol *profiles = nullptr;
        AlertProtocol *alert = nullptr;
        // The running session's save and update; may be empty.
        std::function<void()> saveSession;
        WorkoutItemOptionsNavigatorProtocol *navigator = nullptr;
        Haptics *haptics = nullptr;        // required
        FrameScheduler *frames = nullptr;  // a QtFrameScheduler when null
    };
    struct Args {
        std::shared_ptr<WorkoutSuperSet> parentSuperSet;
        std::shared_ptr<WorkoutItem> workoutItem;
        std::function<void(std::shared_ptr<WorkoutExercise>)> onShuffle;
        std::function<void()> onDelete;
        WorkoutViewMode workoutViewMode = WorkoutViewMode::inactive;
        std::shared_ptr<WorkoutSessionItem> workoutSessionItem;
    };

    WorkoutItemOptionsCubit(Services services, Args args, QObject *parent = nullptr);
    ~WorkoutItemOptionsCubit() override;

    QVariantList options() const;
    // The keys of the options shown, top to bottom.
    QStringList optionKeys() const;
    // A tap on the option `key`.
    Q_INVOKABLE void select(const QString &key);

    // Each asks first (delete) and calls the sheet's callbacks; they run on
    // after the sheet has gone.
    QCoro::Task<void> delete_();
    QCoro::Task<void> deleteSuperSet();
    QCoro::Task<void> shuffle();

private:
    // What the work that outlives the sheet needs, by value.
    struct Work {
        Services services;
        Args args;
        bool isPastWorkout = false;
    };
    static QCoro::Task<void> deleteExercise(Work work);
    static QCoro::Task<void> deleteWholeSuperSet(Work work);
    static QCoro::Task<void> shuffleExercise(Work work);
    GuardedTask shuffleThenClose();
    GuardedTask editSuperSetThenClose();
    Work work() const { return Work{services_, args_, isPastWorkout_}; }

    Services services_;
    Args args_;
    bool isPastWorkout_ = false;
    std::unique_ptr<FrameScheduler> ownFrames_;
};

}  // namespace korvella
