#pragma once

// MuscleView's arguments from QML and what the view places: the side drawn,
// the layers' painters and fills, the outline, the zoom and its fixed point.
// Every rule is MuscleView's (muscle_view.h); this only converts and notifies,
// one signal per shown value, sent only when that value changed.

#include "ui/muscle_view_components/muscle_view.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class MuscleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Arguments, as MuscleView takes them. Groups are SplitCategory names;
    // normalizedMuscleFrequencies is a list of [group, value] pairs (or
    // {group, value} maps) in the caller's order; highlightOpacity is a
    // number, or undefined for none.
    Q_PROPERTY(bool isIcon READ isIcon WRITE setIsIcon NOTIFY argumentsChanged)
    Q_PROPERTY(QString perspective READ perspective WRITE setPerspective NOTIFY argumentsChanged)
    Q_PROPERTY(QStringList primaryMuscles READ primaryMuscles WRITE setPrimaryMuscles NOTIFY argumentsChanged)
    Q_PROPERTY(QStringList secondaryMuscles READ secondaryMuscles WRITE setSecondaryMuscles NOTIFY argumentsChanged)
    Q_PROPERTY(QColor muscleColor READ muscleColor WRITE setMuscleColor NOTIFY argumentsChanged)
    Q_PROPERTY(QColor highlightedPrimaryMuscleColor READ highlightedPrimaryMuscleColor WRITE
                   setHighlightedPrimaryMuscleColor NOTIFY argumentsChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY argumentsChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY argumentsChanged)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY argumentsChanged)
    Q_PROPERTY(QVariantList normalizedMuscleFrequencies READ normalizedMuscleFrequencies WRITE
                   setNormalizedMuscleFrequencies NOTIFY argumentsChanged)
    Q_PROPERTY(QVariant highlightOpacity READ highlightOpacity WRITE setHighlightOpacity NOTIFY argumentsChanged)
    Q_PROPERTY(double moveY READ moveY WRITE setMoveY NOTIFY argumentsChanged)

    // What the view places.
    Q_PROPERTY(QString shownPerspective READ shownPerspective NOTIFY shownPerspectiveChanged)
    Q_PROPERTY(QStringList painters READ painters NOTIFY paintersChanged)
    Q_PROPERTY(QVariantList layerColors READ layerColors NOTIFY layerColorsChanged)
    Q_PROPERTY(double layerStrokeWidth READ layerStrokeWidth NOTIFY layerStrokeWidthChanged)
    Q_PROPERTY(QColor layerStrokeColor READ layerStrokeColor NOTIFY layerStrokeColorChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(double fixedPointX READ fixedPointX NOTIFY fixedPointChanged)
    Q_PROPERTY(double fixedPointY READ fixedPointY NOTIFY fixedPointChanged)
    Q_PROPERTY(double shiftY READ shiftY NOTIFY shiftYChanged)
public:
    explicit MuscleViewModel(QObject *parent = nullptr);

    bool isIcon() const { return isIcon_; }
    void setIsIcon(bool v);
    QString perspective() const;
    void setPerspective(const QString &v);
    QStringList primaryMuscles() const { return primary_; }
    void setPrimaryMuscles(const QStringList &v);
    QStringList secondaryMuscles() const { return secondary_; }
    void setSecondaryMuscles(const QStringList &v);
    QColor muscleColor() const { return args_.muscleColor; }
    void setMuscleColor(const QColor &v);
    QColor highlightedPrimaryMuscleColor() const { return args_.highlightedPrimaryMuscleColor; }
    void setHighlightedPrimaryMuscleColor(const QColor &v);
    double strokeWidth() const { return args_.strokeWidth; }
    void setStrokeWidth(double v);
    QColor strokeColor() const { return args_.strokeColor; }
    void setStrokeColor(const QColor &v);
    double zoomFactor() const { return args_.zoomFactor; }
    void setZoomFactor(double v);
    QVariantList normalizedMuscleFrequencies() const { return frequencies_; }
    void setNormalizedMuscleFrequencies(const QVariantList &v);
    QVariant highlightOpacity() const;
    void setHighlightOpacity(const QVariant &v);
    double moveY() const { return args_.moveY; }
    void setMoveY(double v);

    QString shownPerspective() const;
    QStringList painters() const;
    QVariantList layerColors() const;
    double layerStrokeWidth() const;
    QColor layerStrokeColor() const;
    double zoom() const { return view_.zoomFactor(); }
    double fixedPointX() const { return view_.fixedPoint().x(); }
    double fixedPointY() const { return view_.fixedPoint().y(); }
    double shiftY() const { return view_.moveY(); }

    const MuscleView &view() const { return view_; }
    // The figure's box in a space of w × h (MuscleView::paintHolderBox).
    Q_INVOKABLE QRectF figureBox(double w, double h) const { return MuscleView::paintHolderBox(QSizeF(w, h)); }

    // Group names to groups; a name that is not a SplitCategory is skipped.
    static QList<SplitCategory> groupsFromNames(const QStringList &names);
    static MuscleFrequencies frequenciesFromList(const QVariantList &list);

Q_SIGNALS:
    void argumentsChanged();
    void shownPerspectiveChanged();
    void paintersChanged();
    void layerColorsChanged();
    void layerStrokeWidthChanged();
    void layerStrokeColorChanged();
    void zoomChanged();
    void fixedPointChanged();
    void shiftYChanged();

private:
    template <typename T>
    void assign(T &field, const T &value) {
        if (field == value) return;
        field = value;
        recompute();
    }
    void recompute();

    bool isIcon_ = false;
    QStringList primary_;
    QStringList secondary_;
    QVariantList frequencies_;
    MuscleViewArgs args_;
    MuscleView view_{false};
};

}  // namespace korvella
