#pragma once

// Everything one measurement card shows, computed from its card data: the
// empty or the data form, the collapsed summary (date, streak, sparkline,
// latest value, change badge), the expanded detail (three statistics, the
// five newest rows, the badges, the goal row or the "Set Goal" link) and the
// goal dialog's texts. Every number is a display value of the user's unit
// system; numbers without a unit have one decimal.

#include "domain/body/body_tracking_records.h"
#include "features/body/cubit/measurements/body_measurements_state.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;

// The colours that carry meaning on the body screens.
namespace body_colors {
inline const QColor increase{0xE7, 0x4C, 0x3C};
inline const QColor decrease{0x4A, 0xD9, 0xA0};
inline const QColor action{0x00, 0x7A, 0xFF};
inline const QColor streak{0xFF, 0x95, 0x00};
inline const QColor page{0x2D, 0x2D, 0x68};
}  // namespace body_colors

struct MeasurementBadge {
    QString text;
    QColor color;
    bool operator==(const MeasurementBadge &) const = default;
};

struct MeasurementHistoryRow {
    QString label;     // "Today" or "MMM d"
    bool isToday = false;
    QString value;     // the entry's display string
    bool isNewest = false;
    bool operator==(const MeasurementHistoryRow &) const = default;
};

struct GoalProgress {
    double distance = 0;
    double progress = 0;   // 0..1
    bool over = false;     // current above the goal
    QString distanceText;  // "5.0 to go", "0.4 over"
};

struct MeasurementCardView {
    QString typeKey;
    QString name;
    QColor regionColor;
    QUrl picture;  // empty when the type has no picture file
    bool empty = true;
    bool expanded = false;
    // Collapsed summary.
    QString dateText;
    QString streakText;  // "3w" from two weeks on, else empty
    bool showSparkline = false;
    std::vector<double> sparkline;  // oldest first
    QString latestText;
    bool showChangeBadge = false;
    bool changeUp = false;
    QColor changeColor;
    QString changeText;
    // Expanded detail.
    bool showStats = false;
    QString startingText;
    QString totalChangeText;
    std::optional<QColor> totalChangeColor;
    QString rangeText;
    std::vector<MeasurementHistoryRow> rows;
    std::vector<MeasurementBadge> badges;
    bool showGoalRow = false;
    QString goalText;  // "Goal: 75.0 cm"
    GoalProgress goal;
    bool showSetGoal = false;
    // The goal dialog.
    QString goalDialogTitle;
    QString goalDialogText;  // the goal with one decimal, or empty
    bool goalDialogCanRemove = false;
    QString unitLabel;       // "%", "cm" or "in"

    static MeasurementCardView compute(const MeasurementCardData &card, UnitSystem unitSystem, bool expanded,
                                       const QDateTime &now, const AppLocalizations &texts);
    QVariantMap toMap() const;
};

namespace measurement_card {
// One decimal, never "-0.0".
QString oneDecimal(double value);
// "%" for body fat, else "cm" or "in".
QString unitLabel(BodyMeasurementType type, UnitSystem unitSystem);
// "--" with fewer than two entries, else newest minus oldest, "+" when above 0.
QString totalChange(const std::vector<double> &newestFirst);
std::optional<QColor> changeColor(const std::vector<double> &newestFirst);
// "--", one value, or the smallest and largest joined by an en dash.
QString rangeValue(const std::vector<double> &values);
// The record, consistency, trend and frequency badges over `history`.
std::vector<MeasurementBadge> insights(const std::vector<MeasurementEntry> &history, UnitSystem unitSystem,
                                       const AppLocalizations &texts);
GoalProgress goalProgress(double current, double goal, const AppLocalizations &texts);
// The type's picture in the app's resources; empty (logged once per type)
// when there is none.
QUrl picture(BodyMeasurementType type);
}  // namespace measurement_card

}  // namespace korvella
