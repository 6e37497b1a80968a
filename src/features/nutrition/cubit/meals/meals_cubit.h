#pragma once

// The meals page's holder: an introduction page with no data; it starts
// with its one state and never emits.

#include "core/cubit.h"
#include "core/extensions.h"

#include <QColor>

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct MealsState {
    bool operator==(const MealsState &) const = default;
};

class MealsCubit : public Cubit<MealsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the meals page")
    // "Create a Meal" waits for the saved meals, which nothing builds yet.
    Q_PROPERTY(bool canCreateMeal READ canCreateMeal CONSTANT)
    // The button's colour: the screen's dark blue lightened by 0.1.
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
public:
    explicit MealsCubit(QObject *parent = nullptr) : Cubit(MealsState{}, parent) {}
    bool canCreateMeal() const { return false; }
    static QColor buttonColor() { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.1); }
};

}  // namespace korvella
