#pragma once

// The state of one line chart view: its data, layout settings and the
// geometry it draws (layoutLineChart), the label bubbles at chosen points,
// the touched point, and the linear move from the old to the new line when
// the data change (the view runs `progress` from 0 to 1).

#include "ui/charts/line_chart_geometry.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class LineChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each entry a point (QPointF) or a map with "x" and "y".
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal marginLeft READ marginLeft WRITE setMarginLeft NOTIFY layoutChanged)
    Q_PROPERTY(qreal marginTop READ marginTop WRITE setMarginTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal marginRight READ marginRight WRITE setMarginRight NOTIFY layoutChanged)
    Q_PROPERTY(qreal marginBottom READ marginBottom WRITE setMarginBottom NOTIFY layoutChanged)
    // NaN: the lowest point sits on the plot's bottom.
    Q_PROPERTY(qreal lowestY READ lowestY WRITE setLowestY NOTIFY layoutChanged)
    // NaN: the highest point sits on the plot's top.
    Q_PROPERTY(qreal highestY READ highestY WRITE setHighestY NOTIFY layoutChanged)
    Q_PROPERTY(qreal smoothness READ smoothness WRITE setSmoothness NOTIFY layoutChanged)
    Q_PROPERTY(qreal gridStepX READ gridStepX WRITE setGridStepX NOTIFY layoutChanged)
    Q_PROPERTY(qreal gridStepY READ gridStepY WRITE setGridStepY NOTIFY layoutChanged)
    // The points that show a dot and an always-shown label bubble, and each
    // point's bubble text (by index; missing entries show no text).
    Q_PROPERTY(QVariantList labelIndexes READ labelIndexes WRITE setLabelIndexes NOTIFY markersChanged)
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY markersChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY geometryChanged)

    Q_PROPERTY(bool drawable READ drawable NOTIFY geometryChanged)
    Q_PROPERTY(QString linePath READ linePath NOTIFY geometryChanged)
    Q_PROPERTY(QString areaPath READ areaPath NOTIFY geometryChanged)
    Q_PROPERTY(QString gridPath READ gridPath NOTIFY geometryChanged)
    Q_PROPERTY(QRectF plot READ plot NOTIFY geometryChanged)
    // {"index", "x", "y", "label"} per labelled point, at the drawn place.
    Q_PROPERTY(QVariantList markers READ markers NOTIFY geometryChanged)
    // -1 while nothing is touched.
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedChanged)
    Q_PROPERTY(QPointF touchedPoint READ touchedPoint NOTIFY touchedChanged)

public:
    explicit LineChartModel(QObject *parent = nullptr);

    QVariantList points() const { return points_; }
    void setPoints(const QVariantList &points);
    void setData(const std::vector<QPointF> &points);
    qreal width() const { return input_.size.width(); }
    qreal height() const { return input_.size.height(); }
    void setWidth(qreal w);
    void setHeight(qreal h);
    qreal marginLeft() const { return input_.margins.left; }
    qreal marginTop() const { return input_.margins.top; }
    qreal marginRight() const { return input_.margins.right; }
    qreal marginBottom() const { return input_.margins.bottom; }
    void setMarginLeft(qreal v);
    void setMarginTop(qreal v);
    void setMarginRight(qreal v);
    void setMarginBottom(qreal v);
    qreal lowestY() const;
    void setLowestY(qreal v);
    qreal highestY() const;
    void setHighestY(qreal v);
    qreal smoothness() const { return input_.smoothness; }
    void setSmoothness(qreal v);
    qreal gridStepX() const { return input_.gridStepX; }
    qreal gridStepY() const { return input_.gridStepY; }
    void setGridStepX(qreal v);
    void setGridStepY(qreal v);
    QVariantList labelIndexes() const { return labelIndexes_; }
    void setLabelIndexes(const QVariantList &indexes);
    QStringList labels() const { return labels_; }
    void setLabels(const QStringList &labels);
    qreal progress() const { return progress_; }
    void setProgress(qreal p);

    bool drawable() const { return target_.drawable; }
    QString linePath() const { return linePath_; }
    QString areaPath() const { return areaPath_; }
    QString gridPath() const { return target_.gridPath; }
    QRectF plot() const { return target_.plot; }
    QVariantList markers() const;
    int touchedIndex() const { return touched_; }
    QPointF touchedPoint() const;
    const LineChartGeometry &geometry() const { return target_; }
    // Where each point is drawn now (between the old and the new line while
    // the move runs).
    const std::vector<QPointF> &shownPoints() const { return shown_; }

    // Marks the point nearest in x to the touch; returns its index (-1 when
    // nothing is drawn).
    Q_INVOKABLE int touch(qreal x);
    Q_INVOKABLE void release();

Q_SIGNALS:
    void pointsChanged();
    void layoutChanged();
    void markersChanged();
    void geometryChanged();
    void touchedChanged();
    // The data changed under a drawn line: the view runs progress to 1.
    void moveStarted();

private:
    void relayout(bool animate);
    void refreshShown();

    QVariantList points_;
    LineChartInput input_;
    QVariantList labelIndexes_;
    QStringList labels_;
    LineChartGeometry target_;
    std::vector<QPointF> from_;
    std::vector<QPointF> shown_;
    QString linePath_;
    QString areaPath_;
    qreal progress_ = 1;
    int touched_ = -1;
};

}  // namespace korvella
