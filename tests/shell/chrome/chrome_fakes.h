#pragma once

// Fakes of what the navigation chrome reads: a workout session, the coach
// and the progress overlay, writing what they are asked into one event list.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "shell/chrome/coach_status_protocol.h"
#include "ui/progress_overlay_protocol.h"
#include "shell/chrome/workout_session_protocol.h"
#include "support/counting_feedback.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvella::test {

using Events = std::vector<std::string>;

class FakeWorkoutSession : public WorkoutSessionProtocol {
public:
    explicit FakeWorkoutSession(Events &events) : events_(events) {}

    bool isActive() const override { return active; }
    bool hasLoggedAnySet() const override { return loggedSet; }
    QString workoutDurationString() const override { return duration; }
    std::shared_ptr<Workout> workout() const override { return running; }
    std::shared_ptr<WorkoutSessionItem> sessionItem() const override { return item; }

    QCoro::Task<void> finishWorkoutSession(bool save, bool sendToHealthKit) override {
        events_.push_back(std::string("finish save=") + (save ? "1" : "0") + " send=" + (sendToHealthKit ? "1" : "0"));
        active = false;
        Q_EMIT changed();
        if (failFinish) throw std::runtime_error("finish failed");
        co_return;
    }

    // Starts a session with a workout named `name`.
    void start(bool withSet, const QString &name = QStringLiteral("Legs")) {
        active = true;
        loggedSet = withSet;
        running = Workout::create(nullptr, nullptr, Json{{"name", name.toStdString()}});
        item = std::make_shared<WorkoutSessionItem>();
        Q_EMIT changed();
    }
    void setDuration(const QString &text) {
        duration = text;
        Q_EMIT changed();
    }
    void setLoggedSet(bool logged) {
        loggedSet = logged;
        Q_EMIT changed();
    }

    bool active = false;
    bool loggedSet = false;
    bool failFinish = false;
    QString duration;
    std::shared_ptr<Workout> running;
    std::shared_ptr<WorkoutSessionItem> item;

private:
    Events &events_;
};

class FakeCoach : public CoachStatusProtocol {
public:
    explicit FakeCoach(Events &events) : events_(events) {}
    AssistantStatus status() const override { return status_; }
    void showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) override {
        events_.push_back("coach completed");
        completedWorkout = std::move(workout);
        completedSession = std::move(session);
    }
    void setStatus(AssistantStatus s) {
        status_ = s;
        Q_EMIT statusChanged();
    }
    std::shared_ptr<Workout> completedWorkout;
    std::shared_ptr<WorkoutSessionItem> completedSession;

private:
    Events &events_;
    AssistantStatus status_ = AssistantStatus::inactive;
};

class FakeProgressOverlay : public ProgressOverlayProtocol {
public:
    explicit FakeProgressOverlay(Events &events) : events_(events) {}
    void show(ProgressOverlayStyle style, const QString &text) override {
        events_.push_back(std::string("overlay ") + (style == ProgressOverlayStyle::loading ? "loading " : "other ") +
                          text.toStdString());
    }
    void dismiss() override { events_.push_back("overlay dismissed"); }

private:
    Events &events_;
};

}  // namespace korvella::test
