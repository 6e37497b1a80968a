#pragma once

// The picture of a MuscleIcon: the figure in icon mode (zoomed onto the first
// primary group, MuscleView's rules), centred in the tile and clipped to a
// rounded rectangle with anti-aliased edges. All layers change together, so
// one painted item draws them all through the rounded mask.

#include "ui/muscle_view_components/muscle_view.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class MuscleIconCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList primaryMuscles READ primaryMuscles WRITE setPrimaryMuscles NOTIFY figureChanged)
    Q_PROPERTY(QStringList secondaryMuscles READ secondaryMuscles WRITE setSecondaryMuscles NOTIFY figureChanged)
    // A colour, or undefined for the figure's orange.
    Q_PROPERTY(QVariant highlightColor READ highlightColor WRITE setHighlightColor NOTIFY figureChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY figureChanged)
    // What is drawn, for tests: the side, the zoom and the figure box.
    Q_PROPERTY(QString shownPerspective READ shownPerspective NOTIFY figureChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY figureChanged)
    Q_PROPERTY(QRectF figureBox READ figureBox NOTIFY figureBoxChanged)
public:
    static constexpr double kDefaultCornerRadius = 20;

    explicit MuscleIconCanvas(QQuickItem *parent = nullptr);

    QStringList primaryMuscles() const { return primary_; }
    void setPrimaryMuscles(const QStringList &v);
    QStringList secondaryMuscles() const { return secondary_; }
    void setSecondaryMuscles(const QStringList &v);
    QVariant highlightColor() const { return highlight_; }
    void setHighlightColor(const QVariant &v);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double v);

    QString shownPerspective() const;
    double zoom() const { return view_.zoomFactor(); }
    QRectF figureBox() const { return MuscleView::paintHolderBox(size()); }
    const MuscleView &view() const { return view_; }

    // The tile's size from the icon's fields (muscleIconTileSize); a field
    // that is undefined or negative is not given.
    Q_INVOKABLE QSizeF tileSize(const QVariant &size, const QVariant &width, const QVariant &height,
                                double parentWidth, double parentHeight) const;

    void paint(QPainter *painter) override;
    // Paints the clipped tile of `size` (logical pixels) onto `painter`.
    static void paintTile(QPainter &painter, QSizeF size, const MuscleView &view, double cornerRadius,
                          qreal devicePixelRatio = 1.0);

Q_SIGNALS:
    void figureChanged();
    void figureBoxChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();

    QStringList primary_;
    QStringList secondary_;
    QVariant highlight_;
    double cornerRadius_ = kDefaultCornerRadius;
    MuscleView view_{true};
};

}  // namespace korvella
