#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "services/notifications/url_launcher.h"
#include "services/video/exercise_video_source_protocol.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVideoSink>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcVideoPlayer, "korvella.set_entry.video")

void videoLine(const QString &line) { KorvellaLogger::log(lcVideoPlayer(), line); }

constexpr char32_t kPlayArrow = 0xE037;     // material play_arrow
constexpr char32_t kErrorOutline = 0xE001;  // material error_outline
constexpr char32_t kSearch = 0xE8B6;        // material search
constexpr char32_t kPlayCircle = 0xE039;    // material play_circle_outline

// A stream address the player can load: absolute, with a host (none when no
// video host is set).
void requirePlayable(const QString &url) {
    const QUrl parsed(url);
    if (url.isEmpty() || !parsed.isValid() || parsed.host().isEmpty())
        throw std::runtime_error(("No video address to load: \"" + url + "\"").toStdString());
}

// Only a definite "missing" fails the attempt.
QCoro::Task<void> throwIfKnownMissingManifest(ExerciseVideoSourceProtocol *videos, QString url) {
    requirePlayable(url);
    const std::optional<bool> available = co_await videos->isRemoteVideoManifestAvailable(url);
    if (available.has_value() && !*available)
        throw std::runtime_error(("Video manifest not found: " + url).toStdString());
}

QCoro::Task<QString> directUrl(ExerciseVideoSourceProtocol *videos, QString exerciseId, QString quality) {
    const QString url = videos->getResolvedRemoteVideoUrl(exerciseId, quality);
    co_await throwIfKnownMissingManifest(videos, url);
    co_return url;
}

// The address of `stage`: the cache-aware one (falling back to the direct
// 720p address when that lookup fails), the direct 720p or the direct 480p.
QCoro::Task<QString> videoUrlFor(ExerciseVideoSourceProtocol *videos, QString exerciseId, int stage) {
    if (!videos) throw std::runtime_error("No video service");
    if (stage == 0) {
        std::optional<QString> cached;
        try {
            co_await directUrl(videos, exerciseId, QStringLiteral("720p"));
            const QString url = videos->getCachedVideoUrl(exerciseId);
            requirePlayable(url);
            videoLine(QStringLiteral("VIDEO_PLAYER: Got cache-aware URL: ") + url);
            cached = url;
        } catch (const std::exception &e) {
            videoLine(QStringLiteral("VIDEO_PLAYER: Cache lookup failed, falling back: ") + QString::fromUtf8(e.what()));
        }
        if (cached) co_return *cached;
    }
    if (stage <= 1) {
        const QString url = co_await directUrl(videos, exerciseId, QStringLiteral("720p"));
        videoLine(QStringLiteral("VIDEO_PLAYER: Using direct 720p URL: ") + url);
        co_return url;
    }
    const QString url = co_await directUrl(videos, exerciseId, QStringLiteral("480p"));
    videoLine(QStringLiteral("VIDEO_PLAYER: Using direct 480p URL: ") + url);
    co_return url;
}

}  // namespace

ExerciseVideoPlayerCubit::ExerciseVideoPlayerCubit(Services services, QString exerciseId, QObject *parent)
    : Cubit<ExerciseVideoPlayerState>(ExerciseVideoPlayerState{}, parent),
      services_(std::move(services)),
      exerciseId_(std::move(exerciseId)) {}

ExerciseVideoPlayerCubit::~ExerciseVideoPlayerCubit() { close(); }

void ExerciseVideoPlayerCubit::onClose() {
    if (!controller_) return;
    ++generation_;  // late callbacks find their generation stale
    std::shared_ptr<VideoPlayerController> last(controller_.release(), [](VideoPlayerController *c) { c->deleteLater(); });
    runDetached([last]() -> QCoro::Task<void> { co_await last->dispose(); }, QStringLiteral("video dispose"));
}

IconGlyph ExerciseVideoPlayerCubit::playIcon() const { return IconFonts::icon(IconStyle::material, kPlayArrow, 32); }
IconGlyph ExerciseVideoPlayerCubit::errorIcon() const { return IconFonts::icon(IconStyle::material, kErrorOutline, 48); }
IconGlyph ExerciseVideoPlayerCubit::searchIcon() const { return IconFonts::icon(IconStyle::material, kSearch, 20); }
IconGlyph ExerciseVideoPlayerCubit::loadingIcon() const { return IconFonts::icon(IconStyle::material, kPlayCircle, 48); }

void ExerciseVideoPlayerCubit::start() {
    if (isClosed() || retry_.currentAttempt > 0) return;
    runGuarded(this, QStringLiteral("ExerciseVideoPlayer.initializeVideo"), &ExerciseVideoPlayerCubit::initializeVideo);
}

void ExerciseVideoPlayerCubit::attachVideoSink(QObject *sink) {
    sink_ = sink;
    if (controller_) controller_->setVideoSink(qobject_cast<QVideoSink *>(sink));
}

