#include "features/exercises/cubit/muscle_selector/muscle_selector_grid.h"

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"

#include "domain/enums.h"
#include "platform/apple/haptics.h"
#include <algorithm>

namespace korvella {

MuscleSelectorGrid::MuscleSelectorGrid(std::vector<SplitCategory> muscles, std::vector<SplitCategory> &selected,
                                       ChangeAction onChanged, Haptics *haptics, QObject *parent)
    : QObject(parent), muscles_(std::move(muscles)), selected_(selected), onChanged_(std::move(onChanged)),
      haptics_(requiredHaptics(haptics, "MuscleSelectorGrid")) {}

QStringList MuscleSelectorGrid::muscles() const { return MuscleSelectorCubit::namesOf(muscles_); }
QStringList MuscleSelectorGrid::selectedMuscles() const { return MuscleSelectorCubit::namesOf(selected_); }

bool MuscleSelectorGrid::isSelected(const QString &group) const {
    const auto g = tryFromString<SplitCategory>(group.toStdString());
    return g && std::ranges::find(selected_, *g) != selected_.end();
}

QString MuscleSelectorGrid::label(const QString &group) const {
    const auto g = tryFromString<SplitCategory>(group.toStdString());
    return g ? SplitCategoryExtension::translatedString(*g) : QString();
}

void MuscleSelectorGrid::tap(SplitCategory group) {
    haptics_.selectionClick();
    if (std::ranges::find(selected_, group) != selected_.end()) {
        std::erase(selected_, group);
    } else {
        selected_.push_back(group);
    }
    if (onChanged_) onChanged_(selected_);
    Q_EMIT selectedMusclesChanged();
}

void MuscleSelectorGrid::tap(const QString &group) {
    if (auto g = tryFromString<SplitCategory>(group.toStdString())) tap(*g);
}

}  // namespace korvella
