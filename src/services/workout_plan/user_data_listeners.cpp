#include "services/workout_plan/user_data_listeners.h"

#include "domain/user/user_service_protocol.h"

#include <utility>

namespace korvella {

UserDataListeners::UserDataListeners(UserServiceProtocol &userService, std::function<void()> onChange,
                                     std::function<void()> onServerDataLoaded, std::function<void()> onLocalDataLoaded)
    : userService_(userService) {
    change_ = QObject::connect(&userService_, &UserServiceProtocol::changed,
                               [onChange = std::move(onChange)] { onChange(); });
    server_ = userService_.addPropertyListener({QStringLiteral("userDataLoadedFromServer")},
                                               [on = std::move(onServerDataLoaded)](const QString &) { on(); });
    local_ = userService_.addPropertyListener({QStringLiteral("userDataLoadedFromLocal")},
                                              [on = std::move(onLocalDataLoaded)](const QString &) { on(); });
}

void UserDataListeners::remove() {
    QObject::disconnect(change_);
    if (server_) userService_.removePropertyListener(*std::exchange(server_, std::nullopt));
    if (local_) userService_.removePropertyListener(*std::exchange(local_, std::nullopt));
}

}  // namespace korvella
