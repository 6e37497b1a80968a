#pragma once

// The state of a multi-series line chart view: its series with their look
// (smoothed or straight, width, dash pattern, dots, an area gradient), fixed
// ranges, horizontal grid lines with left-axis labels at a step, horizontal
// reference lines with a label at their top right, the touched point with
// its marker and a tooltip laid out here, and the linear move of every
// series from its old to its new place when the data change (the view runs
// `progress` from 0 to 1 over 150 ms). A tap-up (a press let go where it
// began, before a long press) and a long-press start give a selection click
// when haptics are set; a drag that ends gives none.

#include "ui/charts/series_chart_geometry.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class Haptics;

enum class ChartDots { none, last, all };

struct ChartSeries {
    std::vector<QPointF> points{};  // data units, in order of x
    double smoothness = 0;        // 0: straight
    QColor color = Qt::white;
    double width = 2;
    std::vector<double> dash{};     // on, off, ... in units; empty: solid
    bool roundCaps = true;
    ChartDots dots = ChartDots::none;
    double dotRadius = 4;
    QColor dotColor = Qt::white;
    QColor dotRimColor = Qt::transparent;
    double dotRimWidth = 0;
    std::optional<QColor> areaTopColor{};  // a vertical gradient to transparent under the line
    // A gradient along the line, from `color` at the plot's left to this at
    // its right; none: the line in `color`.
    std::optional<QColor> strokeEndColor{};
    // A soft shadow of the line in this colour, below it; none: no shadow.
    std::optional<QColor> shadowColor{};
};

struct ChartReferenceLine {
    double value = 0;
    QColor color = Qt::white;
    double width = 1;
    std::vector<double> dash{};
    QString label{};  // at the line's top right
    QColor labelColor = Qt::white;
    double labelGap = 6;  // between the label and the line
};

struct SeriesChartContent {
    std::vector<ChartSeries> series{};
    std::vector<ChartReferenceLine> references{};
    double minX = 0;
    double maxX = 1;
    double minY = 0;
    double maxY = 1;
    double gridStepY = 0;
    ChartMargins margins{};
    bool leftLabels = false;  // a label at every grid line
    int leftLabelDecimals = 0;
    QString leftLabelPrefix{};  // written before each left label's number
    bool axisLines = false;     // the plot's left and bottom edges drawn
    // Labels under the plot at these x values (data units); the room for
    // them is the bottom margin.
    std::vector<std::pair<double, QString>> bottomLabels{};
};

class SeriesChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged)
    // The measured size of the tooltip's content (text and padding), set by the view.
    Q_PROPERTY(QSizeF tooltipContentSize READ tooltipContentSize WRITE setTooltipContentSize NOTIFY tooltipRectChanged)

    Q_PROPERTY(bool drawable READ drawable NOTIFY geometryChanged)
    Q_PROPERTY(QRectF plot READ plot NOTIFY geometryChanged)
    // Per series: "linePath", "areaPath", "color", "width", "dash" (in stroke
    // widths), "dashed", "roundCaps", "hasArea", "areaTopColor", "areaBottomColor", "dots" (a
    // list of {"x", "y"}), "dotRadius", "dotColor", "dotRimColor", "dotRimWidth".
    Q_PROPERTY(QVariantList series READ seriesVariant NOTIFY geometryChanged)
    // The number of series: a view repeats over it, so that a move (which
    // changes `series` every frame) keeps its items.
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY geometryChanged)
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY geometryChanged)
    // The left and bottom axis lines; empty unless asked for.
    Q_PROPERTY(QString axisPath READ axisPath NOTIFY geometryChanged)
    // {"y", "text"} per grid line.
    Q_PROPERTY(QVariantList axisLabels READ axisLabels NOTIFY geometryChanged)
    // {"x", "y", "text"} per bottom label: centred on x, its top at y.
    Q_PROPERTY(QVariantList bottomLabels READ bottomLabels NOTIFY geometryChanged)
    // {"y", "color", "width", "dash", "label", "labelColor", "labelRight", "labelBottom"}.
    Q_PROPERTY(QVariantList referenceLines READ referenceLines NOTIFY geometryChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY touchedChanged)
    Q_PROPERTY(int touchedSeries READ touchedSeries NOTIFY touchedChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    Q_PROPERTY(QPointF touchedPoint READ touchedPoint NOTIFY touchedChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY touchedChanged)
    Q_PROPERTY(QRectF tooltipRect READ tooltipRect NOTIFY tooltipRectChanged)

public:
    using TooltipText = std::function<QString(int series, int index)>;

    explicit SeriesChartModel(QObject *parent = nullptr);

    void setContent(SeriesChartContent content);
    const SeriesChartContent &content() const { return content_; }
    // The content from QML: per series a map with "points" (points or
    // {"x", "y"} maps), "smoothness", "color", "width", "dash" (a list),
    // "dots" ("none", "last" or "all"), "dotRadius", "dotColor",
    // "dotRimColor", "dotRimWidth", "areaTopColor"; `axes` with "minX",
    // "maxX", "minY", "maxY", "gridStepY", "leftLabels", "marginLeft" and
    // "references" (maps with "value", "color", "width", "dash", "label",
    // "labelColor").
    Q_INVOKABLE void setData(const QVariantList &series, const QVariantMap &axes);
    void setTooltipText(TooltipText text) { tooltipTextOf_ = std::move(text); }
    void setHaptics(Haptics *haptics) { haptics_ = haptics; }
    void setTouchThreshold(double threshold) { threshold_ = threshold; }
    void setTooltipLimits(double gap, double maxWidth) {
        tooltipGap_ = gap;
        tooltipMaxWidth_ = maxWidth;
    }

    qreal width() const { return input_.size.width(); }
    qreal height() const { return input_.size.height(); }
    void setWidth(qreal w);
    void setHeight(qreal h);
    qreal progress() const { return progress_; }
    void setProgress(qreal p);
    QSizeF tooltipContentSize() const { return tooltipContent_; }
    void setTooltipContentSize(QSizeF size);

    bool drawable() const { return target_.drawable; }
    QRectF plot() const { return target_.plot; }
    QVariantList seriesVariant() const;
    int seriesCount() const { return target_.drawable ? int(content_.series.size()) : 0; }
    QString gridPath() const { return target_.gridPath; }
    QString axisPath() const { return content_.axisLines ? target_.axisPath : QString(); }
    QVariantList axisLabels() const;
    QVariantList bottomLabels() const;
    QVariantList referenceLines() const;
    const SeriesChartGeometry &geometry() const { return target_; }
    // Where each series' points are drawn now.
    const std::vector<std::vector<QPointF>> &shownPoints() const { return shown_; }

    bool touched() const { return touched_.hit(); }
    int touchedSeries() const { return touched_.series; }
    int touchedIndex() const { return touched_.index; }
    QPointF touchedPoint() const;
    QString tooltipText() const;
    QRectF tooltipRect() const;

    // A finger down: marks the point under it and starts a touch that is a
    // tap until it moves more than the tap slop or is held into a long press.
    Q_INVOKABLE bool press(qreal x, qreal y);
    // Marks the point under the touch (within the threshold in x); returns
    // whether one is marked.
    Q_INVOKABLE bool touch(qreal x, qreal y);
    // The touch ended: a tap-up gives the selection click, a drag, a long
    // press or a cancelled touch none.
    Q_INVOKABLE void release(bool cancelled = false);
    Q_INVOKABLE void longPressStarted();
    // How far a press may move and still be a tap (the platform's drag
    // distance, set by the view).
    Q_INVOKABLE void setTapSlop(qreal slop) { tapSlop_ = slop; }

Q_SIGNALS:
    void layoutChanged();
    void geometryChanged();
    void touchedChanged();
    void tooltipRectChanged();
    void moveStarted();

private:
    void relayout(bool animate);
    void refreshShown();

    SeriesChartContent content_;
    SeriesChartInput input_;
    SeriesChartGeometry target_;
    std::vector<std::vector<QPointF>> from_{};
    std::vector<std::vector<QPointF>> shown_{};
    std::vector<QString> linePaths_{};
    std::vector<QString> areaPaths_{};
    qreal progress_ = 1;
    ChartHit touched_{};
    TooltipText tooltipTextOf_;
    QSizeF tooltipContent_{};
    Haptics *haptics_ = nullptr;
    double threshold_ = 10;
    double tapSlop_ = 10;
    QPointF pressedAt_{};
    bool tapping_ = false;  // a press that is still a tap
    double tooltipGap_ = 16;
    double tooltipMaxWidth_ = 120;
};

