#pragma once

// The makers of the onboarding answer views' and cards' models for the coach's
// registry of views by name. Each reads the parameter map the onboarding step
// (or the coach's finishing flow) puts on its feed item, builds the model with
// those inputs, and turns the view's answer into the typed answer the step
// expects. A parameter that is missing or of the wrong type falls back to the
// model's own default; an option whose value cannot be read is left out.

#include "features/assistant/view/coach_view_registry.h"

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class Haptics;
class NutritionPlan;
class WorkoutPlan;

namespace onboarding_views {

QObject *makeButtonSelector(const CoachViewContext &context, Haptics &haptics);
QObject *makePersonalitySelector(const CoachViewContext &context, Haptics &haptics);
QObject *makeEquipmentSelector(const CoachViewContext &context, Haptics &haptics);
QObject *makeInjurySelector(const CoachViewContext &context, Haptics &haptics);
QObject *makeDayPicker(const CoachViewContext &context, Haptics &haptics);
QObject *makeDurationPicker(const CoachViewContext &context, Haptics &haptics);
QObject *makeDobPicker(const CoachViewContext &context, const Clock &clock, Haptics &haptics);
QObject *makeHeightPicker(const CoachViewContext &context, Haptics &haptics);
QObject *makeWeightPicker(const CoachViewContext &context, Haptics &haptics);
QObject *makeWeightPacePicker(const CoachViewContext &context, const Clock &clock, Haptics &haptics);
QObject *makeGetStartedButton(const CoachViewContext &context, Haptics &haptics);
QObject *makePlanProgressCard(const CoachViewContext &context);
QObject *makePlanPreviewCard(const CoachViewContext &context);

// Where the plan reveal card reads the plans it shows: the user's new workout
// plan and nutrition plan at the moment the card is made.
struct PlanRevealSources {
    std::function<std::shared_ptr<WorkoutPlan>()> workoutPlan;
    std::function<std::shared_ptr<NutritionPlan>()> nutritionPlan;
};
QObject *makePlanRevealCard(const CoachViewContext &context, const PlanRevealSources &sources);

}  // namespace onboarding_views

// Registers the plan reveal card over `sources`; the root calls it once it
// has the plan and user services.
void registerPlanRevealView(CoachViewRegistry &registry, onboarding_views::PlanRevealSources sources);

}  // namespace korvella
