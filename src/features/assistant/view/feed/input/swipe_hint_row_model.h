#pragma once

// The hint under the target-weight ruler: an arrow that sways towards the way
// to swipe and pulses, over a line of text. One repeating 1800 ms cycle on the
// app's scheduler runs from start() until stop() (or the model's end); the
// arrow's offset and opacity follow sin(2*pi*t) of the cycle's phase t.

#include "core/clock.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class SwipeHintRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight ruler's model")
    Q_PROPERTY(double arrowOffset READ arrowOffset NOTIFY phaseChanged)
    Q_PROPERTY(double arrowOpacity READ arrowOpacity NOTIFY phaseChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool pointsRight READ loseWeight CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(korvella::IconGlyph arrowIcon READ arrowIcon CONSTANT)

public:
    static constexpr int kCycleMs = 1800;
    static constexpr int kTickMs = 15;  // 120 ticks a cycle

    explicit SwipeHintRowModel(bool loseWeight, Scheduler *scheduler = nullptr, QObject *parent = nullptr);
    ~SwipeHintRowModel() override;

    // Units to the right (negative: to the left) and opacity at phase t in [0, 1).
    static double offsetAt(double t, bool loseWeight);
    static double opacityAt(double t);

    bool loseWeight() const { return loseWeight_; }
    double phase() const { return double(elapsedMs_ % kCycleMs) / kCycleMs; }
    double arrowOffset() const { return offsetAt(phase(), loseWeight_); }
    double arrowOpacity() const { return opacityAt(phase()); }
    bool running() const { return bool(task_); }
    QString text() const;
    IconGlyph arrowIcon() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void phaseChanged();
    void runningChanged();

private:
    void tick();

    bool loseWeight_;
    Scheduler *scheduler_;
    std::unique_ptr<ScheduledTask> task_;
    qint64 elapsedMs_ = 0;
};

}  // namespace korvella
