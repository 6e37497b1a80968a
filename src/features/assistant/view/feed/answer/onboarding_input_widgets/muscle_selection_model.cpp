#include "features/assistant/view/feed/answer/onboarding_input_widgets/muscle_selection_model.h"

#include "domain/enums.h"
#include "core/extensions.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"

namespace korvella {

MuscleSelectionModel::MuscleSelectionModel(MuscleSelectionInputs inputs, QObject *parent)
    : Cubit(MuscleSelectionState{std::move(inputs.initialMuscles), false}, parent),
      onChanged_(std::move(inputs.onChanged)),
      showNextButton_(std::move(inputs.showNextButton)),
      hideNextButton_(std::move(inputs.hideNextButton)),
      pickMuscles_(std::move(inputs.pickMuscles)) {}

QColor MuscleSelectionModel::buttonColor() const { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.2); }

QColor MuscleSelectionModel::chipColor() const { return ColorBrightness::lighten(QColor(0x1E, 0x21, 0x3E), 0.2); }

QString MuscleSelectionModel::titleOf(const MuscleSelectionState &s) {
    const auto n = static_cast<long long>(s.selection.size());
    return Translations().number_selected(n, formattedInt(n));
}

QStringList MuscleSelectionModel::labelsOf(const MuscleSelectionState &s) {
    QStringList out;
    for (const SplitCategory c : s.selection) out << SplitCategoryExtension::translatedString(c);
    return out;
}

void MuscleSelectionModel::hidden() { gone_ = true; }

void MuscleSelectionModel::pick() {
    if (isClosed() || gone_ || !pickMuscles_ || state().picking) return;
    safeEmit({state().selection, true});
    runGuarded(this, QStringLiteral("MuscleSelectionModel.pick"), &MuscleSelectionModel::runPick, state().selection);
}

GuardedTask MuscleSelectionModel::runPick(std::vector<SplitCategory> current) {
    auto answer = pickMuscles_(std::move(current));
    std::optional<std::vector<SplitCategory>> result = co_await std::move(answer);
    if (isClosed() || gone_) co_return;
    if (!result) {
        safeEmit({state().selection, false});
        co_return;
    }
    saved(std::move(*result));
}

void MuscleSelectionModel::saved(std::vector<SplitCategory> selection) {
    safeEmit({selection, false});
    if (onChanged_) onChanged_(selection);
    if (selection.empty()) {
        if (hideNextButton_) hideNextButton_();
    } else if (showNextButton_) {
        showNextButton_();
    }
}

}  // namespace korvella
