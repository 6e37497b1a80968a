#pragma once

// The full-screen chart of one measurement type, over the card's data it was
// opened with: the latest value and its date, the period chips (30 days, 90
// days, all of the card's ten entries) and the weight chip, the chart (points
// by index, the range of the values widened by 5 %, grid lines and left labels
// at a quarter of the range, "M/d" labels under it, dots, the area and the
// tooltips) with the user's weights stretched over the measurement's range,
// and the list of the period's entries.

#include "domain/body/measurement_card_data.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/charts/series_chart_model.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;
class Haptics;

namespace measurement_chart {

enum class ChartPeriod { thirtyDays, ninetyDays, all };

// The entries of `history` (newest first) dated strictly after now minus 30
// or 90 whole 24-hour days, in their order; all of them for `all`.
std::vector<MeasurementEntry> filteredEntries(const std::vector<MeasurementEntry> &history, ChartPeriod period,
                                              const QDateTime &now);

struct ChartRange {
    double minY = 0;
    double maxY = 1;
    double step = 0;  // a quarter of the range
};
// The values' range widened to smallest × 0.95 and largest × 1.05.
ChartRange chartRange(const std::vector<double> &values);

// The weights drawn over the entries (oldest first): for each entry the
// weight nearest in whole 24-hour days (the earliest of the history on a
// tie), used when it has a value in the user's unit and lies 14 days or less
// away; the found weights stretched over [minY, maxY]. Empty with fewer
// than two found weights. Each point's x is its entry's index.
std::vector<QPointF> weightOverlay(const std::vector<MeasurementEntry> &oldestFirst,
                                   const std::vector<TrackedValuePtr> &weights, UnitSystem unitSystem, double minY,
                                   double maxY);

// The positions that carry a bottom label: every max(1, min(100, ceil(n / 4))).
int bottomLabelInterval(int count);

}  // namespace measurement_chart

class FullScreenMeasurementChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the measurement chart's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(bool showLatest READ showLatest CONSTANT)
    Q_PROPERTY(QString latestText READ latestText CONSTANT)
    Q_PROPERTY(QString latestDateText READ latestDateText CONSTANT)
    // {"label", "selected", "color", "fill", "border", "textColor", "isWeight"} per chip, in order.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool showChart READ showChart NOTIFY changed)
    Q_PROPERTY(QString placeholderText READ placeholderText CONSTANT)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY changed)
    Q_PROPERTY(QString historyTitle READ historyTitle CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // {"date", "value", "first"} per entry of the period, newest first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool overlayShown READ overlayShown NOTIFY changed)
    Q_PROPERTY(korvella::SeriesChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QColor tooltipColor READ tooltipColor CONSTANT)
public:
    struct Services {
        Haptics *haptics = nullptr;
        // The user's weight history in the order logged; empty when none.
        std::function<std::vector<TrackedValuePtr>()> weights = {};
        QDateTime now;  // when the page opened
    };
    // The chips' positions.
    enum Chip { thirtyDaysChip = 0, ninetyDaysChip = 1, allChip = 2, weightChip = 3 };
    Q_ENUM(Chip)

    FullScreenMeasurementChartModel(MeasurementCardData data, UnitSystem unitSystem, const AppLocalizations &texts,
                                    Services services, QObject *parent = nullptr);

    QString title() const;
    QColor backgroundColor() const;
    bool showLatest() const { return data_.latest.has_value(); }
    QString latestText() const;
    QString latestDateText() const;
    QVariantList chips() const;
    bool showChart() const { return entries_.size() >= 2; }
    QString placeholderText() const;
    bool showHistory() const { return !entries_.empty(); }
    QString historyTitle() const;
    QString countText() const;
    QVariantList rows() const;
    bool overlayShown() const { return overlayShown_; }
    SeriesChartModel *chart() { return &chart_; }
    QColor tooltipColor() const;
    measurement_chart::ChartPeriod period() const { return period_; }
    bool showWeight() const { return showWeight_; }
    const std::vector<MeasurementEntry> &entries() const { return entries_; }

    // A chip's tap: a selection click, then the period or the weight overlay.
    Q_INVOKABLE void tapChip(int chip);

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    QString tooltipFor(int series, int index) const;

    MeasurementCardData data_;
    UnitSystem unitSystem_;
    const AppLocalizations &texts_;
    Services services_;
    measurement_chart::ChartPeriod period_ = measurement_chart::ChartPeriod::all;
    bool showWeight_ = false;
    std::vector<MeasurementEntry> entries_;  // of the period, newest first
    std::vector<MeasurementEntry> oldestFirst_;
    std::vector<int> overlayEntries_;          // the entry index of each overlay point
    bool overlayShown_ = false;
    SeriesChartModel chart_;
};

}  // namespace korvella
