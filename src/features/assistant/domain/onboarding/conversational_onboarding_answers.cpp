#include "features/assistant/domain/onboarding/conversational_onboarding_answers.h"

#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/extensions.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "services/workout_plan/onboarding_equipment_profile.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

using K = AnswerValue::Kind;

void answersLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[ConversationalOnboardingController] ") + line, EKorvellaLoggerLevels::warning);
}

int roundHalfAway(double value) { return int(std::lround(value)); }

template <DomainEnum E>
std::vector<E> enumsIn(const AnswerValue &list, const QString &type) {
    std::vector<E> out;
    for (const AnswerValue &item : list.asList()) {
        if (item.kind() != K::enumeration || item.enumType() != type) continue;
        if (const auto v = tryFromString<E>(item.enumValue().toStdString())) out.push_back(*v);
    }
    return out;
}

double activityFactorOf(ActivityLevel level) {
    switch (level) {
    case ActivityLevel::sedentary: return 1.2;
    case ActivityLevel::lightlyActive: return 1.375;
    case ActivityLevel::moderatelyActive: return 1.55;
    case ActivityLevel::veryActive: return 1.725;
    case ActivityLevel::superActive: return 1.9;
    }
    return 1.2;
}

}  // namespace

QStringList ConversationalOnboardingAnswers::inferObstacles(const QString &previousAttempt) {
    const QString lower = previousAttempt.toLower();
    static const std::pair<const char *, const char *> tags[] = {{"no plan", "workout_planning"},
                                                                 {"no guidance", "lack_of_knowledge"},
                                                                 {"motivation", "motivation"},
                                                                 {"inconsistency", "accountability"}};
    for (const auto &[needle, tag] : tags) {
        if (lower.contains(QLatin1String(needle))) return {QString::fromLatin1(tag)};
    }
    return {};
}

NutritionGoalType ConversationalOnboardingAnswers::inferNutritionGoal(GoalType goal) {
    if (goal == GoalType::weight_loss) return NutritionGoalType::lose_weight;
    if (goal == GoalType::bodybuilding) return NutritionGoalType::gain_weight;
    return NutritionGoalType::maintain_weight;
}

std::shared_ptr<UserEquipmentProfile> ConversationalOnboardingAnswers::equipmentProfileFor(
    const std::vector<OnboardingEquipment> &choices) const {
    if (!profiles_) return nullptr;
    return equipmentProfileForOnboardingChoices(choices, *profiles_, ids_);
}

bool ConversationalOnboardingAnswers::processAnswer(OnboardingInformation &info, const QString &stepId,
                                                    const AnswerValue &value) const {
    try {
        UserBodyMetrics &body = *(info.bodyMetrics ? info.bodyMetrics : (info.bodyMetrics = UserBodyMetrics::create()));
        if (stepId == QLatin1String("name")) {
            info.firstName = value.asText();
        } else if (stepId == QLatin1String("goal")) {
            info.goal = value.asEnum<GoalType>(QStringLiteral("GoalType"));
            info.setNutritionGoal(inferNutritionGoal(info.goal));
        } else if (stepId == QLatin1String("personality")) {
            // The selector answers the personality with the age confirmation.
            const AnswerValue *personality = value.entry(QStringLiteral("personality"));
            const AnswerValue *confirmed = value.entry(QStringLiteral("ageConfirmed"));
            if (!personality) throw WrongAnswerKind("a personality answer needs its \"personality\"");
            const auto chosen = personality->asEnum<TrainerPersonality>(QStringLiteral("TrainerPersonality"));
            const bool age = confirmed ? confirmed->asFlag() : false;
            info.ageVerifiedFor17Plus = age;
            info.trainerPersonality = chosen;
        } else if (stepId == QLatin1String("previous_attempt")) {
            info.previousAttempt = value.asText();
            info.obstacles = inferObstacles(value.asText());
        } else if (stepId == QLatin1String("experience")) {
            info.experienceLevel = value.asEnum<ExperienceLevel>(QStringLiteral("ExperienceLevel"));
        } else if (stepId == QLatin1String("equipment")) {
            info.onboardingEquipment = enumsIn<OnboardingEquipment>(value, QStringLiteral("OnboardingEquipment"));
            const bool home = info.onboardingEquipment.size() == 1 &&
                              info.onboardingEquipment.front() == OnboardingEquipment::bodyweight_only;
            info.workoutLocation = home ? WorkoutLocation::home : WorkoutLocation::gym;
            if (auto profile = equipmentProfileFor(info.onboardingEquipment)) info.equipmentProfile = profile;
        } else if (stepId == QLatin1String("days")) {
            (void)value.asList();
            info.workoutDays = enumsIn<WeekDay>(value, QStringLiteral("WeekDay"));
        } else if (stepId == QLatin1String("duration")) {
            info.workoutDuration = double(value.asInteger());
        } else if (stepId == QLatin1String("activity")) {
            info.activityLevel = value.asEnum<ActivityLevel>(QStringLiteral("ActivityLevel"));
        } else if (stepId == QLatin1String("diet_type")) {
            info.nutrientRatio = value.asEnum<NutritionNutrientRatio>(QStringLiteral("NutritionNutrientRatio"));
        } else if (stepId == QLatin1String("gender")) {
            body.gender = value.asEnum<UserGender>(QStringLiteral("UserGender"));
        } else if (stepId == QLatin1String("dob")) {
            body.birthDate = value.asDate();
        } else if (stepId == QLatin1String("height")) {
            const AnswerValue *cm = value.entry(QStringLiteral("heightCm"));
            const AnswerValue *system = value.entry(QStringLiteral("unitSystem"));
            if (!cm || !system) throw WrongAnswerKind("a height answer needs \"heightCm\" and \"unitSystem\"");
            const double height = cm->asReal();
            const UnitSystem units = system->asEnum<UnitSystem>(QStringLiteral("UnitSystem"));
            if (!std::isfinite(height)) throw WrongAnswerKind("a height that is not a number");
            body.height = TrackedValue::fromValueAndUnit(height, UnitCentimeters::instance());
            info.unitSystem = units;
        } else if (stepId == QLatin1String("current_weight") || stepId == QLatin1String("target_weight")) {
            const double kg = value.asReal();
            if (!std::isfinite(kg)) throw WrongAnswerKind("a weight that is not a number");
            auto tracked = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
            (stepId == QLatin1String("current_weight") ? body.weight : body.targetWeight) = tracked;
        } else if (stepId == QLatin1String("projected_timeline")) {
            const AnswerValue *deficit = value.entry(QStringLiteral("calorieDeficit"));
            if (!deficit) throw WrongAnswerKind("a timeline answer needs its \"calorieDeficit\"");
            info.calorieDeficit = deficit->asReal();
        } else if (stepId == QLatin1String("injuries")) {
            const auto &items = value.asList();
            const bool none = std::any_of(items.begin(), items.end(), [](const AnswerValue &item) {
                return item.kind() == K::text && item.asText() == QLatin1String("none");
            });
            info.injuries = none ? std::vector<SplitCategory>{} : enumsIn<SplitCategory>(value, QStringLiteral("SplitCategory"));
        } else {
            return false;  // the continue steps store nothing
        }
        return true;
    } catch (const WrongAnswerKind &e) {
        answersLog(QStringLiteral("the answer of ") + stepId + QStringLiteral(" stored nothing: ") +
                   QString::fromUtf8(e.what()));
        return false;
    }
}

