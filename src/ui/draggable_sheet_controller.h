#pragma once

// The rules of a drag-resizable sheet: its extent (the fraction of the
// available height it takes), kept between a minimum and a maximum while the
// user drags it, and the report of every change to the nearest listener
// among the items that hold the sheet (a SheetExtentListener found through
// their `sheetExtentListener` property). The first listener that takes a
// report ends it; without one it goes nowhere.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QVariantList>

#include <vector>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SheetExtentListener;

class DraggableSheetController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double initialExtent READ initialExtent WRITE setInitialExtent NOTIFY initialExtentChanged)
    Q_PROPERTY(double minExtent READ minExtent WRITE setMinExtent NOTIFY minExtentChanged)
    Q_PROPERTY(double maxExtent READ maxExtent WRITE setMaxExtent NOTIFY maxExtentChanged)
    // The height the extents are fractions of, in pixels.
    Q_PROPERTY(double availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY availableHeightChanged)
    Q_PROPERTY(double extent READ extent NOTIFY extentChanged)
    // extent × availableHeight.
    Q_PROPERTY(double sheetHeight READ sheetHeight NOTIFY sheetHeightChanged)
    // The sheet's item: reports go to the items that hold it.
    Q_PROPERTY(QQuickItem *sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    // The extents a released drag settles on (the nearest one); none: the
    // sheet stays where the drag left it.
    Q_PROPERTY(QVariantList snapSizes READ snapSizes WRITE setSnapSizes NOTIFY snapSizesChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)
public:
    explicit DraggableSheetController(QObject *parent = nullptr);

    double initialExtent() const { return initialExtent_; }
    // Until the first drag the extent follows the initial extent.
    void setInitialExtent(double extent);
    double minExtent() const { return minExtent_; }
    void setMinExtent(double extent);
    double maxExtent() const { return maxExtent_; }
    void setMaxExtent(double extent);
    double availableHeight() const { return availableHeight_; }
    void setAvailableHeight(double height);
    double extent() const { return extent_; }
    double sheetHeight() const { return extent_ * availableHeight_; }
    QQuickItem *sheet() const { return sheet_; }
    void setSheet(QQuickItem *sheet);

    // A vertical drag of `dy` pixels (downwards positive) shrinks the sheet
    // by dy ÷ availableHeight, within the minimum and the maximum. A change
    // is reported; a drag that changes nothing is not.
    Q_INVOKABLE void dragBy(double dy);
    // Sets the extent (clamped) as a drag would, and reports a change.
    Q_INVOKABLE void jumpTo(double extent);

    QVariantList snapSizes() const;
    void setSnapSizes(const QVariantList &sizes);
    bool animating() const;
    // Moves the extent (clamped) to `extent` over `ms` milliseconds, easing
    // out, reporting each step; a drag or a new move stops it.
    Q_INVOKABLE void animateTo(double extent, int ms);
    // A drag was released: above the minimum, the sheet moves to the nearest
    // snap size over 200 ms.
    Q_INVOKABLE void settle();
    // The snap size nearest to `extent` (ties: the smaller); `extent` itself
    // without snap sizes.
    double nearestSnap(double extent) const;

    // Hands a report to the nearest listener above `from`; true when one took it.
    static bool dispatch(QQuickItem *from, double extent, double minExtent);

Q_SIGNALS:
    void initialExtentChanged();
    void minExtentChanged();
    void maxExtentChanged();
    void availableHeightChanged();
    void extentChanged();
    void sheetHeightChanged();
    void sheetChanged();
    void snapSizesChanged();
    void animatingChanged();

private:
    // min ≤ max is kept by letting the maximum win when they cross.
    double clamp(double extent) const;
    void setExtent(double extent, bool report);

    double initialExtent_ = 0.5;
    double minExtent_ = 0.25;
    double maxExtent_ = 1.0;
    double availableHeight_ = 0;
    double extent_ = 0.5;
    bool dragged_ = false;
    QPointer<QQuickItem> sheet_;
    std::vector<double> snapSizes_;
    QPointer<QVariantAnimation> animation_;
};

}  // namespace korvella
