#include "features/assistant/domain/tools/diet_analysis_tools.h"

#include "domain/domain_enums.h"
#include "domain/nutrition/diet_rules.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QStringList>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace korvella {

namespace diet_analysis_tools_impl {
namespace {

constexpr qint64 kPatternDayMSecs = 24LL * 60 * 60 * 1000;

// One logged day: its sums over breakfast, lunch, dinner and snacks.
struct PatternDay {
    NutritionDayLogItemPtr log;
    double calories = 0;
    double protein = 0;
    double carbs = 0;
    double fat = 0;
    bool weekend = false;
};

struct PatternTargets {
    double calories = 2000;  // T
    double protein = 150;    // P
    NutritionPlanPtr plan;   // null: none
};

QString patternWhole(double value) { return fixedDecimals(value, 0); }
long long patternWholeNumber(double value) { return fixedDecimals(value, 0).toLongLong(); }
double patternPercent(double part, double of) { return part / of * 100; }
std::string patternText(const QString &value) { return value.toStdString(); }

Json patternInsight(const char *category, const char *severity, const QString &title, const QString &description,
                    const char *recommendation, std::optional<Json> data = std::nullopt) {
    Json out = Json::object();
    out["category"] = category;
    out["severity"] = severity;
    out["title"] = patternText(title);
    out["description"] = patternText(description);
    out["recommendation"] = recommendation;
    if (data) out["data"] = std::move(*data);
    return out;
}

double patternMean(const std::vector<PatternDay> &days, double PatternDay::*field) {
    double sum = 0;
    for (const PatternDay &day : days) sum += day.*field;
    return days.empty() ? 0 : sum / double(days.size());
}

void analyzeWeekendVsWeekday(const std::vector<PatternDay> &days, Json &insights) {
    std::vector<PatternDay> weekdays;
    std::vector<PatternDay> weekends;
    for (const PatternDay &day : days) (day.weekend ? weekends : weekdays).push_back(day);
    if (weekdays.empty() || weekends.empty()) return;
    const double wd = patternMean(weekdays, &PatternDay::calories);
    const double we = patternMean(weekends, &PatternDay::calories);
    const double d = wd > 0 ? (we - wd) / wd * 100 : 0;
    if (std::abs(d) <= 15) return;
    const bool spike = we > wd;
    const QString description = QStringLiteral("Weekday avg: ") + patternWhole(wd) +
                                QStringLiteral(" kcal, Weekend avg: ") + patternWhole(we) + QStringLiteral(" kcal (") +
                                (d > 0 ? QStringLiteral("+") : QString()) + patternWhole(d) + QStringLiteral("%).");
    insights.push_back(patternInsight(
        "weekend_vs_weekday", std::abs(d) > 25 ? "warning" : "info",
        spike ? QStringLiteral("Weekend calorie spike") : QStringLiteral("Weekend calorie dip"), description,
        spike ? "Try planning weekend meals in advance to stay closer to your target. Pre-logging helps."
              : "You're eating less on weekends \u2014 make sure you're fueling enough for recovery.",
        Json{{"weekday_avg", patternWholeNumber(wd)},
             {"weekend_avg", patternWholeNumber(we)},
             {"difference_pct", patternWholeNumber(d)}}));
}

void analyzeMealSkipping(const std::vector<PatternDay> &days, Json &insights) {
    const double n = double(days.size());
    long long breakfast = 0, lunch = 0, dinner = 0;
    for (const PatternDay &day : days) {
        if (day.log->breakfast->foodLogs.empty()) ++breakfast;
        if (day.log->lunch->foodLogs.empty()) ++lunch;
        if (day.log->dinner->foodLogs.empty()) ++dinner;
    }
    QStringList skipped;
    if (double(breakfast) > n * 0.5) skipped << QStringLiteral("breakfast");
    if (double(lunch) > n * 0.5) skipped << QStringLiteral("lunch");
    if (double(dinner) > n * 0.5) skipped << QStringLiteral("dinner");
    if (skipped.isEmpty()) return;
    insights.push_back(patternInsight(
        "meal_skipping", skipped.size() == 1 ? "info" : "warning", QStringLiteral("Frequent meal skipping"),
        QStringLiteral("You skipped ") + skipped.join(QStringLiteral(" and ")) +
            QStringLiteral(" more than half the time in this period."),
        "Skipping meals can lead to overeating later. Try to spread your calories across meals "
        "for better energy and recovery.",
        Json{{"breakfast_skipped", breakfast},
             {"lunch_skipped", lunch},
             {"dinner_skipped", dinner},
             {"total_days", (long long)days.size()}}));
}

void analyzeMacroImbalance(const std::vector<PatternDay> &days, const PatternTargets &targets, Json &insights) {
    if (!targets.plan) return;
    const auto &ratio = targets.plan->nutrientRatioArray;
    const double carbsTarget = ratio[0] * targets.plan->calories / 4;
    const double proteinTarget = targets.protein;
    const double fatTarget = ratio[2] * targets.plan->calories / 9;
    if (carbsTarget == 0 && proteinTarget == 0 && fatTarget == 0) return;
    const double protein = patternMean(days, &PatternDay::protein);
    const double carbs = patternMean(days, &PatternDay::carbs);
    const double fat = patternMean(days, &PatternDay::fat);
    auto entry = [](const char *name, double average, double target) {
        return QString::fromLatin1(name) + QStringLiteral(" (") + patternWhole(average) + QStringLiteral("g vs ") +
               patternWhole(target) + QStringLiteral("g target)");
    };
    QStringList off;
    if (proteinTarget > 0 && protein < 0.8 * proteinTarget) off << entry("protein", protein, proteinTarget);
    if (carbsTarget > 0 && std::abs(carbs - carbsTarget) > 0.25 * carbsTarget)
        off << entry("carbs", carbs, carbsTarget);
    if (fatTarget > 0 && std::abs(fat - fatTarget) > 0.25 * fatTarget) off << entry("fat", fat, fatTarget);
    if (off.isEmpty()) return;
    insights.push_back(patternInsight(
        "macro_imbalance", off.size() == 1 ? "info" : "warning", QStringLiteral("Macro imbalance detected"),
        QStringLiteral("Off-target on: ") + off.join(QStringLiteral(", ")) + QLatin1Char('.'),
        "Adjust your food choices to better hit your macro targets. Focus on protein-rich foods "
        "if protein is low."));
}

void analyzeDeficitAdherence(const std::vector<PatternDay> &days, double target, Json &insights) {
    if (!(target > 0)) return;
    long long on = 0, over = 0, under = 0;
    for (const PatternDay &day : days) {
        const double r = day.calories / target;
        if (r >= 0.9 && r <= 1.1) {
            ++on;
        } else if (r > 1.1) {
            ++over;
        } else {
            ++under;
        }
    }
    const long long n = (long long)days.size();
    const long long pct = patternWholeNumber(patternPercent(double(on), double(n)));
    const char *severity = pct >= 70 ? "info" : pct >= 50 ? "warning" : "critical";
    const char *recommendation =
        pct >= 80   ? "Excellent consistency! Keep it up."
        : pct >= 50 ? "Decent adherence. Try meal prepping to improve consistency."
                    : "Significant variance from target. Consider adjusting your calorie goal or simplifying your meal "
                      "plan.";
    insights.push_back(patternInsight(
        "deficit_adherence", severity,
        QStringLiteral("Calorie target adherence: ") + QString::number(pct) + QLatin1Char('%'),
        QString::number(on) + QStringLiteral(" of ") + QString::number(n) +
            QStringLiteral(" days within 10% of your ") + patternWhole(target) + QStringLiteral(" kcal target. ") +
            QString::number(over) + QStringLiteral(" day(s) over, ") + QString::number(under) +
            QStringLiteral(" day(s) under."),
        recommendation,
        Json{{"adherence_pct", pct}, {"days_on_target", on}, {"days_over", over}, {"days_under", under}}));
}

void analyzeProteinConsistency(const std::vector<PatternDay> &days, double target, Json &insights) {
    if (!(target > 0) || days.size() < 3) return;
    long long below = 0;
    for (const PatternDay &day : days) {
        if (day.protein < 0.8 * target) ++below;
    }
    const long long n = (long long)days.size();
    const long long pct = patternWholeNumber(patternPercent(double(below), double(n)));
    if (pct <= 40) return;
    insights.push_back(patternInsight(
        "protein_consistency", pct <= 60 ? "info" : "warning", QStringLiteral("Protein target frequently missed"),
        QStringLiteral("You were below 80% of your protein target on ") + QString::number(below) +
            QStringLiteral(" of ") + QString::number(n) + QStringLiteral(" days (") + QString::number(pct) +
            QStringLiteral("%)."),
        "Prioritize protein at every meal. Quick options: Greek yogurt, protein shake, eggs, "
        "chicken breast, cottage cheese."));
}

void analyzeCalorieConsistency(const std::vector<PatternDay> &days, Json &insights) {
    if (days.size() < 5) return;
    const double m = patternMean(days, &PatternDay::calories);
    double squares = 0;
    for (const PatternDay &day : days) squares += (day.calories - m) * (day.calories - m);
    const double s = std::sqrt(squares / double(days.size()));
    const double cv = m > 0 ? s / m * 100 : 0;
    if (cv <= 25) return;
    insights.push_back(patternInsight(
        "calorie_consistency", cv > 35 ? "warning" : "info", QStringLiteral("High calorie variance"),
        QStringLiteral("Your daily calories vary a lot (\u00b1") + patternWhole(s) + QStringLiteral(" kcal around ") +
            patternWhole(m) + QStringLiteral(" avg). Consistency helps your body adapt."),
        "Try to eat within a similar range each day. Large swings can affect energy, recovery, "
        "and progress.",
        Json{{"mean_calories", patternWholeNumber(m)},
             {"std_dev", patternWholeNumber(s)},
             {"cv_pct", patternWholeNumber(cv)}}));
}

// At least one decimal: 1.6, 2.0.
QString patternPerKilogramText(double value) {
    QString out = QString::number(value, 'g', 15);
    if (!out.contains(QLatin1Char('.')) && !out.contains(QLatin1Char('e'))) out += QStringLiteral(".0");
    return out;
}

// The current body weight in kilograms; 70 without one or when it is not a mass.
double patternBodyWeightKg(const UserServiceProtocol &users) {
    const auto user = users.currentUser();
    if (!user || !user->bodyMetrics || !user->bodyMetrics->weight || !user->bodyMetrics->weight->measurement) return 70;
    const std::optional<double> kg = user->bodyMetrics->weight->measurement->toKgValue();
    return kg ? *kg : 70;
}

void analyzeDietCompliance(const std::vector<PatternDay> &days, const PatternTargets &targets,
                           const UserServiceProtocol &users, Json &insights) {
    if (!targets.plan) return;
    const NutritionNutrientRatio diet = targets.plan->nutrientRatio;
    if (diet == NutritionNutrientRatio::standard || diet == NutritionNutrientRatio::none) return;
    const DietRules &rules = DietRules::forDietType(diet);
    const QString dietName = storedName(diet);
    const long long n = (long long)days.size();

    if (rules.netCarbLimit) {
        const double limit = *rules.netCarbLimit;
        long long over = 0;
        double worst = 0;
        for (const PatternDay &day : days) {
            if (day.carbs > limit) {
                if (over == 0 || day.carbs > worst) worst = day.carbs;
                ++over;
            }
        }
        if (over > 0) {
            const long long pct = patternWholeNumber(patternPercent(double(over), double(n)));
            insights.push_back(patternInsight(
                "diet_compliance_net_carbs", pct <= 50 ? "info" : "warning", QStringLiteral("Net carb limit exceeded"),
                QStringLiteral("You went over ") + patternWhole(limit) + QStringLiteral("g net carbs on ") +
                    QString::number(over) + QStringLiteral(" of ") + QString::number(n) + QStringLiteral(" days (") +
                    QString::number(pct) + QStringLiteral("%). Worst day: ") + patternWhole(worst) +
                    QStringLiteral("g."),
                "Check for hidden carbs in sauces and condiments. Swap starchy sides for leafy greens to stay under "
                "your "
                "limit.",
                Json{
                    {"days_over_limit", over}, {"carb_limit", limit}, {"worst_day_carbs", patternWholeNumber(worst)}}));
        }
    }

    if (rules.minProteinPerKg) {
        const double perKg = *rules.minProteinPerKg;
        const double target = perKg * patternBodyWeightKg(users);
        long long below = 0;
        for (const PatternDay &day : days) {
            if (day.protein < target) ++below;
        }
        if (double(below) > 0.3 * double(n)) {
            const long long pct = patternWholeNumber(patternPercent(double(below), double(n)));
            insights.push_back(patternInsight(
                "diet_compliance_protein", pct <= 60 ? "info" : "warning", QStringLiteral("Protein minimum not met"),
                QStringLiteral("Your ") + dietName + QStringLiteral(" diet targets ") + patternWhole(target) +
                    QStringLiteral("g protein/day (") + patternPerKilogramText(perKg) +
                    QStringLiteral("g/kg). You fell short on ") + QString::number(below) + QStringLiteral(" of ") +
                    QString::number(n) + QStringLiteral(" days (") + QString::number(pct) + QStringLiteral("%)."),
                "Add a protein source to every meal. Consider a protein shake if struggling to hit your target.",
                Json{{"min_protein_target", patternWholeNumber(target)}, {"days_below", below}}));
        }
    }

    const DietComplianceService compliance;
    long long violations = 0;
    for (const PatternDay &day : days) {
        for (const MealLogItemPtr &meal : {day.log->breakfast, day.log->lunch, day.log->dinner, day.log->snacks}) {
            for (const FoodLogItemPtr &entry : meal->foodLogs) {
                if (!entry) continue;
                if (compliance.checkFoodCompatibility(diet, entry->getTitle(), entry->getCarbs()).compatibility ==
                    FoodCompatibility::incompatible) {
                    ++violations;
                }
            }
        }
    }
    if (violations > 0) {
        insights.push_back(patternInsight(
            "diet_compliance_foods", violations > n ? "warning" : "info",
            QStringLiteral("Diet-incompatible foods detected"),
            QString::number(violations) + QStringLiteral(" food items across ") + QString::number(n) +
                QStringLiteral(" days contained ingredients restricted on the ") + dietName + QStringLiteral(" diet."),
            "Review the restricted foods for your diet and look for compliant alternatives when "
            "shopping and cooking.",
            Json{{"total_violations", violations}, {"diet_type", patternText(dietName)}}));
    }
}

Json patternNoData(long long periodDays, const char *title, const QString &description, const char *recommendation) {
    Json result = toolSuccess();
    result["period_days"] = periodDays;
    result["total_days_logged"] = 0;
    result["insights"] =
        Json::array({patternInsight("no_data", "info", QString::fromLatin1(title), description, recommendation)});
    return result;
}

}  // namespace
}  // namespace diet_analysis_tools_impl

