#pragma once

// Dragging a modal sheet down to close it. The sheet follows the finger
// downwards (never above its place); released more than halfway down, or
// flung down faster than kFlingVelocity, it closes: its route is popped,
// once. Otherwise it settles back. The view animates `offset` towards
// `settleTarget` and reports the end with settleFinished().

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SheetDragDismissal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // How far the sheet has been pulled down, in pixels.
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(double sheetHeight READ sheetHeight WRITE setSheetHeight NOTIFY sheetHeightChanged)
    // The navigator of the sheet's route: anything with an invokable pop().
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    // -1 while nothing runs, else the offset the sheet is animating to.
    Q_PROPERTY(double settleTarget READ settleTarget NOTIFY settleTargetChanged)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)
public:
    static constexpr double kFlingVelocity = 700;   // px/s
    // A finger held still this long before it lifts flings nothing.
    static constexpr double kStillMs = 100;

    explicit SheetDragDismissal(QObject *parent = nullptr);

    double offset() const { return offset_; }
    void setOffset(double offset);   // kept between 0 and the sheet's height
    double sheetHeight() const { return sheetHeight_; }
    void setSheetHeight(double height);
    QObject *navigator() const { return navigator_; }
    void setNavigator(QObject *navigator);
    double settleTarget() const { return settleTarget_; }
    bool isClosed() const { return closed_; }

    // A vertical drag of `dy` (downwards positive).
    Q_INVOKABLE void dragBy(double dy);
    // The finger lifted at `velocity` px/s (downwards positive), measured
    // over its last move, `msSinceLastMove` before the lift.
    Q_INVOKABLE void release(double velocity, double msSinceLastMove = 0);
    Q_INVOKABLE void settleFinished();
    // Closes the sheet through its navigator (a button's close).
    Q_INVOKABLE void close();

Q_SIGNALS:
    void offsetChanged();
    void sheetHeightChanged();
    void navigatorChanged();
    void settleTargetChanged();
    void closedChanged();

private:
    void settleTo(double target);

    double offset_ = 0;
    double sheetHeight_ = 0;
    double settleTarget_ = -1;
    QPointer<QObject> navigator_;
    bool closed_ = false;
};

}  // namespace korvella
