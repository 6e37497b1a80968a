#pragma once

// Three questions about the user's diet and eating style: the calorie target
// of a day under the eating style, whether one food suits the diet, and how
// well a day's foods comply with it. Pure: no state, nothing stored, no other
// service; callers make an instance where they need one.

#include "domain/domain_enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvella {


struct FoodCompatibilityResult {
    FoodCompatibility compatibility = FoodCompatibility::compatible;
    QString reason;
    std::optional<QString> suggestion;
    bool operator==(const FoodCompatibilityResult &) const = default;
};

struct DailyDietCompliance {
    double score = 1;
    int compatibleCount = 0;
    int cautionCount = 0;
    int incompatibleCount = 0;
    QStringList violations;
    std::optional<double> netCarbs;
    bool operator==(const DailyDietCompliance &) const = default;
};

class DietComplianceService {
public:
    // The day's calorie target in kcal. `isHighDay`: the caller's notion of
    // a training day (calorie cycling only).
    double effectiveCalorieTarget(const EatingStyleConfigPtr &config, const QDateTime &date, bool isHighDay,
                                  double baseTarget) const;

    FoodCompatibilityResult checkFoodCompatibility(NutritionNutrientRatio dietType, const QString &foodName,
                                                   double carbs,
                                                   std::optional<double> currentNetCarbsToday = std::nullopt) const;

    // `foods`: maps with "name" (text), "carbs", "protein", "fat" (numbers),
    // each optional. A name that is not text or a number that is not a
    // number throws std::invalid_argument.
    DailyDietCompliance calculateDailyCompliance(NutritionNutrientRatio dietType, const std::vector<Json> &foods,
                                                 double netCarbs) const;

    // Calendar days from 1 January 2000 to the local date of `date`.
    static qint64 alternateDayNumber(const QDateTime &date);
};

}  // namespace korvella
