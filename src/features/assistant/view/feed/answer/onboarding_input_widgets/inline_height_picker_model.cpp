#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_height_picker_model.h"

#include "platform/apple/haptics.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr double kCmPerInch = 2.54;

InlineHeightPickerState startState(const InlineHeightPickerInputs &inputs) {
    InlineHeightPickerState s;
    s.unitSystem = inputs.unitSystem;
    if (inputs.initialHeightCm && std::isfinite(*inputs.initialHeightCm))
        InlineHeightPickerModel::fromCentimetres(*inputs.initialHeightCm, s.centimetres, s.feet, s.inches);
    return s;
}

}  // namespace

InlineHeightPickerModel::InlineHeightPickerModel(InlineHeightPickerInputs inputs, Haptics *haptics, QObject *parent)
    : Cubit(startState(inputs), parent), inputs_(std::move(inputs)), haptics_(requiredHaptics(haptics, "InlineHeightPickerModel")) {}

void InlineHeightPickerModel::fromCentimetres(double h, int &centimetres, int &feet, int &inches) {
    centimetres = int(std::clamp(std::round(h), double(kMinCm), double(kMaxCm)));
    const double t = h / kCmPerInch;
    feet = int(std::clamp(std::trunc(t / 12), double(kMinFeet), double(kMaxFeet)));
    inches = int(std::clamp(std::round(std::fmod(t, 12)), 0.0, 11.0));
}

QStringList InlineHeightPickerModel::centimetreRows() const {
    QStringList out;
    const QString unit = Translations().centimetersSymbol();
    for (int cm = kMinCm; cm <= kMaxCm; ++cm) out << QStringLiteral("%1 %2").arg(cm).arg(unit);
    return out;
}

QStringList InlineHeightPickerModel::feetRows() const {
    QStringList out;
    const QString unit = Translations().feetSymbol();
    for (int ft = kMinFeet; ft <= kMaxFeet; ++ft) out << QStringLiteral("%1 %2").arg(ft).arg(unit);
    return out;
}

QStringList InlineHeightPickerModel::inchesRows() const {
    QStringList out;
    const QString unit = Translations().inchesAbbreviation();
    for (int in = 0; in <= 11; ++in) out << QStringLiteral("%1 %2").arg(in).arg(unit);
    return out;
}

QString InlineHeightPickerModel::metricLabel() const { return Translations().centimetersSymbol(); }
QString InlineHeightPickerModel::imperialLabel() const { return Translations().feetInchesLabel(); }

QString InlineHeightPickerModel::displayOf(const InlineHeightPickerState &s) const {
    if (s.unitSystem == UnitSystem::imperial) return QStringLiteral("%1'%2\"").arg(s.feet).arg(s.inches);
    return QStringLiteral("%1 cm").arg(s.centimetres);
}

double InlineHeightPickerModel::heightCm() const {
    const auto &s = state();
    if (s.unitSystem == UnitSystem::imperial) return (s.feet * 12 + s.inches) * kCmPerInch;
    return s.centimetres;
}

void InlineHeightPickerModel::chooseUnit(bool imperial) {
    if (state().submitted) return;
    click();
    const UnitSystem next = imperial ? UnitSystem::imperial : UnitSystem::metric;
    InlineHeightPickerState s = state();
    if (next == s.unitSystem) return;
    // The wheels switched to show the height shown before.
    if (next == UnitSystem::imperial) {
        int ignored = 0;
        fromCentimetres(s.centimetres, ignored, s.feet, s.inches);
    } else {
        s.centimetres = int(std::clamp(std::round((s.feet * 12 + s.inches) * kCmPerInch), double(kMinCm),
                                       double(kMaxCm)));
    }
    s.unitSystem = next;
    s.wheelGeneration += 1;
    emit(s);
}

void InlineHeightPickerModel::selectCentimetresRow(int row) {
    if (state().submitted) return;
    const int cm = std::clamp(kMinCm + row, kMinCm, kMaxCm);
    if (cm == state().centimetres) return;
    click();
    InlineHeightPickerState s = state();
    s.centimetres = cm;
    emit(s);
}

void InlineHeightPickerModel::selectFeetRow(int row) {
    if (state().submitted) return;
    const int ft = std::clamp(kMinFeet + row, kMinFeet, kMaxFeet);
    if (ft == state().feet) return;
    click();
    InlineHeightPickerState s = state();
    s.feet = ft;
    emit(s);
}

void InlineHeightPickerModel::selectInchesRow(int row) {
    if (state().submitted) return;
    const int in = std::clamp(row, 0, 11);
    if (in == state().inches) return;
    click();
    InlineHeightPickerState s = state();
    s.inches = in;
    emit(s);
}

void InlineHeightPickerModel::submit() {
    if (state().submitted) return;
    haptics_.mediumImpact();
    const double cm = heightCm();
    const UnitSystem unit = state().unitSystem;
    InlineHeightPickerState s = state();
    s.submitted = true;
    emit(s);
    Json answer = Json::object();
    answer["heightCm"] = cm;
    answer["unitSystem"] = std::string(toString(unit));
    if (inputs_.onSubmit) inputs_.onSubmit(answer);
}

}  // namespace korvella
