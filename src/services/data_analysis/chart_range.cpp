#include "services/data_analysis/chart_range.h"

#include <utility>

namespace korvella {

namespace {

// Local midnight of (year, month, day) with out-of-range parts rolled over.
QDateTime localMidnight(int year, int month, int day) {
    while (month <= 0) {
        month += 12;
        --year;
    }
    while (month > 12) {
        month -= 12;
        ++year;
    }
    const QDate first(year, month, 1);
    return QDateTime(first.addDays(day - 1), QTime(0, 0), Qt::LocalTime);
}

QDateTime localMidnightOf(const QDateTime &t) {
    return QDateTime(t.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

QDateTime localEndOf(const QDateTime &t) {
    return QDateTime(t.toLocalTime().date(), QTime(23, 59, 59, 999), Qt::LocalTime);
}

bool sameStored(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b) {
    if (!a || !b) return !a && !b;
    return *a == *b && a->timeSpec() == b->timeSpec();
}

}  // namespace

QString toString(ChartRangePreset preset) {
    switch (preset) {
    case ChartRangePreset::week: return QStringLiteral("week");
    case ChartRangePreset::month: return QStringLiteral("month");
    case ChartRangePreset::sixMonths: return QStringLiteral("sixMonths");
    case ChartRangePreset::year: return QStringLiteral("year");
    case ChartRangePreset::custom: return QStringLiteral("custom");
    }
    return {};
}

QString toString(ChartType type) {
    switch (type) {
    case ChartType::workoutStatistics: return QStringLiteral("ChartType.workoutStatistics");
    case ChartType::muscleBalance: return QStringLiteral("ChartType.muscleBalance");
    case ChartType::muscleHeatmap: return QStringLiteral("ChartType.muscleHeatmap");
    case ChartType::mainEquipmentUsed: return QStringLiteral("ChartType.mainEquipmentUsed");
    case ChartType::calorieDistribution: return QStringLiteral("ChartType.calorieDistribution");
    }
    return {};
}

ChartDateRange ChartRange::resolve(const QDateTime &now) const {
    const QDate today = now.toLocalTime().date();
    switch (preset_) {
    case ChartRangePreset::week: return {now.addSecs(-7 * 24 * 3600), now};
    case ChartRangePreset::month: return {localMidnight(today.year(), today.month() - 1, today.day()), now};
    case ChartRangePreset::sixMonths: return {localMidnight(today.year(), today.month() - 6, today.day()), now};
    case ChartRangePreset::year: return {localMidnight(today.year() - 1, today.month(), today.day()), now};
    case ChartRangePreset::custom: break;
    }
    ChartDateRange range{localMidnightOf(customStart_.value_or(now)), localEndOf(customEnd_.value_or(now))};
    if (range.end < range.start) std::swap(range.start, range.end);
    return range;
}

QString ChartRange::cacheKey(const QDateTime &now) const {
    const ChartDateRange r = resolve(now);
    return toString(preset_) + QLatin1Char(':') + QString::number(r.start.toMSecsSinceEpoch()) + QLatin1Char(':') +
           QString::number(r.end.toMSecsSinceEpoch());
}

bool ChartRange::operator==(const ChartRange &other) const {
    return preset_ == other.preset_ && sameStored(customStart_, other.customStart_) &&
           sameStored(customEnd_, other.customEnd_);
}

}  // namespace korvella