// A bar chart view's state: bars from the zero line, grid lines at a step
// with the zero line apart, labels under the bars by position, the touched
// bar and its tooltip, and the linear move of every bar when the values
// change (progress 0 to 1).
struct BarChartContent {
    std::vector<double> values{};
    std::vector<QColor> colors{};       // per bar
    std::vector<QString> labels{};      // per position; empty: no label
    std::vector<QString> tooltips{};    // per bar
    // Per bar: a gradient from its colour at the zero line to this at its
    // end; none (or a shorter list): the bar in its colour.
    std::vector<QColor> endColors{};
    double minY = -1;
    double maxY = 1;
    double barWidth = 8;
    double cornerRadius = 0;
    double gridStep = 0;
    // A background bar behind every bar up to this value, in this colour.
    std::optional<double> backgroundTo{};
    QColor backgroundColor = Qt::transparent;
    bool leftLabels = false;  // a whole-number label at every grid line
    QString leftLabelPrefix{};
    bool axisLines = false;
};

class BarChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY layoutChanged)
    // Room kept under the plot for the labels.
    Q_PROPERTY(qreal marginBottom READ marginBottom WRITE setMarginBottom NOTIFY layoutChanged)
    // Room kept left of the plot for the left labels.
    Q_PROPERTY(qreal marginLeft READ marginLeft WRITE setMarginLeft NOTIFY layoutChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF tooltipContentSize READ tooltipContentSize WRITE setTooltipContentSize NOTIFY tooltipRectChanged)
    Q_PROPERTY(bool drawable READ drawable NOTIFY geometryChanged)
    Q_PROPERTY(QRectF plot READ plot NOTIFY geometryChanged)
    // Per bar: "path", "color", "endColor", "gradient", "x", "width", "top",
    // "bottom", "label" (empty: none), "backgroundPath", "backgroundColor".
    Q_PROPERTY(QVariantList bars READ barsVariant NOTIFY geometryChanged)
    Q_PROPERTY(int barCount READ barCount NOTIFY geometryChanged)
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY geometryChanged)
    Q_PROPERTY(QString zeroLinePath READ zeroLinePath NOTIFY geometryChanged)
    // The left and bottom axis lines; empty unless asked for.
    Q_PROPERTY(QString axisPath READ axisPath NOTIFY geometryChanged)
    // {"y", "text"} per grid line when left labels are asked for.
    Q_PROPERTY(QVariantList axisLabels READ axisLabels NOTIFY geometryChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY touchedChanged)
    Q_PROPERTY(QRectF tooltipRect READ tooltipRect NOTIFY tooltipRectChanged)

public:
    explicit BarChartModel(QObject *parent = nullptr);
    void setContent(BarChartContent content);
    const BarChartContent &content() const { return content_; }
    // The content from QML: per bar a map with "value", "color", "label" and
    // "tooltip"; `options` with "minY", "maxY", "barWidth", "cornerRadius",
    // "gridStep", "backgroundTo", "backgroundColor", "leftLabels",
    // "leftLabelPrefix", "axisLines"; a bar's "endColor" makes it a gradient.
    Q_INVOKABLE void setData(const QVariantList &bars, const QVariantMap &options);

    qreal width() const { return input_.size.width(); }
    qreal height() const { return input_.size.height(); }
    void setWidth(qreal w);
    void setHeight(qreal h);
    qreal marginBottom() const { return input_.margins.bottom; }
    void setMarginBottom(qreal m);
    qreal marginLeft() const { return input_.margins.left; }
    void setMarginLeft(qreal m);
    qreal progress() const { return progress_; }
    void setProgress(qreal p);
    QSizeF tooltipContentSize() const { return tooltipContent_; }
    void setTooltipContentSize(QSizeF size);

    bool drawable() const { return shown_.drawable; }
    QRectF plot() const { return shown_.plot; }
    QVariantList barsVariant() const;
    int barCount() const { return shown_.drawable ? int(shown_.bars.size()) : 0; }
    QString gridPath() const { return shown_.gridPath; }
    QString zeroLinePath() const { return shown_.zeroLinePath; }
    QString axisPath() const { return content_.axisLines ? shown_.axisPath : QString(); }
    QVariantList axisLabels() const;
    const BarChartGeometry &geometry() const { return shown_; }
    int touchedIndex() const { return touched_; }
    QString tooltipText() const;
    QRectF tooltipRect() const;

    Q_INVOKABLE int touch(qreal x);
    Q_INVOKABLE void release();

Q_SIGNALS:
    void layoutChanged();
    void geometryChanged();
    void touchedChanged();
    void tooltipRectChanged();
    void moveStarted();

private:
    void relayout(bool animate);
    void refreshShown();

    BarChartContent content_;
    BarChartInput input_;
    std::vector<double> from_{};
    BarChartGeometry shown_;
    qreal progress_ = 1;
    int touched_ = -1;
    QSizeF tooltipContent_{};
};

}  // namespace korvella
