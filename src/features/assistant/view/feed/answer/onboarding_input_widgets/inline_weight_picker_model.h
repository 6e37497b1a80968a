#pragma once

// The inline weight answer of the onboarding's current and target weight
// steps: a kilogram/pound toggle, in target mode four quick offsets from the
// current weight, the weight wheel, the hint while the target is not valid,
// and Confirm, which reports the weight in kilograms once.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "platform/apple/haptics.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

struct InlineWeightPickerState {
    double weightKg = 70;  // not rounded
    UnitSystem unitSystem = UnitSystem::metric;
    bool submitted = false;
    int generation = 0;
    int selectedPreset = -1;  // none
    // Where the wheel made for the current key starts, in display units.
    double wheelStart = 70;
    bool operator==(const InlineWeightPickerState &) const = default;
};

struct InlineWeightPickerInputs {
    std::function<void(double weightKg)> onSubmit{};
    double initialWeight = 70;  // kg; NaN or infinity counts as none (70)
    UnitSystem unitSystem = UnitSystem::metric;
    bool targetMode = false;
    std::optional<double> currentWeight{};  // kg; non-finite counts as none
    bool gain = false;
};

class InlineWeightPickerModel : public Cubit<InlineWeightPickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(bool, isImperial, s.unitSystem == UnitSystem::imperial)
    KORVELLA_STATE_PROPERTY(QString, unitLabel, unitLabelIn(s.unitSystem))
    KORVELLA_STATE_PROPERTY(double, minDisplay, minDisplayIn(s.unitSystem))
    KORVELLA_STATE_PROPERTY(double, maxDisplay, maxDisplayIn(s.unitSystem))
    KORVELLA_STATE_PROPERTY(double, wheelInitial, s.wheelStart)
    KORVELLA_STATE_PROPERTY(double, wheelReference, referenceIn(s))
    KORVELLA_STATE_PROPERTY(QString, wheelKey, keyOf(s))
    KORVELLA_STATE_PROPERTY(bool, showPresets, hasTarget() && !s.submitted)
    KORVELLA_STATE_PROPERTY(QStringList, presetLabels, presetLabelsIn(s.unitSystem))
    KORVELLA_STATE_PROPERTY(int, selectedPreset, s.selectedPreset)
    KORVELLA_STATE_PROPERTY(bool, isValid, validOf(s))
    KORVELLA_STATE_PROPERTY(bool, showHint, inputs_.targetMode && !s.submitted && !validOf(s))
    KORVELLA_STATE_PROPERTY(QString, hintText, hintIn(s))
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    KORVELLA_STATE_PROPERTY(double, weightKg, s.weightKg)
    Q_PROPERTY(bool targetMode READ targetMode CONSTANT)
    Q_PROPERTY(QString kilogramsLabel READ kilogramsLabel CONSTANT)
    Q_PROPERTY(QString poundsLabel READ poundsLabel CONSTANT)

public:
    static constexpr double kPoundsPerKilogram = 2.20462;

    explicit InlineWeightPickerModel(InlineWeightPickerInputs inputs, Haptics *haptics,
                                     QObject *parent = nullptr);

    bool targetMode() const { return inputs_.targetMode; }
    QString kilogramsLabel() const;
    QString poundsLabel() const;
    std::optional<double> currentWeight() const { return inputs_.currentWeight; }
    // The offsets added to the current weight, in display units.
    std::vector<double> offsets(UnitSystem system) const;

    // A unit chip: `imperial` false for kilograms.
    Q_INVOKABLE void chooseUnit(bool imperial);
    Q_INVOKABLE void applyPreset(int index);
    // The wheel made for `key` reports the display value under its centre;
    // a report of another key (an older wheel) is ignored.
    Q_INVOKABLE void wheelChanged(const QString &key, double value);
    Q_INVOKABLE void submit();

private:
    static InlineWeightPickerState startState(InlineWeightPickerInputs &inputs);
    bool hasTarget() const { return inputs_.targetMode && inputs_.currentWeight.has_value(); }
    double toDisplay(double kg, UnitSystem system) const;
    double fromDisplay(double value, UnitSystem system) const;
    double minDisplayIn(UnitSystem system) const;
    double maxDisplayIn(UnitSystem system) const;
    double clampDisplay(double value, UnitSystem system) const;
    double referenceIn(const InlineWeightPickerState &s) const;
    QString unitLabelIn(UnitSystem system) const;
    QString keyOf(const InlineWeightPickerState &s) const;
    QStringList presetLabelsIn(UnitSystem system) const;
    bool validOf(const InlineWeightPickerState &s) const;
    QString hintIn(const InlineWeightPickerState &s) const;
    Haptics &haptics() const { return haptics_; }

    InlineWeightPickerInputs inputs_;
    Haptics &haptics_;
};

}  // namespace korvella
