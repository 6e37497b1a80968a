#pragma once

// The timelapse page: plays its photos one frame each, in the order given,
// looping without end. One run of the frame timer is one frame, lasting the
// seconds per frame in whole milliseconds; the picture changes when a run
// completes. Pausing keeps how far the frame had run, and resuming plays only
// the rest; a new speed while playing plays the frame's remaining share at
// that speed. The slider jumps to a photo (rounded half away from zero) and
// starts the frame again (while paused it stays reset). Time runs on the
// injectable clock and scheduler. With fewer than two photos the slider and
// the play button are hidden and nothing plays.

#include "core/async.h"
#include "domain/body/body_tracking_records.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class Haptics;
class ScheduledTask;
class Scheduler;
class ShareHelper;

class TimelapseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the timelapse page's route")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY frameChanged)
    Q_PROPERTY(int photoCount READ photoCount CONSTANT)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(double secondsPerFrame READ secondsPerFrame NOTIFY speedChanged)
    // The photo on screen: its id (the cross-fade's key), address and whether it has a file.
    Q_PROPERTY(QString photoId READ photoId NOTIFY frameChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY frameChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY frameChanged)
    // "Mar 7, 2025" in US English, and "3/12".
    Q_PROPERTY(QString dateText READ dateText NOTIFY frameChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY frameChanged)
    Q_PROPERTY(bool showControls READ showControls CONSTANT)
    Q_PROPERTY(bool showFrame READ showFrame CONSTANT)
    Q_PROPERTY(int sliderMaximum READ sliderMaximum CONSTANT)
    // Per chip {"label", "seconds", "selected", "fill", "border", "text"}.
    Q_PROPERTY(QVariantList speedChips READ speedChips NOTIFY speedChanged)
    Q_PROPERTY(korvella::IconGlyph playIcon READ playIcon NOTIFY playingChanged)
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
public:
    struct Services {
        Clock *clock = nullptr;          // appClock() when null
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        ShareHelper *share = nullptr;
        // The checked file of a photo; none when it fails the photo check or is
        // missing. When empty, the image provider of the page's engine checks it.
        std::function<std::optional<QString>(const ProgressPhoto &)> checkedFile = {};
        // Replaces the share sheet (tests): the files and the text.
        std::function<void(QStringList, QString)> shared = {};
    };

    TimelapseController(std::vector<ProgressPhoto> photos, Services services, QObject *parent = nullptr);
    ~TimelapseController() override;

    int currentIndex() const { return index_; }
    int photoCount() const { return int(photos_.size()); }
    bool isPlaying() const { return playing_; }
    double secondsPerFrame() const { return seconds_; }
    QString photoId() const;
    QString imageSource() const;
    bool hasFile() const;
    QString dateText() const;
    QString positionText() const;
    bool showControls() const { return photos_.size() >= 2; }
    bool showFrame() const { return !photos_.empty(); }
    int sliderMaximum() const { return std::max(0, photoCount() - 1); }
    QVariantList speedChips() const;
    IconGlyph playIcon() const;
    QVariantMap icons() const;
    QVariantMap colors() const;
    int fadeMs() const { return 300; }
    // The frame's run time in ms.
    int frameMs() const;

    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void setSpeed(double seconds);
    Q_INVOKABLE void sliderMoved(double value);
    Q_INVOKABLE void shareCurrentFrame(QQuickItem *page);
    // The share as the page runs it; false when nothing was shared.
    QCoro::Task<bool> shareFrame(QPointer<QQuickItem> page);

Q_SIGNALS:
    void frameChanged();
    void playingChanged();
    void speedChanged();

private:
    GuardedTask shareFlow(QPointer<QQuickItem> page);
    // How far the running frame is, 0 to 1.
    double value() const;
    void startRun();
    void stopRun();
    void completed();

    std::vector<ProgressPhoto> photos_;
    Services services_;
    int index_ = 0;
    bool playing_ = true;
    double seconds_ = 1.0;
    // The frame's progress when the current stretch of running began, and when.
    double startValue_ = 0.0;
    qint64 startedAtMs_ = 0;
    std::unique_ptr<ScheduledTask> run_;
};

}  // namespace korvella
