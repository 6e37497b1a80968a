#include "features/assistant/domain/tools/weight_tools.h"

#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace korvella {

namespace weight_tools_impl {
namespace {

constexpr qint64 kDaySeconds = 24 * 60 * 60;
constexpr std::array<const char *, 4> kPoundWords = {"lb", "lbs", "pound", "pounds"};
constexpr std::array<const char *, 4> kKilogramWords = {"kg", "kgs", "kilogram", "kilograms"};

constexpr std::array<ToolArgumentLimit, 1> kPoundsLimit = {{
    {.tool = "log_weight", .argument = "weight", .kind = ToolArgumentKind::number, .rule = ToolArgumentRule::refuse,
     .low = 44, .high = 880, .unit = "lb"},
}};

bool isOneOf(const QString &text, const std::array<const char *, 4> &words) {
    return std::any_of(words.begin(), words.end(), [&](const char *word) { return text == QLatin1String(word); });
}

// Rounded to `decimals`, halves away from zero, as a number.
double rounded(double value, int decimals) { return fixedDecimals(value, decimals).toDouble(); }

QString dateStr(const QDateTime &date) { return isoDate(date.toLocalTime().date()); }

long long wholeDays(const QDateTime &from, const QDateTime &to) { return from.secsTo(to) / kDaySeconds; }

void addOverviewData(Json &result, const std::vector<TrendPoint> &points, const UserBodyMetrics &metrics,
                     UnitSystem unitSystem, BodyTrackingServiceProtocol *body) {
    if (points.size() < 2) return;
    const double trendChange = points.back().trend - points.front().trend;
    result["total_trend_change"] = rounded(trendChange, 1);
    std::size_t highest = 0;
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].trend > points[highest].trend) highest = i;
        if (points[i].trend < points[lowest].trend) lowest = i;
    }
    result["highest_trend"] = rounded(points[highest].trend, 1);
    result["highest_trend_date"] = dateStr(points[highest].date).toStdString();
    result["lowest_trend"] = rounded(points[lowest].trend, 1);
    result["lowest_trend_date"] = dateStr(points[lowest].date).toStdString();

    const QDateTime weekAgo = appClock().now().addSecs(-7 * kDaySeconds);
    std::vector<double> recent;
    for (const TrendPoint &point : points) {
        if (point.date > weekAgo) recent.push_back(point.raw);
    }
    if (recent.size() >= 2) {
        const auto [low, high] = std::minmax_element(recent.begin(), recent.end());
        result["recent_7d_fluctuation"] = rounded(*high - *low, 1);
    }

    try {
        if (!metrics.weightNotes.empty()) {
            auto notes = metrics.weightNotes;
            std::sort(notes.begin(), notes.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            Json list = Json::array();
            for (std::size_t i = 0; i < notes.size() && i < 5; ++i) {
                list.push_back(Json{{"date", notes[i].first.toStdString()}, {"note", notes[i].second.toStdString()}});
            }
            result["weight_notes"] = std::move(list);
        }
    } catch (const std::exception &) {
        // The notes are left out.
    }

    try {
        if (body && body->isDataLoaded()) {
            const auto waist = body->entriesForType(BodyMeasurementType::waist);
            if (waist.size() >= 2) {
                const double change = waist.front().displayValue(unitSystem) - waist.back().displayValue(unitSystem);
                Json waistKeys = Json::object();
                waistKeys["waist_change"] = rounded(change, 1);
                if (trendChange > 0 && change < -0.5) waistKeys["body_composition_signal"] = "possible_recomposition";
                for (auto &[key, value] : waistKeys.items()) result[key] = value;
            }
        }
    } catch (const std::exception &) {
        // The waist keys are left out.
    }
}

