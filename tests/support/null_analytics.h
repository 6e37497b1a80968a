#pragma once

// An analytics service that records nothing; test doubles derive from it and
// override only the calls they watch.

#include "services/analytics/analytics_service_protocol.h"

namespace korvella::test {

class NullAnalytics : public AnalyticsServiceProtocol {
public:
    void logCustomEvent(KVAnalyticsEvent) override {}
    void logCustomEventWithParameters(KVAnalyticsEvent, Json &, const std::optional<QString> &) override {}
    void logSignupEvent() override {}
    void logLoginEvent() override {}
    void logKeyEvent() override {}
    void identify(const KorvellaUser &) override {}
    void setCrashCustomKey(const QString &, const QString &) override {}
    void setCrashUserIdentifier(const QString &) override {}
    void log(const QString &) override {}
    void logOut() override {}
    QCoro::Task<void> deleteAllUserData() override { co_return; }
    QCoro::Task<void> requestAppTrackingTransparency() override { co_return; }
    void dispose() override {}
};

}  // namespace korvella::test
