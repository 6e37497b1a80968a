#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

#include <algorithm>

namespace korvella {

namespace {
constexpr const char *kChartRecord = "ProgressChartCardData";

// One point per entry with its "value" (0 when absent); every date a text.
std::vector<ChartDataPoint> chartPointsOf(const std::vector<Json> &entries) {
    std::vector<ChartDataPoint> points;
    points.reserve(entries.size());
    for (const Json &entry : entries) {
        const CardReader e(kChartRecord, entry);
        (void)e.text("date");
        points.push_back({e.decimal("value", 0)});
    }
    return points;
}
}  // namespace

std::shared_ptr<const ProgressChartCardData> ProgressChartCardData::fromProgressTrends(const Json &result) {
    const CardReader r(kChartRecord, result);
    auto d = std::make_shared<ProgressChartCardData>();
    d->factory_ = QStringLiteral("ProgressChartCardData.fromProgressTrends");
    d->points = chartPointsOf(r.mapList("weight_entries"));
    if (!d->points.empty()) {
        d->kind = QStringLiteral("weight");
    } else {
        // The tool sends a strength trend only for a named exercise.
        d->points = chartPointsOf(r.mapList("strength_trend"));
        d->kind = QStringLiteral("strength");
        d->exerciseName = r.text("exercise_name");
    }
    d->periodDays = r.whole("period_days", 30);
    return d;
}

std::shared_ptr<const ProgressChartCardData> ProgressChartCardData::fromExerciseHistory(const Json &result) {
    const CardReader r(kChartRecord, result);
    auto d = std::make_shared<ProgressChartCardData>();
    d->factory_ = QStringLiteral("ProgressChartCardData.fromExerciseHistory");
    const std::vector<Json> sessions = r.mapList("sessions");
    std::vector<ChartDataPoint> reps;
    for (const Json &session : sessions) {
        const CardReader s(kChartRecord, session);
        (void)s.text("date");
        if (const auto weight = s.decimal("best_weight")) d->points.push_back({*weight});
        if (const auto best = s.decimal("best_reps"); best && *best > 0) reps.push_back({*best});
    }
    d->kind = QStringLiteral("strength");
    if (d->points.empty()) {
        d->points = std::move(reps);
        d->kind = QStringLiteral("reps");
    }
    // The tool lists the newest session first; the chart runs oldest first.
    std::reverse(d->points.begin(), d->points.end());
    d->exerciseName = r.text("exercise_name");
    const auto period = r.whole("period_days");
    const auto daysBack = r.whole("days_back");
    d->periodDays = period ? *period : daysBack.value_or(90);
    return d;
}

}  // namespace korvella