void addConsistencyData(Json &result, std::size_t entries, long long days) {
    if (days == 0) {
        result["consistency_score"] = "new";
        result["consistency_message"] = "Just getting started! Try to log weight at least 3-4 times per week.";
        return;
    }
    const double rate = std::clamp(double(entries) / (double(days) / 7.0), 0.0, 7.0);
    result["entries_per_week"] = rounded(rate, 1);
    result["total_tracking_days"] = days;
    if (rate >= 5) {
        result["consistency_score"] = "excellent";
        result["consistency_message"] =
            "Excellent logging consistency! Daily or near-daily tracking gives the most accurate trend data.";
    } else if (rate >= 3) {
        result["consistency_score"] = "good";
        result["consistency_message"] = "Good logging frequency. 3+ times per week provides reliable trends.";
    } else if (rate >= 1) {
        result["consistency_score"] = "fair";
        result["consistency_message"] =
            "Logging about once a week. Try to increase to 3-4 times per week for more accurate trend data.";
    } else {
        result["consistency_score"] = "low";
        result["consistency_message"] =
            "Infrequent logging makes trend analysis less reliable. Try setting a daily reminder to weigh in.";
    }
}

void addRateCheckData(Json &result, std::optional<double> weekly, double trend) {
    if (!weekly) {
        result["rate_status"] = "insufficient_data";
        return;
    }
    const double r = *weekly;
    result["actual_weekly_rate"] = rounded(r, 2);
    result["recommended_max_weekly_loss"] = rounded(0.01 * trend, 1);
    result["recommended_min_weekly_loss"] = rounded(0.005 * trend, 1);
    const char *status;
    const char *message;
    if (r < -0.01 * trend) {
        status = "too_fast";
        message = "Losing weight faster than recommended. Risk of muscle loss and metabolic adaptation. Consider "
                  "slowing down.";
    } else if (r < -0.005 * trend) {
        status = "optimal";
        message = "Losing weight at an optimal sustainable rate. Great job!";
    } else if (r < 0) {
        status = "slow";
        message = "Losing weight slowly but steadily. This is fine for body recomposition but may feel slow for pure "
                  "fat loss.";
    } else if (r < 0.005 * trend) {
        status = "maintaining";
        message = "Weight is roughly stable. Good for maintenance, but consider adjusting if a deficit is the goal.";
    } else {
        status = "gaining";
        message = "Weight is trending up. If this is intentional (muscle building), great! If not, review calorie intake.";
    }
    result["rate_status"] = status;
    result["rate_message"] = message;
}

void addPlateauData(Json &result, const std::vector<TrendPoint> &points, std::optional<double> weekly) {
    if (points.size() < 7) {
        result["plateau_status"] = "insufficient_data";
        result["plateau_message"] = "Need at least 7 entries to detect plateaus.";
        return;
    }
    if (!weekly || std::abs(*weekly) >= 0.1) {
        result["plateau_status"] = "not_on_plateau";
        result["plateau_message"] = "Weight is still trending. No plateau detected.";
        return;
    }
    std::size_t start = points.size() - 1;
    while (start > 0 && std::abs(points[start].trend - points[start - 1].trend) < 0.05) --start;
    result["plateau_status"] = "on_plateau";
    result["plateau_days"] = wholeDays(points[start].date, points.back().date);
    result["plateau_suggestions"] = Json::array({
        "Plateaus are normal and expected every 4-8 weeks",
        "Consider a diet break (eat at maintenance for 1-2 weeks)",
        "Re-evaluate calorie intake \u2014 metabolic adaptation may have reduced TDEE",
        "Increase NEAT (non-exercise activity thermogenesis) through walking",
        "Ensure adequate protein (1.6-2.2g per kg body weight)",
        "Check sleep quality \u2014 poor sleep impairs fat loss hormones",
    });
}

}  // namespace
}  // namespace weight_tools_impl

using namespace weight_tools_impl;

LogWeightTool::Arguments LogWeightTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    const std::optional<QString> unit = arguments.text("unit");
    out.unitText = unit.value_or(QStringLiteral("kg"));
    const Json &raw = arguments.raw("weight");
    // No weight, or one not above 0: the tool answers that it is invalid.
    if (raw.is_null()) return out;
    if (raw.is_number() && raw.get<double>() <= 0) {
        out.weight = raw.get<double>();
        return out;
    }
    const QString word = out.unitText.trimmed().toLower();
    if (isOneOf(word, kPoundWords)) {
        out.pounds = true;
    } else if (unit && !isOneOf(word, kKilogramWords)) {
        // Refused: a unit we cannot read would store a wrong weight.
        throw ToolArgumentError(ToolArgumentError::Reason::outOfRange, "unit",
                                QStringLiteral("Unknown weight unit \"") + out.unitText +
                                    QStringLiteral("\". Use kg or lb."));
    }
    if (out.pounds) {
        const Json weightOnly{{"weight", raw}};
        ToolArguments pounds(weightOnly, "log_weight", kPoundsLimit);
        out.weight = pounds.number("weight");
    } else {
        out.weight = arguments.number("weight");
    }
    return out;
}

