#include "ui/weight_picker_model.h"

#include "core/locale_helpers.h"
#include "core/number_formatters.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

// Reals such as 72.3 are stored a hair below their decimal value; a tenth
// read from one must not drop to 72.2.
constexpr double kDecimalSlack = 1e-9;

// The value to start from in `unit`: the mass converted, else the number as
// it stands (not a mass), else 0 (no measurement).
double startValue(const TrackedValuePtr &weight, const MeasurementUnit &unit) {
    if (!weight || !weight->measurement) return 0;
    const Measurement &m = *weight->measurement;
    const double v = m.unit().type() == UnitType::mass ? m.converted(unit).value : m.value;
    return std::isfinite(v) ? v : 0;
}

}  // namespace

WeightPickerModel::WeightPickerModel(TrackedValuePtr weight, UnitSystem unitSystem, QObject *parent)
    : QObject(parent), unit_(&defaultMassUnit(unitSystem)), result_(std::move(weight)) {
    const int last = unitSystem == UnitSystem::metric ? 499 : 1099;
    const NumberFormatter integer = integerNumberFormatter();
    wholeItems_.reserve(last + 1);
    for (int i = 0; i <= last; ++i) wholeItems_ << integer.format(static_cast<long long>(i));
    const QString separator = getDecimalSeparator();
    for (int i = 0; i <= 9; ++i) tenthItems_ << separator + integer.format(static_cast<long long>(i));

    const double v = std::clamp(startValue(result_, *unit_), 0.0, last + 0.9);
    startWhole_ = std::min(last, static_cast<int>(std::trunc(v + kDecimalSlack)));
    startTenth_ = std::clamp(static_cast<int>(std::trunc((v - startWhole_) * 10 + kDecimalSlack)), 0, 9);
    whole_ = startWhole_;
    tenth_ = startTenth_;
}

void WeightPickerModel::selectWhole(int index) {
    whole_ = std::clamp(index, 0, int(wholeItems_.size()) - 1);
    update();
}

void WeightPickerModel::selectTenth(int index) {
    tenth_ = std::clamp(index, 0, int(tenthItems_.size()) - 1);
    update();
}

void WeightPickerModel::update() { result_ = TrackedValue::fromValueAndUnit(whole_ + tenth_ / 10.0, *unit_); }

}  // namespace korvella
