#include "ui/height_picker_model.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

HeightPickerModel::HeightPickerModel(TrackedValuePtr height, UnitSystem unitSystem, QObject *parent)
    : QObject(parent), unit_(&defaultHeightUnit(unitSystem)), result_(std::move(height)) {
    const bool metric = unitSystem == UnitSystem::metric;
    const int last = metric ? 299 : 99;
    const NumberFormatter integer = integerNumberFormatter();
    const QString cm = Translations().centimetersSymbol();
    items_.reserve(last + 1);
    for (int i = 0; i <= last; ++i) {
        items_ << (metric ? integer.format(static_cast<long long>(i)) + QLatin1Char(' ') + cm
                          : Measurement(i, UnitInches::instance()).feetAndInchesString().value_or(QString()));
    }
    double v = 0;
    if (result_ && result_->measurement) {
        const Measurement &m = *result_->measurement;
        v = m.unit().type() == UnitType::length ? m.converted(*unit_).value : m.value;
    }
    if (!std::isfinite(v)) v = 0;
    // A value a rounding error below a whole number (1.8288 m is 72 in,
    // computed as 71.99999999999999) counts as that number.
    startIndex_ = static_cast<int>(std::trunc(std::clamp(v + 1e-9, 0.0, double(last))));
}

void HeightPickerModel::select(int index) {
    const int i = std::clamp(index, 0, int(items_.size()) - 1);
    result_ = TrackedValue::fromValueAndUnit(i, *unit_);
}

}  // namespace korvella
