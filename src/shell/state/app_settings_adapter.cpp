#include "shell/state/app_settings_adapter.h"

#include "shell/state/app_cubit.h"

namespace korvella {

UnitSystem AppSettingsAdapter::unitSystem() const { return app_.state().unitSystem; }

QMetaObject::Connection AppSettingsAdapter::listen(QObject *context, std::function<void()> changed) {
    return app_.listen(context, [changed = std::move(changed)](const AppState &) { changed(); });
}

}  // namespace korvella
