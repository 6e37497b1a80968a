#include "features/exercises/cubit/exercise_detail/exercise_video_source.h"

#include <QJSEngine>

namespace korvella {

ExerciseVideoSource::ExerciseVideoSource(MakePlayer makePlayer, QUrl playerView, QObject *parent)
    : QObject(parent), makePlayer_(std::move(makePlayer)), playerView_(std::move(playerView)) {}

QObject *ExerciseVideoSource::playerFor(const QString &exerciseId, QObject *owner) {
    if (!available() || exerciseId.isEmpty() || !owner) return nullptr;
    QObject *player = makePlayer_(exerciseId, owner);
    if (!player) return nullptr;
    // The owner, not the script engine, decides when it goes.
    if (player->parent() != owner) player->setParent(owner);
    QJSEngine::setObjectOwnership(player, QJSEngine::CppOwnership);
    return player;
}

}  // namespace korvella
