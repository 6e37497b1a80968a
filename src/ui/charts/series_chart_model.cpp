#include "ui/charts/series_chart_model.h"

#include "platform/apple/haptics.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvella {

namespace {

// A dash pattern in units turned into stroke widths, as strokes count it.
std::vector<double> dashOf(const std::vector<double> &dash, double width) {
    std::vector<double> out;
    const double w = width > 0 ? width : 1;
    for (double d : dash) out.push_back(d / w);
    return out;
}

QVariantList dashInWidths(const std::vector<double> &dash, double width) {
    QVariantList out;
    for (double d : dashOf(dash, width)) out.push_back(d);
    return out;
}

std::vector<double> numbers(const QVariant &list) {
    std::vector<double> out;
    for (const QVariant &v : list.toList()) out.push_back(v.toDouble());
    return out;
}

std::vector<QPointF> pointsOf(const QVariant &list) {
    std::vector<QPointF> out;
    for (const QVariant &v : list.toList()) {
        if (v.typeId() == QMetaType::QVariantMap) {
            const QVariantMap m = v.toMap();
            out.emplace_back(m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble());
        } else {
            out.push_back(v.toPointF());
        }
    }
    return out;
}

QColor transparentOf(QColor c) {
    c.setAlpha(0);
    return c;
}

}  // namespace

SeriesChartModel::SeriesChartModel(QObject *parent) : QObject(parent) {}

void SeriesChartModel::setContent(SeriesChartContent content) {
    content_ = std::move(content);
    input_.series.clear();
    for (const auto &s : content_.series)
        input_.series.push_back({s.points, s.smoothness, s.areaTopColor.has_value()});
    input_.minX = content_.minX;
    input_.maxX = content_.maxX;
    input_.minY = content_.minY;
    input_.maxY = content_.maxY;
    input_.gridStepY = content_.gridStepY;
    input_.margins = content_.margins;
    input_.referenceValues.clear();
    for (const auto &r : content_.references) input_.referenceValues.push_back(r.value);
    relayout(true);
}

void SeriesChartModel::setData(const QVariantList &series, const QVariantMap &axes) {
    SeriesChartContent c;
    for (const QVariant &v : series) {
        const QVariantMap m = v.toMap();
        ChartSeries s;
        s.points = pointsOf(m.value(QStringLiteral("points")));
        s.smoothness = m.value(QStringLiteral("smoothness"), 0).toDouble();
        s.color = m.value(QStringLiteral("color"), QColor(Qt::white)).value<QColor>();
        s.width = m.value(QStringLiteral("width"), 2).toDouble();
        s.dash = numbers(m.value(QStringLiteral("dash")));
        const QString dots = m.value(QStringLiteral("dots")).toString();
        s.dots = dots == QStringLiteral("all") ? ChartDots::all : dots == QStringLiteral("last") ? ChartDots::last : ChartDots::none;
        s.dotRadius = m.value(QStringLiteral("dotRadius"), 4).toDouble();
        s.dotColor = m.value(QStringLiteral("dotColor"), s.color).value<QColor>();
        s.dotRimColor = m.value(QStringLiteral("dotRimColor"), QColor(Qt::transparent)).value<QColor>();
        s.dotRimWidth = m.value(QStringLiteral("dotRimWidth"), 0).toDouble();
        if (m.contains(QStringLiteral("areaTopColor")))
            s.areaTopColor = m.value(QStringLiteral("areaTopColor")).value<QColor>();
        if (m.contains(QStringLiteral("strokeEndColor")))
            s.strokeEndColor = m.value(QStringLiteral("strokeEndColor")).value<QColor>();
        if (m.contains(QStringLiteral("shadowColor")))
            s.shadowColor = m.value(QStringLiteral("shadowColor")).value<QColor>();
        c.series.push_back(std::move(s));
    }
    for (const QVariant &v : axes.value(QStringLiteral("references")).toList()) {
        const QVariantMap m = v.toMap();
        c.references.push_back({.value = m.value(QStringLiteral("value")).toDouble(),
                                .color = m.value(QStringLiteral("color"), QColor(Qt::white)).value<QColor>(),
                                .width = m.value(QStringLiteral("width"), 1).toDouble(),
                                .dash = numbers(m.value(QStringLiteral("dash"))),
                                .label = m.value(QStringLiteral("label")).toString(),
                                .labelColor = m.value(QStringLiteral("labelColor"), QColor(Qt::white)).value<QColor>(),
                                .labelGap = 6});
    }
    c.minX = axes.value(QStringLiteral("minX"), 0).toDouble();
    c.maxX = axes.value(QStringLiteral("maxX"), 1).toDouble();
    c.minY = axes.value(QStringLiteral("minY"), 0).toDouble();
    c.maxY = axes.value(QStringLiteral("maxY"), 1).toDouble();
    c.gridStepY = axes.value(QStringLiteral("gridStepY"), 0).toDouble();
    c.leftLabels = axes.value(QStringLiteral("leftLabels"), false).toBool();
    c.leftLabelPrefix = axes.value(QStringLiteral("leftLabelPrefix")).toString();
    c.axisLines = axes.value(QStringLiteral("axisLines"), false).toBool();
    c.margins.left = axes.value(QStringLiteral("marginLeft"), 0).toDouble();
    c.margins.bottom = axes.value(QStringLiteral("marginBottom"), 0).toDouble();
    setContent(std::move(c));
}

