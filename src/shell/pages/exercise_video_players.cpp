#include "shell/pages/exercise_video_players.h"

#include "shell/app_config.h"
#include "shell/registry/service_locator.h"
#include "features/exercises/cubit/exercise_detail/exercise_video_source.h"
#include "platform/device/video_player_controller.h"
#include "services/video/video_cache_service.h"

namespace korvella {

ExerciseVideoPlayerCubit::Services exerciseVideoPlayerServices(UrlLauncherProtocol *urlLauncher) {
    ExerciseVideoPlayerCubit::Services video;
    auto &locator = di::ServiceLocator::instance();
    video.videos = locator.isRegistered<VideoCacheService>() ? locator.get<VideoCacheService>().get() : nullptr;
    video.makeController = [](QUrl address) {
        videoPlaybackSupport();  // names what is missing, once per run
        return makeDesktopVideoPlayerController(std::move(address));
    };
    video.urlLauncher = urlLauncher;
    video.searchHost = AppConfig::instance().settings().videoSearchUrl;
    return video;
}

QUrl exerciseVideoPlayerView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/ExerciseVideoPlayer.qml"));
}

ExerciseVideoSource *makeExerciseVideoSource(UrlLauncherProtocol *urlLauncher, QObject *parent) {
    auto make = [urlLauncher](const QString &exerciseId, QObject *owner) -> QObject * {
        return new ExerciseVideoPlayerCubit(exerciseVideoPlayerServices(urlLauncher), exerciseId, owner);
    };
    return new ExerciseVideoSource(std::move(make), exerciseVideoPlayerView(), parent);
}

}  // namespace korvella
