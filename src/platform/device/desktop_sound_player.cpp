#include "platform/device/desktop_sound_player.h"

#include "core/completer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace korvella {

using Outcome = Completer<std::optional<QString>>;

struct DesktopSoundPlayer::Playback {
    // Context of the playback's connections: they go with it.
    QObject context;
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::unique_ptr<ScheduledTask> limit;
};

DesktopSoundPlayer::DesktopSoundPlayer(Scheduler &scheduler, QObject *parent)
    : DesktopSoundPlayer(scheduler, Limits{}, parent) {}

DesktopSoundPlayer::DesktopSoundPlayer(Scheduler &scheduler, Limits limits, QObject *parent)
    : QObject(parent), scheduler_(scheduler), limits_(limits) {}

DesktopSoundPlayer::~DesktopSoundPlayer() { end(QStringLiteral("the player is gone")); }

bool DesktopSoundPlayer::hasOutputDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

QCoro::Task<void> DesktopSoundPlayer::play(QString path, double volume) {
    if (playback_) end(QStringLiteral("the playback was interrupted by the next one"));
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) throw SoundPlayerError(("no sound file to play at " + path).toStdString());
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) throw SoundPlayerError("there is no audio output device to play on");

    playback_ = std::make_unique<Playback>();
    Playback &p = *playback_;
    const std::shared_ptr<Outcome> outcome = p.outcome;
    p.output = std::make_unique<QAudioOutput>(device);
    p.output->setVolume(float(std::clamp(volume, 0.0, 1.0)));
    p.player = std::make_unique<QMediaPlayer>();
    p.player->setAudioOutput(p.output.get());

    // Queued: ending the playback deletes the player, which must not happen
    // while it is still emitting.
    QMediaPlayer *player = p.player.get();
    connect(
        player, &QMediaPlayer::mediaStatusChanged, &p.context,
        [outcome](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) outcome->complete(std::nullopt);
            if (status == QMediaPlayer::InvalidMedia) outcome->complete(QStringLiteral("the file cannot be played"));
        },
        Qt::QueuedConnection);
    connect(
        player, &QMediaPlayer::errorOccurred, &p.context,
        [outcome](QMediaPlayer::Error, const QString &error) {
            outcome->complete(error.isEmpty() ? QStringLiteral("the player failed") : error);
        },
        Qt::QueuedConnection);
    // The playback must keep moving: every step of its position (and its
    // length becoming known) starts the stall limit again.
    const auto watch = [this, outcome] {
        if (!playback_ || playback_->outcome != outcome) return;
        playback_->limit = scheduler_.schedule(limits_.stall, [outcome] {
            outcome->complete(QStringLiteral("the sound stopped moving and did not end"));
        });
    };
    connect(player, &QMediaPlayer::positionChanged, &p.context, watch, Qt::QueuedConnection);
    connect(player, &QMediaPlayer::durationChanged, &p.context, watch, Qt::QueuedConnection);
    const QByteArray deviceId = device.id();
    connect(
        new QMediaDevices(&p.context), &QMediaDevices::audioOutputsChanged, &p.context,
        [outcome, deviceId] {
            const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
            const bool present = std::any_of(outputs.begin(), outputs.end(),
                                             [&](const QAudioDevice &d) { return d.id() == deviceId; });
            if (!present) outcome->complete(QStringLiteral("the audio output went away"));
        },
        Qt::QueuedConnection);
    watch();
    p.player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    p.player->play();

    QPointer<DesktopSoundPlayer> self(this);
    const std::optional<QString> failure = co_await outcome->future();
    if (self && playback_ && playback_->outcome == outcome) tearDown();
    if (failure) throw SoundPlayerError(failure->toStdString());
}

void DesktopSoundPlayer::stop() { end(QStringLiteral("the playback was interrupted")); }

void DesktopSoundPlayer::end(const QString &error) {
    if (!playback_) return;
    const std::shared_ptr<Outcome> outcome = playback_->outcome;
    tearDown();
    // The waiting play resumes here and finds its playback gone.
    outcome->complete(error);
}

void DesktopSoundPlayer::tearDown() {
    if (!playback_) return;
    std::unique_ptr<Playback> p = std::move(playback_);
    p->limit.reset();
    if (p->player) p->player->stop();
}

}  // namespace korvella
