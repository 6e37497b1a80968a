#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

#include <QLocale>

#include <cmath>

namespace korvella {

std::shared_ptr<const FastingStatusCardData> FastingStatusCardData::fromToolResult(const Json &result) {
    const CardReader r("FastingStatusCardData", result);
    auto d = std::make_shared<FastingStatusCardData>();
    d->eatingStyle = r.text("eating_style", QStringLiteral("standard"));
    d->currentlyFasting = r.flag("currently_fasting");
    d->eatingWindowStart = r.text("eating_window_start");
    d->eatingWindowEnd = r.text("eating_window_end");
    d->effectiveCalorieTarget = r.decimal("effective_calorie_target");
    d->baseCalorieTarget = r.decimal("base_calorie_target");
    d->isFastingDay = r.flag("is_fasting_day");
    d->fastingDays = r.textList("fasting_days");
    return d;
}

namespace {
// The net carbs: a number as it is, a text read as a decimal in the C
// locale; a text that is no finite number, and any other kind, give none.
std::optional<double> netCarbsOf(const CardReader &r, const char *key) {
    const Json &v = r.at(key);
    double value = 0;
    if (v.is_number()) {
        value = v.get<double>();
    } else if (v.is_string()) {
        bool ok = false;
        value = QLocale::c().toDouble(QString::fromStdString(v.get_ref<const std::string &>()).trimmed(), &ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

std::shared_ptr<const DietComplianceCardData> DietComplianceCardData::fromToolResult(const Json &result) {
    const CardReader r("DietComplianceCardData", result);
    auto d = std::make_shared<DietComplianceCardData>();
    d->complianceScore = r.decimal("compliance_score", 0);
    d->compatibleCount = r.whole("compatible_count", 0);
    d->cautionCount = r.whole("caution_count", 0);
    d->incompatibleCount = r.whole("incompatible_count", 0);
    d->violations = r.textList("violations").value_or(QStringList());
    d->netCarbs = netCarbsOf(r, r.either("net_carbs_avg_daily", "net_carbs"));
    d->netCarbLimit = r.decimal(r.either("max_net_carbs_limit", "net_carb_limit"));
    d->dietType = r.text(r.either("diet_type", "diet_type_name"), QString());
    return d;
}

std::shared_ptr<const DietInsightCardData> DietInsightCardData::fromToolResult(const Json &result) {
    const CardReader r("DietInsightCardData", result);
    auto d = std::make_shared<DietInsightCardData>();
    d->periodDays = r.whole("period_days", 14);
    d->totalDaysLogged = r.whole("total_days_logged", 0);
    for (const Json &map : r.mapList("insights")) {
        const CardReader item("DietInsightItem", map);
        d->insights.push_back({item.text("severity", QStringLiteral("info")), item.text("title", QString()),
                               item.text("description", QString()), item.text("recommendation", QString())});
    }
    return d;
}

std::shared_ptr<const CalorieSummaryCardData> CalorieSummaryCardData::fromToolResult(const Json &result) {
    const CardReader r("CalorieSummaryCardData", result);
    auto d = std::make_shared<CalorieSummaryCardData>();
    d->caloriesConsumed = r.whole("calories_consumed", 0);
    d->calorieTarget = r.whole("calorie_target", 0);
    d->caloriesRemaining = r.whole("calories_remaining", 0);
    d->proteinGrams = r.decimal("protein", 0);
    d->carbsGrams = r.decimal("carbs", 0);
    d->fatGrams = r.decimal("fat", 0);
    return d;
}

}  // namespace korvella
