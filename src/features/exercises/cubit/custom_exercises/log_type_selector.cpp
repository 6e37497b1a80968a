#include "features/exercises/cubit/custom_exercises/log_type_selector.h"

#include "domain/enums.h"
#include "l10n/translations_changes.h"

#include <algorithm>

namespace korvella {

LogTypeSelector::LogTypeSelector(std::optional<ExerciseCounterType> preSelected,
                                 std::function<void(ExerciseCounterType)> onSelected, std::function<void()> close,
                                 QObject *parent)
    : QObject(parent), preSelected_(preSelected), onSelected_(std::move(onSelected)), close_(std::move(close)) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &LogTypeSelector::optionTextsChanged);
}

const std::vector<ExerciseCounterType> &LogTypeSelector::offeredTypes() {
    using T = ExerciseCounterType;
    static const std::vector<T> types{T::time,
                                      T::time_and_distance,
                                      T::time_and_weight,
                                      T::time_and_sets,
                                      T::reps,
                                      T::reps_and_weight,
                                      T::bodyweight,
                                      T::resistance_band_strength,
                                      T::resistance_band_strength_and_time,
                                      T::time_and_distance_and_incline,
                                      T::time_and_distance_and_elevation,
                                      T::time_and_floors_and_steps,
                                      T::time_and_distance_and_laps,
                                      T::time_and_distance_and_resistance};
    return types;
}

QStringList LogTypeSelector::optionTexts() const {
    QStringList out;
    for (ExerciseCounterType type : offeredTypes()) out << ExerciseCounterTypeExtension::translatedString(type);
    return out;
}

int LogTypeSelector::checkedIndex() const {
    if (!preSelected_) return -1;
    const auto &types = offeredTypes();
    const auto it = std::find(types.begin(), types.end(), *preSelected_);
    return it == types.end() ? -1 : int(it - types.begin());
}

void LogTypeSelector::select(int index) {
    const auto &types = offeredTypes();
    if (index < 0 || index >= int(types.size())) return;
    // Copied first: closing lets go of this holder.
    const auto onSelected = onSelected_;
    const auto close = close_;
    if (onSelected) onSelected(types[std::size_t(index)]);
    if (close) close();
}

void LogTypeSelector::pop() {
    if (close_) close_();
}

}  // namespace korvella
