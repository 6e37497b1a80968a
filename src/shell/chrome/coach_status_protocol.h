#pragma once

// What the shell reads of the coach: its status, and (from the coach's
// workout-completed interface) the hand-over of a finished workout.

#include "features/assistant/cubit/assistant_status.h"
#include "features/assistant/cubit/workout_completed_coach_protocol.h"

#include <QtCore/QObject>

#include <memory>

namespace korvella {

class CoachStatusProtocol : public QObject, public WorkoutCompletedCoachProtocol {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CoachStatusProtocol() override = default;

    virtual AssistantStatus status() const = 0;

Q_SIGNALS:
    void statusChanged();
};

}  // namespace korvella
