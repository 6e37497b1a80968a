#include "ui/charts/pie_chart_model.h"

#include <QVariantMap>

namespace korvella {

PieChartModel::PieChartModel(QObject *parent) : QObject(parent) {}

void PieChartModel::setSections(const QVariantList &sections) {
    if (sections == sections_) return;
    sections_ = sections;
    input_.sections.clear();
    for (const QVariant &v : sections_) {
        const QVariantMap m = v.toMap();
        input_.sections.push_back({m.value(QStringLiteral("value")).toDouble(),
                                   m.value(QStringLiteral("radius"), 40.0).toDouble()});
    }
    Q_EMIT sectionsChanged();
    relayout(true);
}

void PieChartModel::setWidth(qreal w) {
    if (w == input_.size.width()) return;
    input_.size.setWidth(w);
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setHeight(qreal h) {
    if (h == input_.size.height()) return;
    input_.size.setHeight(h);
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setCenterRadius(qreal r) {
    if (r == input_.centerRadius) return;
    input_.centerRadius = r;
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setSectionsSpace(qreal s) {
    if (s == input_.sectionsSpace) return;
    input_.sectionsSpace = s;
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setBorderWidth(qreal w) {
    if (w == input_.borderWidth) return;
    input_.borderWidth = w;
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setStartAngle(qreal degrees) {
    if (degrees == input_.startAngle) return;
    input_.startAngle = degrees;
    Q_EMIT layoutChanged();
    relayout(false);
}

void PieChartModel::setProgress(qreal p) {
    if (p == progress_) return;
    progress_ = p;
    Q_EMIT geometryChanged();
}

void PieChartModel::relayout(bool animate) {
    // A move starts from what is drawn now; a layout change (a resize) jumps.
    std::vector<PieSectionGeometry> current = drawn();
    to_ = layoutPieChart(input_).sections;
    if (animate && !current.empty()) {
        from_ = std::move(current);
        progress_ = 0;
        Q_EMIT geometryChanged();
        Q_EMIT moveStarted();
    } else {
        from_ = to_;
        progress_ = 1;
        Q_EMIT geometryChanged();
    }
}

std::vector<PieSectionGeometry> PieChartModel::drawn() const {
    if (progress_ >= 1) return to_;
    return interpolatePieSections(from_, to_, progress_, input_);
}

QVariantList PieChartModel::slices() const {
    QVariantList out;
    const std::vector<PieSectionGeometry> shapes = drawn();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const PieSectionGeometry &s = shapes[i];
        // A section that is leaving keeps no badge and no colour of its own.
        const QVariantMap in = i < std::size_t(sections_.size()) ? sections_[qsizetype(i)].toMap() : QVariantMap{};
        out.push_back(QVariantMap{{QStringLiteral("path"), s.path},
                                  {QStringLiteral("color"), in.value(QStringLiteral("color"), QColor(Qt::transparent))},
                                  {QStringLiteral("badge"), in.value(QStringLiteral("badge")).toString()},
                                  {QStringLiteral("badgeX"), s.badge.x()},
                                  {QStringLiteral("badgeY"), s.badge.y()},
                                  {QStringLiteral("badgeVisible"), s.sweepAngle > 0 && in.contains(QStringLiteral("badge"))}});
    }
    return out;
}

}  // namespace korvella
