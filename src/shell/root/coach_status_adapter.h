#pragma once

// The coach as the frame and the launch tasks read it: its status and mode,
// the workout-completed hand-over and the daily briefing.

#include "shell/chrome/coach_status_protocol.h"
#include "shell/root/launch_tasks.h"

#include <memory>

namespace korvella {

class AssistantCubit;

// The app-wide coach for the frame (status, finished workouts) and the
// launch tasks (status, mode, briefing).
class CoachStatusAdapter : public CoachStatusProtocol, public LaunchCoachProtocol {
    Q_OBJECT
public:
    explicit CoachStatusAdapter(AssistantCubit &coach, QObject *parent = nullptr);
    AssistantStatus status() const override;
    AssistantMode mode() const override;
    void showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) override;
    QCoro::Task<void> triggerDailyBriefing() override;

private:
    AssistantCubit &coach_;
};

}  // namespace korvella
