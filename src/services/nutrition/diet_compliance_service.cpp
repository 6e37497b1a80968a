#include "services/nutrition/diet_compliance_service.h"

#include "domain/nutrition/diet_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvella {

namespace {

bool isFastingWeekday(const EatingStyleConfig &config, const QDateTime &date) {
    if (!config.fastingDays) return false;
    const int weekday = date.date().dayOfWeek();  // 1 = Monday ... 7 = Sunday
    return std::find(config.fastingDays->begin(), config.fastingDays->end(), weekday) != config.fastingDays->end();
}

// The first word of `words` found as a whole word in `lowerName`, or none.
std::optional<QString> firstWholeWord(const QStringList &words, const QString &lowerName) {
    for (const QString &word : words) {
        const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(word.toLower()) +
                                         QStringLiteral("\\b"));
        if (pattern.match(lowerName).hasMatch()) return word;
    }
    return std::nullopt;
}

QString wholeNumberText(double value) { return QString::number(std::round(value), 'f', 0); }

QString dietName(NutritionNutrientRatio dietType) { return storedName(dietType); }

}  // namespace

qint64 DietComplianceService::alternateDayNumber(const QDateTime &date) {
    // Calendar days of the local date: every hour of a day, in summer time
    // too, has the same number.
    return QDate(2000, 1, 1).daysTo(date.toLocalTime().date());
}

double DietComplianceService::effectiveCalorieTarget(const EatingStyleConfigPtr &config, const QDateTime &date,
                                                     bool isHighDay, double baseTarget) const {
    if (!config) return baseTarget;
    switch (config->style) {
    case EatingStyle::standard:
    case EatingStyle::if_16_8:
    case EatingStyle::if_18_6:
    case EatingStyle::if_20_4:
    case EatingStyle::omad: return baseTarget;
    case EatingStyle::fiveTwo:
        return isFastingWeekday(*config, date) ? config->lowCalDayTarget.value_or(500) : baseTarget;
    case EatingStyle::alternateDay:
        return alternateDayNumber(date) % 2 != 0 ? config->lowCalDayTarget.value_or(500) : baseTarget;
    case EatingStyle::eatStopEat: return isFastingWeekday(*config, date) ? 0 : baseTarget;
    case EatingStyle::calorieCycling:
        if (isHighDay) return std::max(0.0, baseTarget + config->highCalDaySurplus.value_or(300));
        return std::max(0.0, baseTarget - config->lowCalDayDeficit.value_or(300));
    }
    return baseTarget;
}

FoodCompatibilityResult DietComplianceService::checkFoodCompatibility(NutritionNutrientRatio dietType,
                                                                      const QString &foodName, double carbs,
                                                                      std::optional<double> currentNetCarbsToday) const {
    const DietRules &rules = DietRules::forDietType(dietType);
    const QString lowerName = foodName.toLower();
    const QChar quote = QLatin1Char('"');
    if (auto word = firstWholeWord(rules.restrictedFoods, lowerName)) {
        FoodCompatibilityResult result;
        result.compatibility = FoodCompatibility::incompatible;
        result.reason = quote + foodName + quote + QStringLiteral(" contains ") + quote + *word + quote +
                        QStringLiteral(" which is restricted on ") + dietName(dietType) + QStringLiteral(" diet.");
        if (!rules.encouragedFoods.isEmpty())
            result.suggestion = QStringLiteral("Try ") + rules.encouragedFoods.first() + QStringLiteral(" instead.");
        return result;
    }
    if (rules.netCarbLimit && currentNetCarbsToday && *rules.netCarbLimit < *currentNetCarbsToday + carbs) {
        const double total = *currentNetCarbsToday + carbs;
        return {FoodCompatibility::caution,
                QStringLiteral("Adding ") + wholeNumberText(carbs) + QStringLiteral("g carbs would bring your total to ") +
                    wholeNumberText(total) + QStringLiteral("g, exceeding the ") + wholeNumberText(*rules.netCarbLimit) +
                    QStringLiteral("g net carb limit."),
                QStringLiteral("Consider a lower-carb alternative to stay within your limit.")};
    }
    if (firstWholeWord(rules.encouragedFoods, lowerName)) {
        return {FoodCompatibility::compatible,
                quote + foodName + quote + QStringLiteral(" is a great choice for ") + dietName(dietType) +
                    QStringLiteral(" diet!"),
                std::nullopt};
    }
    return {FoodCompatibility::compatible, QStringLiteral("No specific diet concerns with this food."), std::nullopt};
}

DailyDietCompliance DietComplianceService::calculateDailyCompliance(NutritionNutrientRatio dietType,
                                                                    const std::vector<Json> &foods,
                                                                    double netCarbs) const {
    DailyDietCompliance out;
    if (foods.empty()) return out;
    auto number = [](const Json &food, const char *key) -> double {
        if (!food.is_object() || !food.contains(key) || food[key].is_null()) return 0;
        if (!food[key].is_number()) throw std::invalid_argument(std::string("\"") + key + "\" is not a number");
        return food[key].get<double>();
    };
    for (const Json &food : foods) {
        QString name;
        if (food.is_object() && food.contains("name") && !food["name"].is_null()) {
            if (!food["name"].is_string()) throw std::invalid_argument("\"name\" is not text");
            name = QString::fromStdString(food["name"].get<std::string>());
        }
        const double carbs = number(food, "carbs");
        (void)number(food, "protein");
        (void)number(food, "fat");
        const FoodCompatibilityResult result = checkFoodCompatibility(dietType, name, carbs);
        switch (result.compatibility) {
        case FoodCompatibility::compatible: ++out.compatibleCount; break;
        case FoodCompatibility::caution:
            ++out.cautionCount;
            out.violations << result.reason;
            break;
        case FoodCompatibility::incompatible:
            ++out.incompatibleCount;
            out.violations << result.reason;
            break;
        }
    }
    const DietRules &rules = DietRules::forDietType(dietType);
    if (rules.netCarbLimit && netCarbs > *rules.netCarbLimit) {
        out.violations << QStringLiteral("Net carbs (") + wholeNumberText(netCarbs) + QStringLiteral("g) exceed the ") +
                              wholeNumberText(*rules.netCarbLimit) + QStringLiteral("g daily limit.");
    }
    out.score = std::clamp((out.compatibleCount + 0.5 * out.cautionCount) / double(foods.size()), 0.0, 1.0);
    out.netCarbs = netCarbs;
    return out;
}

}  // namespace korvella
