#pragma once

// The desktop's sound player: Qt Multimedia's media player on the default
// audio output (GStreamer decodes; MP3 through mpegaudioparse and
// mpg123audiodec). A play waits for the end of the media; a playback whose
// position stops moving for the stall limit ends with an error, so an output
// that stops taking data cannot hold the caller (Qt 6.4 learns an MP3's
// length only near its end, so the length cannot bound the wait). The output
// going away, a player error and stop all end the wait with an error at
// once.

#include "core/clock.h"
#include "platform/device/sound_player.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace korvella {

class DesktopSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    struct Limits {
        // How long the playback may go without its position moving.
        std::chrono::milliseconds stall{3000};
    };

    explicit DesktopSoundPlayer(Scheduler &scheduler, QObject *parent = nullptr);
    DesktopSoundPlayer(Scheduler &scheduler, Limits limits, QObject *parent = nullptr);
    ~DesktopSoundPlayer() override;

    QCoro::Task<void> play(QString path, double volume) override;
    void stop() override;
    bool isPlaying() const override { return playback_ != nullptr; }

    // Whether the machine has an audio output at all.
    static bool hasOutputDevice();

private:
    struct Playback;
    void end(const QString &error);
    void tearDown();

    Scheduler &scheduler_;
    Limits limits_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace korvella
