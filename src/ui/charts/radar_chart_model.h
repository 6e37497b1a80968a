#pragma once

// The state of one radar chart view: its entries (one per axis) and titles,
// the chart's settings and the geometry it draws (layoutRadarChart), moving
// linearly from the old to the new values when the entries change (the view
// runs `progress` from 0 to 1 over 150 ms). The chart takes no touches.

#include "ui/charts/radar_chart_geometry.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class RadarChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(QStringList titles READ titles WRITE setTitles NOTIFY geometryChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY layoutChanged)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY layoutChanged)
    Q_PROPERTY(qreal titleOffset READ titleOffset WRITE setTitleOffset NOTIFY layoutChanged)
    Q_PROPERTY(qreal titleRoom READ titleRoom WRITE setTitleRoom NOTIFY layoutChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged)

    Q_PROPERTY(bool drawable READ drawable NOTIFY geometryChanged)
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY geometryChanged)
    Q_PROPERTY(QString ticksPath READ ticksPath NOTIFY geometryChanged)
    Q_PROPERTY(QString dataPath READ dataPath NOTIFY geometryChanged)
    Q_PROPERTY(QPointF center READ center NOTIFY geometryChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY geometryChanged)
    // {"x", "y"} per entry.
    Q_PROPERTY(QVariantList dots READ dots NOTIFY geometryChanged)
    // {"x", "y", "text"} per axis title (its centre) and per tick label.
    Q_PROPERTY(QVariantList titleItems READ titleItems NOTIFY geometryChanged)
    Q_PROPERTY(QVariantList tickLabels READ tickLabels NOTIFY geometryChanged)
    // The grid, the ticks and the outer circle: light grey (grey 300).
    Q_PROPERTY(QColor gridColor READ gridColor CONSTANT)

public:
    explicit RadarChartModel(QObject *parent = nullptr);

    QVariantList entries() const { return entries_; }
    void setEntries(const QVariantList &entries);
    QStringList titles() const { return titles_; }
    void setTitles(const QStringList &titles);
    qreal width() const { return input_.size.width(); }
    void setWidth(qreal w);
    qreal height() const { return input_.size.height(); }
    void setHeight(qreal h);
    int tickCount() const { return input_.tickCount; }
    void setTickCount(int n);
    qreal titleOffset() const { return input_.titleOffset; }
    void setTitleOffset(qreal o);
    qreal titleRoom() const { return input_.titleRoom; }
    void setTitleRoom(qreal r);
    qreal progress() const { return progress_; }
    void setProgress(qreal p);

    bool drawable() const { return geometry_.drawable; }
    QString gridPath() const { return geometry_.gridPath; }
    QString ticksPath() const { return geometry_.ticksPath; }
    QString dataPath() const { return geometry_.dataPath; }
    QPointF center() const { return geometry_.center; }
    qreal radius() const { return geometry_.radius; }
    QVariantList dots() const;
    QVariantList titleItems() const;
    QVariantList tickLabels() const;
    static QColor gridColor() { return QColor::fromRgb(0xE0, 0xE0, 0xE0); }
    const RadarChartGeometry &geometry() const { return geometry_; }

Q_SIGNALS:
    void entriesChanged();
    void layoutChanged();
    void geometryChanged();
    // New entries: the view runs its move from 0.
    void moveStarted();

private:
    void relayout();

    QVariantList entries_;
    QStringList titles_;
    std::vector<double> from_;
    std::vector<double> to_;
    RadarChartInput input_;
    RadarChartGeometry geometry_;
    qreal progress_ = 1;
};

}  // namespace korvella
