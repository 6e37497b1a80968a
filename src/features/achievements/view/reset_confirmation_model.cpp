#include "features/achievements/view/reset_confirmation_model.h"

#include "l10n/translations.h"

namespace korvella {

QString ResetConfirmationModel::fieldLabel() { return Translations().typeResetToConfirm(); }

void ResetConfirmationModel::setText(const QString &text) {
    const bool enabled = confirms(text);
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Q_EMIT resetEnabledChanged();
}

}  // namespace korvella
