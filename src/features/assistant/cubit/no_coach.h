#pragma once

// The coach while the app has none: never shown, never active, unable to
// open any conversation; showing and hiding it change nothing. The controls
// that hand work to the coach ask canOpen first and are shown disabled; a
// request that reaches it anyway is logged and changes nothing.

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"

namespace korvella {

class NoCoach : public CoachPresenceProtocol, public WorkoutEditCoachProtocol, public NutritionCoachProtocol {
    Q_OBJECT
public:
    using CoachPresenceProtocol::CoachPresenceProtocol;

    AssistantStatus status() const override { return AssistantStatus::inactive; }
    void showHiddenAssistant() override {}
    void hideAssistant() override {}
    void onTapAssistant() override {}
    bool canOpen(AssistantMode) const override { return false; }
    void invalidateGeminiService() override {}

    QCoro::Task<void> adjustWorkoutDuration(int minutes, std::shared_ptr<Workout> workout) override;
    QCoro::Task<void> adjustTargetEquipmentProfile(bool forWholePlan, std::shared_ptr<UserEquipmentProfile> profile,
                                                   std::shared_ptr<Workout> workout) override;
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory> muscles,
                                                   std::shared_ptr<Workout> workout) override;
    void toggle(AssistantMode mode, WorkoutModificationRequest request) override;

    void openGuidedNutritionPlan() override;
    void askInChat(QString question, bool isAudio) override;
    void openNutritionCamera(std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) override;
    void describeFood(QString description, bool isAudio, std::shared_ptr<MealLogItem> meal,
                      std::shared_ptr<NutritionDayLogItem> dayLog) override;
};

}  // namespace korvella
