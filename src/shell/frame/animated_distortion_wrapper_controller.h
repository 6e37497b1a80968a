#pragma once

// Decides how the routed content is drawn while the coach works: distorted,
// with an amount easing towards 2.5 while the coach is loading and back to 0
// afterwards, or plain once the distortion has settled.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class CoachStatusProtocol;
class ScheduledTask;

class AnimatedDistortionWrapperController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the app frame")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(double target READ target NOTIFY activeChanged)
    Q_PROPERTY(int changeDurationMs READ changeDurationMs CONSTANT)
    Q_PROPERTY(int clockPeriodMs READ clockPeriodMs CONSTANT)
    Q_PROPERTY(bool clockRunning READ clockRunning NOTIFY clockRunningChanged)
    Q_PROPERTY(bool showsPlainChild READ showsPlainChild NOTIFY showsPlainChildChanged)

public:
    static constexpr double kLoadingAmount = 2.5;
    static constexpr int kChangeDurationMs = 800;
    static constexpr int kClockPeriodMs = 8000;

    // `coach` may be null: then it is never loading.
    explicit AnimatedDistortionWrapperController(CoachStatusProtocol *coach, QObject *parent = nullptr);
    ~AnimatedDistortionWrapperController() override;

    // The coach is loading.
    bool active() const { return active_; }
    double target() const { return active_ ? kLoadingAmount : 0.0; }
    int changeDurationMs() const { return kChangeDurationMs; }
    int clockPeriodMs() const { return kClockPeriodMs; }
    // The forth-and-back clock runs from the moment loading starts until the
    // amount has eased back to 0 after it ended.
    bool clockRunning() const { return clockRunning_; }
    // Inactive with the clock stopped: the child is drawn as it is.
    bool showsPlainChild() const { return !active_ && !clockRunning_; }

Q_SIGNALS:
    void activeChanged();
    void clockRunningChanged();
    void showsPlainChildChanged();

private:
    void follow();
    void setClockRunning(bool running);

    QPointer<CoachStatusProtocol> coach_;
    bool active_ = false;
    bool clockRunning_ = false;
    std::unique_ptr<ScheduledTask> stop_;
};

}  // namespace korvella
