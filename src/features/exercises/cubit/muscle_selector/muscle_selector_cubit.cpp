#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"

#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include <algorithm>

namespace korvella {

namespace {

QString listText(const std::vector<SplitCategory> &groups) {
    return QStringLiteral("[") + MuscleSelectorCubit::namesOf(groups).join(QStringLiteral(", ")) + QStringLiteral("]");
}

}  // namespace

MuscleSelectorCubit::MuscleSelectorCubit(int requiredNumberOfMuscles, std::vector<SplitCategory> preSelectedMuscles,
                                         Haptics *haptics, QObject *parent)
    : Cubit(MuscleSelectorState{std::move(preSelectedMuscles), requiredNumberOfMuscles,
                                MuscleViewPerspective::front},
            parent),
      haptics_(requiredHaptics(haptics, "MuscleSelectorCubit")) {}

Haptics &MuscleSelectorCubit::haptics() const { return haptics_; }

std::vector<SplitCategory> MuscleSelectorCubit::toggled(const std::vector<SplitCategory> &selection, int limit,
                                                        SplitCategory muscle) {
    std::vector<SplitCategory> next = selection;
    if (std::ranges::find(selection, muscle) != selection.end()) {
        std::erase(next, muscle);
    } else if (limit < 0 || std::ssize(selection) < limit) {
        next.push_back(muscle);
    } else if (limit == 1) {
        next = {muscle};
    }
    return next;
}

void MuscleSelectorCubit::toggleMuscle(SplitCategory muscle) {
    KorvellaLogger::log(QStringLiteral("toggleMuscle: ") + QString::fromUtf8(toString(muscle).data()));
    KorvellaLogger::log(QStringLiteral("state.selectedMuscles: ") + listText(state().selectedMuscles));
    std::vector<SplitCategory> next = toggled(state().selectedMuscles, state().limit, muscle);
    KorvellaLogger::log(QStringLiteral("state.selectedMuscles after: ") + listText(next));
    haptics().mediumImpact();
    emit(state().copyWith({.perspective = std::nullopt, .selectedMuscles = std::vector<SplitCategory>(next)}));
}

void MuscleSelectorCubit::toggleMuscle(const QString &muscle) {
    if (auto g = tryFromString<SplitCategory>(muscle.toStdString())) toggleMuscle(*g);
}

void MuscleSelectorCubit::togglePerspective() {
    const auto next = state().perspective == MuscleViewPerspective::front ? MuscleViewPerspective::back
                                                                           : MuscleViewPerspective::front;
    emit(state().copyWith({.perspective = next, .selectedMuscles = std::nullopt}));
    haptics().mediumImpact();
}

void MuscleSelectorCubit::clearSelectedMuscles() {
    emit(state().copyWith({.perspective = std::nullopt, .selectedMuscles = std::vector<SplitCategory>{}}));
}

QStringList MuscleSelectorCubit::namesOf(const std::vector<SplitCategory> &groups) {
    QStringList out;
    for (SplitCategory g : groups) out.append(QString::fromUtf8(toString(g).data()));
    return out;
}

QString MuscleSelectorCubit::perspectiveName(MuscleViewPerspective perspective) {
    return QString::fromUtf8(muscleViewPerspectiveName(perspective).data());
}

QString MuscleSelectorCubit::countTextFor(const MuscleSelectorState &s) {
    const auto n = qint64(s.selectedMuscles.size());
    return Translations().number_selected(n, formattedInt(n));
}

QVariantList MuscleSelectorCubit::selectionMapOf(const MuscleSelectorState &s) {
    QVariantList out;
    for (SplitCategory g : s.selectedMuscles) {
        out.append(QVariant(QVariantList{QString::fromUtf8(toString(g).data()), 1.0}));
    }
    return out;
}

}  // namespace korvella
