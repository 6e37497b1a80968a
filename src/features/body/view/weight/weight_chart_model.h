#pragma once

// The weight page's trend chart: the scale readings of the chosen range, the
// smoothed trend over them, the dashed projection from the latest trend
// value to the goal at the weekly rate, and the goal line; the y range, the
// grid step, the right end of the x axis, and the texts of the tooltip. All
// of it is computed here from the section's inputs; the view only draws the
// kit chart it is handed.

#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/charts/series_chart_model.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;
class Haptics;

// Where the trend heads against the goal; the page computes it.
enum class WeightTrendDirection { towardGoal, awayFromGoal, neutral };

QColor weightTrendDirectionColor(WeightTrendDirection direction);

// The x of every trend point: the position in `history` of the entry it was
// made from. The trend holds one point per entry with a weight in the
// user's unit, so the k-th valued entry pairs with the k-th trend point;
// entries without a weight take no trend point. Points beyond the valued
// entries get no x (the list is cut there).
std::vector<int> trendPointPositions(const std::vector<TrackedValuePtr> &history, std::size_t trendCount,
                                     UnitSystem unitSystem);

struct WeightChartInput {
    std::vector<TrackedValuePtr> history{};  // the range's entries, oldest first
    std::vector<TrendPoint> trend{};         // the range's trend points
    UnitSystem unitSystem = UnitSystem::metric;
    TrackedValuePtr targetWeight{};          // null: no goal
    WeightTrendDirection direction = WeightTrendDirection::neutral;
    std::optional<double> weeklyChange{};    // trend change per week, in the user's unit
};

struct WeightChartData {
    bool placeholder = true;  // fewer than two readings
    std::vector<QPointF> readings{};
    std::vector<QPointF> trend{};       // empty below three trend points
    std::vector<int> trendIndexOfReading{};  // per reading: its trend point, -1 without one
    std::vector<QPointF> projection{};  // empty when none is drawn
    int projectionDays = 0;
    std::optional<double> goal{};
    double minX = 0;
    double maxX = 0;   // _chartMaxX
    double minY = 0;
    double maxY = 1;
    double gridStep = 1;
    // What the chart draws: over more points than the plot has columns,
    // the lowest and highest of each of kWeightChartColumns columns of x
    // (the first and the last point always), else every point.
    std::vector<QPointF> drawnReadings{};
    std::vector<int> drawnReadingIndex{};  // per drawn reading: its index in `readings`
    std::vector<QPointF> drawnTrend{};
    bool hasTrend() const { return !trend.empty(); }
};

// The columns of x the drawn series are thinned to: about one per screen
// pixel of the plot.
inline constexpr int kWeightChartColumns = 240;
// The points of `points` (in order of x) kept for drawing, as indexes: all of
// them up to two per column, else the first, the last, and the lowest and
// highest of each of `columns` equal columns of x, in order.
std::vector<int> thinnedForDrawing(const std::vector<QPointF> &points, int columns);

WeightChartData computeWeightChart(const WeightChartInput &input);
// The kit chart's content for the data: series in the order readings,
// trend, projection (those drawn), the goal line, grid and axis labels.
SeriesChartContent weightChartContent(const WeightChartData &data, WeightTrendDirection direction,
                                      const AppLocalizations &texts);

struct WeightChartTooltip {
    QString text{};  // empty: none
    double fontSize = 12;
};
// The tooltip of point `index` of series `series` (0: the drawn readings;
// the trend and the projection get no text).
WeightChartTooltip weightChartTooltip(const WeightChartInput &input, const WeightChartData &data, int series,
                                      int index, const AppLocalizations &texts);

class WeightChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page")
    Q_PROPERTY(bool placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(QString placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph placeholderIcon READ placeholderIcon CONSTANT)
    Q_PROPERTY(korvella::SeriesChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(qreal tooltipFontSize READ tooltipFontSize NOTIFY tooltipChanged)

public:
    WeightChartModel(Haptics &haptics, const AppLocalizations &texts, QObject *parent = nullptr);

    void setInput(WeightChartInput input);
    const WeightChartInput &input() const { return input_; }
    const WeightChartData &data() const { return data_; }

    bool placeholder() const { return data_.placeholder; }
    QString placeholderText() const;
    IconGlyph placeholderIcon() const;
    SeriesChartModel *chart() { return &chart_; }
    qreal tooltipFontSize() const;

Q_SIGNALS:
    void changed();
    void tooltipChanged();

private:
    const AppLocalizations &texts_;
    WeightChartInput input_{};
    WeightChartData data_{};
    SeriesChartModel chart_;
};

}  // namespace korvella
