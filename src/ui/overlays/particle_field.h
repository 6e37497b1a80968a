#pragma once

// Filled circles over an item, as a holder computes them for the item's size
// (the celebrations' floating particles): the holder is a
// ParticleFieldSource and signals each new frame; ParticleField paints it.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct ParticleCircle {
    QPointF centre;  // in the item's pixels
    double radius = 0;
    QColor color;
    bool operator==(const ParticleCircle &) const = default;
};

class ParticleFieldSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a holder")
public:
    using QObject::QObject;
    virtual std::vector<ParticleCircle> circles(QSizeF size) const = 0;
Q_SIGNALS:
    void frameChanged();
};

class ParticleField : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::ParticleFieldSource *source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit ParticleField(QQuickItem *parent = nullptr);
    ParticleFieldSource *source() const { return source_; }
    void setSource(ParticleFieldSource *source);
    void paint(QPainter *painter) override;
Q_SIGNALS:
    void sourceChanged();

private:
    QPointer<ParticleFieldSource> source_;
    QMetaObject::Connection frame_;
};

}  // namespace korvella
