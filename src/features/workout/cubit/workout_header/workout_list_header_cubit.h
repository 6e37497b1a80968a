#pragma once

// What stands above the first item of a workout list, by the list's mode:
// the session summary header while a past session is edited, the workout
// settings card on the Workout page while no session runs, else nothing.
// The shown header's holder is made anew whenever its key changes: the
// summary header's key holds the workout's primary muscles, so adding or
// removing exercises that change them makes a new one.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "features/workout/cubit/workout_header/workout_settings_card_cubit.h"
#include "features/workout/cubit/workout_header/workout_summary_header_cubit.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class Workout;
class WorkoutPlan;
class WorkoutSessionItem;

struct WorkoutListHeaderState {
    WorkoutViewMode mode = WorkoutViewMode::inactive;
    std::shared_ptr<Workout> workout = nullptr;
    std::shared_ptr<WorkoutPlan> plan = nullptr;
    std::shared_ptr<WorkoutSessionItem> session = nullptr;
    bool isTemporaryWorkout = false;
    bool sessionActive = false;
    int workoutRevision = 0;
    bool operator==(const WorkoutListHeaderState &) const = default;
};

class WorkoutListHeaderCubit : public Cubit<WorkoutListHeaderState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the workout list")
    // "summary", "settings" or "none".
    KORVELLA_STATE_PROPERTY(QString, kind, kindOf(s))
    Q_PROPERTY(QString headerKey READ headerKey NOTIFY headerChanged)
    Q_PROPERTY(korvella::WorkoutSummaryHeaderCubit *summaryHeader READ summaryHeader NOTIFY headerChanged)
    Q_PROPERTY(korvella::WorkoutSettingsCardCubit *settingsCard READ settingsCard NOTIFY headerChanged)

public:
    struct Services {
        WorkoutSummaryHeaderCubit::Services summary;
        WorkoutSettingsCardCubit::Services settings;
    };

    explicit WorkoutListHeaderCubit(Services services, QObject *parent = nullptr);
    ~WorkoutListHeaderCubit() override;

    // What new headers are made with (their navigators may be made after the holder).
    void setServices(Services services) { services_ = std::move(services); }
    // The list's present values.
    void show(WorkoutListHeaderState inputs);
    // The workout changed in place: the key is read again.
    void workoutChanged();

    QString headerKey() const { return key_; }
    WorkoutSummaryHeaderCubit *summaryHeader() const { return summary_.get(); }
    WorkoutSettingsCardCubit *settingsCard() const { return settings_.get(); }

    static QString kindOf(const WorkoutListHeaderState &s);
    static QString keyOf(const WorkoutListHeaderState &s);

Q_SIGNALS:
    void headerChanged();

protected:
    void onClose() override;
    void stateChanged(const WorkoutListHeaderState &before, const WorkoutListHeaderState &after) override;

private:
    struct Deleter {
        void operator()(CubitBase *holder) const;
    };

    Services services_;
    QString key_;
    std::unique_ptr<WorkoutSummaryHeaderCubit, Deleter> summary_;
    std::unique_ptr<WorkoutSettingsCardCubit, Deleter> settings_;
};

}  // namespace korvella