int ConversationalOnboardingAnswers::calculateTDEE(const OnboardingInformation &info, const QDateTime &today) {
    const UserBodyMetrics *body = info.bodyMetrics.get();
    const auto kg = [](const TrackedValuePtr &v) {
        return v && v->measurement.has_value() ? v->measurement->toKgValue() : std::nullopt;
    };
    const auto cm = [](const TrackedValuePtr &v) {
        return v && v->measurement.has_value() ? v->measurement->toCmValue() : std::nullopt;
    };
    const double weight = body ? kg(body->weight).value_or(70.0) : 70.0;
    const double height = body ? cm(body->height).value_or(170.0) : 170.0;
    const int age = body && body->birthDate.isValid() ? DateTimeExtension::age(body->birthDate, today) : 0;
    const bool male = !body || body->gender == UserGender::male;
    const double bmr = 10 * weight + 6.25 * height - 5 * age + (male ? 5 : -161);
    return roundHalfAway(bmr * activityFactorOf(info.activityLevel));
}

OnboardingPreviewMacros ConversationalOnboardingAnswers::planPreviewMacros(int tdee, NutritionNutrientRatio diet) {
    const std::array<double, 3> f = NutritionNutrientRatioExtension::ratio(diet);  // carbohydrate, protein, fat
    return {.calories = tdee,
            .proteinGrams = roundHalfAway(tdee * f[1] / 4),
            .carbohydrateGrams = roundHalfAway(tdee * f[0] / 4),
            .fatGrams = roundHalfAway(tdee * f[2] / 9)};
}

QString ConversationalOnboardingAnswers::goalDisplayText(GoalType goal) {
    switch (goal) {
    case GoalType::bodybuilding:
    case GoalType::strength:
    case GoalType::weight_loss:
    case GoalType::total_body_toning: return GoalTypeExtension::translatedString(goal);
    default: return Translations().onboardingGoalGetFit();
    }
}

QString ConversationalOnboardingAnswers::goalContext(GoalType goal) {
    const AppLocalizations &l = Translations();
    if (goal == GoalType::bodybuilding) return l.onboardingGoalContextBodybuilding();
    if (goal == GoalType::weight_loss) return l.onboardingGoalContextWeightLoss();
    return l.onboardingGoalContextMaintenance();
}

QString ConversationalOnboardingAnswers::obstacleDisplayText(const std::optional<QString> &previousAttempt) {
    const AppLocalizations &l = Translations();
    const QString a = previousAttempt.value_or(QString());
    if (a == QLatin1String("No plan")) return l.onboardingObstacleNoPlan();
    if (a == QLatin1String("No guidance")) return l.onboardingObstacleNoGuidance();
    if (a == QLatin1String("Lost motivation")) return l.onboardingObstacleLostMotivation();
    if (a == QLatin1String("Inconsistency")) return l.onboardingObstacleInconsistency();
    return l.onboardingObstacleFirstTime();
}

QString ConversationalOnboardingAnswers::personalizedPrescriptionMessage(const OnboardingInformation &info) {
    return Translations().onboardingPersonalizedPrescription(obstacleDisplayText(info.previousAttempt),
                                                             int(info.workoutDays.size()),
                                                             roundHalfAway(info.workoutDuration));
}

}  // namespace korvella
