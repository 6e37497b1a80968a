#pragma once

// The behaviour of a side-menu page's panel: how far it has slid out (0 fully
// shown, 1 gone to the left), what a drag, a release and a tap do to that,
// and the pop of the side-menu route once the panel has slid out completely.
// The view animates `value` towards `settleTarget` in `settleMs` and reports
// the end with settleFinished().

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SideMenuController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    // The wrapper's width: a drag moves the value by distance over width.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    // The navigator of the side-menu route: anything with an invokable pop().
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    // -1 while nothing runs, else the value the panel is animating to.
    Q_PROPERTY(double settleTarget READ settleTarget NOTIFY settleTargetChanged)
    Q_PROPERTY(int settleMs READ settleMs NOTIFY settleTargetChanged)
public:
    static constexpr double kCloseThreshold = 0.3;
    static constexpr int kDurationMs = 300;

    explicit SideMenuController(QObject *parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);   // clamped to 0..1
    double width() const { return width_; }
    void setWidth(double width);
    QObject *navigator() const { return navigator_; }
    void setNavigator(QObject *navigator);
    double settleTarget() const { return settleTarget_; }
    // The time left at the full duration per whole value, as a controller
    // running from the current value takes.
    int settleMs() const;

    // A horizontal drag of `dx` (rightwards positive) in the drag zone.
    Q_INVOKABLE void dragBy(double dx);
    // Above the threshold the panel slides out and the route pops; at or
    // below it, it slides back.
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void tap();
    // The view's animation reached the target.
    Q_INVOKABLE void settleFinished();

Q_SIGNALS:
    void valueChanged();
    void widthChanged();
    void navigatorChanged();
    void settleTargetChanged();
    // The panel slid out and its route was popped (once).
    void closed();

private:
    void settleTo(double target);

    double value_ = 0;
    double width_ = 0;
    double settleTarget_ = -1;
    QPointer<QObject> navigator_;
    bool closed_ = false;
};

}  // namespace korvella
