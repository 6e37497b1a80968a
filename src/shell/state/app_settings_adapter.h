#pragma once

// The app's state holder as pages see it (AppSettingsProtocol).

#include "domain/app_settings_protocol.h"

namespace korvella {

class AppCubit;

class AppSettingsAdapter : public AppSettingsProtocol {
public:
    explicit AppSettingsAdapter(AppCubit &app) : app_(app) {}
    UnitSystem unitSystem() const override;
    QMetaObject::Connection listen(QObject *context, std::function<void()> changed) override;

private:
    AppCubit &app_;
};

}  // namespace korvella
