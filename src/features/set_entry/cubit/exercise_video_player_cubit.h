#pragma once

// The looping, muted demonstration video of one exercise. It tries the
// caching proxy's address of the stream first, then the direct 720p and the
// direct 480p streams, without telling the user; only when all three failed
// does the error view show, with a retry and a web video search. Each
// attempt has a number and each controller a generation: a continuation
// that finds either superseded changes nothing, and each attempt's failure
// is handled once.

#include "core/async.h"
#include "core/cubit.h"
#include "platform/device/video_player_controller.h"
#include "ui/icons/icon_fonts.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>


namespace korvella {

class ExerciseVideoSourceProtocol;
class Scheduler;
class UrlLauncherProtocol;

// The bookkeeping of attempts and fallback stages.
class ExerciseVideoRetryController {
public:
    static constexpr int maxFallbackStage = 2;
    int fallbackStage = 0;     // 0: cache-aware address, 1: direct 720p, 2: direct 480p
    int currentAttempt = 0;    // the latest attempt; only ever grows
    int lastHandledAttempt = -1;

    int startAttempt() { return ++currentAttempt; }
    int advanceToNextFallbackStage() {
        if (fallbackStage < maxFallbackStage) ++fallbackStage;
        return fallbackStage;
    }
    // False for a superseded attempt or one already handled.
    bool markErrorHandled(int attempt) {
        if (attempt != currentAttempt || attempt == lastHandledAttempt) return false;
        lastHandledAttempt = attempt;
        return true;
    }
    void reset() {
        fallbackStage = 0;
        lastHandledAttempt = -1;
    }
};

struct ExerciseVideoPlayerState {
    bool isInitialized = false;
    bool isPlaying = false;
    bool hasError = false;
    double aspectRatio = 1.0;
    bool operator==(const ExerciseVideoPlayerState &) const = default;
};

class ExerciseVideoPlayerCubit : public Cubit<ExerciseVideoPlayerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for the exercise video player")
    // "loading", "video" or "error".
    KORVELLA_STATE_PROPERTY(QString, view, s.hasError ? QStringLiteral("error")
                                                      : s.isInitialized ? QStringLiteral("video") : QStringLiteral("loading"))
    KORVELLA_STATE_PROPERTY(bool, showPlayButton, s.isInitialized && !s.isPlaying && !s.hasError)
    KORVELLA_STATE_PROPERTY(double, aspectRatio, s.isInitialized ? s.aspectRatio : 1.0)
    Q_PROPERTY(korvella::IconGlyph playIcon READ playIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph errorIcon READ errorIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph searchIcon READ searchIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph loadingIcon READ loadingIcon CONSTANT)

public:
    static constexpr std::chrono::milliseconds kInitializationLimit{10000};

    struct Services {
        ExerciseVideoSourceProtocol *videos = nullptr;  // null: every stage fails
        VideoPlayerControllerFactory makeController;    // empty: every stage fails
        UrlLauncherProtocol *urlLauncher = nullptr;     // may be null: the search opens nothing
        // The web video search's host (https); empty: the search logs and opens nothing.
        QString searchHost;
        Scheduler *scheduler = nullptr;  // appScheduler() when null: the time limit
    };

    ExerciseVideoPlayerCubit(Services services, QString exerciseId, QObject *parent = nullptr);
    ~ExerciseVideoPlayerCubit() override;

    const QString &exerciseId() const { return exerciseId_; }
    const ExerciseVideoRetryController &retryController() const { return retry_; }
    VideoPlayerController *videoController() const { return controller_.get(); }
    int controllerGeneration() const { return generation_; }

    // The first attempt; the view calls it once when shown (tests call it).
    Q_INVOKABLE void start();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void retryInitialization();
    Q_INVOKABLE void openVideoSearch();
    // The view's sink, where the frames go.
    Q_INVOKABLE void attachVideoSink(QObject *sink);

    // The web video search for `exerciseId` on `host`; invalid without a host.
    static QUrl videoSearchUrl(const QString &host, const QString &exerciseId);

    IconGlyph playIcon() const;
    IconGlyph errorIcon() const;
    IconGlyph searchIcon() const;
    IconGlyph loadingIcon() const;

protected:
    void onClose() override;

private:
    GuardedTask initializeVideo();
    QCoro::Task<QString> videoUrl(int stage);
    QCoro::Task<void> throwIfKnownMissingManifest(QString url);
    void handleError(int attempt);
    void retrySilently();
    void listen(int attempt, int generation);
    void onControllerChanged(int attempt, int generation);

    Services services_;
    QString exerciseId_;
    ExerciseVideoRetryController retry_;
    std::unique_ptr<VideoPlayerController> controller_;
    int generation_ = 0;
    QPointer<QObject> sink_;
};

}  // namespace korvella
