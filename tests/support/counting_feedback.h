#pragma once

// A feedback service that does nothing but count the support conversations
// it was asked to open.

#include "services/feedback/feedback_service_protocol.h"

namespace korvella::test {

class CountingFeedback : public FeedbackServiceProtocol {
public:
    void logCustomEvent(const QString &, const std::optional<Json> &) override {}
    void identify(const std::optional<QString> &, const std::optional<QString> &, const std::optional<QString> &) override {}
    QCoro::Task<void> setUserData(UserData) override { co_return; }
    void setLanguage(const QString &) override {}
    void askQuestion() override { ++questions; }
    bool supportChatShown() const override { return chatShown; }
    void showFeatureRequests() override {}
    void sendBugReport() override {}
    QCoro::Task<void> requestReview() override { co_return; }
    void logOut() override {}
    int questions = 0;
    bool chatShown = true;
};

}  // namespace korvella::test
