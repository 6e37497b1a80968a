#pragma once

// What records that follow the signed-in user need of the user service: its
// change notifications and the current user document.

#include "core/change_notifier.h"

#include <memory>

namespace korvella {

class KorvellaUser;

class CurrentUserSource {
public:
    virtual ~CurrentUserSource() = default;
    virtual ChangeNotifier &userChanges() = 0;
    virtual std::shared_ptr<KorvellaUser> currentUser() const = 0;
};

}  // namespace korvella
