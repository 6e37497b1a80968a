#include "domain/workout_plan/exercise_set/measurement_unit.h"

#include "domain/record_texts.h"

#include <functional>
#include <typeinfo>

namespace korvella {

bool MeasurementUnit::operator==(const MeasurementUnit &other) const {
    return typeid(*this) == typeid(other) && storedSymbol() == other.storedSymbol();
}

std::size_t MeasurementUnit::hashCode() const {
    return typeid(*this).hash_code() ^ (std::hash<std::string_view>{}(storedSymbol()) * 31);
}

#define KORVELLA_DEFINE_UNIT(Class, stored, textKey, ratio)                          \
    const Class &Class::instance() {                                                 \
        static const Class unit;                                                     \
        return unit;                                                                 \
    }                                                                                \
    std::string_view Class::storedSymbol() const { return stored; }                  \
    QString Class::symbol() const { return recordTexts().text(textKey); }            \
    std::optional<double> Class::conversionUnit() const { return ratio; }

KORVELLA_DEFINE_UNIT(UnitCentimeters, "cm", "centimetersSymbol", 1.0)
KORVELLA_DEFINE_UNIT(UnitMeters, "m", "metersSymbol", 100.0)
KORVELLA_DEFINE_UNIT(UnitKilometers, "km", "kilometersSymbol", 100000.0)
// The mile is taken as exactly 160934 cm, the ratio stored data was made with.
KORVELLA_DEFINE_UNIT(UnitMiles, "mi", "milesSymbol", 160934.0)
KORVELLA_DEFINE_UNIT(UnitFeet, "ft", "feetSymbol", 30.48)
KORVELLA_DEFINE_UNIT(UnitYards, "yd", "yardsSymbol", 91.44)
KORVELLA_DEFINE_UNIT(UnitInches, "in", "inchesSymbol", 2.54)
KORVELLA_DEFINE_UNIT(UnitGrams, "g", "gramsSymbol", 1.0)
KORVELLA_DEFINE_UNIT(UnitKilograms, "kg", "kilogramsSymbol", 1000.0)
KORVELLA_DEFINE_UNIT(UnitOunces, "oz", "ouncesSymbol", 28.349523125)
KORVELLA_DEFINE_UNIT(UnitPounds, "lb", "poundsSymbol", 453.59237)
KORVELLA_DEFINE_UNIT(UnitKilocalories, "kcal", "caloriesSymbol", 4184.0)

#undef KORVELLA_DEFINE_UNIT

const UnitPercentage &UnitPercentage::instance() {
    static const UnitPercentage unit;
    return unit;
}

const MeasurementUnit *returnUnit(std::string_view s) {
    if (s == "cm") return &UnitCentimeters::instance();
    if (s == "m") return &UnitMeters::instance();
    if (s == "km") return &UnitKilometers::instance();
    if (s == "mi") return &UnitMiles::instance();
    if (s == "ft") return &UnitFeet::instance();
    if (s == "yd") return &UnitYards::instance();
    if (s == "in") return &UnitInches::instance();
    if (s == "g") return &UnitGrams::instance();
    if (s == "kg") return &UnitKilograms::instance();
    if (s == "oz") return &UnitOunces::instance();
    if (s == "lb" || s == "lbs") return &UnitPounds::instance();
    if (s == "kcal") return &UnitKilocalories::instance();
    if (s == "%") return &UnitPercentage::instance();
    return nullptr;
}

namespace {
bool metric(UnitSystem system) { return system == UnitSystem::metric; }
}  // namespace

const MeasurementUnit &defaultMassUnit(UnitSystem s) {
    return metric(s) ? static_cast<const MeasurementUnit &>(UnitKilograms::instance()) : UnitPounds::instance();
}
const MeasurementUnit &defaultLongDistanceUnit(UnitSystem s) {
    return metric(s) ? static_cast<const MeasurementUnit &>(UnitKilometers::instance()) : UnitMiles::instance();
}
const MeasurementUnit &defaultShortDistanceUnit(UnitSystem s) {
    return metric(s) ? static_cast<const MeasurementUnit &>(UnitMeters::instance()) : UnitFeet::instance();
}
const MeasurementUnit &defaultSwimmingDistanceUnit(UnitSystem s) {
    return metric(s) ? static_cast<const MeasurementUnit &>(UnitMeters::instance()) : UnitYards::instance();
}
const MeasurementUnit &defaultHeightUnit(UnitSystem s) {
    return metric(s) ? static_cast<const MeasurementUnit &>(UnitCentimeters::instance()) : UnitInches::instance();
}
const MeasurementUnit &defaultEnergyUnit(UnitSystem) { return UnitKilocalories::instance(); }

}  // namespace korvella
