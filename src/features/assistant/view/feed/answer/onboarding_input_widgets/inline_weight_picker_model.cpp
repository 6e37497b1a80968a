#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"

#include "platform/apple/haptics.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr double kMinKg = 30;
constexpr double kMaxKg = 200;
// A goal that starts at or past the wheel's end still gets this much room.
constexpr double kReachKg = 30;

double absoluteMin(UnitSystem s) { return s == UnitSystem::imperial ? 66 : 30; }
double absoluteMax(UnitSystem s) { return s == UnitSystem::imperial ? 440 : 200; }

}  // namespace

InlineWeightPickerModel::InlineWeightPickerModel(InlineWeightPickerInputs inputs, Haptics *haptics, QObject *parent)
    : Cubit(startState(inputs), parent), inputs_(std::move(inputs)), haptics_(requiredHaptics(haptics, "InlineWeightPickerModel")) {
    // The wheel starts at the start weight in display units, inside its range.
    InlineWeightPickerState s = state();
    s.wheelStart = clampDisplay(toDisplay(s.weightKg, s.unitSystem), s.unitSystem);
    // A start outside the wheel would confirm a weight it never showed: it
    // moves to where the wheel stands.
    const double shown = toDisplay(s.weightKg, s.unitSystem);
    if (shown < minDisplayIn(s.unitSystem) || shown > maxDisplayIn(s.unitSystem))
        s.weightKg = fromDisplay(s.wheelStart, s.unitSystem);
    emit(s);
}

InlineWeightPickerState InlineWeightPickerModel::startState(InlineWeightPickerInputs &inputs) {
    if (!std::isfinite(inputs.initialWeight)) inputs.initialWeight = 70;
    if (inputs.currentWeight && !std::isfinite(*inputs.currentWeight)) inputs.currentWeight.reset();
    InlineWeightPickerState s;
    s.unitSystem = inputs.unitSystem;
    if (inputs.targetMode && inputs.currentWeight) {
        const double c = *inputs.currentWeight;
        const double low = inputs.gain ? kMinKg : std::min(kMinKg, c - kReachKg);
        const double high = inputs.gain ? std::max(kMaxKg, c + kReachKg) : kMaxKg;
        s.weightKg = std::clamp(c + (inputs.gain ? 3.0 : -5.0), std::max(0.0, low), high);
    } else {
        s.weightKg = inputs.initialWeight;
    }
    return s;
}

double InlineWeightPickerModel::toDisplay(double kg, UnitSystem system) const {
    return system == UnitSystem::imperial ? kg * kPoundsPerKilogram : kg;
}

double InlineWeightPickerModel::fromDisplay(double value, UnitSystem system) const {
    return system == UnitSystem::imperial ? value / kPoundsPerKilogram : value;
}

double InlineWeightPickerModel::minDisplayIn(UnitSystem system) const {
    if (!hasTarget()) return absoluteMin(system);
    const double lo = absoluteMin(system), hi = absoluteMax(system);
    const double c = toDisplay(*inputs_.currentWeight, system);
    if (inputs_.gain) return std::clamp(c, lo, hi);
    // A loss from the wheel's lowest weight or below: the next stretch below.
    const double top = std::clamp(c, lo, hi);
    if (top <= lo) return std::max(0.0, std::min(lo, c - toDisplay(kReachKg, system)));
    return lo;
}

double InlineWeightPickerModel::maxDisplayIn(UnitSystem system) const {
    if (!hasTarget()) return absoluteMax(system);
    const double lo = absoluteMin(system), hi = absoluteMax(system);
    const double c = toDisplay(*inputs_.currentWeight, system);
    if (!inputs_.gain) return std::clamp(c, lo, hi);
    // A gain from the wheel's highest weight or above: the next stretch above.
    const double bottom = std::clamp(c, lo, hi);
    if (bottom >= hi) return std::max(hi, c + toDisplay(kReachKg, system));
    return hi;
}

double InlineWeightPickerModel::clampDisplay(double value, UnitSystem system) const {
    return std::clamp(value, minDisplayIn(system), maxDisplayIn(system));
}

double InlineWeightPickerModel::referenceIn(const InlineWeightPickerState &s) const {
    if (hasTarget()) return clampDisplay(toDisplay(*inputs_.currentWeight, s.unitSystem), s.unitSystem);
    return s.wheelStart;
}