void SeriesChartModel::setWidth(qreal w) {
    if (input_.size.width() == w) return;
    input_.size.setWidth(w);
    Q_EMIT layoutChanged();
    relayout(false);
}

void SeriesChartModel::setHeight(qreal h) {
    if (input_.size.height() == h) return;
    input_.size.setHeight(h);
    Q_EMIT layoutChanged();
    relayout(false);
}

void SeriesChartModel::setProgress(qreal p) {
    p = std::clamp(p, 0.0, 1.0);
    if (progress_ == p) return;
    progress_ = p;
    refreshShown();
}

void SeriesChartModel::setTooltipContentSize(QSizeF size) {
    if (tooltipContent_ == size) return;
    tooltipContent_ = size;
    Q_EMIT tooltipRectChanged();
}

void SeriesChartModel::relayout(bool animate) {
    const bool wasDrawn = target_.drawable;
    const auto before = shown_;
    target_ = layoutSeriesChart(input_);
    from_.assign(target_.series.size(), {});
    bool moving = false;
    if (animate && wasDrawn && target_.drawable) {
        for (size_t s = 0; s < target_.series.size() && s < before.size(); ++s) {
            if (before[s].size() == target_.series[s].screenPoints.size() && !before[s].empty()) {
                from_[s] = before[s];
                moving = true;
            }
        }
    }
    progress_ = moving ? 0 : 1;
    refreshShown();
    if (moving) Q_EMIT moveStarted();
    if (touched_.hit() && (touched_.series >= int(shown_.size()) ||
                           touched_.index >= int(shown_[size_t(touched_.series)].size()))) {
        // The marked point is gone; the touch itself goes on.
        touched_ = {};
        Q_EMIT touchedChanged();
        Q_EMIT tooltipRectChanged();
    }
}

void SeriesChartModel::refreshShown() {
    const size_t n = target_.series.size();
    shown_.resize(n);
    linePaths_.assign(n, {});
    areaPaths_.assign(n, {});
    for (size_t s = 0; s < n; ++s) {
        const auto &to = target_.series[s].screenPoints;
        const auto &from = s < from_.size() ? from_[s] : std::vector<QPointF>{};
        auto &shown = shown_[s];
        shown.resize(to.size());
        for (size_t i = 0; i < to.size(); ++i)
            shown[i] = from.size() == to.size() ? from[i] + (to[i] - from[i]) * progress_ : to[i];
        if (from.size() != to.size() || progress_ >= 1) {
            // Not moving: the laid-out paths as they are.
            linePaths_[s] = target_.series[s].linePath;
            areaPaths_[s] = target_.series[s].areaPath;
        } else if (!target_.series[s].linePath.isEmpty()) {
            const double smooth = content_.series[s].smoothness;
            linePaths_[s] = seriesPath(shown, smooth, target_.plot);
            if (content_.series[s].areaTopColor) areaPaths_[s] = seriesAreaPath(shown, smooth, target_.plot);
        }
    }
    Q_EMIT geometryChanged();
    if (touched_.hit()) {
        Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
    }
}

