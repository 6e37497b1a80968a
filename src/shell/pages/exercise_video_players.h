#pragma once

// The exercise video players of the app's pages: the set entry page's media
// area, the exercise detail page and the description sheet all play an
// exercise's demonstration video with the same services (the registry's
// video cache, the desktop player, the web video search's configured host).

#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include <QUrl>

namespace korvella {

class ExerciseVideoSource;
class UrlLauncherProtocol;

// What a player is made with; `urlLauncher` (may be null) opens the search.
ExerciseVideoPlayerCubit::Services exerciseVideoPlayerServices(UrlLauncherProtocol *urlLauncher);

// The player's view; it takes the holder as its property "player".
QUrl exerciseVideoPlayerView();

// A source of players for the exercise screens, owned by `parent`.
ExerciseVideoSource *makeExerciseVideoSource(UrlLauncherProtocol *urlLauncher, QObject *parent);

}  // namespace korvella
