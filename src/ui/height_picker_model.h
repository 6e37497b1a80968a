#pragma once

// The wheel of the body-height picker and the value it gives. The value
// handed in is read in the unit system's height unit (centimetres or inches)
// and the wheel (0 to 299 cm, or 0 to 99 in shown as feet and inches) starts
// at it truncated; a value outside the wheel, or one that is not a length,
// starts at the nearest item. Until the wheel moves the result is the value
// handed in, unchanged; after that it is the item's number in the unit.

#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class HeightPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showHeightPicker")
    Q_PROPERTY(QStringList items READ items CONSTANT)
    Q_PROPERTY(int startIndex READ startIndex CONSTANT)
public:
    HeightPickerModel(TrackedValuePtr height, UnitSystem unitSystem, QObject *parent = nullptr);

    QStringList items() const { return items_; }
    int startIndex() const { return startIndex_; }

    Q_INVOKABLE void select(int index);

    TrackedValuePtr result() const { return result_; }

private:
    const MeasurementUnit *unit_;
    QStringList items_;
    int startIndex_ = 0;
    TrackedValuePtr result_;
};

}  // namespace korvella
