#pragma once

// The inline answer of the onboarding's timeline step: three pace tiers, each
// a fixed daily calorie difference, with the weekly change, the date by which
// the target would be reached and the tier's description. Confirm reports
// {"calorieDeficit": real, "paceLabel": text} once.

#include "domain/domain_enums.h"
#include "core/clock.h"
#include "core/cubit.h"
#include "core/json.h"
#include "platform/apple/haptics.h"

#include <QDateTime>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

enum class PaceTier { slow, recommended, aggressive };

struct InlineWeightPacePickerState {
    PaceTier tier = PaceTier::recommended;
    bool submitted = false;
    bool operator==(const InlineWeightPacePickerState &) const = default;
};

struct InlineWeightPacePickerInputs {
    std::function<void(const Json &answer)> onSubmit{};
    NutritionGoalType nutritionGoal = NutritionGoalType::lose_weight;
    double currentWeightKg = 70;
    double targetWeightKg = 65;
    UnitSystem unitSystem = UnitSystem::metric;
};

class InlineWeightPacePickerModel : public Cubit<InlineWeightPacePickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(int, selectedTier, int(s.tier))
    KORVELLA_STATE_PROPERTY(QString, weeklyRateText, weeklyRateString(s.tier))
    KORVELLA_STATE_PROPERTY(QString, tierLabel, tierLabelOf(s.tier))
    KORVELLA_STATE_PROPERTY(QString, tierDescription, tierDescriptionOf(s.tier))
    KORVELLA_STATE_PROPERTY(QString, pillText, pillTextOf(s.tier))
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    Q_PROPERTY(QStringList tierLabels READ tierLabels CONSTANT)

public:
    explicit InlineWeightPacePickerModel(InlineWeightPacePickerInputs inputs, const Clock &clock,
                                         Haptics *haptics, QObject *parent = nullptr);

    QStringList tierLabels() const;
    double deficitForTier(PaceTier tier) const;
    QString weeklyRateString(PaceTier tier) const;
    QDateTime projectedDate(PaceTier tier) const;
    double displayWeight(double kg) const;
    QString weightUnit() const;
    QString tierLabelOf(PaceTier tier) const;
    QString tierDescriptionOf(PaceTier tier) const;
    QString pillTextOf(PaceTier tier) const;

    Q_INVOKABLE void selectTier(int tier);
    Q_INVOKABLE void submit();

private:
    InlineWeightPacePickerInputs inputs_;
    const Clock &clock_;
    Haptics &haptics_;
};

}  // namespace korvella
