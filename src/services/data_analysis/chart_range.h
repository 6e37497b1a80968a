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
    // midnight of its start's date to 23:59:59.999 of its end's date (of
    // now's date for a missing one); an end before the start swaps the two
    // instants as they are.
    ChartDateRange resolve(const QDateTime &now) const;
    // The preset's name, the start's and the end's milliseconds since the
    // epoch, joined by ":".
    QString cacheKey(const QDateTime &now) const;

    // Same preset and equal stored dates (the same instant in the same kind of zone).
    bool operator==(const ChartRange &other) const;

private:
    ChartRangePreset preset_;
    std::optional<QDateTime> customStart_;
    std::optional<QDateTime> customEnd_;
};

}  // namespace korvella
