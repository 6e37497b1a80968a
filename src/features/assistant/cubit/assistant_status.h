#pragma once

// The coach's visibility and the kinds of conversation it can be opened in.

namespace korvella {

// active: open over the page; inactive: the character rests on the page;
// loading: a full-screen loading state; landed: the landing page's state.
enum class AssistantStatus { inactive, loading, active, landed };

enum class AssistantMode {
    none,
    onboarding,
    postOnboarding,
    chat,
    guidedNutritionPlan,
    guidedWorkoutPlan,
    nutritionCamera,
    workoutCompleted,
    unauthenticated,
    foodDescription,
    workoutModification,
    workoutCreation,
    guidedWorkout,
    conversationalOnboarding,
};

}  // namespace korvella
