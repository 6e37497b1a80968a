#pragma once

// Where what an item shows really ends: the lowest point drawn by the item
// or any item under it, leaving out what draws nothing (plain layout items,
// empty texts, rectangles without fill, gradient or border), what is hidden
// or all but transparent, and what a clipping item cuts off. A screen whose
// bottom is padding for a floating button ends at its last drawn row, which
// is what the button must stay clear of.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace korvella {

class DrawnExtent : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The lowest drawn point under `item`, in the coordinates of `in`
    // (the scene's when null); -1 when nothing under it draws.
    Q_INVOKABLE static double lowestDrawn(QQuickItem *item, QQuickItem *in = nullptr);
};

}  // namespace korvella
