#include "features/assistant/domain/onboarding/conversational_onboarding_steps.h"

#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_answers.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_messages.h"
#include "l10n/translations.h"

#include <QVariantList>

#include <cmath>

namespace korvella {

namespace {

using K = AnswerValue::Kind;
using A = ConversationalOnboardingAnswers;

const QString kButtons = QStringLiteral("InlineButtonSelector");

QVariantMap option(const QString &label, const AnswerValue &value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), optionValue(value)}};
}

template <DomainEnum E>
AnswerValue enumValue(E value) {
    return AnswerValue::of(value, QString::fromLatin1(EnumTraits<E>::typeName.data(), qsizetype(EnumTraits<E>::typeName.size())));
}

template <DomainEnum E>
AnswerShape enumShape() {
    return {.kind = K::enumeration,
            .enumType = QString::fromLatin1(EnumTraits<E>::typeName.data(), qsizetype(EnumTraits<E>::typeName.size()))};
}

QVariantMap buttons(QVariantList options) { return {{QStringLiteral("options"), options}}; }

QVariant weightKg(const TrackedValuePtr &value) {
    const std::optional<double> kg =
        value && value->measurement.has_value() ? value->measurement->toKgValue() : std::nullopt;
    return kg ? QVariant(*kg) : QVariant();
}

std::vector<NutritionNutrientRatio> dietsFor(GoalType goal) {
    using N = NutritionNutrientRatio;
    if (goal == GoalType::weight_loss)
        return {N::standard, N::keto, N::lowCarb, N::paleo, N::mediterranean, N::whole30, N::dash, N::highProtein};
    if (goal == GoalType::bodybuilding || goal == GoalType::strength)
        return {N::standard, N::highProtein, N::mediterranean, N::paleo, N::carnivore, N::flexitarian, N::keto};
    return {N::standard, N::mediterranean, N::keto, N::paleo, N::highProtein, N::vegan, N::vegetarian, N::flexitarian};
}

QString joined(const QString &a, const QString &b) { return a + QStringLiteral("\n\n") + b; }

}  // namespace

bool ConversationalOnboardingStep::shouldShow() const {
    if (!isConditional || !condition) return true;
    return condition().value_or(true);
}

QVariantMap optionValue(const AnswerValue &value) {
    if (value.kind() == K::enumeration)
        return {{QStringLiteral("kind"), QStringLiteral("enumeration")},
                {QStringLiteral("type"), value.enumType()},
                {QStringLiteral("value"), value.enumValue()}};
    return {{QStringLiteral("kind"), QStringLiteral("text")}, {QStringLiteral("value"), value.asText()}};
}

std::optional<AnswerValue> answerFromOption(const QVariantMap &value) {
    const QString kind = value.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("enumeration"))
        return AnswerValue::enumeration(value.value(QStringLiteral("type")).toString(),
                                        value.value(QStringLiteral("value")).toString());
    if (kind == QLatin1String("text")) return AnswerValue::text(value.value(QStringLiteral("value")).toString());
    return std::nullopt;
}

const QStringList &conversationalOnboardingViewNames() {
    static const QStringList names{
        QStringLiteral("InlineButtonSelector"),      QStringLiteral("InlinePersonalitySelector"),
        QStringLiteral("InlineEquipmentSelector"),   QStringLiteral("InlineDayPicker"),
        QStringLiteral("InlineDurationPicker"),      QStringLiteral("InlineInjurySelector"),
        QStringLiteral("OnboardingPlanProgressCard"), QStringLiteral("PlanPreviewCard"),
        QStringLiteral("InlineDobPicker"),           QStringLiteral("InlineHeightPicker"),
        QStringLiteral("InlineWeightPicker"),        QStringLiteral("InlineWeightPacePicker")};
    return names;
}

