#include "ui/charts/radar_chart_model.h"

#include <QVariantMap>

#include <cmath>

namespace korvella {

RadarChartModel::RadarChartModel(QObject *parent) : QObject(parent) {}

void RadarChartModel::setEntries(const QVariantList &entries) {
    if (entries == entries_) return;
    entries_ = entries;
    std::vector<double> next;
    for (const QVariant &v : entries_) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        next.push_back(ok ? d : std::nan(""));
    }
    from_ = interpolateRadarEntries(from_, to_, progress_);
    const bool animate = !from_.empty();
    to_ = std::move(next);
    progress_ = animate ? 0 : 1;
    Q_EMIT entriesChanged();
    relayout();
    if (animate) Q_EMIT moveStarted();
}

void RadarChartModel::setTitles(const QStringList &titles) {
    if (titles == titles_) return;
    titles_ = titles;
    Q_EMIT geometryChanged();
}

void RadarChartModel::setWidth(qreal w) {
    if (w == input_.size.width()) return;
    input_.size.setWidth(w);
    Q_EMIT layoutChanged();
    relayout();
}

void RadarChartModel::setHeight(qreal h) {
    if (h == input_.size.height()) return;
    input_.size.setHeight(h);
    Q_EMIT layoutChanged();
    relayout();
}

void RadarChartModel::setTickCount(int n) {
    if (n == input_.tickCount) return;
    input_.tickCount = n;
    Q_EMIT layoutChanged();
    relayout();
}

void RadarChartModel::setTitleOffset(qreal o) {
    if (o == input_.titleOffset) return;
    input_.titleOffset = o;
    Q_EMIT layoutChanged();
    relayout();
}

void RadarChartModel::setTitleRoom(qreal r) {
    if (r == input_.titleRoom) return;
    input_.titleRoom = r;
    Q_EMIT layoutChanged();
    relayout();
}

void RadarChartModel::setProgress(qreal p) {
    if (p == progress_) return;
    progress_ = p;
    relayout();
}

void RadarChartModel::relayout() {
    input_.entries = interpolateRadarEntries(from_, to_, progress_);
    geometry_ = layoutRadarChart(input_);
    Q_EMIT geometryChanged();
}

QVariantList RadarChartModel::dots() const {
    QVariantList out;
    for (const QPointF &p : geometry_.vertices) out.push_back(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    return out;
}

QVariantList RadarChartModel::titleItems() const {
    QVariantList out;
    for (std::size_t i = 0; i < geometry_.titlePositions.size(); ++i) {
        const QPointF p = geometry_.titlePositions[i];
        const QPointF anchor = i < geometry_.titleAnchors.size() ? geometry_.titleAnchors[i] : QPointF(0.5, 0.5);
        out.push_back(QVariantMap{{QStringLiteral("x"), p.x()},
                                  {QStringLiteral("y"), p.y()},
                                  {QStringLiteral("anchorX"), anchor.x()},
                                  {QStringLiteral("anchorY"), anchor.y()},
                                  {QStringLiteral("text"), qsizetype(i) < titles_.size() ? titles_[qsizetype(i)] : QString()}});
    }
    return out;
}

QVariantList RadarChartModel::tickLabels() const {
    QVariantList out;
    for (std::size_t i = 0; i < geometry_.tickRadii.size(); ++i) {
        out.push_back(QVariantMap{{QStringLiteral("x"), geometry_.center.x()},
                                  {QStringLiteral("y"), geometry_.center.y() - geometry_.tickRadii[i]},
                                  {QStringLiteral("text"), QString::number(geometry_.tickValues[i], 'f', 1)}});
    }
    return out;
}

}  // namespace korvella
