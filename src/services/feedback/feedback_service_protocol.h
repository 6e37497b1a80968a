#pragma once

// What the app asks of its feedback facilities: the bug reporter, the
// support chat and the store review prompt.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class FeedbackServiceProtocol {
public:
    // User attributes, sent in this order.
    using UserData = std::vector<std::pair<QString, QString>>;

    virtual ~FeedbackServiceProtocol() = default;

    // A user event for the bug reporter and the support chat; `data` (a map)
    // goes to the support chat, an empty map when absent.
    virtual void logCustomEvent(const QString &eventName, const std::optional<Json> &data = std::nullopt) = 0;
    // Names the user to both services; an absent property is left out.
    virtual void identify(const std::optional<QString> &email, const std::optional<QString> &name,
                          const std::optional<QString> &userId) = 0;
    // Sets each attribute on the bug reporter in turn; the first failure ends
    // the loop and is logged, never thrown.
    virtual QCoro::Task<void> setUserData(UserData data) = 0;
    // The support chat's language; an unchanged language only makes sure the
    // support chat is initialised.
    virtual void setLanguage(const QString &languageCode) = 0;
    // Support chat: a new conversation, the feature-request board, the main
    // window. Each returns at once; the chat opens once it is initialised.
    virtual void askQuestion() = 0;
    // Whether the support chat those open is shown to the user at all.
    virtual bool supportChatShown() const { return true; }
    virtual void showFeatureRequests() = 0;
    virtual void sendBugReport() = 0;
    // Shows the store review prompt when the platform can; throws the
    // platform's error.
    virtual QCoro::Task<void> requestReview() = 0;
    // Clears the user's identity in both services.
    virtual void logOut() = 0;
};

}  // namespace korvella
