#include "features/set_entry/pages/exercise_video_players.h"

#include "platform/device/video_player_controller.h"

namespace korvella {

ExerciseVideoPlayerCubit::Services exerciseVideoPlayerServices(ExerciseVideoSourceProtocol *videos,
                                                               UrlLauncherProtocol *urlLauncher, QString searchHost) {
    ExerciseVideoPlayerCubit::Services video;
    video.videos = videos;
    video.makeController = [](QUrl address) {
        videoPlaybackSupport();  // names what is missing, once per run
        return makeDesktopVideoPlayerController(std::move(address));
    };
    video.urlLauncher = urlLauncher;
    video.searchHost = std::move(searchHost);
    return video;
}

QUrl exerciseVideoPlayerView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/ExerciseVideoPlayer.qml"));
}

ExerciseVideoPlayerMaker exerciseVideoPlayerMaker(ExerciseVideoPlayerCubit::Services services) {
    return [services = std::move(services)](const QString &exerciseId, QObject *owner) -> QObject * {
        return new ExerciseVideoPlayerCubit(services, exerciseId, owner);
    };
}

}  // namespace korvella
