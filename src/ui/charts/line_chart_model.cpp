#include "ui/charts/line_chart_model.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

std::vector<QPointF> toPoints(const QVariantList &list) {
    std::vector<QPointF> out;
    out.reserve(size_t(list.size()));
    for (const QVariant &v : list) {
        if (v.canConvert<QPointF>() && v.typeId() != QMetaType::QVariantMap) {
            out.push_back(v.toPointF());
        } else {
            const QVariantMap m = v.toMap();
            bool okX = false, okY = false;
            const double x = m.value(QStringLiteral("x")).toDouble(&okX);
            const double y = m.value(QStringLiteral("y")).toDouble(&okY);
            out.emplace_back(okX ? x : qQNaN(), okY ? y : qQNaN());
        }
    }
    return out;
}

}  // namespace

LineChartModel::LineChartModel(QObject *parent) : QObject(parent) {}

void LineChartModel::setPoints(const QVariantList &points) {
    points_ = points;
    input_.points = toPoints(points);
    Q_EMIT pointsChanged();
    relayout(true);
}

void LineChartModel::setData(const std::vector<QPointF> &points) {
    QVariantList list;
    for (const auto &p : points) list.push_back(p);
    points_ = list;
    input_.points = points;
    Q_EMIT pointsChanged();
    relayout(true);
}

#define KORVELLA_CHART_SETTER(setter, field)        \
    void LineChartModel::setter(qreal v) {          \
        if (field == v) return;                     \
        field = v;                                  \
        Q_EMIT layoutChanged();                     \
        relayout(false);                            \
    }
KORVELLA_CHART_SETTER(setMarginLeft, input_.margins.left)
KORVELLA_CHART_SETTER(setMarginTop, input_.margins.top)
KORVELLA_CHART_SETTER(setMarginRight, input_.margins.right)
KORVELLA_CHART_SETTER(setMarginBottom, input_.margins.bottom)
KORVELLA_CHART_SETTER(setSmoothness, input_.smoothness)
KORVELLA_CHART_SETTER(setGridStepX, input_.gridStepX)
KORVELLA_CHART_SETTER(setGridStepY, input_.gridStepY)
#undef KORVELLA_CHART_SETTER

void LineChartModel::setWidth(qreal w) {
    if (input_.size.width() == w) return;
    input_.size.setWidth(w);
    Q_EMIT layoutChanged();
    relayout(false);
}

void LineChartModel::setHeight(qreal h) {
    if (input_.size.height() == h) return;
    input_.size.setHeight(h);
    Q_EMIT layoutChanged();
    relayout(false);
}

qreal LineChartModel::lowestY() const { return input_.lowestY ? *input_.lowestY : qQNaN(); }

void LineChartModel::setLowestY(qreal v) {
    std::optional<double> next = std::isnan(v) ? std::nullopt : std::optional<double>(v);
    if (next == input_.lowestY) return;
    input_.lowestY = next;
    Q_EMIT layoutChanged();
    relayout(true);
}

qreal LineChartModel::highestY() const { return input_.highestY ? *input_.highestY : qQNaN(); }

void LineChartModel::setHighestY(qreal v) {
    std::optional<double> next = std::isnan(v) ? std::nullopt : std::optional<double>(v);
    if (next == input_.highestY) return;
    input_.highestY = next;
    Q_EMIT layoutChanged();
    relayout(true);
}

void LineChartModel::setLabelIndexes(const QVariantList &indexes) {
    labelIndexes_ = indexes;
    Q_EMIT markersChanged();
    Q_EMIT geometryChanged();
}

void LineChartModel::setLabels(const QStringList &labels) {
    if (labels_ == labels) return;
    labels_ = labels;
    Q_EMIT markersChanged();
    Q_EMIT geometryChanged();
}

void LineChartModel::setProgress(qreal p) {
    p = std::clamp(p, 0.0, 1.0);
    if (progress_ == p) return;
    progress_ = p;
    refreshShown();
}

void LineChartModel::relayout(bool animate) {
    const bool wasDrawn = target_.drawable;
    const std::vector<QPointF> before = shown_;
    target_ = layoutLineChart(input_);
    if (animate && wasDrawn && target_.drawable && before.size() == target_.screenPoints.size()) {
        from_ = before;
        progress_ = 0;
        refreshShown();
        Q_EMIT moveStarted();
    } else {
        from_.clear();
        progress_ = 1;
        refreshShown();
    }
    if (touched_ >= int(target_.screenPoints.size())) release();
}

void LineChartModel::refreshShown() {
    const auto &to = target_.screenPoints;
    shown_.resize(to.size());
    for (size_t i = 0; i < to.size(); ++i)
        shown_[i] = i < from_.size() ? from_[i] + (to[i] - from_[i]) * progress_ : to[i];
    if (target_.drawable) {
        const auto segments = smoothSegments(shown_, input_.smoothness, target_.plot);
        linePath_ = svgPath(shown_.front(), segments);
        areaPath_ = svgAreaPath(shown_.front(), segments, target_.plot.bottom());
    } else {
        linePath_.clear();
        areaPath_.clear();
    }
    Q_EMIT geometryChanged();
    if (touched_ >= 0) Q_EMIT touchedChanged();
}

QVariantList LineChartModel::markers() const {
    QVariantList out;
    if (!target_.drawable) return out;
    for (const QVariant &v : labelIndexes_) {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (!ok || i < 0 || i >= int(shown_.size())) continue;
        out.push_back(QVariantMap{{QStringLiteral("index"), i},
                                  {QStringLiteral("x"), shown_[size_t(i)].x()},
                                  {QStringLiteral("y"), shown_[size_t(i)].y()},
                                  {QStringLiteral("label"), i < labels_.size() ? labels_[i] : QString()}});
    }
    return out;
}

QPointF LineChartModel::touchedPoint() const {
    if (touched_ < 0 || touched_ >= int(shown_.size())) return {};
    return shown_[size_t(touched_)];
}

int LineChartModel::touch(qreal x) {
    const int next = target_.drawable ? nearestPointIndex(shown_, x) : -1;
    if (next != touched_) {
        touched_ = next;
        Q_EMIT touchedChanged();
    }
    return touched_;
}

void LineChartModel::release() {
    if (touched_ < 0) return;
    touched_ = -1;
    Q_EMIT touchedChanged();
}

}  // namespace korvella
