#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"

#include "domain/enums.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/extensions.h"
#include "features/exercises/cubit/exercise_detail/exercise_detail_cubit.h"
#include "features/exercises/domain/format_step_strings.h"

namespace korvella {

namespace {

QStringList labelsOf(const QStringList &groups) {
    QStringList labels;
    for (const QString &name : groups)
        if (const auto g = tryFromString<SplitCategory>(name.toStdString()))
            labels << SplitCategoryExtension::translatedString(*g);
    return labels;
}

QColor halfLightened(QRgb rgb) {
    QColor c = QColor::fromRgba(rgb);
    c.setAlpha(qRound(0.5 * 255));
    return ColorBrightness::lighten(c, 0.1);
}

}  // namespace

ExerciseDescriptionModel::ExerciseDescriptionModel(std::shared_ptr<const ExerciseItem> exercise, bool showVideo,
                                                   QObject *parent)
    : QObject(parent),
      exercise_(std::move(exercise)),
      showsVideo_(exercise_description::showsVideo(showVideo, exercise_.get())),
      primary_(exercise_description::primaryGroups(exercise_.get())),
      secondary_(exercise_description::secondaryGroups(exercise_.get())) {}

QString ExerciseDescriptionModel::name() const { return exercise_ ? exercise_->name : QString(); }

QString ExerciseDescriptionModel::exerciseId() const { return exercise_ ? exercise_->id : QString(); }

QString ExerciseDescriptionModel::instructions() const {
    return exercise_ ? formatStepStrings(exercise_->instructionsArray) : QString();
}

QStringList ExerciseDescriptionModel::primaryLabels() const { return labelsOf(primary_); }

QStringList ExerciseDescriptionModel::secondaryLabels() const { return labelsOf(secondary_); }

QColor ExerciseDescriptionModel::primaryChipColor() { return halfLightened(0xFFFF9800); }

QColor ExerciseDescriptionModel::secondaryChipColor() { return halfLightened(0xFFFFEB3B); }

}  // namespace korvella
