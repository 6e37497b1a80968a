#include "features/workout/cubit/workout_bank/mini_workout_list.h"

#include "domain/domain_enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/extensions.h"
#include "l10n/translations.h"

namespace korvella {

namespace {

QStringList miniCategoryNames(const std::vector<SplitCategory> &categories) {
    QStringList names;
    for (const SplitCategory c : categories) names << storedName(c);
    return names;
}

MiniWorkoutLabel miniLabelOf(const WorkoutExercise &exercise) {
    exercise.exerciseItem();  // refreshes the stored name from the catalogue
    return MiniWorkoutLabel{.title = exercise.exerciseName,
                            .subtitle = exercise.returnCounterTypeRecommendationLabel().value_or(QString()),
                            .primaryMuscles = miniCategoryNames(exercise.returnSplitCategoriesFromPrimaryMuscles()),
                            .secondaryMuscles = miniCategoryNames(exercise.returnSplitCategoriesFromSecondaryMuscles())};
}

}  // namespace

std::vector<MiniWorkoutBox> MiniWorkoutList::boxesOf(const Workout &workout) {
    std::vector<MiniWorkoutBox> boxes;
    for (const auto &item : workout.workoutItems()) {
        if (const auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
            MiniWorkoutBox box{.isSuperSet = true, .labels = {}};
            for (const auto &member : superSet->exercises)
                if (member) box.labels.push_back(miniLabelOf(*member));
            boxes.push_back(std::move(box));
        } else if (const auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
            boxes.push_back(MiniWorkoutBox{.isSuperSet = false, .labels = {miniLabelOf(*exercise)}});
        }
    }
    return boxes;
}

QVariantList MiniWorkoutList::toVariant(const std::vector<MiniWorkoutBox> &boxes) {
    QVariantList out;
    const QString heading = Translations().super_set();
    for (const MiniWorkoutBox &box : boxes) {
        QVariantList labels;
        for (const MiniWorkoutLabel &l : box.labels) {
            labels.append(QVariantMap{{QStringLiteral("title"), l.title},
                                      {QStringLiteral("subtitle"), l.subtitle},
                                      {QStringLiteral("primaryMuscles"), l.primaryMuscles},
                                      {QStringLiteral("secondaryMuscles"), l.secondaryMuscles}});
        }
        out.append(QVariantMap{{QStringLiteral("isSuperSet"), box.isSuperSet},
                               {QStringLiteral("heading"), box.isSuperSet ? heading : QString()},
                               {QStringLiteral("labels"), labels}});
    }
    return out;
}

QVariantMap MiniWorkoutList::palette(std::optional<QColor> color, std::optional<QColor> textColor) {
    const QColor label = color ? ColorBrightness::lighten(*color, 0.1) : QColor(Qt::transparent);
    QColor subtitle = textColor ? *textColor : QColor(Qt::white);
    if (!textColor) subtitle.setAlphaF(0.54f);
    return {{QStringLiteral("box"), color ? *color : ColorBrightness::lighten(kPageColor, 0.2)},
            {QStringLiteral("label"), label},
            {QStringLiteral("iconTile"), color ? label : ColorBrightness::lighten(kPageColor, 0.3)},
            {QStringLiteral("text"), textColor ? *textColor : QColor(Qt::white)},
            {QStringLiteral("subtitle"), subtitle}};
}

}  // namespace korvella
