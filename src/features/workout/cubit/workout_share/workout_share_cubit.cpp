#include "features/workout/cubit/workout_share/workout_share_cubit.h"

#include "domain/workout_plan/workout.h"
#include "core/extensions.h"
#include "features/workout/cubit/workout_bank/mini_workout_list.h"
#include "platform/apple/haptics.h"

namespace korvella {

WorkoutShareCubit::WorkoutShareCubit(std::shared_ptr<Workout> workout, Haptics *haptics,
                                     std::function<void()> closeSheet, QObject *parent)
    : Cubit(WorkoutShareState{std::move(workout), 0}, parent), haptics_(requiredHaptics(haptics, "WorkoutShareCubit")), closeSheet_(std::move(closeSheet)) {}

std::vector<QColor> WorkoutShareCubit::cardColors() {
    return {ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.2), QColor(0x21, 0x96, 0xF3), QColor(0xE9, 0x1E, 0x63),
            QColor(0x9C, 0x27, 0xB0), QColor(0x4C, 0xAF, 0x50), QColor(0xF4, 0x43, 0x36)};
}

std::vector<QColor> WorkoutShareCubit::cardForegroundColors() { return std::vector<QColor>(6, QColor(Qt::white)); }

QString WorkoutShareCubit::title() const {
    return state().workout ? state().workout->name.value_or(QString()) : QString();
}

QString WorkoutShareCubit::subtitle() const {
    return state().workout ? state().workout->returnTargetMuscleString() : QString();
}

QVariantList WorkoutShareCubit::boxes() const {
    return state().workout ? MiniWorkoutList::toVariant(MiniWorkoutList::boxesOf(*state().workout)) : QVariantList();
}

QVariantList WorkoutShareCubit::swatchListOf(const WorkoutShareState &s) {
    QVariantList out;
    const auto colors = cardColors();
    for (int i = 0; i < int(colors.size()); ++i)
        out.append(QVariantMap{{QStringLiteral("color"), colors[std::size_t(i)]},
                               {QStringLiteral("selected"), i == s.selectedColorIndex}});
    return out;
}

QVariantMap WorkoutShareCubit::paletteOf(const WorkoutShareState &s) {
    const QColor card = cardColors()[std::size_t(s.selectedColorIndex)];
    return MiniWorkoutList::palette(ColorBrightness::lighten(card, 0.1),
                                    cardForegroundColors()[std::size_t(s.selectedColorIndex)]);
}

void WorkoutShareCubit::selectCardColor(int index) {
    if (index < 0 || index >= 6) return;
    emit(state().copyWith({.selectedColorIndex = index}));
    haptics_.lightImpact();
}

}  // namespace korvella
