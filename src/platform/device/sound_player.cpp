#include "platform/device/sound_player.h"

#include "core/completer.h"

namespace korvella {

RecordingSoundPlayer::RecordingSoundPlayer() = default;

RecordingSoundPlayer::~RecordingSoundPlayer() { end(QStringLiteral("the player is gone")); }

QCoro::Task<void> RecordingSoundPlayer::play(QString path, double volume) {
    if (pending_) end(QStringLiteral("the playback was interrupted"));
    plays_.append({path, volume});
    if (error_) throw SoundPlayerError(error_->toStdString());
    if (!hold_) co_return;
    auto outcome = std::make_shared<Completer<std::optional<QString>>>();
    pending_ = outcome;
    const std::optional<QString> failure = co_await outcome->future();
    if (failure) throw SoundPlayerError(failure->toStdString());
}

void RecordingSoundPlayer::stop() {
    ++stops_;
    end(QStringLiteral("the playback was interrupted"));
}

void RecordingSoundPlayer::finish() { end(std::nullopt); }
void RecordingSoundPlayer::fail(const QString &error) { end(error); }

void RecordingSoundPlayer::end(std::optional<QString> error) {
    if (auto outcome = std::exchange(pending_, nullptr)) outcome->complete(std::move(error));
}

}  // namespace korvella
