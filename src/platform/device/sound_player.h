#pragma once

// Playing a short sound from a local file, as the rest-over chime needs it:
// play at a volume and wait until the playback has ended. The wait always
// ends: a file that cannot be played, a missing or failing audio output, an
// interruption (stop, or the next play) and a playback that does not end in
// time all end it with a SoundPlayerError.

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

// The rest-over chime among the library's resources.
inline constexpr char kDingSoundResource[] = ":/assets/sounds/ding.mp3";

class SoundPlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file at `path` at `volume` (0 silent to 1 full; clamped) and
    // completes when the playback has ended. A playback still running is
    // stopped first.
    virtual QCoro::Task<void> play(QString path, double volume) = 0;
    // Stops the playback in progress; its play ends with an interruption.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

template <typename T>
class Completer;

// Keeps every play and stop, for tests. A play completes at once, fails at
// once with the scripted error, or, while held, waits for finish or fail.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Play {
        QString path;
        double volume = 0;
    };
    RecordingSoundPlayer();
    ~RecordingSoundPlayer() override;

    void setError(std::optional<QString> error) { error_ = std::move(error); }
    void setHold(bool hold) { hold_ = hold; }
    // Ends the held playback, well or with an error.
    void finish();
    void fail(const QString &error);

    QCoro::Task<void> play(QString path, double volume) override;
    void stop() override;
    bool isPlaying() const override { return pending_ != nullptr; }

    const QList<Play> &plays() const { return plays_; }
    int stops() const { return stops_; }

private:
    void end(std::optional<QString> error);

    std::optional<QString> error_;
    bool hold_ = false;
    std::shared_ptr<Completer<std::optional<QString>>> pending_;
    QList<Play> plays_;
    int stops_ = 0;
};

}  // namespace korvella
