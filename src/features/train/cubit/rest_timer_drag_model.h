#pragma once

// Where the rest card floats: dragged between a top resting place (10 from
// the top) and a bottom one (screen height - 95 - bottom inset - 110),
// clamped between them; on release it goes to the place the flick points
// to (faster than 500 points a second) or else to the nearer half. The view
// animates to the position over 300 ms, ease-out.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class RestTimerDragModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the rest timer's holder")
    Q_PROPERTY(double dragPosition READ dragPosition NOTIFY dragPositionChanged)
    Q_PROPERTY(double topPosition READ topPosition CONSTANT)
    Q_PROPERTY(double bottomPosition READ bottomPosition NOTIFY bottomPositionChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    static constexpr double kTop = 10.0;
    static constexpr double kFlickSpeed = 500.0;

    using QObject::QObject;

    double dragPosition() const { return dragPosition_; }
    double topPosition() const { return kTop; }
    double bottomPosition() const { return bottomPosition_; }
    bool dragging() const { return dragging_; }

    // After the first frame (and on a resize): the resting places; the card
    // starts at the bottom one.
    Q_INVOKABLE void layOut(double screenHeight, double bottomInset);
    Q_INVOKABLE void dragUpdate(double dy);
    // Release at `velocity` (points per second, down positive; 0 when unknown).
    Q_INVOKABLE double dragEnd(double velocity);

Q_SIGNALS:
    void dragPositionChanged();
    void bottomPositionChanged();
    void draggingChanged();

private:
    void setDragPosition(double position);
    void setDragging(bool dragging);

    double dragPosition_ = 0.0;
    double bottomPosition_ = kTop;
    bool laidOut_ = false;
    bool dragging_ = false;
};

}  // namespace korvella
