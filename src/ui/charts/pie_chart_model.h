#pragma once

// The state of one pie chart view: its sections (value, ring radius, colour,
// badge text), the pie's settings and the geometry it draws
// (layoutPieChart), moving linearly from the old to the new shape when the
// sections change (the view runs `progress` from 0 to 1 over 150 ms). The
// chart takes no touches.

#include "ui/charts/pie_chart_geometry.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class PieChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each entry a map with "value", "radius", "color" and "badge" (text).
    Q_PROPERTY(QVariantList sections READ sections WRITE setSections NOTIFY sectionsChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal centerRadius READ centerRadius WRITE setCenterRadius NOTIFY layoutChanged)
    Q_PROPERTY(qreal sectionsSpace READ sectionsSpace WRITE setSectionsSpace NOTIFY layoutChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY layoutChanged)
    // Degrees, clockwise from three o'clock, where the first section starts.
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle NOTIFY layoutChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged)
    // {"path", "color", "badge", "badgeX", "badgeY"} per section, at the drawn place.
    Q_PROPERTY(QVariantList slices READ slices NOTIFY geometryChanged)

public:
    explicit PieChartModel(QObject *parent = nullptr);

    QVariantList sections() const { return sections_; }
    void setSections(const QVariantList &sections);
    qreal width() const { return input_.size.width(); }
    void setWidth(qreal w);
    qreal height() const { return input_.size.height(); }
    void setHeight(qreal h);
    qreal centerRadius() const { return input_.centerRadius; }
    void setCenterRadius(qreal r);
    qreal sectionsSpace() const { return input_.sectionsSpace; }
    void setSectionsSpace(qreal s);
    qreal borderWidth() const { return input_.borderWidth; }
    void setBorderWidth(qreal w);
    qreal startAngle() const { return input_.startAngle; }
    void setStartAngle(qreal degrees);
    qreal progress() const { return progress_; }
    void setProgress(qreal p);
    QVariantList slices() const;

    const PieChartInput &input() const { return input_; }
    // The shapes drawn now (between the old and the new at `progress`).
    std::vector<PieSectionGeometry> drawn() const;

Q_SIGNALS:
    void sectionsChanged();
    void layoutChanged();
    void geometryChanged();
    // New sections: the view runs its move from 0.
    void moveStarted();

private:
    void relayout(bool animate);

    QVariantList sections_;
    PieChartInput input_;
    std::vector<PieSectionGeometry> from_;
    std::vector<PieSectionGeometry> to_;
    qreal progress_ = 1;
};

}  // namespace korvella