GuardedTask ExerciseVideoPlayerCubit::initializeVideo() {
    const int attempt = retry_.startAttempt();
    videoLine(QStringLiteral("VIDEO_PLAYER: Initializing video for ") + exerciseId_);
    const auto current = [this, attempt] { return attempt == retry_.currentAttempt && !isClosed(); };
    try {
        const QString url = co_await videoUrlFor(services_.videos, exerciseId_, retry_.fallbackStage);
        videoLine(QStringLiteral("VIDEO_PLAYER: Video URL: ") + url);
        if (!current()) co_return;

        // The previous controller goes first.
        if (controller_) {
            std::shared_ptr<VideoPlayerController> old(controller_.release(),
                                                       [](VideoPlayerController *c) { c->deleteLater(); });
            ++generation_;
            co_await old->dispose();
            if (!current()) co_return;
        }
        ++generation_;
        if (services_.makeController) controller_ = services_.makeController(QUrl(url));
        if (!controller_) throw std::runtime_error("Controller not created");
        if (sink_) controller_->setVideoSink(qobject_cast<QVideoSink *>(sink_.data()));

        const int generation = generation_;
        listen(attempt, generation);
        VideoPlayerController *controller = controller_.get();
        Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
        std::optional<std::string> failure;
        try {
            co_await withTimeout(controller->initialize(), kInitializationLimit, scheduler);
        } catch (const TimeoutError &) {
            failure = "Video initialization timeout";
        } catch (const std::exception &e) {
            failure = std::string("Controller initialization failed: ") + e.what();
        }
        // A failure of a replaced controller or attempt is dropped.
        if (generation != generation_ || !current()) co_return;
        if (failure) throw std::runtime_error(*failure);
        ExerciseVideoPlayerState next = state();
        next.isInitialized = true;
        next.aspectRatio = controller_->aspectRatio();
        emit(next);
        retry_.reset();
        controller_->setVolume(0);
        controller_->setLooping(true);
        controller_->play();
    } catch (const std::exception &e) {
        if (!current()) co_return;
        videoLine(QStringLiteral("VIDEO_PLAYER: Initialization failed (stage ") + QString::number(retry_.fallbackStage) +
                  QStringLiteral("): ") + QString::fromUtf8(e.what()));
        handleError(attempt);
    }
}

void ExerciseVideoPlayerCubit::listen(int attempt, int generation) {
    connect(controller_.get(), &VideoPlayerController::changed, this,
            [this, attempt, generation] { onControllerChanged(attempt, generation); });
}

void ExerciseVideoPlayerCubit::onControllerChanged(int attempt, int generation) {
    if (isClosed() || !controller_ || generation != generation_ || attempt != retry_.currentAttempt) return;
    ExerciseVideoPlayerState next = state();
    next.isPlaying = controller_->isPlaying();
    if (state().isInitialized) next.aspectRatio = controller_->aspectRatio();
    emit(next);
    const QString error = controller_->errorDescription();
    if (!error.isEmpty() && !state().hasError) {
        videoLine(QStringLiteral("VIDEO_PLAYER: Runtime error: ") + error);
        handleError(attempt);
    }
}

void ExerciseVideoPlayerCubit::handleError(int attempt) {
    if (!retry_.markErrorHandled(attempt)) return;
    if (retry_.fallbackStage < ExerciseVideoRetryController::maxFallbackStage) {
        retrySilently();
        return;
    }
    if (isClosed()) return;
    ExerciseVideoPlayerState next = state();
    next.hasError = true;
    emit(next);
}

void ExerciseVideoPlayerCubit::retrySilently() {
    const int stage = retry_.advanceToNextFallbackStage();
    videoLine(QStringLiteral("VIDEO_PLAYER: Silent retry at stage ") + QString::number(stage));
    runGuarded(this, QStringLiteral("ExerciseVideoPlayer.initializeVideo"), &ExerciseVideoPlayerCubit::initializeVideo);
}

void ExerciseVideoPlayerCubit::retryInitialization() {
    if (isClosed()) return;
    ExerciseVideoPlayerState next = state();
    next.hasError = false;
    next.isInitialized = false;
    next.isPlaying = false;
    emit(next);
    retry_.reset();
    runGuarded(this, QStringLiteral("ExerciseVideoPlayer.initializeVideo"), &ExerciseVideoPlayerCubit::initializeVideo);
}

void ExerciseVideoPlayerCubit::togglePlayPause() {
    if (isClosed() || !controller_) return;
    if (controller_->isPlaying()) {
        controller_->pause();
    } else {
        controller_->play();
    }
}

QUrl ExerciseVideoPlayerCubit::videoSearchUrl(const QString &host, const QString &exerciseId) {
    const QUrl base(host);
    if (host.isEmpty() || base.scheme() != QLatin1String("https") || base.host().isEmpty()) return {};
    QString name = exerciseId;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    const QByteArray encoded = QUrl::toPercentEncoding(name);
    QUrl url = base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    url.setPath(QStringLiteral("/results"));
    url.setQuery(QStringLiteral("search_query=") + QString::fromLatin1(encoded) + QStringLiteral("%20exercise"),
                 QUrl::StrictMode);
    return url;
}

void ExerciseVideoPlayerCubit::openVideoSearch() {
    const QUrl url = videoSearchUrl(services_.searchHost, exerciseId_);
    if (!url.isValid() || url.isEmpty()) {
        videoLine(QStringLiteral("VIDEO_PLAYER: No video search host is set (video_search_url); nothing opens"));
        return;
    }
    UrlLauncherProtocol *launcher = services_.urlLauncher;
    if (!launcher || !launcher->canLaunchUrl(url)) {
        videoLine(QStringLiteral("VIDEO_PLAYER: Cannot open the video search: ") + url.toString());
        return;
    }
    runDetached(
        [launcher, url]() -> QCoro::Task<void> {
            try {
                co_await launcher->launchUrl(url);
            } catch (const std::exception &e) {
                videoLine(QStringLiteral("VIDEO_PLAYER: Opening the video search failed: ") + QString::fromUtf8(e.what()));
            }
        },
        QStringLiteral("video search"));
}

}  // namespace korvella
