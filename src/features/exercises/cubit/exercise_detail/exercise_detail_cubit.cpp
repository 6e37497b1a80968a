#include "features/exercises/cubit/exercise_detail/exercise_detail_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/korvella_logger.h"

namespace korvella {

namespace exercise_description {

std::shared_ptr<const ExerciseItem> forDetail(std::shared_ptr<const ExerciseItem> given,
                                              const ExerciseServiceProtocol &catalogue) {
    if (!given) return given;
    if (auto found = catalogue.returnSingleExerciseItem(given->id)) return found;
    return given;
}

std::shared_ptr<const ExerciseItem> forDescription(std::shared_ptr<const ExerciseItem> given,
                                                   const ExerciseServiceProtocol &catalogue) {
    if (!given || given->isCustomExercise()) return given;
    return forDetail(std::move(given), catalogue);
}

bool showsVideo(bool showVideo, const ExerciseItem *exercise) {
    return showVideo && exercise && !exercise->isCustomExercise() && !exercise->id.isEmpty();
}

QStringList primaryGroups(const ExerciseItem *exercise) {
    return exercise ? storedNames(exercise->returnSplitCategoriesFromPrimaryMuscles()) : QStringList();
}

QStringList secondaryGroups(const ExerciseItem *exercise) {
    return exercise ? storedNames(exercise->returnSplitCategoriesFromSecondaryMuscles()) : QStringList();
}

}  // namespace exercise_description

ExerciseDetailCubit::ExerciseDetailCubit(std::shared_ptr<const ExerciseItem> exerciseItem, QObject *parent)
    : Cubit(ExerciseDetailState{std::move(exerciseItem)}, parent) {
    KorvellaLogger::log(QStringLiteral("ExerciseDetailCubit ") + nameOf(state()));
}

QString ExerciseDetailCubit::nameOf(const ExerciseDetailState &s) {
    return s.exerciseItem ? s.exerciseItem->name : QString();
}

QString ExerciseDetailCubit::idOf(const ExerciseDetailState &s) {
    return s.exerciseItem ? s.exerciseItem->id : QString();
}

}  // namespace korvella
