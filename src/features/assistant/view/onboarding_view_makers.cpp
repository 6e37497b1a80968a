#include "features/assistant/view/onboarding_view_makers.h"

#include "domain/domain_enums.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_steps.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_button_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_day_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_dob_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_equipment_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_height_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_personality_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_plan_reveal_card_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_pace_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_preview_cards/plan_preview_card_models.h"

#include <QVariantList>

#include <cmath>

namespace korvella {

namespace onboarding_views {

namespace makers_detail {

void makerLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[OnboardingViews] ") + line, EKorvellaLoggerLevels::warning);
}

// The answer call of the item, or one that takes nothing.
std::function<void(const AnswerValue &)> answerOf(const CoachViewContext &c) {
    return [answer = c.answer](const AnswerValue &value) {
        if (answer) (void)answer(value);
    };
}

std::optional<double> finiteNumber(const QVariantMap &p, const char *key) {
    const QVariant v = p.value(QLatin1String(key));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!v.isValid() || v.isNull() || !ok || !std::isfinite(d)) return std::nullopt;
    // A text that happens to read as a number is no number here.
    if (v.typeId() == QMetaType::QString) return std::nullopt;
    return d;
}

int wholeNumber(const QVariantMap &p, const char *key) {
    const std::optional<double> d = finiteNumber(p, key);
    return d ? int(std::lround(*d)) : 0;
}

template <DomainEnum E>
E enumParameter(const QVariantMap &p, const char *key, E fallback) {
    return fromString(p.value(QLatin1String(key)).toString().toStdString(), fallback);
}

template <DomainEnum E>
QString typeNameOf() {
    return QString::fromLatin1(EnumTraits<E>::typeName.data(), qsizetype(EnumTraits<E>::typeName.size()));
}

// A model's JSON answer as the typed map the step reads.
std::optional<AnswerValue> numberEntry(const Json &answer, const char *key) {
    const auto it = answer.find(key);
    if (it == answer.end() || !it->is_number()) return std::nullopt;
    return AnswerValue::real(it->get<double>());
}

}  // namespace makers_detail

using namespace makers_detail;

QObject *makeButtonSelector(const CoachViewContext &c, Haptics &haptics) {
    std::vector<ButtonOption> options;
    for (const QVariant &entry : c.parameters.value(QStringLiteral("options")).toList()) {
        const QVariantMap option = entry.toMap();
        const std::optional<AnswerValue> value = answerFromOption(option.value(QStringLiteral("value")).toMap());
        if (!value) {
            makerLog(QStringLiteral("an option of \"") + c.itemKey + QStringLiteral("\" without a readable value was left out"));
            continue;
        }
        options.push_back({.label = option.value(QStringLiteral("label")).toString(), .value = *value});
    }
    return new InlineButtonSelectorModel(std::move(options), answerOf(c), &haptics, c.parent);
}

QObject *makePersonalitySelector(const CoachViewContext &c, Haptics &haptics) {
    return new InlinePersonalitySelectorModel(answerOf(c), &haptics, c.parent);
}

QObject *makeEquipmentSelector(const CoachViewContext &c, Haptics &haptics) {
    return new InlineEquipmentSelectorModel(answerOf(c), &haptics, c.parent);
}

QObject *makeInjurySelector(const CoachViewContext &c, Haptics &haptics) {
    return new InlineInjurySelectorModel(answerOf(c), &haptics, c.parent);
}

QObject *makeDayPicker(const CoachViewContext &c, Haptics &haptics) { return new InlineDayPickerModel(answerOf(c), &haptics, c.parent); }

QObject *makeDurationPicker(const CoachViewContext &c, Haptics &haptics) {
    return new InlineDurationPickerModel(answerOf(c), &haptics, nullptr, c.parent);
}

QObject *makeDobPicker(const CoachViewContext &c, const Clock &clock, Haptics &haptics) {
    auto answer = answerOf(c);
    return new InlineDobPickerModel([answer](const QDateTime &birthDate) { answer(AnswerValue::date(birthDate)); }, clock,
                                    &haptics, c.parent);
}

QObject *makeHeightPicker(const CoachViewContext &c, Haptics &haptics) {
    auto answer = answerOf(c);
    InlineHeightPickerInputs inputs;
    inputs.unitSystem = enumParameter(c.parameters, "unitSystem", UnitSystem::metric);
    inputs.initialHeightCm = finiteNumber(c.parameters, "heightCm");
    inputs.onSubmit = [answer](const Json &reported) {
        const std::optional<AnswerValue> cm = numberEntry(reported, "heightCm");
        const auto system = reported.find("unitSystem");
        if (!cm || system == reported.end() || !system->is_string()) {
            makerLog(QStringLiteral("a height without its centimetres or unit system was not answered"));
            return;
        }
        answer(AnswerValue::map(
            {{QStringLiteral("heightCm"), *cm},
             {QStringLiteral("unitSystem"),
              AnswerValue::enumeration(typeNameOf<UnitSystem>(), QString::fromStdString(system->get<std::string>()))}}));
    };
    return new InlineHeightPickerModel(std::move(inputs), &haptics, c.parent);
}