QVariantList SeriesChartModel::seriesVariant() const {
    QVariantList out;
    if (!target_.drawable) return out;
    for (size_t s = 0; s < content_.series.size() && s < shown_.size(); ++s) {
        const ChartSeries &c = content_.series[s];
        QVariantList dots;
        const auto &pts = shown_[s];
        if (!pts.empty() && !linePaths_[s].isEmpty()) {
            if (c.dots == ChartDots::all)
                for (const auto &p : pts) dots.push_back(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
            else if (c.dots == ChartDots::last)
                dots.push_back(QVariantMap{{QStringLiteral("x"), pts.back().x()}, {QStringLiteral("y"), pts.back().y()}});
        }
        out.push_back(QVariantMap{
            {QStringLiteral("linePath"), linePaths_[s]},
            {QStringLiteral("areaPath"), areaPaths_[s]},
            {QStringLiteral("color"), c.color},
            {QStringLiteral("width"), c.width},
            {QStringLiteral("dash"), dashInWidths(c.dash, c.width)},
            {QStringLiteral("dashed"), !c.dash.empty()},
            {QStringLiteral("roundCaps"), c.roundCaps},
            {QStringLiteral("hasArea"), !areaPaths_[s].isEmpty()},
            {QStringLiteral("areaTopColor"), c.areaTopColor.value_or(Qt::transparent)},
            {QStringLiteral("areaBottomColor"), transparentOf(c.areaTopColor.value_or(Qt::transparent))},
            {QStringLiteral("dots"), dots},
            {QStringLiteral("dotRadius"), c.dotRadius},
            {QStringLiteral("dotColor"), c.dotColor},
            {QStringLiteral("dotRimColor"), c.dotRimColor},
            {QStringLiteral("dotRimWidth"), c.dotRimWidth},
            {QStringLiteral("hasShadow"), c.shadowColor.has_value() && !linePaths_[s].isEmpty()},
            {QStringLiteral("shadowColor"), c.shadowColor.value_or(Qt::transparent)},
            {QStringLiteral("strokeGradient"), c.strokeEndColor.has_value()},
            {QStringLiteral("strokeEndColor"), c.strokeEndColor.value_or(c.color)},
            {QStringLiteral("strokeOutline"),
             c.strokeEndColor && !linePaths_[s].isEmpty()
                 ? seriesStrokeOutline(shown_[s], c.smoothness, target_.plot, c.width, c.roundCaps,
                                       dashOf(c.dash, c.width))
                 : QString()},
        });
    }
    return out;
}

QVariantList SeriesChartModel::axisLabels() const {
    QVariantList out;
    if (!target_.drawable || !content_.leftLabels) return out;
    for (const auto &line : target_.grid) {
        const int decimals = std::max(0, content_.leftLabelDecimals);
        // A value that rounds to zero is written without a sign.
        const double value = std::abs(line.value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : line.value;
        QString text = content_.leftLabelPrefix + QString::number(value, 'f', decimals);
        out.push_back(QVariantMap{{QStringLiteral("y"), line.y}, {QStringLiteral("text"), text}});
    }
    return out;
}

QVariantList SeriesChartModel::bottomLabels() const {
    QVariantList out;
    if (!target_.drawable) return out;
    const double top = target_.plot.bottom() + 4;
    for (const auto &[x, text] : content_.bottomLabels) {
        if (!std::isfinite(x) || x < content_.minX || x > content_.maxX) continue;
        out.push_back(QVariantMap{{QStringLiteral("x"), target_.xScale.map(x)},
                                  {QStringLiteral("y"), top},
                                  {QStringLiteral("text"), text}});
    }
    return out;
}

QVariantList SeriesChartModel::referenceLines() const {
    QVariantList out;
    if (!target_.drawable) return out;
    size_t k = 0;
    for (const auto &r : content_.references) {
        if (!std::isfinite(r.value)) continue;
        const double y = target_.referenceYs[k++];
        out.push_back(QVariantMap{{QStringLiteral("y"), y},
                                  {QStringLiteral("left"), target_.plot.left()},
                                  {QStringLiteral("right"), target_.plot.right()},
                                  {QStringLiteral("color"), r.color},
                                  {QStringLiteral("width"), r.width},
                                  {QStringLiteral("dash"), dashInWidths(r.dash, r.width)},
                                  {QStringLiteral("dashed"), !r.dash.empty()},
                                  {QStringLiteral("label"), r.label},
                                  {QStringLiteral("labelColor"), r.labelColor},
                                  {QStringLiteral("labelRight"), target_.plot.right()},
                                  {QStringLiteral("labelBottom"), y - r.labelGap}});
    }
    return out;
}

QPointF SeriesChartModel::touchedPoint() const {
    if (!touched_.hit()) return {};
    return shown_[size_t(touched_.series)][size_t(touched_.index)];
}

QString SeriesChartModel::tooltipText() const {
    if (!touched_.hit() || !tooltipTextOf_) return {};
    return tooltipTextOf_(touched_.series, touched_.index);
}

QRectF SeriesChartModel::tooltipRect() const {
    if (!touched_.hit()) return {};
    return placeTooltip(touchedPoint(), tooltipContent_, QRectF(QPointF(0, 0), input_.size), tooltipGap_,
                        tooltipMaxWidth_);
}

bool SeriesChartModel::press(qreal x, qreal y) {
    pressedAt_ = QPointF(x, y);
    tapping_ = true;
    return touch(x, y);
}

bool SeriesChartModel::touch(qreal x, qreal y) {
    if (tapping_ && (std::abs(x - pressedAt_.x()) > tapSlop_ || std::abs(y - pressedAt_.y()) > tapSlop_))
        tapping_ = false;
    const ChartHit next = target_.drawable ? hitTestSeries(shown_, QPointF(x, y), threshold_) : ChartHit{};
    if (!(next == touched_)) {
        touched_ = next;
        Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
    }
    return touched_.hit();
}

void SeriesChartModel::release(bool cancelled) {
    const bool tapUp = tapping_ && !cancelled;
    tapping_ = false;
    if (tapUp && haptics_) haptics_->selectionClick();
    if (!touched_.hit()) return;
    touched_ = {};
    Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
}

void SeriesChartModel::longPressStarted() {
    tapping_ = false;  // its end is no tap-up
    if (haptics_) haptics_->selectionClick();
}

// ---- bars ----

BarChartModel::BarChartModel(QObject *parent) : QObject(parent) {}

void BarChartModel::setContent(BarChartContent content) {
    const std::vector<double> before = input_.values;
    const bool wasDrawn = shown_.drawable;
    content_ = std::move(content);
    input_.minY = content_.minY;
    input_.maxY = content_.maxY;
    input_.barWidth = content_.barWidth;
    input_.cornerRadius = content_.cornerRadius;
    input_.gridStep = content_.gridStep;
    input_.backgroundTo = content_.backgroundTo.value_or(std::numeric_limits<double>::quiet_NaN());
    const bool moving = wasDrawn && before.size() == content_.values.size() && !before.empty();
    from_ = moving ? before : std::vector<double>{};
    progress_ = moving ? 0 : 1;
    refreshShown();
    if (moving) Q_EMIT moveStarted();
    if (touched_ >= int(content_.values.size())) release();
}

void BarChartModel::setData(const QVariantList &bars, const QVariantMap &options) {
    BarChartContent c;
    for (const QVariant &v : bars) {
        const QVariantMap m = v.toMap();
        c.values.push_back(m.value(QStringLiteral("value")).toDouble());
        c.colors.push_back(m.value(QStringLiteral("color"), QColor(Qt::white)).value<QColor>());
        c.labels.push_back(m.value(QStringLiteral("label")).toString());
        c.tooltips.push_back(m.value(QStringLiteral("tooltip")).toString());
        if (m.contains(QStringLiteral("endColor"))) {
            c.endColors.resize(c.values.size(), c.colors.back());
            c.endColors.back() = m.value(QStringLiteral("endColor")).value<QColor>();
        }
    }
    c.minY = options.value(QStringLiteral("minY"), -1).toDouble();
    c.maxY = options.value(QStringLiteral("maxY"), 1).toDouble();
    c.barWidth = options.value(QStringLiteral("barWidth"), 8).toDouble();
    c.cornerRadius = options.value(QStringLiteral("cornerRadius"), 0).toDouble();
    c.gridStep = options.value(QStringLiteral("gridStep"), 0).toDouble();
    if (options.contains(QStringLiteral("backgroundTo")))
        c.backgroundTo = options.value(QStringLiteral("backgroundTo")).toDouble();
    c.backgroundColor = options.value(QStringLiteral("backgroundColor"), QColor(Qt::transparent)).value<QColor>();
    c.leftLabels = options.value(QStringLiteral("leftLabels"), false).toBool();
    c.leftLabelPrefix = options.value(QStringLiteral("leftLabelPrefix")).toString();
    c.axisLines = options.value(QStringLiteral("axisLines"), false).toBool();
    setContent(std::move(c));
}

void BarChartModel::setWidth(qreal w) {
    if (input_.size.width() == w) return;
    input_.size.setWidth(w);
    Q_EMIT layoutChanged();
    refreshShown();
}

void BarChartModel::setHeight(qreal h) {
    if (input_.size.height() == h) return;
    input_.size.setHeight(h);
    Q_EMIT layoutChanged();
    refreshShown();
}

void BarChartModel::setMarginBottom(qreal m) {
    if (input_.margins.bottom == m) return;
    input_.margins.bottom = m;
    Q_EMIT layoutChanged();
    refreshShown();
}

void BarChartModel::setMarginLeft(qreal m) {
    if (input_.margins.left == m) return;
    input_.margins.left = m;
    Q_EMIT layoutChanged();
    refreshShown();
}

void BarChartModel::setProgress(qreal p) {
    p = std::clamp(p, 0.0, 1.0);
    if (progress_ == p) return;
    progress_ = p;
    refreshShown();
}

void BarChartModel::setTooltipContentSize(QSizeF size) {
    if (tooltipContent_ == size) return;
    tooltipContent_ = size;
    Q_EMIT tooltipRectChanged();
}

void BarChartModel::refreshShown() {
    input_.values = content_.values;
    if (from_.size() == input_.values.size())
        for (size_t i = 0; i < input_.values.size(); ++i) {
            const double a = std::isfinite(from_[i]) ? from_[i] : 0;
            const double b = std::isfinite(content_.values[i]) ? content_.values[i] : 0;
            input_.values[i] = a + (b - a) * progress_;
        }
    shown_ = layoutBarChart(input_);
    input_.values = content_.values;
    Q_EMIT geometryChanged();
    if (touched_ >= 0) {
        Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
    }
}

QVariantList BarChartModel::barsVariant() const {
    QVariantList out;
    if (!shown_.drawable) return out;
    for (size_t i = 0; i < shown_.bars.size(); ++i) {
        const BarGeometry &b = shown_.bars[i];
        const QColor color = i < content_.colors.size() ? content_.colors[i] : QColor(Qt::white);
        const bool gradient = i < content_.endColors.size();
        out.push_back(QVariantMap{{QStringLiteral("path"), b.path},
                                  {QStringLiteral("color"), color},
                                  {QStringLiteral("endColor"), gradient ? content_.endColors[i] : color},
                                  {QStringLiteral("gradient"), gradient},
                                  {QStringLiteral("rising"), b.rising},
                                  {QStringLiteral("backgroundPath"), b.backgroundPath},
                                  {QStringLiteral("backgroundColor"), content_.backgroundColor},
                                  {QStringLiteral("x"), b.centerX},
                                  {QStringLiteral("width"), b.rect.width()},
                                  {QStringLiteral("top"), b.rect.top()},
                                  {QStringLiteral("bottom"), b.rect.bottom()},
                                  {QStringLiteral("label"), i < content_.labels.size() ? content_.labels[i] : QString()}});
    }
    return out;
}

QVariantList BarChartModel::axisLabels() const {
    QVariantList out;
    if (!shown_.drawable || !content_.leftLabels) return out;
    for (const auto &line : shown_.grid) {
        const double value = std::abs(line.value) < 0.5 ? 0.0 : line.value;
        out.push_back(QVariantMap{{QStringLiteral("y"), line.y},
                                  {QStringLiteral("text"), content_.leftLabelPrefix + QString::number(value, 'f', 0)}});
    }
    return out;
}

QString BarChartModel::tooltipText() const {
    if (touched_ < 0 || touched_ >= int(content_.tooltips.size())) return {};
    return content_.tooltips[size_t(touched_)];
}

QRectF BarChartModel::tooltipRect() const {
    if (touched_ < 0 || touched_ >= int(shown_.bars.size())) return {};
    const BarGeometry &b = shown_.bars[size_t(touched_)];
    const QPointF anchor(b.centerX, b.rect.top());
    return placeTooltip(anchor, tooltipContent_, QRectF(QPointF(0, 0), input_.size), 8, 160);
}

int BarChartModel::touch(qreal x) {
    const int next = hitTestBars(shown_, x);
    if (next != touched_) {
        touched_ = next;
        Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
    }
    return touched_;
}

void BarChartModel::release() {
    if (touched_ < 0) return;
    touched_ = -1;
    Q_EMIT touchedChanged();
    Q_EMIT tooltipRectChanged();
}

}  // namespace korvella
