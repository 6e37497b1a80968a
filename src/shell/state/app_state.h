#pragma once

// The app-wide settings every screen follows: the language, the user's unit
// system and the text direction.

#include "domain/domain_enums.h"
#include "core/extensions.h"  // kRecordSetColor, kept with the app state
#include "l10n/app_locale.h"

#include <QColor>
#include <Qt>

#include <optional>

namespace korvella {

struct AppState {
    AppLocale locale;
    UnitSystem unitSystem = UnitSystem::metric;
    Qt::LayoutDirection textDirection = Qt::LeftToRight;

    // Each given value replaces the current one; absent ones are kept.
    AppState copyWith(std::optional<AppLocale> newLocale = std::nullopt,
                      std::optional<UnitSystem> newUnitSystem = std::nullopt,
                      std::optional<Qt::LayoutDirection> newTextDirection = std::nullopt) const {
        return AppState{newLocale.value_or(locale), newUnitSystem.value_or(unitSystem),
                        newTextDirection.value_or(textDirection)};
    }

    friend bool operator==(const AppState &, const AppState &) = default;
};

}  // namespace korvella