QObject *makeWeightPicker(const CoachViewContext &c, Haptics &haptics) {
    auto answer = answerOf(c);
    InlineWeightPickerInputs inputs;
    inputs.initialWeight = finiteNumber(c.parameters, "initialKg").value_or(70.0);
    inputs.unitSystem = enumParameter(c.parameters, "unitSystem", UnitSystem::metric);
    inputs.targetMode = c.parameters.value(QStringLiteral("mode")).toString() == QLatin1String("target");
    if (inputs.targetMode) inputs.currentWeight = finiteNumber(c.parameters, "referenceKg");
    inputs.gain = c.parameters.value(QStringLiteral("gain")).toBool();
    inputs.onSubmit = [answer](double kg) { answer(AnswerValue::real(kg)); };
    return new InlineWeightPickerModel(std::move(inputs), &haptics, c.parent);
}

QObject *makeWeightPacePicker(const CoachViewContext &c, const Clock &clock, Haptics &haptics) {
    auto answer = answerOf(c);
    InlineWeightPacePickerInputs inputs;
    inputs.nutritionGoal = enumParameter(c.parameters, "nutritionGoal", NutritionGoalType::lose_weight);
    inputs.currentWeightKg = finiteNumber(c.parameters, "currentKg").value_or(inputs.currentWeightKg);
    inputs.targetWeightKg = finiteNumber(c.parameters, "targetKg").value_or(inputs.targetWeightKg);
    inputs.unitSystem = enumParameter(c.parameters, "unitSystem", UnitSystem::metric);
    inputs.onSubmit = [answer](const Json &reported) {
        const std::optional<AnswerValue> deficit = numberEntry(reported, "calorieDeficit");
        if (!deficit) {
            makerLog(QStringLiteral("a pace without its calorie deficit was not answered"));
            return;
        }
        std::vector<std::pair<QString, AnswerValue>> entries{{QStringLiteral("calorieDeficit"), *deficit}};
        if (const auto label = reported.find("paceLabel"); label != reported.end() && label->is_string())
            entries.emplace_back(QStringLiteral("paceLabel"), AnswerValue::text(QString::fromStdString(label->get<std::string>())));
        answer(AnswerValue::map(std::move(entries)));
    };
    return new InlineWeightPacePickerModel(std::move(inputs), clock, &haptics, c.parent);
}

QObject *makeGetStartedButton(const CoachViewContext &c, Haptics &haptics) {
    // The continue after the plan reveal takes a flag; the last button a text.
    const bool planContinue = c.parameters.value(QStringLiteral("stepId")).toString() == QLatin1String("plan_continue");
    auto answer = answerOf(c);
    return new InlineGetStartedButtonModel(
        [answer, planContinue] { answer(planContinue ? AnswerValue::flag(true) : AnswerValue::text(QStringLiteral("start"))); },
        c.parameters.value(QStringLiteral("label")).toString(), &haptics, c.parent);
}

QObject *makePlanProgressCard(const CoachViewContext &c) {
    PlanProgressCardInputs inputs;
    inputs.goalText = c.parameters.value(QStringLiteral("goalLabel")).toString();
    inputs.personality = enumParameter(c.parameters, "personality", inputs.personality);
    for (const QString &name : c.parameters.value(QStringLiteral("equipment")).toStringList()) {
        if (const auto e = tryFromString<OnboardingEquipment>(name.toStdString())) inputs.equipment.push_back(*e);
    }
    inputs.days = wholeNumber(c.parameters, "days");
    inputs.minutes = wholeNumber(c.parameters, "minutes");
    return new OnboardingPlanProgressCardModel(std::move(inputs), c.parent);
}

QObject *makePlanPreviewCard(const CoachViewContext &c) {
    PlanPreviewCardInputs inputs;
    inputs.days = wholeNumber(c.parameters, "days");
    inputs.minutes = wholeNumber(c.parameters, "minutes");
    inputs.calories = wholeNumber(c.parameters, "calories");
    inputs.protein = wholeNumber(c.parameters, "proteinGrams");
    inputs.carbs = wholeNumber(c.parameters, "carbohydrateGrams");
    inputs.fat = wholeNumber(c.parameters, "fatGrams");
    inputs.goalText = c.parameters.value(QStringLiteral("goalLabel")).toString();
    return new PlanPreviewCardModel(std::move(inputs), c.parent);
}

QObject *makePlanRevealCard(const CoachViewContext &c, const PlanRevealSources &sources) {
    return new InlinePlanRevealCardModel(sources.workoutPlan ? sources.workoutPlan() : nullptr,
                                         sources.nutritionPlan ? sources.nutritionPlan() : nullptr,
                                         c.parameters.value(QStringLiteral("reasons")).toStringList(), c.parent);
}

}  // namespace onboarding_views

void registerPlanRevealView(CoachViewRegistry &registry, onboarding_views::PlanRevealSources sources) {
    registry.registerView(
        QStringLiteral("InlinePlanRevealCard"),
        CoachViewEntry{QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/"
                                           "onboarding_input_widgets/InlinePlanRevealCard.qml")),
                       [sources = std::move(sources)](const CoachViewContext &c) {
                           return onboarding_views::makePlanRevealCard(c, sources);
                       }});
}

}  // namespace korvella
