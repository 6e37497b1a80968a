#pragma once

// The settings page's state: the user service's signed-in flag and current
// user when the state was made, and how many of its notifications the
// holder has seen.

#include "domain/user/korvella_user.h"
#include "l10n/supported_locales.h"

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

struct SettingsState {
    bool isUserLoggedIn = false;
    // Shared with the user service, which edits it in place.
    std::shared_ptr<KorvellaUser> currentUser;
    // One more with every notification, so each one gives a new state.
    int updateCount = 0;

    struct Changes {
        std::optional<bool> isUserLoggedIn = std::nullopt;
        std::optional<std::shared_ptr<KorvellaUser>> currentUser = std::nullopt;
        std::optional<int> updateCount = std::nullopt;
    };
    SettingsState copyWith(Changes c) const {
        return SettingsState{c.isUserLoggedIn.value_or(isUserLoggedIn), c.currentUser.value_or(currentUser),
                             c.updateCount.value_or(updateCount)};
    }

    // The languages the page offers, in the order of its list.
    static const std::vector<SupportedLanguage> &localeMap() { return supportedLanguages(); }

    // The same user object compares equal to itself; two users by value.
    friend bool operator==(const SettingsState &a, const SettingsState &b) {
        const bool sameUser = a.currentUser == b.currentUser ||
                              (a.currentUser && b.currentUser && *a.currentUser == *b.currentUser);
        return a.isUserLoggedIn == b.isUserLoggedIn && sameUser && a.updateCount == b.updateCount;
    }
};

}  // namespace korvella
