#pragma once

// The session summary's state: the session, its workout and whether the
// workout screens offer editing. Set at construction and never changed; the
// workout and the session are shared and edited in place by those screens.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "core/cubit.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class Workout;

struct WorkoutSummaryState {
    WorkoutSessionItemPtr workoutSessionItem;
    std::shared_ptr<Workout> workout;
    bool isEditMode = false;
    bool operator==(const WorkoutSummaryState &) const = default;
};

class WorkoutSummaryCubit : public Cubit<WorkoutSummaryState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the summary page")
    KORVELLA_STATE_PROPERTY(bool, isEditMode, s.isEditMode)
    KORVELLA_STATE_PROPERTY(QString, workoutName, nameOf(s))
    KORVELLA_STATE_PROPERTY(QString, sessionId, s.workoutSessionItem->sessionId.value_or(QString()))

public:
    // Session and workout are required (null throws std::invalid_argument).
    WorkoutSummaryCubit(WorkoutSessionItemPtr workoutSessionItem, std::shared_ptr<Workout> workout, bool isEditMode,
                        QObject *parent = nullptr);

private:
    static QString nameOf(const WorkoutSummaryState &s);
};

}  // namespace korvella
