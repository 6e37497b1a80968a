#pragma once

// The fixed rule set of each diet style: words that mark a food as
// restricted or encouraged, the optional daily net-carbohydrate limit and
// protein minimum, the diet's rules and its description. English only: the
// compliance check matches these words against food names.

#include "domain/domain_enums.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

struct DietRules {
    NutritionNutrientRatio dietType = NutritionNutrientRatio::none;
    QStringList restrictedFoods;  // ordered, no duplicates
    QStringList encouragedFoods;  // ordered; the first is the suggested alternative
    std::optional<double> netCarbLimit;     // grams per day
    std::optional<double> minProteinPerKg;  // grams per kg of body weight per day
    QStringList foodRules;
    QString description;

    // The one shared rule set of a diet style; "none" has an empty one.
    static const DietRules &forDietType(NutritionNutrientRatio dietType);
};

}  // namespace korvella