QString InlineWeightPickerModel::kilogramsLabel() const { return Translations().kilogramsSymbol(); }
QString InlineWeightPickerModel::poundsLabel() const { return Translations().poundsSymbol(); }

QString InlineWeightPickerModel::unitLabelIn(UnitSystem system) const {
    return system == UnitSystem::imperial ? poundsLabel() : kilogramsLabel();
}

QString InlineWeightPickerModel::keyOf(const InlineWeightPickerState &s) const {
    return QStringLiteral("weight_picker_%1_%2_%3")
        .arg(QString::fromUtf8(toString(s.unitSystem)), inputs_.targetMode ? QStringLiteral("true")
                                                                         : QStringLiteral("false"))
        .arg(s.generation);
}

std::vector<double> InlineWeightPickerModel::offsets(UnitSystem system) const {
    const bool imperial = system == UnitSystem::imperial;
    if (inputs_.gain) return imperial ? std::vector<double>{5, 10, 20, 30} : std::vector<double>{3, 5, 10, 15};
    return imperial ? std::vector<double>{-10, -20, -30, -45} : std::vector<double>{-5, -10, -15, -20};
}

QStringList InlineWeightPickerModel::presetLabelsIn(UnitSystem system) const {
    QStringList out;
    if (!hasTarget()) return out;
    for (double o : offsets(system)) {
        out << QStringLiteral("%1%2 %3")
                   .arg(o > 0 ? QStringLiteral("+") : QString())
                   .arg(qint64(o))
                   .arg(unitLabelIn(system));
    }
    return out;
}

bool InlineWeightPickerModel::validOf(const InlineWeightPickerState &s) const {
    if (!hasTarget()) return true;
    const double selected = toDisplay(s.weightKg, s.unitSystem);
    const double current = toDisplay(*inputs_.currentWeight, s.unitSystem);
    return inputs_.gain ? selected > current + 0.1 : selected < current - 0.1;
}

QString InlineWeightPickerModel::hintIn(const InlineWeightPickerState &s) const {
    if (!inputs_.targetMode || s.submitted || validOf(s)) return {};
    return inputs_.gain ? Translations().setTargetAboveCurrent() : Translations().setTargetBelowCurrent();
}

void InlineWeightPickerModel::chooseUnit(bool imperial) {
    if (state().submitted) return;
    haptics().selectionClick();
    const UnitSystem next = imperial ? UnitSystem::imperial : UnitSystem::metric;
    InlineWeightPickerState s = state();
    s.selectedPreset = -1;
    if (next != s.unitSystem) {
        s.unitSystem = next;
        s.wheelStart = clampDisplay(toDisplay(s.weightKg, next), next);
    }
    emit(s);
}

void InlineWeightPickerModel::applyPreset(int index) {
    const auto offs = offsets(state().unitSystem);
    if (state().submitted || !hasTarget() || index < 0 || index >= int(offs.size())) return;
    const UnitSystem unit = state().unitSystem;
    const double v = clampDisplay(toDisplay(*inputs_.currentWeight, unit) + offs[size_t(index)], unit);
    haptics().selectionClick();
    InlineWeightPickerState s = state();
    s.weightKg = fromDisplay(v, unit);
    s.selectedPreset = index;
    s.generation += 1;
    s.wheelStart = v;
    emit(s);
}

void InlineWeightPickerModel::wheelChanged(const QString &key, double value) {
    if (state().submitted || key != wheelKey() || !std::isfinite(value)) return;
    InlineWeightPickerState s = state();
    s.weightKg = fromDisplay(value, s.unitSystem);
    s.selectedPreset = -1;
    emit(s);
}

void InlineWeightPickerModel::submit() {
    if (state().submitted || !isValid()) return;
    haptics().mediumImpact();
    InlineWeightPickerState s = state();
    s.submitted = true;
    // The answered view's wheel, made again when the conversation is
    // scrolled back to it, shows the answer.
    s.wheelStart = clampDisplay(toDisplay(s.weightKg, s.unitSystem), s.unitSystem);
    emit(s);
    if (inputs_.onSubmit) inputs_.onSubmit(s.weightKg);
}

}  // namespace korvella