std::vector<ConversationalOnboardingStep> buildConversationalOnboardingSteps(
    ConversationalOnboardingVariant variant, const OnboardingInformation &info,
    const ConversationalOnboardingMessages &messages, std::function<QDateTime()> today) {
    const OnboardingInformation *r = &info;
    const ConversationalOnboardingMessages *m = &messages;
    const auto body = [r]() -> const UserBodyMetrics * { return r->bodyMetrics.get(); };
    const auto tdee = [r, today] { return A::calculateTDEE(*r, today()); };
    std::vector<ConversationalOnboardingStep> steps;
    const auto add = [&](ConversationalOnboardingStep step) { steps.push_back(std::move(step)); };

    // 1.
    add({.id = QStringLiteral("name"), .message = [m] { return m->greeting(); }, .usesTextBar = true,
         .placeholder = Translations().onboardingNamePlaceholder(), .autofillHints = QStringList{QStringLiteral("givenName")}});
    // 2.
    add({.id = QStringLiteral("goal"), .message = [m, r] { return m->nameResponse(r->firstName); }, .inputView = kButtons,
         .inputParameters =
             [] {
                 const std::pair<const char *, GoalType> goals[] = {{"🔥 ", GoalType::weight_loss},
                                                                    {"💪 ", GoalType::bodybuilding},
                                                                    {"🏋 ", GoalType::strength},
                                                                    {"✨ ", GoalType::total_body_toning}};
                 QVariantList options;
                 for (const auto &[emoji, goal] : goals)
                     options << option(QString::fromUtf8(emoji) + GoalTypeExtension::translatedString(goal), enumValue(goal));
                 return buttons(options);
             },
         .answerShape = enumShape<GoalType>()});
    // 3. The selector answers the personality with the age confirmation.
    add({.id = QStringLiteral("personality"), .message = [m] { return m->personalityPrompt(); },
         .inputView = QStringLiteral("InlinePersonalitySelector"), .inputParameters = [] { return QVariantMap(); },
         .answerShape = AnswerShape{.kind = K::map}});
    // 4.
    add({.id = QStringLiteral("previous_attempt"), .message = [m] { return m->previousAttemptPrompt(); },
         .inputView = kButtons,
         .inputParameters =
             [] {
                 const AppLocalizations &l = Translations();
                 return buttons({option(l.onboardingObstacleNoPlan(), AnswerValue::text(QStringLiteral("No plan"))),
                                 option(l.onboardingObstacleNoGuidance(), AnswerValue::text(QStringLiteral("No guidance"))),
                                 option(l.onboardingObstacleLostMotivation(),
                                        AnswerValue::text(QStringLiteral("Lost motivation"))),
                                 option(l.onboardingObstacleInconsistency(),
                                        AnswerValue::text(QStringLiteral("Inconsistency"))),
                                 option(l.onboardingObstacleFirstTime(), AnswerValue::text(QStringLiteral("First time")))});
             },
         .answerShape = AnswerShape{.kind = K::text}});
    // 5.
    add({.id = QStringLiteral("experience"),
         .message = [m, r] { return joined(m->previousAttemptResponse(r->previousAttempt.value_or(QString())), m->experiencePrompt()); },
         .inputView = kButtons,
         .inputParameters =
             [] {
                 QVariantList options;
                 for (const auto level : {ExperienceLevel::beginner, ExperienceLevel::intermediate, ExperienceLevel::advanced})
                     options << option(ExeperienceLevelExtension::translatedString(level), enumValue(level));
                 return buttons(options);
             },
         .answerShape = enumShape<ExperienceLevel>()});
    // 6.
    add({.id = QStringLiteral("equipment"),
         .message = [m, r] { return joined(m->experienceResponse(r->experienceLevel), m->equipmentPrompt()); },
         .inputView = QStringLiteral("InlineEquipmentSelector"), .inputParameters = [] { return QVariantMap(); },
         .answerShape = AnswerShape{.kind = K::list, .enumType = QStringLiteral("OnboardingEquipment"), .element = K::enumeration}});
    // 7.
    add({.id = QStringLiteral("days"), .message = [m] { return m->daysPrompt(); }, .inputView = QStringLiteral("InlineDayPicker"),
         .inputParameters = [] { return QVariantMap(); },
         .answerShape = AnswerShape{.kind = K::list, .enumType = QStringLiteral("WeekDay"), .element = K::enumeration}});
    // 8.
    add({.id = QStringLiteral("duration"), .message = [m] { return m->durationPrompt(); },
         .inputView = QStringLiteral("InlineDurationPicker"), .inputParameters = [] { return QVariantMap(); },
         .answerShape = AnswerShape{.kind = K::integer}});
    // 9.
    add({.id = QStringLiteral("plan_progress"), .message = [m, r] { return m->planPreviewIntro(r->firstName); },
         .cardView = QStringLiteral("OnboardingPlanProgressCard"), .cardParameters = [r] {
             QStringList equipment;
             for (const OnboardingEquipment e : r->onboardingEquipment) equipment << storedName(e);
             return QVariantMap{{QStringLiteral("goalLabel"), A::goalDisplayText(r->goal)},
                                {QStringLiteral("personality"), storedName(r->trainerPersonality)},
                                {QStringLiteral("equipment"), equipment},
                                {QStringLiteral("days"), int(r->workoutDays.size())},
                                {QStringLiteral("minutes"), int(std::lround(r->workoutDuration))}};
         }});
    // 10.
    add({.id = QStringLiteral("activity"), .message = [m] { return m->activityPrompt(); }, .inputView = kButtons,
         .inputParameters =
             [] {
                 QVariantList options;
                 for (const auto level : {ActivityLevel::sedentary, ActivityLevel::lightlyActive,
                                          ActivityLevel::moderatelyActive, ActivityLevel::veryActive})
                     options << option(ActivityLevelExtension::translatedString(level), enumValue(level));
                 return buttons(options);
             },
         .answerShape = enumShape<ActivityLevel>()});
    // 11.
    add({.id = QStringLiteral("diet_type"), .message = [m] { return m->dietTypePrompt(); }, .inputView = kButtons,
         .inputParameters =
             [r] {
                 QVariantList options;
                 for (const auto diet : dietsFor(r->goal))
                     options << option(NutritionNutrientRatioExtension::translatedString(diet), enumValue(diet));
                 return buttons(options);
             },
         .answerShape = enumShape<NutritionNutrientRatio>()});
    // 12.
    add({.id = QStringLiteral("gender"), .message = [m] { return m->genderPrompt(); }, .inputView = kButtons,
         .inputParameters =
             [] {
                 const AppLocalizations &l = Translations();
                 return buttons({option(l.male(), enumValue(UserGender::male)), option(l.female(), enumValue(UserGender::female))});
             },
         .answerShape = enumShape<UserGender>()});
    // 13.
    add({.id = QStringLiteral("dob"), .message = [m] { return m->dobPrompt(); }, .inputView = QStringLiteral("InlineDobPicker"),
         .inputParameters = [] { return QVariantMap(); }, .answerShape = AnswerShape{.kind = K::date}});
    // 14.
    add({.id = QStringLiteral("height"), .message = [m] { return m->heightPrompt(); },
         .inputView = QStringLiteral("InlineHeightPicker"),
         .inputParameters =
             [r, body] {
                 const UserBodyMetrics *b = body();
                 const std::optional<double> cm = b && b->height && b->height->measurement.has_value()
                                                      ? b->height->measurement->toCmValue()
                                                      : std::nullopt;
                 return QVariantMap{{QStringLiteral("unitSystem"), storedName(r->unitSystem)},
                                    {QStringLiteral("heightCm"), cm ? QVariant(*cm) : QVariant()}};
             },
         .answerShape = AnswerShape{.kind = K::map}});
    // 15.
    add({.id = QStringLiteral("current_weight"), .message = [m] { return m->currentWeightPrompt(); },
         .inputView = QStringLiteral("InlineWeightPicker"),
         .inputParameters =
             [r, body] {
                 const QVariant kg = body() ? weightKg(body()->weight) : QVariant();
                 return QVariantMap{{QStringLiteral("mode"), QStringLiteral("current")},
                                    {QStringLiteral("initialKg"), kg.isValid() ? kg : QVariant(70.0)},
                                    {QStringLiteral("unitSystem"), storedName(r->unitSystem)}};
             },
         .answerShape = AnswerShape{.kind = K::real}});
    // 16.
    add({.id = QStringLiteral("tdee_reveal"), .message = [m, r, tdee] { return m->tdeeReveal(A::goalContext(r->goal), tdee()); }});
    // 17. and 18. only for a goal that changes the weight.
    const auto changesWeight = [r]() -> std::optional<bool> {
        return r->goal == GoalType::weight_loss || r->goal == GoalType::bodybuilding;
    };
    add({.id = QStringLiteral("target_weight"), .message = [m] { return m->targetWeightPrompt(); },
         .inputView = QStringLiteral("InlineWeightPicker"),
         .inputParameters =
             [r, body] {
                 const QVariant kg = body() ? weightKg(body()->weight) : QVariant();
                 const QVariant current = kg.isValid() ? kg : QVariant(70.0);
                 return QVariantMap{{QStringLiteral("mode"), QStringLiteral("target")},
                                    {QStringLiteral("initialKg"), current},
                                    {QStringLiteral("referenceKg"), current},
                                    {QStringLiteral("gain"), r->goal == GoalType::bodybuilding},
                                    {QStringLiteral("unitSystem"), storedName(r->unitSystem)}};
             },
         .answerShape = AnswerShape{.kind = K::real}, .isConditional = true, .condition = changesWeight});
    add({.id = QStringLiteral("projected_timeline"), .message = [m] { return m->pacePrompt(); },
         .inputView = QStringLiteral("InlineWeightPacePicker"),
         .inputParameters =
             [r, body] {
                 const QVariant kg = body() ? weightKg(body()->weight) : QVariant();
                 const QVariant target = body() ? weightKg(body()->targetWeight) : QVariant();
                 return QVariantMap{
                     {QStringLiteral("nutritionGoal"), storedName(r->nutritionGoal.value_or(NutritionGoalType::lose_weight))},
                     {QStringLiteral("currentKg"), kg.isValid() ? kg : QVariant(70.0)},
                     {QStringLiteral("targetKg"), target.isValid() ? target : QVariant(65.0)},
                     {QStringLiteral("unitSystem"), storedName(r->unitSystem)}};
             },
         .answerShape = AnswerShape{.kind = K::map}, .isConditional = true, .condition = changesWeight});
    // 19.
    add({.id = QStringLiteral("injuries"), .message = [m] { return m->injuriesPrompt(); },
         .inputView = QStringLiteral("InlineInjurySelector"), .inputParameters = [] { return QVariantMap(); },
         .answerShape = AnswerShape{.kind = K::list}});
    // 20. by variant.
    if (variant == ConversationalOnboardingVariant::control) {
        add({.id = QStringLiteral("plan_preview"), .message = [m, r] { return m->planPreviewIntro(r->firstName); },
             .cardView = QStringLiteral("PlanPreviewCard"), .cardParameters = [r, tdee] {
                 const int kcal = tdee();
                 const OnboardingPreviewMacros macros = A::planPreviewMacros(kcal, r->nutrientRatio);
                 return QVariantMap{{QStringLiteral("days"), int(r->workoutDays.size())},
                                    {QStringLiteral("minutes"), int(std::lround(r->workoutDuration))},
                                    {QStringLiteral("calories"), macros.calories},
                                    {QStringLiteral("proteinGrams"), macros.proteinGrams},
                                    {QStringLiteral("carbohydrateGrams"), macros.carbohydrateGrams},
                                    {QStringLiteral("fatGrams"), macros.fatGrams},
                                    {QStringLiteral("goalLabel"), A::goalDisplayText(r->goal)}};
             }});
    } else {
        add({.id = QStringLiteral("personalized_prescription"),
             .message = [r] { return A::personalizedPrescriptionMessage(*r); }});
    }
    // 21.
    add({.id = QStringLiteral("build"), .message = [m, r] { return m->buildMessage(r->firstName); }, .inputView = kButtons,
         .inputParameters =
             [] { return buttons({option(Translations().onboardingBuildMyPlan(), AnswerValue::text(QStringLiteral("build")))}); },
         .answerShape = AnswerShape{.kind = K::text}});
    return steps;
}

}  // namespace korvella
