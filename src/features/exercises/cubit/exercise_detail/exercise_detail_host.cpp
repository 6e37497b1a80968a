#include "features/exercises/cubit/exercise_detail/exercise_detail_host.h"

#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"

namespace korvella {

ExerciseDetailHost::ExerciseDetailHost(std::shared_ptr<const ExerciseItem> given,
                                       const ExerciseServiceProtocol &catalogue, ExerciseVideoSource *videos,
                                       QObject *parent)
    : QObject(parent), given_(std::move(given)), catalogue_(catalogue), videos_(videos) {
    rebuild();
}

ExerciseDetailHost::~ExerciseDetailHost() {
    if (detail_) detail_->close();
}

void ExerciseDetailHost::rebuild() {
    const auto shown = exercise_description::forDetail(given_, catalogue_);
    ExerciseDetailCubit *before = detail_;
    ExerciseDescriptionModel *beforeDescription = description_;
    detail_ = new ExerciseDetailCubit(shown, this);
    description_ = new ExerciseDescriptionModel(shown, false, this);
    description_->setVideos(videos_);
    ++builds_;
    Q_EMIT detailChanged();
    if (before) {
        before->close();
        before->deleteLater();
    }
    if (beforeDescription) beforeDescription->deleteLater();
}

}  // namespace korvella
