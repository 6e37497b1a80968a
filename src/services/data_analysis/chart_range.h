#pragma once

// Which stretch of time an insights chart covers: a preset (the last week,
// month, six months or year) or a custom pair of dates, resolved against
// "now" into local instants, and the key under which chart data is cached.

#include <QDateTime>
#include <QString>

#include <optional>

namespace korvella {

enum class ChartRangePreset { week, month, sixMonths, year, custom };
QString toString(ChartRangePreset preset);  // the value name: "sixMonths"

// The five insights chart kinds; the text form is "ChartType." and the name.
enum class ChartType { workoutStatistics, muscleBalance, muscleHeatmap, mainEquipmentUsed, calorieDistribution };
QString toString(ChartType type);
namespace ChartTypeExtension {
// The chart kind's label from the catalogue ("Muscle Balance").
QString returnLabel(ChartType type);
}  // namespace ChartTypeExtension

struct ChartDateRange {
    QDateTime start;
    QDateTime end;
    bool contains(const QDateTime &date) const { return !(date < start) && !(end < date); }
    bool operator==(const ChartDateRange &) const = default;
};

class ChartRange {
public:
    explicit ChartRange(ChartRangePreset preset, std::optional<QDateTime> customStart = std::nullopt,
                        std::optional<QDateTime> customEnd = std::nullopt)
        : preset_(preset), customStart_(std::move(customStart)), customEnd_(std::move(customEnd)) {}
    static ChartRange ofPreset(ChartRangePreset preset) { return ChartRange(preset); }
    // A custom range; the dates are kept as given, time of day included.
    static ChartRange custom(QDateTime start, QDateTime end) { return ChartRange(ChartRangePreset::custom, start, end); }

    ChartRangePreset preset() const { return preset_; }
    const std::optional<QDateTime> &customStart() const { return customStart_; }
    const std::optional<QDateTime> &customEnd() const { return customEnd_; }

    // The local instants of the range at `now`. A custom range runs from
    // midnight of the earlier of its two dates to 23:59:59.999 of the later
    // (now's date for a missing one), so a range given end first covers
    // both days whole. A local midnight that does not exist (a clock change
    // at midnight) is the first valid instant after it.
    ChartDateRange resolve(const QDateTime &now) const;
    // The preset's name, the start's and the end's milliseconds since the
    // epoch, joined by ":".
    QString cacheKey(const QDateTime &now) const;

    // What the range covers: "Last 7 days" (30, 180, 365) for a preset; for
    // a custom range its stored dates in the locale's "yMMMd" form joined by
    // " - ", a missing start shown as now minus 7 days and a missing end as
    // now. `locale` empty: the app locale.
    QString subtitle(const QDateTime &now, const QString &locale = QString()) const;
    // The subtitle (never absent here).
    QString title(const QDateTime &now, const QString &locale = QString()) const { return subtitle(now, locale); }

    // Same preset and equal stored dates (the same instant in the same kind of zone).
    bool operator==(const ChartRange &other) const;

private:
    ChartRangePreset preset_;
    std::optional<QDateTime> customStart_;
    std::optional<QDateTime> customEnd_;
};

}  // namespace korvella
