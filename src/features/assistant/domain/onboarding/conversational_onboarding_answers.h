#pragma once

// How the conversational onboarding stores each answer in its record and
// what it derives from them: the nutrition goal, the obstacle tags, the
// workout location and the equipment profile; and the values later steps
// show (the TDEE, the goal label and sentence, the obstacle label, the
// personalised prescription and the plan preview's macros).

#include "features/assistant/model/answer_value.h"
#include "features/assistant/model/onboarding_information.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace korvella {

class IdGenerator;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;

struct OnboardingPreviewMacros {
    int calories = 0;
    int proteinGrams = 0;
    int carbohydrateGrams = 0;
    int fatGrams = 0;
    bool operator==(const OnboardingPreviewMacros &) const = default;
};

class ConversationalOnboardingAnswers {
public:
    // `profiles` makes the equipment profile (none: the record keeps its
    // own); `ids` names a profile built from the choices.
    ConversationalOnboardingAnswers(const UserEquipmentProfileServiceProtocol *profiles, IdGenerator &ids)
        : profiles_(profiles), ids_(ids) {}

    // Stores one answer of `stepId`. A value of another kind than the step
    // takes stores nothing and is logged; so is a step that takes none.
    // True when something was stored.
    bool processAnswer(OnboardingInformation &info, const QString &stepId, const AnswerValue &value) const;

    // The obstacle tag of a previous attempt (none for "First time").
    static QStringList inferObstacles(const QString &previousAttempt);
    // weight_loss loses, bodybuilding gains, every other goal maintains.
    static NutritionGoalType inferNutritionGoal(GoalType goal);
    // Bodyweight alone: the built-in bodyweight profile. Otherwise the
    // all-equipment profile narrowed to the chosen kinds, named by the
    // choices, as the user's own profile under a new id.
    std::shared_ptr<UserEquipmentProfile> equipmentProfileFor(const std::vector<OnboardingEquipment> &choices) const;

    // Mifflin-St Jeor times the activity factor, with the real age on
    // `today` (70 kg and 170 cm while unanswered).
    static int calculateTDEE(const OnboardingInformation &info, const QDateTime &today);
    static OnboardingPreviewMacros planPreviewMacros(int tdee, NutritionNutrientRatio diet);
    static QString goalDisplayText(GoalType goal);
    static QString goalContext(GoalType goal);
    static QString obstacleDisplayText(const std::optional<QString> &previousAttempt);
    static QString personalizedPrescriptionMessage(const OnboardingInformation &info);

private:
    const UserEquipmentProfileServiceProtocol *profiles_;
    IdGenerator &ids_;
};

}  // namespace korvella
