#pragma once

// The wheels of the body-weight picker and the value they give. The value
// handed in is read in the unit system's mass unit (kilograms or pounds) and
// split into a whole wheel (0 to 499 kg or 0 to 1099 lb) and a tenth wheel
// (0 to 9); a value outside the wheels, or one that is not a mass, starts at
// the nearest item. Until a wheel moves the result is the value handed in,
// unchanged; after that it is whole + tenth ÷ 10 in the mass unit.

#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class WeightPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showWeightPicker")
    Q_PROPERTY(QStringList wholeItems READ wholeItems CONSTANT)
    Q_PROPERTY(QStringList tenthItems READ tenthItems CONSTANT)
    Q_PROPERTY(int startWhole READ startWhole CONSTANT)
    Q_PROPERTY(int startTenth READ startTenth CONSTANT)
public:
    WeightPickerModel(TrackedValuePtr weight, UnitSystem unitSystem, QObject *parent = nullptr);

    // Integer texts of the whole wheel; the decimal separator and a digit
    // (".5") on the tenth wheel.
    QStringList wholeItems() const { return wholeItems_; }
    QStringList tenthItems() const { return tenthItems_; }
    int startWhole() const { return startWhole_; }
    int startTenth() const { return startTenth_; }
    int whole() const { return whole_; }
    int tenth() const { return tenth_; }

    // A wheel moved to `index` (clamped to the wheel).
    Q_INVOKABLE void selectWhole(int index);
    Q_INVOKABLE void selectTenth(int index);

    TrackedValuePtr result() const { return result_; }

private:
    void update();

    const MeasurementUnit *unit_;
    QStringList wholeItems_;
    QStringList tenthItems_;
    int startWhole_ = 0;
    int startTenth_ = 0;
    int whole_ = 0;
    int tenth_ = 0;
    TrackedValuePtr result_;
};

}  // namespace korvella
