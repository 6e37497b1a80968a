#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_pace_picker_model.h"

#include "platform/apple/haptics.h"
#include "domain/helperfunctions.h"
#include "core/date_pattern_formatter.h"
#include "l10n/translations.h"

#include <cmath>

namespace korvella {

namespace {

constexpr double kPoundsPerKilogram = 2.20462;

double levelOf(PaceTier tier) {
    switch (tier) {
    case PaceTier::slow: return 0;
    case PaceTier::recommended: return 0.5;
    case PaceTier::aggressive: return 1;
    }
    return 0.5;
}

}  // namespace

InlineWeightPacePickerModel::InlineWeightPacePickerModel(InlineWeightPacePickerInputs inputs, const Clock &clock,
                                                         Haptics *haptics, QObject *parent)
    : Cubit(InlineWeightPacePickerState{}, parent), inputs_(std::move(inputs)), clock_(clock), haptics_(requiredHaptics(haptics, "InlineWeightPacePickerModel")) {
    if (!std::isfinite(inputs_.currentWeightKg)) inputs_.currentWeightKg = 70;
    if (!std::isfinite(inputs_.targetWeightKg)) inputs_.targetWeightKg = 65;
}

QStringList InlineWeightPacePickerModel::tierLabels() const {
    return {tierLabelOf(PaceTier::slow), tierLabelOf(PaceTier::recommended), tierLabelOf(PaceTier::aggressive)};
}

double InlineWeightPacePickerModel::deficitForTier(PaceTier tier) const {
    const double deficit = levelOf(tier) * 1000 + 250;
    return inputs_.nutritionGoal == NutritionGoalType::gain_weight ? -deficit : deficit;
}

QString InlineWeightPacePickerModel::weeklyRateString(PaceTier tier) const {
    const TrackedValuePtr weekly = calculateWeightChangePerWeek(std::abs(deficitForTier(tier)));
    const auto text = weekly ? weekly->returnString(inputs_.unitSystem) : std::nullopt;
    return Translations().weight_change_per_week(text ? *text : QStringLiteral("\u2014"));
}

QDateTime InlineWeightPacePickerModel::projectedDate(PaceTier tier) const {
    const TrackedValuePtr weekly = calculateWeightChangePerWeek(std::abs(deficitForTier(tier)));
    const auto value = weekly ? weekly->returnValue(inputs_.unitSystem) : std::nullopt;
    const double r = value && std::isfinite(*value) ? std::abs(*value) : 0.5;
    const double d = std::abs(displayWeight(inputs_.currentWeightKg) - displayWeight(inputs_.targetWeightKg));
    const qint64 weeks = r > 0 ? qint64(std::ceil(d / r)) : 12;
    return clock_.now().addDays(weeks * 7);
}

double InlineWeightPacePickerModel::displayWeight(double kg) const {
    return inputs_.unitSystem == UnitSystem::imperial ? kg * kPoundsPerKilogram : kg;
}

QString InlineWeightPacePickerModel::weightUnit() const {
    return inputs_.unitSystem == UnitSystem::imperial ? Translations().poundsSymbol()
                                                      : Translations().kilogramsSymbol();
}

QString InlineWeightPacePickerModel::tierLabelOf(PaceTier tier) const {
    switch (tier) {
    case PaceTier::slow: return Translations().slow();
    case PaceTier::recommended: return Translations().recommended();
    case PaceTier::aggressive: return Translations().aggressive();
    }
    return {};
}

QString InlineWeightPacePickerModel::tierDescriptionOf(PaceTier tier) const {
    switch (tier) {
    case PaceTier::slow: return Translations().slow_weight_change_description();
    case PaceTier::recommended: return Translations().recommended_weight_change_description();
    case PaceTier::aggressive: return Translations().aggressive_weight_change_description();
    }
    return {};
}

QString InlineWeightPacePickerModel::pillTextOf(PaceTier tier) const {
    const qint64 target = qint64(std::round(displayWeight(inputs_.targetWeightKg)));
    return Translations().targetWeightByDate(QString::number(target), weightUnit(),
                                             formatDateWithPattern(projectedDate(tier), QStringLiteral("d MMM yyyy")));
}

void InlineWeightPacePickerModel::selectTier(int tier) {
    if (state().submitted || tier < 0 || tier > 2) return;
    haptics_.selectionClick();
    emit({PaceTier(tier), false});
}

void InlineWeightPacePickerModel::submit() {
    if (state().submitted) return;
    haptics_.mediumImpact();
    const PaceTier tier = state().tier;
    emit({tier, true});
    Json answer = Json::object();
    answer["calorieDeficit"] = deficitForTier(tier);
    answer["paceLabel"] = tierLabelOf(tier).toStdString();
    if (inputs_.onSubmit) inputs_.onSubmit(answer);
}

}  // namespace korvella
