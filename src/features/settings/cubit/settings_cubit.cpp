#include "features/settings/cubit/settings_cubit.h"

#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

namespace korvella {

SettingsCubit::SettingsCubit(Services services, QObject *parent)
    : Cubit(SettingsState{services.users.isUserLoggedIn(), services.users.currentUser(), 0}, parent),
      services_(std::move(services)) {
    if (!services_.calculateKorvellaCount && services_.logs) {
        ExerciseLogService *logs = services_.logs;
        services_.calculateKorvellaCount = [logs](std::optional<QDateTime> from) {
            return logs->calculateKorvellaCount(std::move(from));
        };
    }
    // Every notification, named or not.
    listener_ = connect(&services_.users, &UserServiceProtocol::changed, this, [this] { userServiceListener(); },
                        Qt::DirectConnection);
}

SettingsCubit::~SettingsCubit() { QObject::disconnect(listener_); }

void SettingsCubit::userServiceListener() {
    safeEmit(state().copyWith({.isUserLoggedIn = services_.users.isUserLoggedIn(),
                               .currentUser = services_.users.currentUser(),
                               .updateCount = state().updateCount + 1}));
}

void SettingsCubit::onClose() { QObject::disconnect(listener_); }

}  // namespace korvella
