#pragma once

// The closed family of measurement units. Units are stateless: each class has
// one shared, immutable instance (`instance()`), and two units are equal when
// they are of the same class with the same stored symbol.

#include "domain/domain_enums.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvella {

class MeasurementUnit {
public:
    virtual ~MeasurementUnit() = default;
    MeasurementUnit(const MeasurementUnit &) = delete;
    MeasurementUnit &operator=(const MeasurementUnit &) = delete;

    virtual UnitType type() const = 0;
    // The fixed text written to maps ("kg", "mi", "%").
    virtual std::string_view storedSymbol() const = 0;
    // The symbol shown to the user, from the current catalogue.
    virtual QString symbol() const = 0;
    // The size of the unit in the base unit of its kind; none for the
    // percentage, which is never converted.
    virtual std::optional<double> conversionUnit() const = 0;

    bool operator==(const MeasurementUnit &other) const;
    std::size_t hashCode() const;

protected:
    MeasurementUnit() = default;
};

class UnitLength : public MeasurementUnit {
public:
    UnitType type() const final { return UnitType::length; }
};
class UnitMass : public MeasurementUnit {
public:
    UnitType type() const final { return UnitType::mass; }
};
class UnitEnergy : public MeasurementUnit {
public:
    UnitType type() const final { return UnitType::energy; }
};

#define KORVELLA_DECLARE_UNIT(Class, Base)                          \
    class Class final : public Base {                               \
    public:                                                         \
        static const Class &instance();                             \
        std::string_view storedSymbol() const override;             \
        QString symbol() const override;                            \
        std::optional<double> conversionUnit() const override;      \
                                                                    \
    private:                                                        \
        Class() = default;                                          \
    };

KORVELLA_DECLARE_UNIT(UnitCentimeters, UnitLength)
KORVELLA_DECLARE_UNIT(UnitMeters, UnitLength)
KORVELLA_DECLARE_UNIT(UnitKilometers, UnitLength)
KORVELLA_DECLARE_UNIT(UnitMiles, UnitLength)
KORVELLA_DECLARE_UNIT(UnitFeet, UnitLength)
KORVELLA_DECLARE_UNIT(UnitYards, UnitLength)
KORVELLA_DECLARE_UNIT(UnitInches, UnitLength)
KORVELLA_DECLARE_UNIT(UnitGrams, UnitMass)
KORVELLA_DECLARE_UNIT(UnitKilograms, UnitMass)
KORVELLA_DECLARE_UNIT(UnitOunces, UnitMass)
KORVELLA_DECLARE_UNIT(UnitPounds, UnitMass)
KORVELLA_DECLARE_UNIT(UnitKilocalories, UnitEnergy)

#undef KORVELLA_DECLARE_UNIT

class UnitPercentage final : public MeasurementUnit {
public:
    static const UnitPercentage &instance();
    UnitType type() const override { return UnitType::percentage; }
    std::string_view storedSymbol() const override { return "%"; }
    QString symbol() const override { return QStringLiteral("%"); }
    std::optional<double> conversionUnit() const override { return std::nullopt; }

private:
    UnitPercentage() = default;
};

// The unit of a stored symbol, compared exactly ("lb" and "lbs" are pounds);
// none for any other text.
const MeasurementUnit *returnUnit(std::string_view storedSymbol);

// The units of a unit system (anything but metric counts as imperial).
const MeasurementUnit &defaultMassUnit(UnitSystem system);
const MeasurementUnit &defaultLongDistanceUnit(UnitSystem system);
const MeasurementUnit &defaultShortDistanceUnit(UnitSystem system);
const MeasurementUnit &defaultSwimmingDistanceUnit(UnitSystem system);
const MeasurementUnit &defaultHeightUnit(UnitSystem system);
const MeasurementUnit &defaultEnergyUnit(UnitSystem system);

}  // namespace korvella