QCoro::Task<Json> LogWeightTool::execute(Json arguments, UserService &users) {
    try {
        ToolArguments reader(arguments, "log_weight");
        const Arguments args = readArguments(reader);
        if (!args.weight || *args.weight <= 0) co_return toolError(QStringLiteral("Invalid weight value. Must be a positive number."));
        const MeasurementUnit &unit =
            args.pounds ? static_cast<const MeasurementUnit &>(UnitPounds::instance()) : UnitKilograms::instance();
        users.setUserWeight(Measurement(*args.weight, unit));
        co_await users.saveUserInDatabaseAsync();
        Json result = toolSuccess();
        result["weight"] = *args.weight;
        result["unit"] = args.unitText.toStdString();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to log weight: "), std::current_exception());
    }
}

AnalyzeWeightTrendsTool::Arguments AnalyzeWeightTrendsTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto type = arguments.text("analysis_type")) out.analysisType = *type;
    return out;
}

QCoro::Task<Json> AnalyzeWeightTrendsTool::execute(Json arguments, UserServiceProtocol &users,
                                                   BodyTrackingServiceProtocol *body) {
    try {
        ToolArguments reader(arguments, "analyze_weight_trends");
        const Arguments args = readArguments(reader);
        const auto user = users.currentUser();
        if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
        const UserBodyMetrics &metrics = *user->bodyMetrics;
        if (metrics.weightHistory.empty()) {
            Json result = toolSuccess();
            result["has_data"] = false;
            result["message"] = "No weight entries found. The user hasn't logged any weight yet.";
            result["suggestion"] = "Encourage them to start logging their weight regularly. Consistent tracking (daily "
                                   "or several times per week) provides the most accurate trend data.";
            co_return result;
        }
        const UnitSystem unitSystem = user->unitSystem();
        const std::vector<TrendPoint> points = WeightTrendCalculator::compute(metrics.weightHistory, unitSystem);
        if (points.empty()) throw std::runtime_error("the weight history holds no weight");
        const std::optional<double> weekly = WeightTrendCalculator::weeklyChange(points);
        std::optional<double> goal;
        if (metrics.targetWeight && metrics.targetWeight->measurement &&
            metrics.targetWeight->measurement->unit().type() == UnitType::mass) {
            goal = metrics.targetWeight->returnValue(unitSystem);
        }
        const TrendPoint &first = points.front();
        const TrendPoint &last = points.back();
        const long long days = wholeDays(first.date, last.date);

        Json result = toolSuccess();
        result["has_data"] = true;
        result["analysis_type"] = args.analysisType.toStdString();
        result["total_entries"] = metrics.weightHistory.size();
        result["current_weight"] = rounded(last.raw, 1);
        result["trend_weight"] = rounded(last.trend, 1);
        result["unit"] = unitSystem == UnitSystem::metric ? "kg" : "lb";
        result["tracking_days"] = days;
        result["first_entry_date"] = dateStr(first.date).toStdString();
        result["latest_entry_date"] = dateStr(last.date).toStdString();
        if (goal) {
            result["goal_weight"] = rounded(*goal, 1);
            result["distance_to_goal"] = rounded(std::abs(last.trend - *goal), 1);
            result["goal_direction"] = last.trend > *goal ? "losing" : "gaining";
        }
        if (weekly) result["weekly_change"] = rounded(*weekly, 2);

        if (args.analysisType == QLatin1String("overview")) {
            addOverviewData(result, points, metrics, unitSystem, body);
        } else if (args.analysisType == QLatin1String("consistency")) {
            addConsistencyData(result, metrics.weightHistory.size(), days);
        } else if (args.analysisType == QLatin1String("rate_check")) {
            addRateCheckData(result, weekly, last.trend);
        } else if (args.analysisType == QLatin1String("plateau_advice")) {
            addPlateauData(result, points, weekly);
        }
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to analyze weight trends: "), std::current_exception());
    }
}

}  // namespace korvella
