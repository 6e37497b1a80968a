#pragma once

// The three user-service listeners of the services that load their own
// collections: every change, "userDataLoadedFromServer" and
// "userDataLoadedFromLocal", registered in that order and removed together.
// The named two hear a notification after every listener of every change.

#include "core/change_notifier.h"

#include <QMetaObject>

#include <functional>
#include <optional>

namespace korvella {

class UserServiceProtocol;

class UserDataListeners {
public:
    UserDataListeners(UserServiceProtocol &userService, std::function<void()> onChange,
                      std::function<void()> onServerDataLoaded, std::function<void()> onLocalDataLoaded);
    ~UserDataListeners() { remove(); }
    UserDataListeners(const UserDataListeners &) = delete;
    UserDataListeners &operator=(const UserDataListeners &) = delete;

    // Removes all three; later calls do nothing.
    void remove();

private:
    UserServiceProtocol &userService_;
    QMetaObject::Connection change_;
    std::optional<ChangeNotifier::ListenerId> server_;
    std::optional<ChangeNotifier::ListenerId> local_;
};

}  // namespace korvella
