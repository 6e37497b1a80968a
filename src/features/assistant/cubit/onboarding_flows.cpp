#include "features/assistant/cubit/onboarding_flows.h"

#include "features/assistant/model/onboarding_information.h"

namespace korvella {

std::vector<AssistantInput> OnboardingFlow::build(const OnboardingInformation *r) {
    using I = AssistantInput;
    const bool fullService = r && r->appIntention == AppIntention::fullService;
    std::vector<I> order{I::firstName, I::personality, I::appIntention, I::commitmentLevel,
                         fullService ? I::goal : I::nutritionGoal,
                         I::goalSocialProof, I::previousAttempts, I::costOfInaction, I::successVisualization,
                         I::obstacleIdentification};
    if (fullService) {
        order.insert(order.end(), {I::experienceLevel, I::experienceLevelAssurance, I::workoutTime, I::equipmentProfile,
                                   I::workoutDays, I::workoutReminders, I::nutritionImportance});
        if (!r->nutritionGoal) order.push_back(I::nutritionGoal);
    }
    order.insert(order.end(), {I::activityLevel, I::currentWeight});
    if (!r || r->nutritionGoal != NutritionGoalType::maintain_weight) {
        order.push_back(I::targetWeight);
        order.push_back(I::projectedProgress);
    }
    order.push_back(I::dietaryPreferences);
    if (r && (r->nutritionGoal == NutritionGoalType::lose_weight || r->goal == GoalType::weight_loss))
        order.push_back(I::eatingStyle);
    order.insert(order.end(), {I::bodyTrackingShowcase, I::healthDataPermission, I::externalWorkouts, I::gender,
                               I::bodyType});
    if (fullService) order.push_back(I::injuries);
    order.insert(order.end(), {I::height, I::age, I::postOnboardingGymRank, I::postOnboardingEarnXp,
                               I::postOnboardingBadges, I::postOnboardingReviewRequest, I::postOnboardingLiftersPact});
    return order;
}

std::vector<AssistantInput> PostOnboardingFlow::build(const OnboardingInformation *r) {
    using I = AssistantInput;
    const bool fullService = r && r->appIntention == AppIntention::fullService;
    std::vector<I> order{I::postOnboardingWelcome};
    if (fullService) order.insert(order.end(), {I::postOnboardingSmartTrainer, I::postOnboardingNotJustAChatbot});
    order.push_back(I::postOnboardingCaloriesAI);
    if (fullService) order.push_back(I::postOnboardingWatchTracking);
    return order;
}

QString onboardingStepLabel(AssistantInput input) {
    using I = AssistantInput;
    switch (input) {
    case I::firstName: return QStringLiteral("Enter your name");
    case I::goal: return QStringLiteral("Fitness goals");
    case I::activityLevel: return QStringLiteral("Activity level");
    case I::nutritionGoal: return QStringLiteral("Nutrition goals");
    case I::workoutTime: return QStringLiteral("Workout duration");
    case I::workoutDays: return QStringLiteral("Workout schedule");
    case I::bodyMetrics: return QStringLiteral("Body measurements");
    case I::injuries: return QStringLiteral("Injury information");
    case I::experienceLevel: return QStringLiteral("Experience level");
    case I::equipmentProfile: return QStringLiteral("Available equipment");
    case I::muscleSelection: return QStringLiteral("Target muscles");
    case I::personality: return QStringLiteral("Trainer personality");
    case I::externalWorkouts: return QStringLiteral("External workouts");
    case I::bodyTrackingShowcase: return QStringLiteral("Body tracking");
    default: return QStringLiteral("Setup step");
    }
}

}  // namespace korvella
