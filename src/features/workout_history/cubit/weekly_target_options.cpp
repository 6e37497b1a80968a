#include "features/workout_history/cubit/weekly_target_options.h"

#include "core/number_formatters.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "l10n/translations.h"
#include "l10n/translations_changes.h"

namespace korvella {

WeeklyTargetOptions::WeeklyTargetOptions(std::function<void(int)> onSelected,
                                         WorkoutHistoryNavigatorProtocol &navigator, QObject *parent)
    : QObject(parent), onSelected_(std::move(onSelected)), navigator_(navigator) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &WeeklyTargetOptions::optionTextsChanged);
}

QStringList WeeklyTargetOptions::optionTexts() const {
    const NumberFormatter f = integerNumberFormatter();
    QStringList out;
    for (int i = 1; i <= kOptions; ++i) out.append(Translations().days_per_week_count(i, f.format(static_cast<long long>(i))));
    return out;
}

void WeeklyTargetOptions::select(int index) {
    if (index < 0 || index >= kOptions) return;
    if (onSelected_) onSelected_(index);
    navigator_.closeSheet();
}

}  // namespace korvella
