#pragma once

// What the shell reads of the coach: its status, and the hand-over of a
// finished workout.

#include <QtCore/QObject>

#include <memory>

namespace korvella {

class Workout;
class WorkoutSessionItem;

enum class AssistantStatus { inactive, loading, active, landed };

class CoachStatusProtocol : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CoachStatusProtocol() override = default;

    virtual AssistantStatus status() const = 0;
    // Switches the coach to its workout-completed mode for this workout.
    virtual void showWorkoutCompleted(std::shared_ptr<Workout> workout,
                                      std::shared_ptr<WorkoutSessionItem> session) = 0;

Q_SIGNALS:
    void statusChanged();
};

}  // namespace korvella
