#include "platform/cloud/support_chat.h"

#include "core/async.h"
#include "core/korvella_logger.h"

namespace korvella {

bool SupportChat::registerCallback(const QString &name, Callback callback) {
    if (callbacks_.count(name) > 0) {
        KorvellaLogger::log(QStringLiteral("[SupportChat.registerCallback] - a callback named \"%1\" is already registered")
                                .arg(name));
        return false;
    }
    callbacks_.emplace(name, std::move(callback));
    return true;
}

bool SupportChat::invokeCallback(const QString &name, const QString &argument) {
    const auto it = callbacks_.find(name);
    if (it == callbacks_.end()) return false;
    it->second(argument);
    return true;
}

LocalSupportChat::LocalSupportChat(std::shared_ptr<JsonLinesRecorder> recorder, Scheduler &scheduler)
    : recorder_(std::move(recorder)), scheduler_(scheduler) {}

void LocalSupportChat::record(const QString &call, Json details) {
    details["initialized"] = initialized_;
    recorder_->record(sinkName, call, std::move(details));
}

QCoro::Task<void> LocalSupportChat::initialize(QString token) {
    ++initializations_;
    handlerInstalled_ = true;
    record(QStringLiteral("initialize"), {{"token_given", !token.isEmpty()}, {"handler_installed", handlerInstalled_}});
    co_await sleepFor(std::chrono::milliseconds(0), scheduler_);
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        record(QStringLiteral("initializeFailed"));
        throw SupportChatError("the support chat refused to initialise");
    }
    if (token.isEmpty()) {
        record(QStringLiteral("initializeFailed"));
        throw SupportChatError("no support-chat token is configured");
    }
    initialized_ = true;
    record(QStringLiteral("initialized"));
}

QCoro::Task<void> LocalSupportChat::identify(std::optional<QString> userId, Json properties) {
    Json details = Json::object();
    if (userId) details["user_id"] = text(*userId);
    details["properties"] = std::move(properties);
    record(QStringLiteral("identify"), std::move(details));
    co_return;
}

QCoro::Task<void> LocalSupportChat::clearIdentity() {
    record(QStringLiteral("clearIdentity"));
    co_return;
}

QCoro::Task<void> LocalSupportChat::track(QString event, Json data) {
    record(QStringLiteral("track"), {{"event", text(event)}, {"data", std::move(data)}});
    co_return;
}

QCoro::Task<void> LocalSupportChat::setLanguage(QString languageCode) {
    record(QStringLiteral("setLanguage"), {{"language", text(languageCode)}});
    co_return;
}

QCoro::Task<void> LocalSupportChat::showNewConversation(bool withBackButton) {
    record(QStringLiteral("showNewConversation"), {{"back_button", withBackButton}});
    co_return;
}

QCoro::Task<void> LocalSupportChat::showFeatureRequests(bool withBackButton) {
    record(QStringLiteral("showFeatureRequests"), {{"back_button", withBackButton}});
    co_return;
}

QCoro::Task<void> LocalSupportChat::showMainWindow() {
    record(QStringLiteral("showMainWindow"));
    co_return;
}

}  // namespace korvella
