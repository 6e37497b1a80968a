#include "shell/root/coach_status_adapter.h"

#include "features/assistant/cubit/assistant_cubit.h"

namespace korvella {

CoachStatusAdapter::CoachStatusAdapter(AssistantCubit &coach, QObject *parent) : CoachStatusProtocol(parent), coach_(coach) {
    connect(&coach_.presence(), &CoachPresenceProtocol::statusChanged, this, &CoachStatusProtocol::statusChanged);
}

AssistantStatus CoachStatusAdapter::status() const { return coach_.state().status; }
AssistantMode CoachStatusAdapter::mode() const { return coach_.state().mode; }

void CoachStatusAdapter::showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) {
    coach_.showWorkoutCompleted(std::move(workout), std::move(session));
}

QCoro::Task<void> CoachStatusAdapter::triggerDailyBriefing() { return coach_.triggerDailyBriefing(); }

}  // namespace korvella
