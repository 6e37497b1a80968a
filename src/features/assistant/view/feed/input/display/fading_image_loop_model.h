#pragma once

// A stack of two pictures that cross-fade in a loop: the current one, and
// over it the next one, whose opacity rises over the fade (eased in and
// out); then a display time of 2, 3 or 4 s, drawn anew each time, after
// which both move on by one (modulo the count) and the next fade starts.
// One picture is shown alone without a cycle; none shows nothing. The loop's
// delays are its own: once it is gone nothing of it runs.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class Clock;
class FrameScheduler;
class RandomSource;
class Scheduler;

struct FadingImageLoopServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    RandomSource *random = nullptr;  // none: the system's entropy
};

class FadingImageLoopModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its screen's model")
    Q_PROPERTY(QString currentSource READ currentSource NOTIFY indexesChanged)
    Q_PROPERTY(QString nextSource READ nextSource NOTIFY indexesChanged)
    Q_PROPERTY(double fade READ fade NOTIFY fadeChanged)
    Q_PROPERTY(int cornerRadius READ cornerRadius CONSTANT)

public:
    static constexpr int kFadeMs = 1000;

    FadingImageLoopModel(QStringList sources, FadingImageLoopServices services, QObject *parent = nullptr);

    // -1 when there is no such picture.
    int currentIndex() const { return current_; }
    int nextIndex() const { return next_; }
    QString currentSource() const { return sourceAt(current_); }
    QString nextSource() const { return sourceAt(next_); }
    double fade() const { return fade_; }
    QStringList sources() const { return sources_; }
    int cornerRadius() const { return 20; }
    // The display times drawn so far, in ms.
    const std::vector<int> &displayTimes() const { return displayTimes_; }

Q_SIGNALS:
    void indexesChanged();
    void fadeChanged();

private:
    QString sourceAt(int i) const { return i >= 0 && i < sources_.size() ? sources_.at(i) : QString(); }
    void startFade();
    bool frame();
    void setFade(double value);

    QStringList sources_;
    FadingImageLoopServices services_;
    std::unique_ptr<RandomSource> ownRandom_;
    int current_ = -1;
    int next_ = -1;
    double fade_ = 0;
    qint64 fadeStartedAt_ = 0;
    std::vector<int> displayTimes_;
    ScreenBoundDelays delays_;
    ScreenFrameTicker fading_;
};

}  // namespace korvella
