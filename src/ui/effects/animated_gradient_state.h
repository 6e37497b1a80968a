#pragma once

// The turning of a glowing border's colour ring: an angle that runs linearly
// from 0.1 to 2π radians once per rotation period and then starts again at
// 0.1, for as long as the border is shown. A new period takes effect at once
// and the ring turns on from the angle it has reached. Time comes from Qt's
// animation timer, as the views' own animations do.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <numbers>

namespace korvella {

class AnimatedGradientState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Seconds per turn; below 1 the ring stands still.
    Q_PROPERTY(int periodSeconds READ periodSeconds WRITE setPeriodSeconds NOTIFY periodSecondsChanged)
    // Whether the border is shown, and so turning.
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    // In radians, within [kStartAngle, kEndAngle).
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
public:
    static constexpr double kStartAngle = 0.1;
    static constexpr double kEndAngle = 2 * std::numbers::pi;

    explicit AnimatedGradientState(QObject *parent = nullptr);
    ~AnimatedGradientState() override;

    int periodSeconds() const { return periodSeconds_; }
    void setPeriodSeconds(int seconds);
    bool isRunning() const { return running_; }
    void setRunning(bool running);
    double angle() const { return kStartAngle + phase_ * (kEndAngle - kStartAngle); }

    // Moves the ring on by `ms` of turning at the current period.
    void advance(qint64 ms);

Q_SIGNALS:
    void periodSecondsChanged();
    void runningChanged();
    void angleChanged();

private:
    class Ticker;

    int periodSeconds_ = 10;
    bool running_ = false;
    double phase_ = 0;   // the fraction of the turn done, 0..1
    std::unique_ptr<Ticker> ticker_;
};

}  // namespace korvella
