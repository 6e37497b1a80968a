#pragma once

// The time-range pills of the weight page: one pill per range, in the
// ranges' order, labelled from the catalogue. A tap gives a selection click,
// then runs the range action with the pill's range, also when that range is
// already the selected one.

#include "domain/body/body_weight_state.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class Haptics;

class WeightTimeRangePills : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by BodyWeightCubit")
    // The catalogue keys of the pills' labels, in the ranges' order.
    Q_PROPERTY(QStringList labelKeys READ labelKeys CONSTANT)

public:
    WeightTimeRangePills(Haptics &haptics, std::function<void(WeightTimeRange)> action, QObject *parent = nullptr);

    static QStringList labelKeys();
    // A tap on the pill at `index` (a range's position); another index does nothing.
    Q_INVOKABLE void tap(int index);

private:
    Haptics &haptics_;
    std::function<void(WeightTimeRange)> action_;
};

}  // namespace korvella
