#pragma once

// The exercise video players of the app's pages: the set entry page's media
// area, the exercise detail page and the description sheet all play an
// exercise's demonstration video with the same services (the video cache,
// the desktop player, the web video search's configured host), which the
// shell gathers once.

#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include <QUrl>

#include <functional>

namespace korvella {

class ExerciseVideoSourceProtocol;
class UrlLauncherProtocol;

// What a player is made with: `videos` (may be null: every stage fails),
// `urlLauncher` (may be null) opens the search on `searchHost`.
ExerciseVideoPlayerCubit::Services exerciseVideoPlayerServices(ExerciseVideoSourceProtocol *videos,
                                                               UrlLauncherProtocol *urlLauncher, QString searchHost);

// The player's view; it takes the holder as its property "player".
QUrl exerciseVideoPlayerView();

// Makes a player of the video of `exerciseId`, deleted with `owner`.
using ExerciseVideoPlayerMaker = std::function<QObject *(const QString &exerciseId, QObject *owner)>;
ExerciseVideoPlayerMaker exerciseVideoPlayerMaker(ExerciseVideoPlayerCubit::Services services);

}  // namespace korvella
