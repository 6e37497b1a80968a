#include "domain/body/weight_trend/weight_trend_calculator.h"

#include "core/clock.h"

namespace korvella {

std::vector<TrendPoint> WeightTrendCalculator::compute(const std::vector<TrackedValuePtr> &history,
                                                       UnitSystem unitSystem) {
    std::vector<TrendPoint> points;
    points.reserve(history.size());
    for (const TrackedValuePtr &entry : history) {
        if (!entry) continue;
        const std::optional<double> value = entry->returnValue(unitSystem);
        if (!value) continue;
        points.push_back({entry->dateAdded.dateTime(), *value, *value});
    }
    if (points.size() < 3) return points;
    double smoothed = points[0].raw;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double previous = smoothed;
        smoothed = points[i].raw * 0.1 + previous * 0.9;
        points[i].trend = smoothed + (smoothed - previous) * 9;
    }
    return points;
}

std::optional<double> WeightTrendCalculator::weeklyChange(const std::vector<TrendPoint> &points) {
    if (points.size() < 2) return std::nullopt;
    const qint64 cutOffMs = appClock().now().toMSecsSinceEpoch() - 2419200LL * 1000;
    const TrendPoint *first = nullptr;
    const TrendPoint *last = nullptr;
    int recent = 0;
    for (const TrendPoint &point : points) {
        if (point.date.toMSecsSinceEpoch() <= cutOffMs) continue;
        if (!first) first = &point;
        last = &point;
        ++recent;
    }
    if (recent < 2) return std::nullopt;
    const qint64 days = (last->date.toMSecsSinceEpoch() - first->date.toMSecsSinceEpoch()) / 86400000LL;
    if (days == 0) return std::nullopt;
    return (last->trend - first->trend) / (double(days) / 7.0);
}

}  // namespace korvella