using namespace diet_analysis_tools_impl;

AnalyzeDietPatternsTool::Arguments AnalyzeDietPatternsTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto days = arguments.wholeNumber("days_back")) out.periodDays = *days;
    return out;
}

QCoro::Task<Json> AnalyzeDietPatternsTool::execute(Json arguments, NutritionServiceProtocol &nutrition,
                                                   UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "analyze_diet_patterns");
        const Arguments args = readArguments(reader);
        const QDateTime now = appClock().now();
        const auto logs =
            nutrition.returnNutritionDayLogsBetween(now, now.addMSecs(-args.periodDays * kPatternDayMSecs));
        const QString period = QString::number(args.periodDays);
        if (logs.empty()) {
            co_return patternNoData(
                args.periodDays, "No nutrition data",
                QStringLiteral("No food has been logged in the past ") + period + QStringLiteral(" days."),
                "Start logging meals to get personalized diet insights.");
        }
        std::vector<PatternDay> days;
        for (const auto &log : logs) {
            if (!log || log->hasNoLogs()) continue;
            const int weekday = log->dateCreated.dateTime().toLocalTime().date().dayOfWeek();
            days.push_back({log, log->getCaloriesEaten(), log->getProteinEaten(), log->getCarbsEaten(),
                            log->getFatEaten(), weekday == 6 || weekday == 7});
        }
        if (days.empty()) {
            co_return patternNoData(args.periodDays, "No meals logged",
                                    QStringLiteral("Days exist but no meals have been logged in the past ") + period +
                                        QStringLiteral(" days."),
                                    "Log your meals to unlock diet insights.");
        }

        PatternTargets targets;
        const auto user = users.currentUser();
        if (user && user->bodyMetrics && user->bodyMetrics->nutritionPlan) {
            targets.plan = user->bodyMetrics->nutritionPlan;
            if (targets.plan->nutrientRatioArray.size() < 3) {
                throw std::runtime_error("the macro ratio has fewer than three fractions");
            }
            targets.calories = targets.plan->calories;
            targets.protein = targets.plan->nutrientRatioArray[1] * targets.plan->calories / 4;
        }

        Json insights = Json::array();
        analyzeWeekendVsWeekday(days, insights);
        analyzeMealSkipping(days, insights);
        analyzeMacroImbalance(days, targets, insights);
        analyzeDeficitAdherence(days, targets.calories, insights);
        analyzeProteinConsistency(days, targets.protein, insights);
        analyzeCalorieConsistency(days, insights);
        analyzeDietCompliance(days, targets, users, insights);

        Json result = toolSuccess();
        result["period_days"] = args.periodDays;
        result["total_days_logged"] = (long long)days.size();
        result["insights"] = std::move(insights);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to analyze diet patterns: "), std::current_exception());
    }
}

}  // namespace korvella
