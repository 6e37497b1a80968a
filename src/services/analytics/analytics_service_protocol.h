#pragma once

// The one place through which the app reports what users do.

#include "core/json.h"
#include "services/analytics/kv_analytics_event.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class KorvellaUser;

// No operation reports a failure of a sink to its caller, and the sending
// ones return without waiting for the sinks.
class AnalyticsServiceProtocol {
public:
    virtual ~AnalyticsServiceProtocol() = default;

    virtual void logCustomEvent(KVAnalyticsEvent event) = 0;
    // Sends the event with `parameters` (a map; a null value is an absent
    // one), under `eventNameOverride` when given. Sets "language" in the
    // caller's map.
    virtual void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                              const std::optional<QString> &eventNameOverride = std::nullopt) = 0;
    virtual void logSignupEvent() = 0;
    virtual void logLoginEvent() = 0;
    // The attribution services' achieve-level event (a finished workout).
    virtual void logKeyEvent() = 0;
    // Names the user and their properties to every sink; a user without an
    // e-mail is named nowhere.
    virtual void identify(const KorvellaUser &user) = 0;
    // Crash-report context: a custom key, the user identifier, a log line.
    virtual void setCrashCustomKey(const QString &key, const QString &value) = 0;
    virtual void setCrashUserIdentifier(const QString &identifier) = 0;
    virtual void log(const QString &message) = 0;
    // Resets every sink's identity.
    virtual void logOut() = 0;
    // Resets every sink's identity and data.
    virtual QCoro::Task<void> deleteAllUserData() = 0;
    // Asks for the tracking permission.
    virtual QCoro::Task<void> requestAppTrackingTransparency() = 0;
    // Stops following the user service.
    virtual void dispose() = 0;
};

}  // namespace korvella
