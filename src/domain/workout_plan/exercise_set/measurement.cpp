#include "domain/workout_plan/exercise_set/measurement.h"

#include "domain/record_texts.h"
#include "core/number_formatters.h"

#include <cmath>
#include <functional>

namespace korvella {

Measurement Measurement::converted(const MeasurementUnit &target) const {
    if (target.type() != unit_->type()) return *this;
    if (target.storedSymbol() == unit_->storedSymbol()) return *this;
    const auto own = unit_->conversionUnit();
    const auto other = target.conversionUnit();
    if (!own || !other) return *this;
    return Measurement(value * *own / *other, target);
}

void Measurement::convert(const MeasurementUnit &target) { *this = converted(target); }

std::optional<double> Measurement::toCmValue() const {
    if (unit_->type() != UnitType::length) return std::nullopt;
    return converted(UnitCentimeters::instance()).value;
}

std::optional<double> Measurement::toInchesValue() const {
    if (unit_->type() != UnitType::length) return std::nullopt;
    return converted(UnitInches::instance()).value;
}

std::optional<double> Measurement::toKgValue() const {
    if (unit_->type() != UnitType::mass) return std::nullopt;
    return converted(UnitKilograms::instance()).value;
}

std::optional<double> Measurement::toLbValue() const {
    if (unit_->type() != UnitType::mass) return std::nullopt;
    return converted(UnitPounds::instance()).value;
}

QString Measurement::returnString(const NumberFormatter &formatter) const {
    return formatter.format(value) + QLatin1Char(' ') + unit_->symbol();
}

std::optional<QString> Measurement::toKgString() const {
    const auto kg = toKgValue();
    if (!kg) return std::nullopt;
    return weightNumberFormatter().format(*kg) + QLatin1Char(' ') + recordTexts().text("kilogramsSymbol");
}

std::optional<QString> Measurement::toLbString() const {
    const auto lb = toLbValue();
    if (!lb) return std::nullopt;
    return weightNumberFormatter().format(*lb) + QLatin1Char(' ') + recordTexts().text("poundsSymbol");
}

QString Measurement::toCmString() const {
    return integerNumberFormatter().format(converted(UnitCentimeters::instance()).value) + QLatin1Char(' ') +
           recordTexts().text("centimetersSymbol");
}

QString Measurement::toKcalString() const {
    return integerNumberFormatter().format(converted(UnitKilocalories::instance()).value) + QLatin1Char(' ') +
           recordTexts().text("caloriesSymbol");
}

std::optional<QString> Measurement::feetAndInchesString() const {
    if (unit_->type() != UnitType::length) return std::nullopt;
    const double feet = converted(UnitFeet::instance()).value;
    const double wholeFeet = std::floor(feet);
    const double inches = Measurement(feet - wholeFeet, UnitFeet::instance()).converted(UnitInches::instance()).value;
    const NumberFormatter integer = integerNumberFormatter();
    const RecordTexts &texts = recordTexts();
    return integer.format(wholeFeet) + QLatin1Char(' ') + texts.text("feetSymbol") + QLatin1Char(' ') +
           integer.format(inches) + QLatin1Char(' ') + texts.text("inchesSymbol");
}

bool Measurement::operator==(const Measurement &other) const { return value == other.value && *unit_ == *other.unit_; }

std::size_t Measurement::hashCode() const {
    const double v = value == 0 ? 0.0 : value;  // -0.0 hashes as 0.0, as they are equal
    return std::hash<double>{}(v) ^ unit_->hashCode();
}

}  // namespace korvella
