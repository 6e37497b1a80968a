#pragma once

// The macro ratio page: its three sections of diet types, the current one
// marked, and what a card's tap returns. Each card carries its ratio chart:
// the donut's sections (macroDonutInput) and the three macro bars.

#include "domain/domain_enums.h"
#include "ui/charts/pie_chart_geometry.h"

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <vector>

namespace korvella {

struct DietSection {
    QString title;
    std::vector<NutritionNutrientRatio> diets;
};

// "Popular", "Plant-Based" and "Specialty" with their diet types in order.
std::vector<DietSection> dietSections();

// The ratio chart's donut: three sections (carbohydrate, protein, fat) of the
// given values, 28 thick around an empty centre of 50, 5 apart, the first
// starting at 180 degrees.
PieChartInput macroDonutInput(const std::array<double, 3> &values, QSizeF size);
// The same as the donut view's sections.
QVariantList macroDonutSections(const std::array<double, 3> &values);

class MacronutrientRatioSelectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the macro ratio page")
    Q_PROPERTY(QString title READ title CONSTANT)
    // Each {"title", "diets": [{"ratio", "name", "description", "current", "donut", "bars"}]}.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
public:
    // `pop` closes the page with the value (none: nothing).
    MacronutrientRatioSelectionModel(NutritionNutrientRatio current, std::function<void(QVariant)> pop,
                                     QObject *parent = nullptr);
    QString title() const;
    QVariantList sections() const { return sections_; }
    NutritionNutrientRatio current() const { return current_; }
    // A tap anywhere on a card: the page closes with that diet type.
    Q_INVOKABLE void dietTapped(int ratio);

private:
    NutritionNutrientRatio current_;
    std::function<void(QVariant)> pop_;
    QVariantList sections_;
};

}  // namespace korvella
