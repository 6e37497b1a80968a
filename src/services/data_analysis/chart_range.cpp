#include "services/data_analysis/chart_range.h"

#include "core/date_pattern_formatter.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"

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
    const QDate date = QDate(year, month, 1).addDays(day - 1);
    QDateTime midnight(date, QTime(0, 0), Qt::LocalTime);
    if (!midnight.isValid()) {
        // Midnight falls in a clock change's gap: the first minute after it
        // that exists.
        for (int minute = 1; minute <= 24 * 60 && !midnight.isValid(); ++minute) {
            midnight = QDateTime(date, QTime(0, 0).addSecs(minute * 60), Qt::LocalTime);
        }
    }
    return midnight;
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

QString ChartTypeExtension::returnLabel(ChartType type) {
    const AppLocalizations &l10n = Translations();
    switch (type) {
    case ChartType::workoutStatistics: return l10n.workout_statistics();
    case ChartType::muscleBalance: return l10n.muscle_balance();
    case ChartType::muscleHeatmap: return l10n.muscle_heatmap();
    case ChartType::mainEquipmentUsed: return l10n.main_equipment_used();
    case ChartType::calorieDistribution: return l10n.calorie_distribution();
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
    QDate first = customStart_.value_or(now).toLocalTime().date();
    QDate last = customEnd_.value_or(now).toLocalTime().date();
    if (last < first) std::swap(first, last);
    return {localMidnight(first.year(), first.month(), first.day()),
            QDateTime(last, QTime(23, 59, 59, 999), Qt::LocalTime)};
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

QString ChartRange::subtitle(const QDateTime &now, const QString &locale) const {
    const AppLocalizations &l10n = Translations();
    switch (preset_) {
    case ChartRangePreset::week: return l10n.last_x_days(formattedInt(7));
    case ChartRangePreset::month: return l10n.last_x_days(formattedInt(30));
    case ChartRangePreset::sixMonths: return l10n.last_x_days(formattedInt(180));
    case ChartRangePreset::year: return l10n.last_x_days(formattedInt(365));
    case ChartRangePreset::custom: break;
    }
    const QDateTime start = customStart_.value_or(now.addDays(-7));
    const QDateTime end = customEnd_.value_or(now);
    return formatDateWithSkeleton(start, QStringLiteral("yMMMd"), locale) + QStringLiteral(" - ") +
           formatDateWithSkeleton(end, QStringLiteral("yMMMd"), locale);
}

}  // namespace korvella
