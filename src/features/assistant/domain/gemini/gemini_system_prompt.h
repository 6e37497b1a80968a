#pragma once

// The coach model's system instruction: who the coach is, how it speaks, what
// it answers itself and which tool it calls for what, and a snapshot of the
// user's data at the moment of writing, ending with the coach's own memory
// from earlier conversations. Built once per chat service, synchronously,
// from what the services hold in memory.

#include "domain/domain_enums.h"
#include "domain/nutrition/diet_rules.h"
#include "domain/nutrition/nutrition_plan.h"
#include "core/json.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korvella {

class BodyTrackingServiceProtocol;
class ExerciseLogServiceProtocol;
class GamificationServiceProtocol;
class NutritionServiceProtocol;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

struct GeminiSystemPromptInputs {
    std::optional<QStringList> customRestrictions;  // none without a nutrition plan
    std::optional<DietRules> dietRules;             // none for standard, none and without a plan
    EatingStyleConfigPtr eatingStyleConfig;
    std::optional<double> effectiveCalorieTarget;  // only when it differs from the plan's target
    bool isInEatingWindow = true;
    QLocale locale;
    std::optional<QString> trainerNotes;
    std::optional<Json> structuredMemory;
    UserServiceProtocol *userService = nullptr;  // required
    // A null service is not in this build: the sections that read it are
    // left out.
    GamificationServiceProtocol *gamificationService = nullptr;
    NutritionServiceProtocol *nutritionService = nullptr;
    ExerciseLogServiceProtocol *exerciseLogService = nullptr;
    WorkoutPlanServiceProtocol *workoutPlanService = nullptr;
    // Looked up while writing; a lookup that gives null (or none) leaves its
    // sections out.
    std::function<BodyTrackingServiceProtocol *()> bodyTracking;
    std::function<UserEquipmentProfileServiceProtocol *()> equipmentProfiles;
};

class GeminiSystemPrompt {
public:
    GeminiSystemPrompt() = delete;

    // The instruction text: lines ended by "\n". Throws when the user is not
    // loaded (no current user) or the user service is missing.
    static QString build(const GeminiSystemPromptInputs &inputs);

    // The section headers the builder writes, in order.
    static const QStringList &sectionHeaders();

    // The trainer notes and structured memory sections alone (empty when
    // there is nothing to write), as build writes them.
    static QString memorySections(const std::optional<QString> &trainerNotes,
                                  const std::optional<Json> &structuredMemory);

private:
    static QString personalityPrompt(TrainerPersonality personality);
};

}  // namespace korvella
